/*
 * Lays practice knights, arms and items into the player's lists when a menu opens, and takes them
 * out again by tutorial id. Three injectors are registered with NewFteMgr, one for each menu, and
 * each runs through a shared wrapper that skips a tutorial already laid out. Knights and arms are
 * found again by the tutorial id written on them, while items are counted in a ledger. The trim
 * undoes all of this, clears the wrapper's mark and puts the gear screens back as they were
 * remembered.
 */
#include "tutorial/feature/NewFteFakeDatasMgr.h"

#include <algorithm>
#include <memory>

#include "app/GameMain.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "core/ServiceLocator.h"
#include "gear/Arm.h"
#include "gear/GearManager.h"
#include "gear/GearSysController.h"
#include "gear/Weaponry.h"
#include "gear/screens/ArmMenu.h"
#include "gear/screens/ArmPanel.h"
#include "gear/screens/GearArmLevelUpgrade.h"
#include "gear/screens/StrengthenTab.h"
#include "gear_views/GearData.h"
#include "gear_views/GearSkillEnhancement.h"
#include "gear_views/KnightInfoEquipItem.h"
#include "items/MyItems.h"
#include "knights/General.h"
#include "tutorial/feature/NewFteConstants.h"
#include "tutorial/feature/NewFteMgr.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

namespace {

std::unique_ptr<NewFteFakeDatasMgr>& slot() {
  static std::unique_ptr<NewFteFakeDatasMgr> instance;
  return instance;
}

Weaponry& arms() { return GearManager::Instance().GearWeaponry(); }

}  // namespace

// Made on first use. The restart callback empties the slot, which drops the ledgers with it, and
// the next call builds a fresh manager and registers again.
NewFteFakeDatasMgr& NewFteFakeDatasMgr::Instance() {
  if (!slot()) {
    slot() = std::make_unique<NewFteFakeDatasMgr>();
    GameMain::resgisterRestartFunc([] { slot().reset(); });
  }
  return *slot();
}

void NewFteFakeDatasMgr::InitDataTransmits() {
  RegisterGeneralMenuTransimits();
  RegisterGearMenuTransimits();
  RegisterArmMenuTransimits();
}

// True also when the tutorial has no knights, because the wrapper takes false as "not laid out
// yet" and would try again.
bool NewFteFakeDatasMgr::AddFakeKnights(int fteId, const NewFteRewards& fakeData) {
  if (!fakeData.hasKnights) return true;
  for (const auto& knight : fakeData.knightDatas) {
    Hash record = NewFteRewards::FakeKnight(knight);
    // The trim finds the knight by this key alone.
    record.set("belongFteId", fteId);
    if (General* general = ServiceLocator::GetGeneral()) general->InsertFteKnight(record);
  }
  return true;
}

// Each copy is an arm of its own: a gearCount of 3 makes three calls and three marked arms, and 0
// makes none.
void NewFteFakeDatasMgr::AddFakeArms(int fteId, const NewFteRewards& fakeData) {
  for (const auto& gear : fakeData.gearDatas)
    for (int copy = 0; copy < gear.gearCount; ++copy) {
      const Shared<Arm> arm = NewFteRewards::FakeGearArm(gear);
      arm->SetBelongFteId(fteId);
      arms().AddArm(arm);
    }
}

void NewFteFakeDatasMgr::RegisterGeneralMenuTransimits() {
  NewFteMgr::Instance().RegisterDataTransmit(
      "GeneralMenu", NewFteConstants::ConditionTypeKey::OpenMenu,
      OncePerStock([this](int fteId, const Shared<NewFteRewards>& fakeData) {
        const GearSysController* gear = ServiceLocator::GetGearSysController();
        // False leaves the tutorial unmarked, so a later push of the menu tries again, for example
        // once the gear system is unlocked.
        if (!gear || !gear->IsOpenGearSys() || !fakeData || !gear->IsGearSysUnlocked()) return false;
        return AddFakeKnights(fteId, *fakeData);
      }));
}

void NewFteFakeDatasMgr::RegisterGearMenuTransimits() {
  NewFteMgr::Instance().RegisterDataTransmit("GearMenu", NewFteConstants::ConditionTypeKey::OpenMenu,
                                             OncePerStock([this](int fteId, const Shared<NewFteRewards>& fakeData) {
                                               if (!fakeData) return false;
                                               // Without gears there is nothing to lay out here,
                                               // knights included, and the tutorial still counts as
                                               // done.
                                               if (!fakeData->hasGears) return true;
                                               AddFakeArms(fteId, *fakeData);
                                               return AddFakeKnights(fteId, *fakeData);
                                             }));
}

void NewFteFakeDatasMgr::RegisterArmMenuTransimits() {
  NewFteMgr::Instance().RegisterDataTransmit("ArmMenu", NewFteConstants::ConditionTypeKey::OpenMenu,
                                             OncePerStock([this](int fteId, const Shared<NewFteRewards>& fakeData) {
                                               if (!fakeData) return false;
                                               // The items come before the check for gears, so a
                                               // tutorial with items alone gets them too.
                                               for (const auto& item : fakeData->itemDatas)
                                                 AddFakeItem(item.itemId, item.itemCount, fteId);
                                               if (!fakeData->hasGears) return true;
                                               AddFakeArms(fteId, *fakeData);
                                               return true;
                                             }));
}

