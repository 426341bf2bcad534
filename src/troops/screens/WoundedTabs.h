// The hospital's two lists of wounded: one to heal them, one to send them home. The rows write what is chosen into the
// roster's records.
#pragma once

#include "core/HashObject.h"
#include "troops/TroopInfo.h"
#include "ui/widgets/IEventHandler.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class CountPicker;
class RequireContent;
class ScrollList;
class UnitIcon;

/// A row's data.
struct Patients : engine::Record {
  Shared<TroopInfo> troopInfo;
  std::int64_t troopNum = 0;
};

/// From a table of unit id to number. Types without patients, or unknown to the troop table, are left out.
std::vector<Shared<Patients>> listPatients(const Hash& counts);

/// Only shows its troops.
class TreatTroopItem : public ListItem {
  VG_CLASS(TreatTroopItem, ListItem)

  void SetRowData(const Value& data) override;

 protected:
  Shared<Patients> patients;

 private:
  Ref<UnitIcon> unitIcon;
  Ref<Label> l_content;
};

/// Chooses any number of them.
class TreatWoundSoldierItem : public TreatTroopItem {
  VG_CLASS(TreatWoundSoldierItem, TreatTroopItem)

  static constexpr char ALTAR_ACTION[] = "wounded_troop_select";

  void SetRowData(const Value& data) override;

 protected:
  virtual std::int64_t limit() const { return patients->troopNum; }

 private:
  Ref<CountPicker> picker;
};

/// Chooses no more than the city can pay for.
class TreatSoldierItem : public TreatWoundSoldierItem {
  VG_CLASS(TreatSoldierItem, TreatWoundSoldierItem)

 protected:
  std::int64_t limit() const override;
};

class WoundedTab : public UIObject, public IEventHandler {
  VG_CLASS(WoundedTab, UIObject)

  void Init() override;
  void Update() override;
  void Draw() override;
  void HandleItemAction(const std::string& action, const Value& param) override;
  /// Takes the server's list of wounded.
  virtual void setData(const Hash& answer);
  virtual void Clear();

 protected:
  virtual void updateStatusBar() {}
  std::int64_t selectedCount() const;

  std::vector<Shared<Patients>> wounded;

 private:
  Ref<ScrollList> list;
  Ref<UIObject> emptyNotice;
  bool isLoaded = false;
};

class TreatWoundedSoldierContent : public WoundedTab {
  VG_CLASS(TreatWoundedSoldierContent, WoundedTab)

  void Init() override;
  void Update() override;
  void setData(const Hash& answer) override;
  void Clear() override;

 protected:
  void updateStatusBar() override;

 private:
  void Treat();

  Ref<Label> altarCapacity, treatTime, selectTreat;
  Ref<Button> treatBtn;
  Ref<RequireContent> requirecon;
};

class WoundedSolidierManagementContent : public WoundedTab {
  VG_CLASS(WoundedSolidierManagementContent, WoundedTab)

  void Init() override;

 protected:
  void updateStatusBar() override;

 private:
  void Dismiss();

  Ref<Label> selectedNum;
  Ref<Button> btnDismiss;
};

}  // namespace vellgard
