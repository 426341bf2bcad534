/*
 * Fills and refreshes the blocks of an event's detail page: title, series title, prize claim,
 * countdown and criteria. Each block fetches the current event in its Refresh, keeps that record,
 * and refreshes again when a data update names the same event id. The countdown closes the loop:
 * when it runs out it sends such an update itself, so that the blocks move on to the next stage
 * together. The claim also tells its followers whether it shows anything, so they can use its
 * room.
 */
#include "events/detail/EventDetailObjects.h"

#include <algorithm>
#include <chrono>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "events/EventCenter.h"
#include "events/center/EventCenterUiHelper.h"
#include "events/detail/SpendNGetCtrl.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

using eventCenter::EventCenterUiHelper;
namespace Kind = Constant::EventCenter::EventCenterType;
namespace RewardStage = Constant::EventCenter::EventRewardStage;
namespace Stage = Constant::EventCenter::EventCenterStage;

constexpr float kCrossWorldIcon = 90, kIcon = 80;

std::string text(std::string_view key) { return Datas::getArString(key); }

void setShown(const Ref<Label>& label, bool visible) {
  if (label) label->SetVisible(visible);
}

void placeAt(const Ref<UIObject>& widget, float y) {
  if (widget) widget->rect.y = y;
}

/// The icon of an event: a frame of the item atlas, or the gear screens' own pictures for the gear events.
Picture eventIcon(const std::string& image) {
  if (image == "GearUpgrade") return Picture::load("Textures/UI/gear/enhanceBtn");
  if (image == "GearEnhance") return Picture::load("Textures/UI/gear/upgradeBtn");
  return Picture::load(Datas::Instance().FixIconImageName(image));
}

// The pointers are borrowed for the call only. The list's order is the drawing order, so a
// background goes before the text on it.
void drawVisible(std::initializer_list<UIObject*> widgets) {
  for (UIObject* widget : widgets)
    if (widget && widget->visible) widget->Draw();
}

}  // namespace

eventCenter::EventRecord currentEvent() { return EventCenter::getInstance().GetCurrentEventCenterData(); }

VG_DESCRIBE(EventDetailEventTitle) {
  VG_FIELDS(btn_Help, btn_goal, eventName, eventDesc, icon, lockIcon, seriesDesc, seriesTitle, seriesIndex, titleBg,
            crossTips);
}

void EventDetailEventTitle::Init() {
  Super::Init();
  // These start hidden because Refresh leaves the series parts alone for an event outside a
  // series, and returns early when there is no event at all.
  for (const auto& part : {seriesDesc, seriesIndex, seriesTitle, lockIcon}) setShown(part, false);
  Refresh();
  // The handler reads eventData when pressed, so it shows the rules of the latest refresh rather
  // than those present at Init.
  btn_Help->OnClick = guard([this] {
    if (eventData) MenuMgr::Instance().PushMenu("EventRulesMenu", RulesText(*eventData), "trans_pop");
  });
  if (btn_goal)
    btn_goal->OnClick = guard([] {
      MenuMgr::Instance().PushMenu("EventGoalMenu", EventCenter::getInstance().getCurEventDetailInfo().toValue(),
                                   "trans_pop");
    });
}

// Level 1 has a fixed notice, level 2 and above one that names the level, and 0 none: level 3
// gives the notice with 3 in it, a line break, then the event's own rules.
std::string EventDetailEventTitle::RulesText(const eventCenter::EventCenterData& event) {
  std::string notice;
  if (event.troopKillLevel == 1)
    notice = text("TroopKillHelp.LevelNotice2") + "\n";
  else if (event.troopKillLevel >= 2)
    notice = Datas::getArString("TroopKillHelp.LevelNotice1", {event.troopKillLevel}) + "\n";
  return notice + event.desc2;
}

// Updates of other events are ignored. The id compared is that of the last refresh, so a block
// without a record takes no update.
void EventDetailEventTitle::onDataUpdatedDelegate(int eventId) {
  if (eventData && eventId == eventData->eventId) Refresh();
}

