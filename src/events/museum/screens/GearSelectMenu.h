// The pop-up in which the player ticks the arms that pay one gear piece of a museum exchange: every arm of that gear
// that is neither worn nor set with a jewel, each with a lock. Closing it, by OK or otherwise, hands the ticks back.
#pragma once

#include <functional>
#include <vector>

#include "gear_views/GearInfoPanel.h"
#include "items/PieceItemDetail.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/ScrollView.h"
#include "ui/widgets/ToggleButton.h"

namespace vellgard {

class GearSelectUIItem : public GearInfoPanel {
  VG_CLASS(GearSelectUIItem, GearInfoPanel)

 public:
  void Init() override;
  void DrawItem() override;
  void Update() override {}
  void DestroyResource() override;
  void SetArm(const Shared<Arm>& value);
  bool IsSelected() const { return toggleSelect && toggleSelect->selected(); }

  std::function<void(const Shared<Arm>&, bool)> toggleCallback;
  std::function<bool(const Shared<Arm>&)> showToggleCallback;

 private:
  void toggleLock();
  void updateLockPicture();

  Ref<Button> btnLock;
  Ref<ToggleButton> toggleSelect;
  Ref<Label> labelHeader, labelFooter;
};

class GearSelectMenu : public PopMenu, public IEventHandler {
  VG_CLASS(GearSelectMenu, PopMenu)

 public:
  using Chosen = std::function<void(int gearId, std::vector<int> playerIds)>;

  void Init() override;
  void OnPush(const Value& param) override;
  void OnPop() override;
  void OnPopOver() override;
  void Update() override;
  void HandleItemAction(const std::string&, const Value&) override {}

 protected:
  void DrawItem() override;

 private:
  void buildList();
  void updateRequirement();
  void SelectGearCallback(const Shared<Arm>& arm, bool selected);
  bool ShowToggleCallback(const Shared<Arm>& arm) const;

  Shared<Piece> piece;
  Chosen callback;
  std::vector<Shared<Arm>> arms;
  std::vector<int> selectedGears;
  std::vector<Ref<GearSelectUIItem>> rows;
  Ref<GearSelectUIItem> rowTemplate;
  Ref<ScrollView> scrollView;
  Ref<Label> scrollBg, labelRequire;
  Ref<Button> btnOK;
};

}  // namespace vellgard
