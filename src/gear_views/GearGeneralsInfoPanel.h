// The attributes tab of the knight's gear menu: the knight's card, kept on the chosen knight, and the arrows and the
// sideways slide that page to his neighbours, past any that are locked.
#pragma once

#include "gear_views/GearData.h"
#include "gear_views/KnightTransition.h"
#include "ui/menus/TabControl.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/GestureArea.h"

namespace vellgard {

class GearKnightInfoMenu;

class GearGeneralsInfoPanel : public TabContentUIObject, public GestureArea, public GearKnightListener {
  VG_CLASS(GearGeneralsInfoPanel, TabContentUIObject)

 public:
  void Init() override;
  void Draw() override;
  void Update() override;
  void OnClear() override;
  void OnPopOver() override;
  void OnSelect() override;

  void UpdateKnightInfo();
  void UpdateKnightBaseInfo();
  void OnCurrentKnightChanged(const Shared<Knight>& oldKnight, const Shared<Knight>& newKnight) override;
  void Begin();
  void ForwardClick();
  void BackwardClick();
  void OnFinish(int side);
  void TransitionOnKnightChanged();
  bool CanShowPanel() const { return canShowPanel; }
  const KnightTransition& Transition() const { return transition; }

  void OnGesture(GestureManager::GestureEventType type, const std::vector<ITouchable*>& touchables,
                 const Value& payload) override;
  bool IsVisible() override { return visible; }

  Ref<GearKnightInfoMenu> knightInfo;
  Ref<Button> forwardButton, backwardButton;

 private:
  KnightTransition transition;
  bool canShowPanel = true;
};

}  // namespace vellgard
