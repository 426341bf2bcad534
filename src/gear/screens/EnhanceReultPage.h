// What a strengthening gave: on success the new level and the might gained, on failure the might that the attempt
// still earned. It closes on a tap once it has opened and stood for a second.
#pragma once

#include "ui/animation/AnimatedLabels.h"
#include "ui/widgets/Label.h"

namespace vellgard {

class StrengthenTab;

class EnhanceReultPage : public UIObject {
  VG_CLASS(EnhanceReultPage, UIObject)

  void Init(StrengthenTab* parent);
  using UIObject::Init;
  void SetData(int lv, int might, bool successful);
  void Update() override;
  void Draw() override;

  Ref<Label> titleBg, holeBg, lvIcon, lv, desc, resultBg, resultBg1, mightTxt, might, mightDesc;
  Ref<RotateUI> shineRight, shineLeft;
  float alphaSpeed = 3;
  bool CouldClose = false;

 private:
  void drawParts();

  Ref<StrengthenTab> parentPage;
  /// On a tall screen the page keeps its height, as a pop-up does.
  engine::GuiHeights heights;
  int mLv = 0, mMight = 0;
  bool successful = false;
  float mAlpha = 0;
};

}  // namespace vellgard
