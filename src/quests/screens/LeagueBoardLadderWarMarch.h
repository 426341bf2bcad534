// The deployment of the ladder war's standing defence: a list of knights, a list of troops for the chosen one, how they
// fill its capacities, and the button that sends them.
#pragma once

#include "core/Unbuilt.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class LeagueBoardLadderWarMarch : public UIObject {
  VG_CLASS(LeagueBoardLadderWarMarch, UIObject)

  void Init() override { VG_UNBUILT(); }
  void SetData() { VG_UNBUILT(); }
  /// 0 shows the knights, 1 the troops.
  void showGeneral(int /*sign*/) { VG_UNBUILT(); }
  void refreshGeneral() { VG_UNBUILT(); }
  void refreshTroop() { VG_UNBUILT(); }
  void Refresh() { VG_UNBUILT(); }
  void UpdateMarchCapacity() { VG_UNBUILT(); }
  void SetVisible(bool isShow) override { visible = isShow; }
  void Update() override { VG_UNBUILT(); }
  void DrawItem() { VG_UNBUILT(); }
  void Clear() { VG_UNBUILT(); }
};

}  // namespace vellgard
