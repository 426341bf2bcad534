// The chat screen.
#pragma once

#include "core/Engine.h"
#include "core/Unbuilt.h"
#include "ui/menus/NuvexMenu.h"

namespace vellgard {

class ChatMenu : public NuvexMenu {
 public:
  void ChangeChatType(bool /*overSocket*/) { VG_UNBUILT(); }
  void Return() { VG_UNBUILT(); }
  void Hide() { VG_UNBUILT(); }
  void setMoveSpeed(float /*keyboardHeight*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
