/*
 * Lays out a series of events as one row: a name button, a nested list of member rows and a
 * countdown or state text for the series itself. Setting the row's data looks up the series'
 * record, fills the list and then sizes the frame and the row around it. From then on each update
 * derives the visible parts from the record and the clock, hiding them all before showing those of
 * the current stage. Opening the series goes through the handler delegate, which the member list
 * shares.
 */
#include "events/center/EventSeriesItem.h"

#include <algorithm>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "engine/device/Device.h"
#include "events/EventCenter.h"
#include "events/center/EventCenterItem.h"
#include "events/center/EventCenterUiHelper.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

using eventCenter::EventCenterUiHelper;
namespace Stage = Constant::EventCenter::EventCenterStage;
namespace RewardStage = Constant::EventCenter::EventRewardStage;

std::string text(std::string_view key) { return Datas::getArString(key); }

}  // namespace

VG_DESCRIBE(EventSeriesItem) {
  VG_FIELDS(eventsList, eventItem, seriesArrow, seriesTime, seriesTimeFrame, timeDescription, stateDescription,
            prizeIcon, frameBottomPadding, seriesBottomSpace);
}

void EventSeriesItem::Init() {
  Super::Init();
  eventsList->Init(eventItem);
  if (btnSelect) btnSelect->OnClick = guard([this] { ViewDetail(); });
  prizeIcon->SetBackground(Picture::load("Beginners-offer_gamble"));
  seriesArrow->SetVisible(engine::device::isIOS());
  // The full width is kept here, before showStage can narrow the button, so that the name can get
  // its room back later.
  if (btnSelect) nameWidth = btnSelect->rect.width;
}

// The sort is stable, so members of equal priority keep the order in which the entry lists them:
// priorities 2, 1, 2 become 1, first 2, second 2.
std::vector<Hash> EventSeriesItem::MembersInOrder(const Hash& entry) {
  std::vector<Hash> members = entry.child("subEvent").values();
  std::ranges::stable_sort(members, {}, [](const Hash& member) { return member.child("priority").toInt(); });
  return members;
}

// An entry that is no hash hides the row and leaves the rest untouched. The order matters below:
// the numbering needs the member rows that the data provider creates, and the heights need the
// list's final height.
void EventSeriesItem::SetRowData(const Value& entry) {
  m_data = entry.as<Hash>();
  SetVisible(static_cast<bool>(m_data));
  if (!m_data) return;
  if (btnSelect) btnSelect->txt = m_data.child("name").toText();
  eventCenterData = EventCenter::getInstance().GetEventCenterData(m_data.child("eventId").toInt());
  eventsList->itemDelegate = handlerDelegate;
  eventsList->SetDataProvider(toDataList(MembersInOrder(m_data)));
  int number = 0;
  for (const auto& child : eventsList->getUIObject()) {
    ++number;
    // A member's bullet is read back when it is opened, as its place in the series.
    if (const auto member = child.as<EventCenterItem>(); member && member->bulletLabel)
      member->bulletLabel->txt = std::to_string(number);
  }
  // With the button ending at 50, the list at 60 and 300 high, and a padding of 12, the frame is
  // 300 + 10 + 12 = 322 high. A frame starting at 10 with a bottom space of 8 then makes the row
  // 340 high.
  const float top = btnSelect ? btnSelect->rect.y + btnSelect->rect.height : 0;
  const float gap = eventsList->rect.y - top;
  title->rect.height = eventsList->rect.height + gap + static_cast<float>(frameBottomPadding);
  rect.height = title->rect.y + title->rect.height + static_cast<float>(seriesBottomSpace);
}

void EventSeriesItem::ViewDetail(const Value&) {
  if (handlerDelegate) handlerDelegate->HandleItemAction("eventcenter_item_next", m_data.toValue());
}

// Past the target the text stays at zero instead of going negative. The time comes from the same
// game clock that decides the stage, so the countdown and the stage change together.
void EventSeriesItem::SetTimeCountDown(std::int64_t toTime, const std::string& caption) {
  seriesTime->txt = Global::timeFormatShortStr(std::max<std::int64_t>(toTime - GameMain::unixtime(), 0), true);
  timeDescription->txt = caption;
  for (const auto& part : {seriesTime, seriesTimeFrame, timeDescription}) part->SetVisible(true);
}

void EventSeriesItem::SetDescription(const std::string& description) {
  stateDescription->txt = description;
  stateDescription->SetVisible(true);
}

void EventSeriesItem::ResetTextColor() {
  const Color color = EventCenterUiHelper::GetTextColor(eventCenterData);
  if (btnSelect) btnSelect->SetTextColor(color);
  timeDescription->SetTextColor(color);
  stateDescription->SetTextColor(color);
}

void EventSeriesItem::Update() {
  Super::Update();
  showStage();
  for (const auto& child : eventsList->getUIObject())
    if (child) child->Update();
}

void EventSeriesItem::FollowClock() { showStage(); }

// Hiding everything first means that no part of the previous stage survives a change. With no
// record, or in a stage without a case, all of them stay hidden and only the name and the members
// remain.
void EventSeriesItem::showStage() {
  for (const auto& part : {seriesTime, seriesTimeFrame, timeDescription, stateDescription, prizeIcon})
    part->SetVisible(false);
  if (eventCenterData) {
    const auto& series = *eventCenterData;
    switch (EventCenterUiHelper::GetEventCenterStage(eventCenterData)) {
      case Stage::EVENT_STAGE_PREPARING:
        SetTimeCountDown(series.startTime, text("EventCenter.StartsIn"));
        break;
      case Stage::EVENT_STAGE_STARTED:
        SetTimeCountDown(series.endTime, text("EventCenter.EndsIn"));
        break;
      case Stage::EVENT_STAGE_REWARDING:
        switch (EventCenterUiHelper::GetEventCenterRewardStage(eventCenterData)) {
          case RewardStage::REWARD_CALCULATING:
            SetDescription(text("EventCenter.ProcessingResults"));
            break;
          case RewardStage::REWARD_AVAILABLE:
            SetTimeCountDown(series.rewardEndTime, text("EventCenter.WonPrize"));
            prizeIcon->SetVisible(true);
            break;
          case RewardStage::REWARD_NOREWARD:
            SetDescription(text("EventCenter.NoPrize"));
            break;
          case RewardStage::REWARD_CLAIMED:
            SetDescription(text("EventCenter.AlreadyClaimed"));
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }
  // The name gives way to the prize's chest, which stands at the end of its room.
  if (btnSelect)
    btnSelect->rect.width = prizeIcon->visible ? std::min(nameWidth, prizeIcon->rect.x - btnSelect->rect.x) : nameWidth;
  ResetTextColor();
}

void EventSeriesItem::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  // The order is back to front: the frame comes first so that the name, the members and the
  // countdown lie over it.
  for (const auto& widget : {Ref<UIObject>(title), Ref<UIObject>(btnSelect), Ref<UIObject>(eventsList),
                             Ref<UIObject>(seriesArrow), Ref<UIObject>(seriesTimeFrame), Ref<UIObject>(seriesTime),
                             Ref<UIObject>(timeDescription), Ref<UIObject>(stateDescription), Ref<UIObject>(prizeIcon)})
    if (widget && widget->visible) widget->Draw();
}

void EventSeriesItem::OnClear() { eventsList->clearUIObject(); }

}  // namespace vellgard
