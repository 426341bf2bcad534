// A bar that shows how a knight's capacity fills: the soldiers already deployed, the basic and the tactics soldiers
// selected, the capacity at its end, and the total above a marker.
#pragma once

#include "ui/widgets/UIObject.h"

namespace vellgard {

class Label;

class LadderWarMarchCapacity : public UIObject {
  VG_CLASS(LadderWarMarchCapacity, UIObject)

 public:
  void InitUI();
  void SetData(std::int64_t basicTroops, std::int64_t tacticsTroops, std::int64_t maxTroops, bool isForCadre,
               std::int64_t existing);
  void Draw() override;

  Ref<Label> backGround, existCapacity, basicCapacity, tacticsCapacity, overlay, overflowBorder, leftArrow, rightArrow,
      maxLabel, currentLabel, currentLabelBack, currentMarker, troopLabel;
  Vec2 startPoint{0, 0}, endPoint{0, 0};
  int barLength = 400, barSize = 20;
  /// Left, right, top and bottom.
  std::vector<float> border{4, 4, 4, 4};
  Vec2 leftArrowOffset{0, 0}, rightArrowOffset{0, 0}, maxLabelOffset{0, 0}, currentLabelOffset{0, 0},
      currentMarkerOffset{0, 0};
  Color existColor = Color::rgb(0x8a8a8a), basicColor = Color::rgb(0x3aa04a), taticsColor = Color::rgb(0x3a78c8);
  std::int64_t basic = 0, tactics = 0, existTroops = 0, max = 0;
};

}  // namespace vellgard