// The clash's title comes down below its tabs. The rules button and the lock keep their places on the banner and the
// icon, as in every other event's title.
void EventDetailEventTitle::relayForTwoRaces() {
  // These are absolute positions, not offsets, so applying them again on every refresh does not
  // move the title further down.
  placeAt(btn_Help, 108);
  placeAt(eventName, 94);
  placeAt(eventDesc, 150);
  placeAt(icon, 115);
  placeAt(lockIcon, 115);
  placeAt(seriesDesc, 265);
  placeAt(seriesTitle, 54);
  placeAt(seriesIndex, 140);
  placeAt(titleBg, 90);
  placeAt(crossTips, 224);
  placeAt(btn_goal, 290);
}

void EventDetailEventTitle::Refresh() {
  eventData = currentEvent();
  if (!eventData) return;
  const auto& event = *eventData;
  if (event.eventType == Kind::EVENT_BRIMHOLT) relayForTwoRaces();
  if (btn_goal) btn_goal->SetVisible(event.rewardType == Constant::EventCenter::RewardType::GOAL);
  const float iconSize = event.isCrossWorld ? kCrossWorldIcon : kIcon;
  if (titleBg) {
    // The picture and its geometry are set together in both cases, so a title refreshed from one
    // kind of event to the other keeps nothing of the former.
    titleBg->SetBackground(Picture::load(event.isCrossWorld ? "Textures/UI/decoration/bg_event_detail_crossworld"
                                                            : "Textures/UI/decoration/Quests_tiao_horizon"));
    titleBg->rect.x = event.isCrossWorld ? 16.78f : 0;
    titleBg->rect.width = event.isCrossWorld ? 605 : 638;
    titleBg->rect.height = 174;
  }
  if (crossTips) {
    crossTips->SetVisible(event.isCrossWorld);
    crossTips->txt = text("CrossWorld.event_2");
  }
  for (const auto& part : {icon, lockIcon})
    if (part) part->rect.width = part->rect.height = iconSize;
  const Color color = EventCenterUiHelper::GetTextColor(eventData);
  eventName->txt = event.name;
  eventDesc->txt = event.desc1;
  eventName->SetTextColor(color);
  eventDesc->SetTextColor(color);
  icon->image = eventIcon(event.image);
  setShown(lockIcon, !event.eligible);
  // A series id of 0 means that the event stands alone. The series must also be known to the event
  // center before its number is shown.
  if (event.seriesEventData.seriesId != 0 &&
      EventCenter::getInstance().GetEventCenterData(event.seriesEventData.seriesId)) {
    if (seriesIndex) seriesIndex->txt = std::to_string(event.seriesIndex);
    setShown(seriesIndex, true);
    if (!EventCenterUiHelper::CanEventClaimReward(eventData) && seriesDesc) {
      seriesDesc->txt = text("EventCenter.SeriesEventTips");
      setShown(seriesDesc, true);
    }
  }
}

void EventDetailEventTitle::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  DrawFields();
}

VG_DESCRIBE(EventDetailSeriesTitle) { VG_FIELDS(eventName, eventDesc, seriesTips, btn_Help); }

void EventDetailSeriesTitle::Init() {
  Super::Init();
  seriesTips->txt = text("EventCenter.SeriesTips");
  btn_Help->OnClick = guard([this] {
    if (eventData) MenuMgr::Instance().PushMenu("EventRulesMenu", eventData->desc2, "trans_pop");
  });
  Refresh();
}

void EventDetailSeriesTitle::onDataUpdatedDelegate(int eventId) {
  if (eventData && eventId == eventData->eventId) Refresh();
}

void EventDetailSeriesTitle::Refresh() {
  eventData = currentEvent();
  if (!eventData) return;
  const Color color = EventCenterUiHelper::GetTextColor(eventData);
  eventName->txt = eventData->name;
  eventDesc->txt = eventData->desc1;
  eventName->SetTextColor(color);
  eventDesc->SetTextColor(color);
}

