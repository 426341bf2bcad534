// The page that shows one march in full and offers to recall it. It is 596 wide and fills its rectangle's height.
//
//   marchInfo: {template: Prefabs/march/RallyMarchInfo, rect: [22, 192, 596, 740]}
#pragma once

#include "march/Attack.h"
#include "march/MarchVO.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class Button;
class Label;
class NavigatorController;
class ScrollList;

class RallyMarchInfo : public UIObject {
  VG_CLASS(RallyMarchInfo, UIObject)

  using UIObject::Init;
  /// `pages` is the stack that the page is pushed on, and that it pops itself from.
  void Init(NavigatorController* pages);
  void Update() override;
  void FollowClock() override {
    if (march) showProgress();
  }
  void Draw() override;
  void Clear();

  void showMarchInfo(Shared<MarchVO> shown);
  void showMarchInfo(Shared<Attack::TileTroopInfo> troop);
  const Shared<Attack::TileTroopInfo>& getTileTroopInfo() const { return tileTroop; }

 private:
  void fetchDetails(int marchId);
  void showContents(const MarchVO& details);
  void showProgress();
  void recall();
  void leave();

  Ref<Label> portrait, heading, status, contentsTitle;
  Ref<ScrollList> contents;
  Ref<Button> btnBack, btnRecall;

  Ref<NavigatorController> navigator;
  Shared<MarchVO> march;
  Shared<Attack::TileTroopInfo> tileTroop;
  int shownId = 0;
};

}  // namespace vellgard
