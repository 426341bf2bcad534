// The steps that lay out made-up gear and materials for the gear screens that a tutorial teaches, and clear them.
// Each ends by itself half a second after its base begin has armed it.
#pragma once

#include <map>

#include "tutorial/feature/NewFteRewards.h"
#include "tutorial/feature/actions/GUIStepAction.h"

namespace vellgard {

class Arm;
class ArmMenu;

/// What the three data steps share: the gear of ".Init"."Datas"."InList", made current and put in the inventory.
class NewFteStep_DataInitBase : public GUIStepAction {
 public:
  using GUIStepAction::GUIStepAction;
  void Begin(int fteId, NewFteStep& step) override;
  void OnBeginDone() override { Done(); }
  void Done() override { GUIStepAction::Done(); }
  void Active(bool active) override { GUIStepAction::Active(active); }

  const NewFteRewards::GearData& GearDataInList() const { return m_gearDataInList; }

 protected:
  virtual void ReadScroll(const Hash& inScroll) = 0;
  virtual void PreparePage(ArmMenu& menu, int fteId) = 0;

  NewFteRewards::GearData m_gearDataInList;
  Shared<Arm> fakeArm;
};

class NewFteStep_UpgradeDataInit : public NewFteStep_DataInitBase {
 public:
  using NewFteStep_DataInitBase::NewFteStep_DataInitBase;
  const std::map<int, NewFteRewards::GearData>& GearDataInScroll() const { return m_gearDatasInScroll; }

 private:
  void ReadScroll(const Hash& inScroll) override;
  void PreparePage(ArmMenu& menu, int fteId) override;
  std::map<int, NewFteRewards::GearData> m_gearDatasInScroll;
};

/// A data step whose scroll holds stones or materials.
class NewFteStep_ItemsDataInit : public NewFteStep_DataInitBase {
 public:
  using NewFteStep_DataInitBase::NewFteStep_DataInitBase;
  const std::map<int, NewFteRewards::ItemData>& GearDataInScroll() const { return m_gearDatasInScroll; }

 protected:
  std::map<int, NewFteRewards::ItemData> m_gearDatasInScroll;

 private:
  void ReadScroll(const Hash& inScroll) override;
};

class NewFteStep_EnhanceDataInit : public NewFteStep_ItemsDataInit {
 public:
  using NewFteStep_ItemsDataInit::NewFteStep_ItemsDataInit;

 private:
  void PreparePage(ArmMenu& menu, int fteId) override;
};

class NewFteStep_LevelupDataInit : public NewFteStep_ItemsDataInit {
 public:
  using NewFteStep_ItemsDataInit::NewFteStep_ItemsDataInit;

 private:
  void PreparePage(ArmMenu& menu, int fteId) override;
};

/// Takes every made-up arm out of the inventory, whichever tutorial it came from.
class NewFteStep_CearItemsClear : public GUIStepAction {
 public:
  using GUIStepAction::GUIStepAction;
  void Begin(int fteId, NewFteStep& step) override;
  void OnBeginDone() override { Done(); }
};

/// Takes out this tutorial's made-up knights, arms and items.
class NewFteStep_ClearFakeDatas : public GUIStepAction {
 public:
  using GUIStepAction::GUIStepAction;
  void Begin(int fteId, NewFteStep& step) override;
  void OnBeginDone() override { Done(); }
};

}  // namespace vellgard