void EventDetailSeriesTitle::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  DrawFields();
}

VG_DESCRIBE(EventDetailRewardClaim) { VG_FIELDS(btn_Prize, description); }

void EventDetailRewardClaim::Init() {
  Super::Init();
  btn_Prize->txt = text("EventCenter.ClaimBtn");
  btn_Prize->OnClick = guard([this] { Claim(); });
  Refresh();
}

void EventDetailRewardClaim::onDataUpdatedDelegate(int eventId) {
  if (eventData && eventId == eventData->eventId) Refresh();
}

// Both parts are hidden before the record is checked, so a missing event leaves an empty claim. At
// most one of them is shown afterwards.
void EventDetailRewardClaim::Refresh() {
  btn_Prize->SetVisible(false);
  description->SetVisible(false);
  eventData = currentEvent();
  if (!eventData) return;
  const bool spendAndGet = eventData->eventType == Kind::EVENT_SPEND_N_GET;
  if (eventData->eventType == Kind::EVENT_BRIMHOLT) {
    btn_Prize->rect.y = 276;
    description->rect.y = 199;
  }
  const auto describe = [this](const char* key) {
    description->txt = text(key);
    description->SetVisible(true);
  };
  switch (EventCenterUiHelper::GetEventCenterRewardStage(eventData)) {
    case RewardStage::REWARD_CALCULATING:
      // A spend-and-get event reports no prize here even while the results are pending, and its
      // button is hidden again after the switch whatever the stage.
      describe(spendAndGet ? "EventCenter.NoPrize" : "EventCenter.ProcessingResults");
      break;
    case RewardStage::REWARD_AVAILABLE:
      btn_Prize->SetVisible(true);
      break;
    case RewardStage::REWARD_NOREWARD:
      describe("EventCenter.NoPrize");
      break;
    case RewardStage::REWARD_CLAIMED:
      describe("EventCenter.AlreadyClaimed");
      break;
    default:
      break;
  }
  if (spendAndGet) btn_Prize->SetVisible(false);
  if (description->visible) description->SetTextColor(EventCenterUiHelper::GetTextColor(eventData));
  // This must follow the last change of visibility. For a spend-and-get event with an available
  // prize the switch shows the button and the line above hides it again, so the followers are
  // rightly told that nothing shows.
  const bool shown = description->visible || btn_Prize->visible;
  for (const Ref<UIObject>& part : followers)
    if (auto* follower = dynamic_cast<ClaimFollower*>(part.get())) follower->FollowClaim(shown);
}

// The new part is not told the current state here; it hears of it at the next Refresh.
void EventDetailRewardClaim::AddFollower(const Ref<UIObject>& part) {
  if (dynamic_cast<ClaimFollower*>(part.get())) followers.push_back(part);
}

void EventDetailRewardClaim::Claim() {
  // The check is repeated at the press because the reward period may have ended since the button
  // was last refreshed.
  if (!EventCenterUiHelper::CanEventClaimReward(eventData)) return;
  // The callback captures nothing, so the answer can arrive after this block is gone and still
  // open the award menu.
  EventCenter::getInstance().reqGetPrize(std::to_string(eventData->eventId), [](const Value& prizes) {
    MenuMgr::Instance().PushMenu("EventAwardMenu", prizes, "trans_pop");
  });
}

void EventDetailRewardClaim::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawVisible({description.get(), btn_Prize.get()});
}

VG_DESCRIBE(EventDetailTimeBar) { VG_FIELDS(eventTime, eventTimeFrame, timeDescription); }

void EventDetailTimeBar::Init() {
  Super::Init();
  Refresh();
}

void EventDetailTimeBar::onDataUpdatedDelegate(int eventId) {
  if (eventData && eventId == eventData->eventId) Refresh();
}

