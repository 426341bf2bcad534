// The HUD's progress area: a tab and a list for each kind of queue of the current city.
#include "Map/scout/Scout.h"
#include "app/CurrentCity.h"
#include "app/GameMain.h"
#include "city/Building.h"
#include "city/BuildingQueueMgr.h"
#include "core/Constant.h"
#include "economy/Research.h"
#include "hud/MainChrom.h"
#include "hud/NotifyBug.h"
#include "hud/ProgressList.h"
#include "hud/ProgressSlot.h"
#include "march/BaseQueueMgr.h"
#include "march/March.h"
#include "troops/Barracks.h"
#include "troops/Walls.h"
#include "tutorial/first_time/FTEMgr.h"
#include "ui/widgets/Button.h"

namespace vellgard {
namespace {

// Fills the progress lists of the current city from the queue managers, and keeps the tabs, their
// notes and the toggle button in step with the list in front. The rows of queueTabs tie a tab to
// its list, note and shortcut, and the methods loop over them. Slots are cloned on first use, kept
// in members and used again. InitProgress has to run first, as CheckQueueState and the tab
// handlers use curProgressList without a test, while addMarchProgress and ShowProgress return
// early without it.
Shared<QueueItem> itemOf(const Value& value) { return value.as<Shared<QueueItem>>(); }

/// An idle queue offers to be started, if the city has the building for it.
void offerShortcut(ProgressList& list, const Ref<ShortcutSlot>& shortcut, int buildingType) {
  // The count includes a shortcut that is already in the list, so the repeated calls from
  // updateQueues do not add it twice.
  if (list.GetItemsCnt() > 0 || !Building::instance().hasBuildingbyType(currentCity(), buildingType)) return;
  shortcut->SetVisible(true);
  list.Add(shortcut);
}

}  // namespace

// Research shares the building list, so that row carries the research shortcut. The march row has
// none, and loops that use the shortcut must test it first.
std::array<MainChrom::QueueTab, 4> MainChrom::queueTabs() const {
  return {{{btnBuildQueue, buidingList, buildNote, researchShortcut},
           {btnTrain, trainList, trainNote, trainShortcut},
           {btnAltar, altarList, altarNote, altarShortcut},
           {btnMarch, marchList, marchNote, nullptr}}};
}

void MainChrom::InitProgress() {
  for (const QueueTab& queue : queueTabs()) queue.list->Init();
  // A tab must be chosen before the lists are filled, because filling them ends in
  // CheckQueueState, which reads curProgressList.
  selectQueueTab(buidingList);
  initItemToList();
}

void MainChrom::InitAfterChangeCity() {
  initItemToList();
  AdjustReedmereIcon();
  updateCity();
  updateResources();
}

void MainChrom::initItemToList() {
  for (const QueueTab& queue : queueTabs()) {
    queue.list->Clear();
    if (queue.shortcut) queue.shortcut->SetVisible(false);
  }
  const int cityId = currentCity();
  // With an empty value AddBuildProgress looks up the city's first building item itself.
  AddBuildProgress({});
  addSlot(*buidingList, researchSlot, Research::instance().getQueueMgr().getItemAtQueue(0, cityId));
  AddTrainProgress();
  AddTreatProgress();
  for (const BaseQueueMgr* manager : {&March::instance().getQueueMgr(), &Scout::instance().getQueueMgr()})
    if (const auto queue = manager->getQueue(cityId))
      for (const auto& item : queue->GetData()) addMarchSlot(item);
  CheckQueueState();
}

// The slot comes by reference, so a clone made here stays in the caller's member for the next
// item. A null item leaves both the slot and the list as they were.
void MainChrom::addSlot(ProgressList& list, Ref<ProgressSlot>& slot, const Shared<QueueItem>& item) {
  if (!item) return;
  if (!slot) slot = engine::clone(*progressSlot, &node());
  slot->Init(item);
  list.Add(slot);
}

void MainChrom::addMarchSlot(const Shared<QueueItem>& item) {
  // A march that the game does not know, as one whose answer told of it as an empty record, takes no place: an empty
  // place would be left among the marches' slots for the next one to fail on.
  if (!item) return;
  // A slot that already shows this march is preferred, so a march told of twice gets no second
  // one. Next comes a slot the list does not hold: with three slots, of which the list holds the
  // first and third, a new march takes the second.
  auto slot = std::ranges::find_if(marchSlots, [&](const auto& candidate) { return candidate->shows(item); });
  if (slot == marchSlots.end())
    slot = std::ranges::find_if(marchSlots, [&](const auto& candidate) { return !marchList->Holds(candidate); });
  // Both branches give a reference into marchSlots, so the clone that addSlot makes for a new,
  // empty entry is stored there.
  addSlot(*marchList, slot == marchSlots.end() ? marchSlots.emplace_back() : *slot, item);
}

void MainChrom::revealQueue(ProgressList& list) {
  for (const QueueTab& queue : queueTabs())
    if (queue.list.get() == &list && queue.shortcut) queue.shortcut->SetVisible(false);
  list.UpdateData();
  list.ShowPart();
  CheckQueueState();
}

void MainChrom::AddBuildProgress(const Value& queueItem) {
  Shared<QueueItem> item = itemOf(queueItem);
  // An item that needs no time is dropped here, before the fallback below could put another in its
  // place.
  if (item && item->needed == 0) return;
  if (!item) item = BuildingQueueMgr::instance().first(currentCity());
  if (!item) return;
  addSlot(*buidingList, buildSlot, item);
  // Level 0 gets the red background, level 1 and up the blue. buildSlot is set by now, since
  // addSlot was given an item.
  buildSlot->changeBackground(item->level < 1 ? redBackground : blueBackground);
  revealQueue(*buidingList);
}

void MainChrom::addResearchProgress(const Value& queueItem) {
  addSlot(*buidingList, researchSlot, itemOf(queueItem));
  revealQueue(*buidingList);
}

void MainChrom::AddTrainProgress() {
  trainList->Clear();
  addSlot(*trainList, trainSlot, Barracks::instance().Queue.First());
  addSlot(*trainList, wallTrainSlot, Walls::instance().Queue.First());
  revealQueue(*trainList);
}

void MainChrom::AddTreatProgress() {
  altarList->Clear();
  addSlot(*altarList, treatSlot, Barracks::instance().TreatQueue.First());
  revealQueue(*altarList);
}

void MainChrom::addMarchProgress(const Value& queueItem) {
  // Before the head's queues are set up, they take up the marches under way when they are.
  if (!curProgressList) return;
  marchList->UpdateData();
  addMarchSlot(itemOf(queueItem));
  // If the marches are already in front, this toggles their list and may hide it. The line below
  // opens it again in either case.
  clickQueueTab(marchList);
  marchList->GetItemsCnt() > ProgressList::kBoxRows ? marchList->ShowCur() : marchList->ShowAll();
  CheckQueueState();
}

void MainChrom::updateQueues() {
  for (const QueueTab& queue : queueTabs()) {
    queue.list->UpdateData();
    // A shortcut is no running item, so a list that holds nothing else notes 1 - 1 = 0.
    queue.note->SetCnt(queue.list->GetItemsCnt() - int(queue.shortcut && queue.list->Holds(queue.shortcut)));
  }
  if (!FTEMgr::isFTERuning()) offerShortcut(*buidingList, researchShortcut, Constant::Building::ACADEMY);
  offerShortcut(*trainList, trainShortcut, Constant::Building::BARRACKS);
  offerShortcut(*altarList, altarShortcut, Constant::Building::HOLLOWPEAKS_HOSPITAL);
  CheckQueueState();
}

void MainChrom::HideAllList() {
  for (const QueueTab& queue : queueTabs()) queue.list->Hide();
  CheckQueueState();
}

void MainChrom::selectQueueTab(const Ref<ProgressList>& list) {
  curProgressList = list;
  hiddenByTab = false;
  list->ShowPart();
  for (const QueueTab& queue : queueTabs())
    queue.tab->SetBackground(queue.list == list ? selectedBtnTexture : normalBtnTexture);
}

void MainChrom::clickQueueTab(const Ref<ProgressList>& list) {
  if (onWorldMap()) GameMain::instance().hideTileInfoPopup();
  if (curProgressList == list) {
    ChangeQueueState();
  } else {
    // The old list must be hidden before selectQueueTab replaces curProgressList, as
    // selectQueueTab does not hide it.
    curProgressList->Hide();
    selectQueueTab(list);
  }
  CheckQueueState();
}

void MainChrom::ChangeQueueState() {
  ProgressList& list = *curProgressList;
  if (list.GetItemsCnt() == 0) return;
  // A partly shown list is hidden, while a hidden or fully shown one goes to the partial view. The
  // flag tells ClickShowList that the tab did the hiding.
  hiddenByTab = !list.IsHide() && !list.IsShowAll();
  hiddenByTab ? list.Hide() : list.ShowPart();
}

void MainChrom::ClickShowList() {
  if (onWorldMap()) GameMain::instance().hideTileInfoPopup();
  ProgressList& list = *curProgressList;
  if (list.GetItemsCnt() == 0) return;
  // A hidden list opens in full if its tab hid it, and in part otherwise. The flag is not reset
  // here, so the button keeps opening in full until a tab is used.
  if (!list.IsHide())
    list.Hide();
  else
    hiddenByTab ? list.ShowAll() : list.ShowPart();
  CheckQueueState();
}

void MainChrom::CheckQueueState() {
  const bool open = !curProgressList->IsHide() && curProgressList->GetItemsCnt() > 0;
  btnShowList->image = open ? downBtnTexture : upTexture;
  refreshBottomButtonPos();
}

// The list stands on the ticker, and the tabs on the list.
void MainChrom::refreshBottomButtonPos() {
  constexpr float kOverlap = 2;
  Rect& list = curProgressList->rect;
  // The bottom edge lands two units past the ticker's: with yMax 500 and height 120, y is 382 and
  // the bottom 502.
  list.y = btnShowHideChat->rect.yMax() + kOverlap - list.height;
  btnShowList->rect.y = list.y - btnShowList->rect.height;
  for (const QueueTab& queue : queueTabs()) {
    queue.tab->rect.y = list.y - queue.tab->rect.height;
    // Half the note's height above the tab's top, so the note is centred on that edge.
    queue.note->rect.y = queue.tab->rect.y - queue.note->rect.height / 2;
  }
}

void MainChrom::ShowProgress() {
  if (!curProgressList) return;
  refreshBottomButtonPos();
  // Set on each draw and before drawAll, so the tab and its note follow a change of city at once.
  btnAltar->visible = altarNote->visible = GameMain::instance().getCurCityOrder() == GameMain::HOLLOWPEAKS_CITY_ORDER;
  drawAll(btnBuildQueue, btnTrain, btnAltar, btnMarch, btnShowList, btnShowHideChat, curProgressList);
  drawAll(buildNote, trainNote, altarNote, marchNote);
}

}  // namespace vellgard
