// The knight's card on the attributes tab: portrait, name, level, what his gear gives him, his experience with the
// way to more of it, and one row for each of his five slots. Tapping a row's arm opens the gear tip, without
// comparison.
#pragma once

#include <array>

#include "gear/Knight.h"
#include "gear_views/GearArmTip.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/GestureManager.h"
#include "ui/widgets/IEventHandler.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class GearInformationTip;
class GeneralIcon;
class KnightInfoEquipItem;
class PercentBar;

class GearKnightInfoMenu : public ListItem, public ITouchable, public GestureReceiver, public IEventHandler {
  VG_CLASS(GearKnightInfoMenu, ListItem)

 public:
  static constexpr int EquipMaxCnt = 5, PropMaxExtraCnt = 2;

  void Init() override;
  void Draw() override;
  void SetVisible(bool shown) override;
  void Update() override;
  void OnClear() override;
  void OnPopOver() override;
  void SetUIData(const Value& value) override;
  void SetRowData(const Value& value) override;

  const Shared<Knight>& Data() const { return data; }
  void Data(const Shared<Knight>& knight);
  void SetKnightInfo(const Shared<Knight>& info);
  void SetEquipItems(const Shared<Knight>& info);
  static Shared<Arm> GetKnightArmByIndex(const Shared<Knight>& info, int index);
  void ShowKnightVolatiteProps(bool show);
  void SetKnightVolatiteProps(const Shared<Knight>& info);
  void RegisterGesture();
  void UnregisterGesture();
  bool CheckIsShowTip() const;
  void OnClickEquipItem(KnightInfoEquipItem* row);
  void OnClickGotoExpBtn();
  void OnSelect();
  void HandleItemAction(const std::string& action, const Value& param) override;

  engine::Rect GetAbsoluteRect() override { return screenAbsoluteRect; }
  std::string GetName() override { return {}; }
  int GetZOrder() override { return 10; }
  bool IsVisible() override { return visible; }
  void SetTouchableActiveFunction(ITouchable::Activator activated) override { touchableActivated = activated; }
  void OnGesture(GestureManager::GestureEventType, const std::vector<ITouchable*>&, const Value&) override {}
  void SetReceiverActiveFunction(GestureReceiver::Activator activated) override { receiverActivated = activated; }

  std::vector<Ref<KnightInfoEquipItem>> equipItems;
  Ref<Label> knightBackground, underLineLabel, knightName;
  Ref<GeneralIcon> knightAvatar;
  Ref<Label> knightPropLevel, knightPropAttack, knightPropDeAttack, knightPropLife, knightPropDeLife,
      knightPropTroopLimit, knightPropTacticalLead;
  std::vector<Ref<Label>> knightPropExtras;
  Ref<PercentBar> knightExpProgress;
  Ref<Label> knightExpLabel;
  Ref<Button> gotoExpBtn;
  Ref<GearInformationTip> tip;

 private:
  Shared<Knight> data;
  /// The level and experience that the card's values were last read at.
  int shownLevel = -1;
  std::int64_t shownExperience = -1;
  GearArmTip gearTip;
  engine::Rect screenAbsoluteRect{};
  ITouchable::Activator touchableActivated;
  GestureReceiver::Activator receiverActivated;
};

}  // namespace vellgard