void EventDetailTimeBar::Refresh() {
  eventData = currentEvent();
  if (!eventData) return;
  if (eventData->eventType == Kind::EVENT_BRIMHOLT) {
    // The clash's title sits below its tabs (see relayForTwoRaces): the countdown comes down with it, and stays
    // inside its banner with the time centred in its frame.
    eventTime->rect.y = 210;
    eventTimeFrame->rect.y = 206;
    timeDescription->rect.y = 208;
  }
  for (const auto& label : {eventTime, eventTimeFrame, timeDescription}) label->SetVisible(false);
  // The old target is kept to detect a new countdown further down, after the switch has
  // overwritten targetTime.
  const std::int64_t previousTarget = targetTime;
  // Stored even when no countdown follows; Update compares it with the live stage to see whether
  // the game clock has crossed a boundary since this refresh.
  refreshedStage = EventCenterUiHelper::GetEventCenterStage(eventData);
  const char* caption = nullptr;
  switch (EventCenterUiHelper::GetEventCenterStage(eventData)) {
    case Stage::EVENT_STAGE_STARTED:
      caption = "EventCenter.EndsIn";
      targetTime = eventData->endTime;
      break;
    case Stage::EVENT_STAGE_PREPARING:
      caption = "EventCenter.StartsIn";
      targetTime = eventData->startTime;
      break;
    case Stage::EVENT_STAGE_REWARDING:
      // In the rewarding stage only a claimable prize has a deadline worth counting; otherwise the
      // caption stays null and the bar hidden.
      if (EventCenterUiHelper::CanEventClaimReward(eventData)) {
        caption = "EventCenter.WonPrize";
        targetTime = eventData->rewardEndTime;
      }
      break;
    default:
      break;
  }
  if (!caption) return;
  // A new target earns its own notice. Going from an end at 1000 to a claim deadline at 2000
  // clears the flag, while a refresh with the same target keeps it and so avoids a notice on every
  // frame.
  if (targetTime != previousTarget) boundaryNotified = false;
  for (const auto& label : {eventTime, eventTimeFrame, timeDescription}) label->SetVisible(true);
  timeDescription->txt = text(caption);
  timeDescription->SetTextColor(EventCenterUiHelper::GetTextColor(eventData));
}

void EventDetailTimeBar::FollowClock() {
  // The stage that the end of the countdown opens is told once the page is in front again.
  if (eventData && eventTime->visible)
    eventTime->txt =
        Global::timeFormatShortStr(std::max<std::int64_t>(targetTime - GameMain::unixTimeFromSystem(), 0), true);
}

// Take an end at 1000 and a phone clock 5 seconds ahead. At phone time 1000 the game is at 995:
// the first notice goes out, Refresh finds the same stage and target, and the flag holds further
// ones back. At game time 1000 the live stage differs from refreshedStage, so a second notice goes
// out and Refresh stores the new stage.
void EventDetailTimeBar::Update() {
  if (!eventData || !eventTime->visible) return;
  const std::int64_t remaining = targetTime - GameMain::unixTimeFromSystem();
  // Each notification refreshes every object of the event, the ranking list among them. The countdown follows the
  // phone's clock but the stage follows the game's, so with a phone clock ahead the boundary is told once when the
  // countdown ends and once more when the game clock has crossed it, not on every frame in between.
  if (remaining < 1 && (!boundaryNotified || EventCenterUiHelper::GetEventCenterStage(eventData) != refreshedStage)) {
    // Set before the notice, because a Refresh that it triggers may clear the flag for a new
    // target; setting it afterwards would undo that.
    boundaryNotified = true;
    EventCenter::getInstance().NotifyEventCenterDataUpdated(eventData->eventId);
  }
  // The remaining time was measured before any notice, so this frame still shows zero even if the
  // target has just moved; the next update counts towards the new one.
  eventTime->txt = Global::timeFormatShortStr(std::max<std::int64_t>(remaining, 0), true);
}

void EventDetailTimeBar::Draw() {
  if (!visible || !IsPaint()) return;
  const WidgetGroup group(*this);
  drawVisible({eventTimeFrame.get(), eventTime.get(), timeDescription.get()});
}

VG_DESCRIBE(EventDetailCriteria) { VG_FIELDS(criteriaTitle, criteria, lowestBottom, highestTop); }

