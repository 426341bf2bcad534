/*
 * Shows a series of exchange events as one row, with a sub-row for each phase and the reward,
 * pieces and claim controls of the phase chosen. SetRowData takes the whole series, builds the
 * sub-rows and shows the first phase; a click on another sub-row comes back through rootItem to
 * SetEvent, which fills and lays out the row again. Phases are compared by their place in the
 * series, counted from 1, and those beyond lastUnlock are locked. A locked phase shows a warning
 * where the claim controls would be.
 */
#include "events/museum/screens/SeriesEventListItem.h"

#include <algorithm>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "events/GearExchangeMan.h"
#include "events/museum/EventEntity.h"
#include "gear/GearGDSCS.h"
#include "gear_views/GearInfoPanel.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {
namespace {

std::string T(const std::string& key) { return Datas::getArString(key); }

}  // namespace

VG_DESCRIBE(SeriesSubListItem) { VG_FIELDS(bg, num, lockIcon, eventName, limitDes); }

VG_DESCRIBE(SeriesEventListItem) {
  VG_FIELDS(titleBanner, warning, componentSeries, cloneListItem, rightX, gearPadding, rewardHeight, gearRewardHeight);
}

void SeriesSubListItem::Init() {
  Super::Init();
  if (btnSelect) btnSelect->OnClick = guard([this] { handleClick(); });
}

// Needs eventCount and rootItem set beforehand: the first goes into the title, so phase 2 of 5
// ends in "(5-2)", and without the second no lock is shown.
void SeriesSubListItem::SetData(const Shared<EventEntity>& event) {
  if (!event) return;
  data = event;
  eventName->txt = fmt::format("{} ({}-{})", event->eventName, eventCount, event->seriesPhase);
  limitDes->txt = "( " + captioned("Museum.EventLimit", std::to_string(event->limitQuantity)) + " )";
  num->SetTileName("Textures/UI/Characters/p" + std::to_string(event->seriesPhase));
  lockIcon->visible = rootItem && rootItem->placeOf(*event) > rootItem->LastUnlock();
}

void SeriesSubListItem::handleClick() {
  if (rootItem && data) rootItem->SetEvent(data);
}

void SeriesSubListItem::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(bg, btnSelect, num, lockIcon, eventName, limitDes);
}

void SeriesEventListItem::Init() {
  Super::Init();
  bInit = true;
  series.clear();
  subList.clear();
  if (componentSeries) componentSeries->Init();
  // Each reward part is stored with the y it has at the start. SetLayout adds to that stored
  // value, so moving the reward again and again does not add up.
  rewardParts.clear();
  for (const Ref<UIObject>& part : std::initializer_list<Ref<UIObject>>{
           itemPic, itemDes, itemName, itemRewardNum, iconChangeState, iconChangeStateForGear, gearInfoPanel})
    if (part) rewardParts.emplace_back(part, part->rect.y);
}

void SeriesEventListItem::SetRowData(const Value& value) {
  const auto* events = value.find<std::vector<Shared<EventEntity>>>();
  if (!events || events->empty() || !events->front()) return;
  series = *events;
  eventName->txt = series.front()->eventName;
  endTime = series.front()->endTime;
  isEventOver = GameMain::unixtime() >= endTime;
  UpdateTimer();
  eventCount = int(series.size());
  // Matches the first phase's place, so the SetEvent call below reaches its bInit branch when the
  // row is new.
  curIndex = 1;
  SetSubListItem();
  SetEvent(series.front());
}

void SeriesEventListItem::SetSubListItem() {
  componentSeries->clearUIObject();
  lastUnlock = 1;
  subList.clear();
  for (const auto& event : series) {
    // The count grows before the row is made, so a row's lock reflects the phases up to its own.
    // If phase 1 of 3 is complete and phase 2 is not, lastUnlock becomes 2 and only the third is
    // locked. The last phase has nothing after it to open and is not counted.
    if (event->changedQuantity >= event->seriesUnlockReq && placeOf(*event) != eventCount) ++lastUnlock;
    auto& row = engine::clone(*cloneListItem);
    componentSeries->addUIObject(&row);
    row.Init();
    row.eventCount = eventCount;
    row.rootItem = this;
    row.SetData(event);
    row.visible = true;
    subList.emplace_back(&row);
  }
}

void SeriesEventListItem::SetEvent(const Shared<EventEntity>& event) {
  data = event;
  eventId = event->id;
  // The arm and gear panel are made anew when the place changes, or once after Init, when curIndex
  // already matches. SetLayout comes later because it picks the reward's height by whether there
  // is an arm.
  if (placeOf(*event) != curIndex) {
    curIndex = placeOf(*event);
    SetContent();
  } else if (bInit) {
    bInit = false;
    SetContent();
  }
  needExchangeGear = GearExchangeMan::IsEventNeedExchangeGear(*data);
  claimBtn->OnClick = guard([this] { handleClick(); });
  SetLayout();
  SetPieces();
  requirementLabel->txt = T("Museum.requirement");
  SetRewardContent();
  isEventOver = GameMain::unixtime() >= endTime;
  UpdateBtnClaim();
  SetClaimContent();
  ResetButton();
  // Another phase can change the heights, so the holder arranges its rows again if it is a scroll
  // view.
  if (!bInit)
    if (auto* view = dynamic_cast<ScrollView*>(scrollHolder.get())) view->AutoLayout();
}

