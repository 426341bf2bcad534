// The pages on which units are trained or dismissed, and defences built. Each is pushed with its troop's record.
#pragma once

#include "troops/TroopInfo.h"
#include "ui/menus/SubMenu.h"

namespace vellgard {

class CountPicker;
class RequireContent;
class StarRating;
class ToolBar;
class UnitIcon;

/// What the two pages share: the troop's card, its requirements, and the controls of an order.
class OrderPage : public SubMenu {
  VG_CLASS(OrderPage, SubMenu)

  using SubMenu::Init;
  void Init(ComposedMenu* parent) override;
  void Update() override;
  virtual void Clear();

 protected:
  virtual std::int64_t timeFor(std::int64_t /*count*/) const { return 0; }
  /// The button was pressed with a count above 0.
  virtual void act(std::int64_t /*count*/) {}

  /// `kind` is "u" or "f". Tells whether every requirement is met.
  bool showTroop(TroopRecord& troop, std::string_view kind);
  void showCount(std::int64_t count, std::int64_t most);
  /// The controls, or else the reason why there are none.
  void showControls(bool usable, bool neverTrainable);
  static void onOrdered();

  Ref<UnitIcon> unitIcon;
  Ref<RequireContent> reqCon;
  Ref<CountPicker> trainCnt;
  Ref<Button> btnTrain;
  Ref<Label> trainTime, unitUnlock;

 private:
  void SetTrainTime();

  Ref<StarRating> attack, health;
  Ref<Label> troopName, description, owned, might, win, lose;
};

class TrainTroop : public OrderPage {
  VG_CLASS(TrainTroop, OrderPage)

  using OrderPage::Init;
  void Init(ComposedMenu* parent) override;
  void OnPush(const Value& param) override;
  void UpdateData() override;
  void Clear() override;

 protected:
  std::int64_t timeFor(std::int64_t count) const override;
  void act(std::int64_t count) override;

 private:
  bool isDismissing() const;
  bool isTrainableHere() const;
  void ChangeTab();
  void UpdateComponentByTroopInfo(std::int64_t count);

  Ref<ToolBar> tab;
  Ref<Label> load, speed, upkeep, dismissNote;
  Shared<TroopInfo> troopInfo;
};

class WallTrainTroop : public OrderPage {
  VG_CLASS(WallTrainTroop, OrderPage)

  void OnPush(const Value& param) override;
  void UpdateData() override;
  void Clear() override;

 protected:
  std::int64_t timeFor(std::int64_t count) const override;
  void act(std::int64_t count) override;

 private:
  Ref<Label> LimitLabel;
  Shared<FortInfo> troopInfo;
};

}  // namespace vellgard