void EventDetailCriteria::Init() {
  Super::Init();
  // Clearing both texts keeps the template's wording from showing when Refresh finds no event.
  criteriaTitle->txt.clear();
  criteria->txt.clear();
  Refresh();
}

void EventDetailCriteria::onDataUpdatedDelegate(int eventId) {
  if (eventData && eventId == eventData->eventId) Refresh();
}

// The title key is written only when there is something to list. Otherwise it keeps the caller's
// value, which lets Refresh tell by an empty key that the title needs no change.
std::string EventDetailCriteria::CriteriaText(const eventCenter::EventCenterData& event, std::string& titleKey) {
  std::string result;
  // Registration dates are seconds since the epoch and become a UTC calendar day; other values are
  // plain numbers. For example 90000 falls on 2 January 1970 and passes 1970, "01" and "02" to the
  // date format. Rounding down, not towards zero, keeps times before 1970 on the right day.
  const auto written = [](int type, std::int64_t value) {
    if (type != Constant::EventCenter::CriteriaType::REGISTRATION_DATE) return Global::NumFormat(value);
    const std::chrono::year_month_day day{
        std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds{std::chrono::seconds{value}})};
    return Datas::getArString("Common.DateFormat",
                              {static_cast<int>(day.year()), fmt::format("{:02}", unsigned(day.month())),
                               fmt::format("{:02}", unsigned(day.day()))});
  };
  if (event.criteriaData) {
    titleKey = "EventCenter.CriteriaDesc";
    for (const auto& criterion : *event.criteriaData)
      result +=
          Datas::getArString("EventCenter.CriteriaType" + std::to_string(criterion.type),
                             {written(criterion.type, criterion.minVal), written(criterion.type, criterion.maxVal),
                              written(criterion.type, criterion.currentVal)});
  }
  if (event.crossWorldIneligible) {
    if (result.empty()) titleKey = "EventCenter.CriteriaDesc";
    result += "\n" + text("CrossWorld.event_5");
  }
  return result;
}

void EventDetailCriteria::Refresh() {
  eventData = currentEvent();
  if (!eventData) return;
  std::string titleKey;
  std::string written = CriteriaText(*eventData, titleKey);
  // Each criterion's line ends its own sentence; the last one's break would only leave an empty line to make room for.
  while (!written.empty() && written.back() == '\n') written.pop_back();
  criteria->txt = std::move(written);
  if (!titleKey.empty()) criteriaTitle->txt = text(titleKey);
  // Fitting comes last because it measures the text just set.
  Fit();
}

void EventDetailCriteria::Fit() {
  // The template is laid out for one criterion; more lines, or a line that wraps, make the card taller.
  if (templateHeight <= 0) {
    // Measured once, at the first fit. Later fits start from these values and not from the current
    // size, so repeated refreshes do not make the card grow step by step.
    templateHeight = rect.height;
    templateTop = rect.y;
    textHeight = criteria->rect.height;
  }
  // With a template 100 high, a text box of 30 and a text of 70, the card becomes 140 high. A text
  // shorter than its box does not shrink it.
  float height = templateHeight + std::max(0.f, criteria->GetTxtHeight() - textHeight);
  rect.y = templateTop;
  // A limit of 0 means none. For that card at 300 with a limit of 400, the bottom would be 440, so
  // it rises to 260, or to highestTop if that is lower on the screen.
  if (lowestBottom > 0 && rect.y + height > lowestBottom) {
    // The ranking stays where it is: a card that would reach its column titles rises under the banner instead.
    rect.y = std::max(highestTop, lowestBottom - height);
  }
  criteria->rect.height = textHeight + height - templateHeight;
  const float previous = rect.height;
  rect.height = height;
  // The first decoration grows by the change since the last fit, because its own template height
  // is not kept; a second fit with the same text adds 0.
  if (!decor.empty()) decor.front().rect.height += height - previous;
}

void EventDetailCriteria::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  DrawFields();
}

}  // namespace vellgard
