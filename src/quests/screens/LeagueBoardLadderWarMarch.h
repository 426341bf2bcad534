// The deployment of the ladder war's standing defence: a list of knights, a list of troops for the chosen one, how they
// fill its capacities, and the button that sends them.
#pragma once

#include "ui/widgets/IEventHandler.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class Button;
class Label;
class LadderWarMarchCapacity;
class LadderWarUIData;
class ListItem;
class ScrollList;

class LeagueBoardLadderWarMarch : public UIObject, public IEventHandler {
  VG_CLASS(LeagueBoardLadderWarMarch, UIObject)

 public:
  void Init() override;
  void SetData();
  /// 0 shows the knights, 1 the troops.
  void showGeneral(int sign);
  void refreshGeneral();
  void refreshTroop();
  void Refresh();
  void updateStatusBar();
  void UpdateMarchCapacity();
  void UpdateTroopLimit();
  void LockScrollList(bool isLock);
  void showHint();
  void buttonSendTroops();
  void SetVisible(bool isShow) override;
  void HandleItemAction(const std::string& action, const Value& param) override;
  void Update() override;
  void DrawItem();
  void Clear();

  Ref<ScrollList> scroll_general, scroll_troop;
  Ref<ListItem> ins_GeneralItem, ins_TroopItem;
  Ref<LadderWarMarchCapacity> ins_capacity, marchCapacity, cadreCapacity;
  Ref<Button> btnSend;
  Ref<Label> des, troopNumBack, desBack;
  /// Where the upper and the lower bar stand.
  float upperBarY = 300, lowerBarY = 364;
  int showGeneralOrTroop = 0;

 private:
  LadderWarUIData* uiData = nullptr;
  bool troopListLocked = false;
  /// The troop list's height beside both bars; it reaches down into the upper bar's room when there is one bar.
  float troopListHeight = 0;
};

}  // namespace vellgard