// The set is keyed by tutorial and not by menu, so what one menu laid out also holds back the
// injectors of the other two until the trim. A lay that returns false is not marked.
NewFteFakeDatasMgr::Lay NewFteFakeDatasMgr::OncePerStock(Lay lay) {
  return [this, lay = std::move(lay)](int fteId, const Shared<NewFteRewards>& fakeData) {
    if (stocked.contains(fteId)) return true;
    const bool laid = lay(fteId, fakeData);
    if (laid) stocked.insert(fteId);
    return laid;
  };
}

void NewFteFakeDatasMgr::RememberGearScreens(int fteId) {
  // The first call wins: a later one could save the practice arm as if it were the player's own
  // view.
  if (gearScreens.contains(fteId)) return;
  const GearData& screens = GearData::Instance();
  gearScreens[fteId] = {.arms = screens.Arms(), .current = screens.CurrentArmIndex()};
}

// The gear screens go back to the arms they showed, so that no removed practice arm stays on them.
void NewFteFakeDatasMgr::RestoreGearScreens(int fteId) {
  const auto saved = gearScreens.find(fteId);
  if (saved == gearScreens.end()) return;
  GearData& screens = GearData::Instance();
  screens.Arms(saved->second.arms);
  screens.CurrentArmIndex(saved->second.current);
  gearScreens.erase(saved);
  ShowCurrentArmOnGearScreens();
}

void NewFteFakeDatasMgr::ShowCurrentArmOnGearScreens() {
  const auto menu = MenuMgr::exists() ? MenuMgr::Instance().getMenu<ArmMenu>() : nullptr;
  const Shared<Arm> current = GearData::Instance().CurrentArm();
  if (!menu || !current) return;
  // The pages are walked until the first index without content.
  for (int index = 0; TabContentUIObject* content = menu->Content(index); ++index) {
    if (auto* upgrade = dynamic_cast<GearArmLevelUpgrade*>(content)) {
      upgrade->armPanel->DeSelectAll();
      upgrade->ArmSelect().GearListDelegate = nullptr;
      upgrade->OnSelect(current);
    } else if (auto* strengthen = dynamic_cast<StrengthenTab*>(content)) {
      strengthen->Data(current);
    } else if (auto* stones = dynamic_cast<GearSkillEnhancement*>(content)) {
      stones->StoneSelect().UpdateCurrent();
      if (stones->armInformationItem) stones->armInformationItem->Data(current);
    }
  }
}

void NewFteFakeDatasMgr::AddFakeItem(int itemId, int count, int fteId) {
  MyItems& items = MyItems::instance();
  // Read before the items are added, less what tutorials have lent already. With 5 of his own, a
  // first tutorial adding 3 notes 5; a second adding 2 sees 8, subtracts 3 and notes 5 as well.
  const std::int64_t own = items.countForItem(itemId) - Outstanding(itemId, -1);
  items.AddFteFakeItem(itemId, count, fteId);
  addedItems[fteId].push_back({.itemId = itemId, .count = count, .own = own});
}

// Passing -1 leaves no tutorial out, as long as none has that id.
std::int64_t NewFteFakeDatasMgr::Outstanding(int itemId, int exceptFteId) const {
  std::int64_t count = 0;
  for (const auto& [fteId, added] : addedItems)
    if (fteId != exceptFteId)
      for (const AddedItem& entry : added)
        if (entry.itemId == itemId) count += entry.count;
  return count;
}

void NewFteFakeDatasMgr::TrimFteFakeDatas(int fteId) {
  stocked.erase(fteId);
  if (General* general = ServiceLocator::GetGeneral()) {
    std::vector<Hash> knights;
    // The matches are gathered first and removed after the walk has ended.
    for (const Hash& knight : general->getGenerals())
      if (knight.has("belongFteId") && Global::INT32(knight["belongFteId"]) == fteId) knights.push_back(knight);
    for (const Hash& knight : knights) general->RemoveFteKnight(knight);
    GearData::Instance().SetKnightSequence();
  }

  for (const auto& arm : arms().GetArms())
    if (arm && arm->BelongFteId() == fteId) arms().RemoveArm(arm);
  RestoreGearScreens(fteId);

  // The items the tutorial handed out go back, but never any of the player's own, nor another tutorial's.
  MyItems& items = MyItems::instance();
  if (const auto added = addedItems.find(fteId); added != addedItems.end()) {
    // Copied because the erase destroys the stored list.
    const std::vector<AddedItem> entries = added->second;
    addedItems.erase(added);
    for (const AddedItem& entry : entries) {
      // What is left above the player's own and the other tutorials' loans. Holding 10 with 5 his
      // own and 2 lent by another leaves 3 to take back; had he used 4, 6 - 5 - 2 gives -1, which
      // the clamp turns into 0.
      const std::int64_t spare = items.countForItem(entry.itemId) - entry.own - Outstanding(entry.itemId, fteId);
      const int back = static_cast<int>(std::clamp<std::int64_t>(spare, 0, entry.count));
      if (back > 0) items.subtractItem(entry.itemId, back);
    }
  }
  namespace category = Constant::ItemCategory;
  // Entries still held lose this tutorial's mark; -1 means that they belong to none.
  for (const int kind :
       {category::General, category::Chest, category::TreasureChest, category::TreasureItem, category::EquipStrengthen})
    for (const auto& entry : items.GetList(kind))
      if (entry && entry->belongFteId == fteId) entry->belongFteId = -1;
}

}  // namespace vellgard
