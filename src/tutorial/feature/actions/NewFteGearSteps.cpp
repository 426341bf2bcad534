/*
 * Lays made-up gear and materials out on the gear screens from the step's own data, and clears
 * them away again. A data step's Begin reads the listed gear, lets ReadScroll parse the scroll
 * entries, makes the gear current and puts it in the inventory, then hands an open arm menu to
 * PreparePage, where each kind of step fills its own page. Made-up arms are told from the player's
 * by a negative PlayerID, on which both the upgrade list and the clearing step rely.
 */
#include "tutorial/feature/actions/NewFteGearSteps.h"

#include "core/Global.h"
#include "gear/Arm.h"
#include "gear/GearManager.h"
#include "gear/Weaponry.h"
#include "gear/screens/ArmMenu.h"
#include "gear/screens/GearArmLevelUpgrade.h"
#include "gear/screens/GearArmSelect.h"
#include "gear/screens/StrengthenTab.h"
#include "gear_views/GearData.h"
#include "gear_views/GearSkillEnhancement.h"
#include "gear_views/KnightInfoEquipItem.h"
#include "tutorial/feature/NewFteFakeDatasMgr.h"
#include "tutorial/feature/NewFteStep.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

namespace {

Weaponry& arms() { return GearManager::Instance().GearWeaponry(); }

/// The first page of the arm menu that is of the kind.
template <class Page>
Page* pageOf(ArmMenu& menu) {
  // The walk ends at the first null content, so a page after a gap would not be found.
  for (int index = 0; TabContentUIObject* content = menu.Content(index); ++index)
    if (auto* page = dynamic_cast<Page*>(content)) return page;
  return nullptr;
}

/// ".Init"."Datas" of the step's node.
Hash initDatas(const NewFteStep& step) {
  // Without step data the result is an empty Hash, which Begin takes as nothing to lay out.
  return step.StepData() ? step.StepData()->m_orgData.child(".Init").child("Datas") : Hash();
}

// Keys become integers, so entries run in numeric order: "2" comes before "10". Of two keys with
// the same number, the later one read wins.
template <class Record>
std::map<int, Record> scrollOf(const Hash& inScroll, Record (*read)(const Hash&)) {
  std::map<int, Record> entries;
  for (const auto& [key, value] : inScroll) entries[Global::INT32(Value(key))] = read(value);
  return entries;
}

}  // namespace

// Without an InList no data is laid out, yet the step still begins and so can end. ReadScroll and
// fakeArm must come before PreparePage, which uses both.
void NewFteStep_DataInitBase::Begin(int fteId, NewFteStep& step) {
  const Hash datas = initDatas(step);
  if (const Hash inList = datas.child("InList")) {
    m_gearDataInList = NewFteRewards::GearData::Map(inList);
    ReadScroll(datas.child("InScroll"));
    fakeArm = NewFteRewards::FakeGearArm(m_gearDataInList);
    fakeArm->SetBelongFteId(fteId);
    NewFteFakeDatasMgr::Instance().RememberGearScreens(fteId);
    GearData::Instance().Arms({fakeArm});
    GearData::Instance().CurrentArmIndex(0);
    arms().AddArm(fakeArm);
    // With the arm menu closed, the scroll entries are parsed but never added, since only
    // PreparePage adds them.
    if (MenuMgr::exists())
      if (const auto menu = MenuMgr::Instance().getMenu<ArmMenu>()) PreparePage(*menu, fteId);
  }
  GUIStepAction::Begin(fteId, step);
}

void NewFteStep_UpgradeDataInit::ReadScroll(const Hash& inScroll) {
  m_gearDatasInScroll = scrollOf(inScroll, &NewFteRewards::GearData::Map);
}

void NewFteStep_UpgradeDataInit::PreparePage(ArmMenu& menu, int fteId) {
  auto* page = pageOf<GearArmLevelUpgrade>(menu);
  if (!page) return;
  page->OnSelect(fakeArm);
  for (const auto& [key, gear] : m_gearDatasInScroll) {
    const Shared<Arm> feed = NewFteRewards::FakeGearArm(gear);
    feed->SetBelongFteId(fteId);
    arms().AddArm(feed);
  }
  // The id is copied because the delegate stays with the page and must not lean on this step. With
  // -1 selected and arms -1, -2 and 5 in the inventory, the list offers only -2.
  const int selected = fakeArm->PlayerID();
  page->ArmSelect().GearListDelegate = [selected] {
    std::vector<Shared<Arm>> fakes;
    for (const auto& arm : arms().GetArms())
      if (arm && arm->PlayerID() < 0 && arm->PlayerID() != selected) fakes.push_back(arm);
    return fakes;
  };
  page->ArmSelect().UpdateCurrent();
}

void NewFteStep_ItemsDataInit::ReadScroll(const Hash& inScroll) {
  m_gearDatasInScroll = scrollOf(inScroll, &NewFteRewards::ItemData::FromJson);
}

void NewFteStep_EnhanceDataInit::PreparePage(ArmMenu& menu, int fteId) {
  auto* page = pageOf<GearSkillEnhancement>(menu);
  if (!page) return;
  for (const auto& [key, item] : m_gearDatasInScroll)
    NewFteFakeDatasMgr::Instance().AddFakeItem(item.itemId, item.itemCount, fteId);
  // Refreshed only after the stones are added, so that the selection can show them.
  page->StoneSelect().UpdateCurrent();
  if (page->armInformationItem) page->armInformationItem->Data(GearData::Instance().CurrentArm());
}

void NewFteStep_LevelupDataInit::PreparePage(ArmMenu& menu, int fteId) {
  auto* page = pageOf<StrengthenTab>(menu);
  if (!page) return;
  for (const auto& [key, item] : m_gearDatasInScroll)
    NewFteFakeDatasMgr::Instance().AddFakeItem(item.itemId, item.itemCount, fteId);
  page->Data(GearData::Instance().CurrentArm());
}

void NewFteStep_CearItemsClear::Begin(int fteId, NewFteStep& step) {
  for (const auto& arm : arms().GetArms())
    if (arm && arm->PlayerID() < 0) arms().RemoveArm(arm);
  GUIStepAction::Begin(fteId, step);
}

void NewFteStep_ClearFakeDatas::Begin(int fteId, NewFteStep& step) {
  // This is the same tutorial id that the data steps give to SetBelongFteId and AddFakeItem.
  NewFteFakeDatasMgr::Instance().TrimFteFakeDatas(fteId);
  GUIStepAction::Begin(fteId, step);
}

}  // namespace vellgard
