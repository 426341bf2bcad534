// The academy's tab of the moon runes.
#pragma once

#include "core/Unbuilt.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class NuvexMenu;

class MoonRuneTab : public UIObject {
  VG_CLASS(MoonRuneTab, UIObject)

  void OnEnter(NuvexMenu& /*parent*/) { VG_UNBUILT(); }
  void Begin() { VG_UNBUILT(); }
  void DrawItems() { VG_UNBUILT(); }
  void UpdateState() { VG_UNBUILT(); }
  void UpdateData() { VG_UNBUILT(); }
  void ShowReward() { VG_UNBUILT(); }
  void DisableMoonCamera() { VG_UNBUILT(); }
};

}  // namespace vellgard