void SeriesEventListItem::SetContent() {
  arm = nullptr;
  needExchangeGear = GearExchangeMan::IsEventNeedExchangeGear(*data);
  if (GearGDSCS::IsGear(data->itemId)) {
    arm = GearDataFactory::CreateArm(data->itemId);
    gearInfoPanel->SetArm(arm, data->itemNum);
    gearInfoPanel->SetShowBg(false);
  }
}

// Stacks the sub-rows and leaves a gap for the reward under the one shown. With three rows 40
// high, a reward of 100 and phase 2 shown, the rows lie at 0, 40 and 180, the reward starts at 80
// and the whole is 220 high. The requirement title and the pieces follow below.
void SeriesEventListItem::SetLayout() {
  float y = 0;
  rewardTop = -1;
  for (int index = 0; index < int(subList.size()); ++index) {
    subList[std::size_t(index)]->rect.y = y;
    y += subList[std::size_t(index)]->rect.height;
    // The reward lies under the phase shown, found by its event: a series that skips a number keeps it in place.
    if (subList[std::size_t(index)]->data == data) {
      rewardTop = componentSeries->rect.y + y;
      y += float(arm ? gearRewardHeight + gearPadding : rewardHeight);
    }
  }
  componentSeries->rect.height = y;
  for (const auto& [part, base] : rewardParts) {
    const bool gearPart = part.get() == gearInfoPanel.get() || part.get() == iconChangeStateForGear.get();
    part->rect.y = rewardTop + base + (gearPart ? float(gearPadding) : 0);
  }
  const float bottom = componentSeries->rect.y + componentSeries->rect.height;
  titleBg->rect.y = bottom + 8;
  requirementLabel->rect.y = titleBg->rect.y + 6;
  component->rect.y = requirementLabel->rect.y + requirementLabel->rect.height + 4;
}

// Finds the event by identity, not by number: in a series numbered 1, 2, 4 the last has place 3.
// An event outside the series falls back on its own seriesPhase.
int SeriesEventListItem::placeOf(const EventEntity& event) const {
  const auto found = std::ranges::find_if(series, [&event](const auto& phase) { return phase.get() == &event; });
  return found == series.end() ? event.seriesPhase : int(found - series.begin()) + 1;
}

bool SeriesEventListItem::shownLocked() const { return data && lastUnlock < placeOf(*data); }

void SeriesEventListItem::SetClaimContent() {
  warning->rect.y = claimBtn->rect.y;
  if (shownLocked()) {
    // Places count from 1 and the vector from 0, so the phase before place 3 is at index 1. If
    // that phase needs 10 exchanges and 4 are made, the warning says 6.
    const std::size_t previous = std::size_t(std::max(placeOf(*data) - 2, 0));
    if (previous < series.size()) {
      const EventEntity& before = *series[previous];
      warning->txt = Global::Format(T("Museum.Lock"), {before.seriesUnlockReq - before.changedQuantity});
    }
    return;
  }
  claimBtn->txt = T("fortuna_gamble.win_claimButton");
  SetAvailableText();
  SetChooser();
}

// The phase already shown has no select button; every other sub-row offers one.
void SeriesEventListItem::ResetButton() {
  for (const auto& row : subList)
    if (row && row->btnSelect) row->btnSelect->visible = row->data != data;
}

void SeriesEventListItem::resetRowData(const Shared<EventEntity>& event) {
  Super::resetRowData(event);
  data = event;
  // Opens the next phase only when the furthest open one has just met its requirement, so further
  // claims on earlier phases do not unlock again. lastUnlock, a place, serves as the index of the
  // following row: with 2 open, index 2 is the third row, which is why it grows only afterwards.
  if (placeOf(*event) == lastUnlock && event->changedQuantity >= event->seriesUnlockReq &&
      placeOf(*event) != eventCount) {
    if (std::size_t(lastUnlock) < subList.size()) subList[std::size_t(lastUnlock)]->ShowLock(false);
    ++lastUnlock;
    ErrorMgr::instance().PushError("", T("Museum.Unlock"));
  }
}

void SeriesEventListItem::Update() {
  // The series ends with its first event, whichever phase is shown. The time is copied before the
  // base class steps, so that step works with the current value.
  if (!series.empty()) endTime = series.front()->endTime;
  Super::Update();
}

void SeriesEventListItem::OnClear() {
  Super::OnClear();
  if (componentSeries) componentSeries->clearUIObject();
  subList.clear();
}

void SeriesEventListItem::Draw() {
  if (!visible || !data) return;
  const WidgetGroup group(*this);
  drawAll(bg, titleBg, titleBanner, eventName, timeTitle, lineDec, componentSeries);
  DrawReward();
  drawAll(requirementLabel, component);
  if (shownLocked()) {
    drawAll(warning);
  } else {
    // Gear is paid with arms picked one by one, so there is no count to choose and the button
    // takes the centre; otherwise it moves to rightX beside the slider and the count.
    if (needExchangeGear)
      claimBtn->rect.x = float(centerX);
    else {
      claimBtn->rect.x = float(rightX);
      drawAll(slider, changeCnt);
    }
    drawAll(claimBtn, msg);
  }
  drawAll(line);
}

}  // namespace vellgard
