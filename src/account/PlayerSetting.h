// The settings screen.
#pragma once

#include <functional>

#include "core/Engine.h"
#include "core/Unbuilt.h"
#include "ui/menus/NuvexMenu.h"

namespace vellgard {

class PlayerSetting : public NuvexMenu {
 public:
  void SwitchToTorvaneID() { VG_UNBUILT(); }
  void OpenTorvaneId(const Value& /*param*/ = {}) { VG_UNBUILT(); }
  void SwitchToHelp() { VG_UNBUILT(); }
  void refreshGameCenterPage() { VG_UNBUILT(); }
  std::function<void()> CloseCallback;
};

}  // namespace vellgard
