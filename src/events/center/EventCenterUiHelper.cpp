/*
 * Turns an event record's times, prize code and eligibility into the stage, the reward state and
 * the text colour that the event screens show. The game clock is read on each call and no stage is
 * stored, so two calls on either side of a boundary can differ. The colour lookup joins the stage
 * names into a key and asks a palette template for it. A null record gives the unknown or
 * unavailable stage, false, an empty key or white.
 */
#include "events/center/EventCenterUiHelper.h"

#include "app/GameMain.h"

namespace vellgard {

VG_DESCRIBE(ColorPalette) { VG_FIELDS(colorArray); }

// Clearing first drops the names that an earlier set of fields had and the new one lacks.
void ColorPalette::OnFieldsSet() {
  dictionary.clear();
  for (const ColorWithKey& entry : colorArray) dictionary[entry.keyName] = entry.colorValue;
}

Color ColorPalette::Item(const std::string& key) const {
  const auto found = dictionary.find(key);
  return found == dictionary.end() ? Color::white() : found->second;
}

namespace eventCenter {
namespace {

namespace Stage = Constant::EventCenter::EventCenterStage;
namespace RewardStage = Constant::EventCenter::EventRewardStage;

// Both tables are indexed by the stage value, so their order must follow the constants. The
// strings also form the palette's keys, so a respelled one must change in the template too.
constexpr const char* kStageNames[] = {"EVENT_STAGE_UNKNOWN", "EVENT_STAGE_PREPARING", "EVENT_STAGE_STARTED",
                                       "EVENT_STAGE_REWARDING", "EVENT_STAGE_FINISHED"};
constexpr const char* kRewardStageNames[] = {"REWARD_INAVAILABLE", "REWARD_CALCULATING", "REWARD_AVAILABLE",
                                             "REWARD_NOREWARD", "REWARD_CLAIMED"};

}  // namespace

// A stage includes its first second and excludes its end: with start 100, end 200 and reward end
// 300, time 200 is already rewarding and 300 is finished.
int EventCenterUiHelper::GetEventCenterStage(const EventRecord& data) {
  if (!data) return Stage::EVENT_STAGE_UNKNOWN;
  const std::int64_t now = GameMain::unixtime();
  if (now < data->startTime) return Stage::EVENT_STAGE_PREPARING;
  if (now < data->endTime) return Stage::EVENT_STAGE_STARTED;
  if (now < data->rewardEndTime) return Stage::EVENT_STAGE_REWARDING;
  return Stage::EVENT_STAGE_FINISHED;
}

int EventCenterUiHelper::GetEventCenterRewardStage(const EventRecord& data) {
  if (!data) return RewardStage::REWARD_INAVAILABLE;
  const std::int64_t now = GameMain::unixtime();
  if (now < data->endTime || now >= data->rewardEndTime) return RewardStage::REWARD_INAVAILABLE;
  // Prize 0 alone does not tell a lost event from one still being counted; rewardProcessed does.
  switch (data->prize) {
    case 0:
      return data->rewardProcessed ? RewardStage::REWARD_NOREWARD : RewardStage::REWARD_CALCULATING;
    case 1:
      return RewardStage::REWARD_AVAILABLE;
    case 2:
      return RewardStage::REWARD_CLAIMED;
    default:
      return RewardStage::REWARD_INAVAILABLE;
  }
}

bool EventCenterUiHelper::CanEventClaimReward(const EventRecord& data) {
  return data && GetEventCenterStage(data) == Stage::EVENT_STAGE_REWARDING && data->prize == 1;
}

bool EventCenterUiHelper::EventShowTimeBar(const EventRecord& data) {
  if (!data) return false;
  const int stage = GetEventCenterStage(data);
  if (stage == Stage::EVENT_STAGE_PREPARING || stage == Stage::EVENT_STAGE_STARTED) return true;
  return stage == Stage::EVENT_STAGE_REWARDING && CanEventClaimReward(data);
}

bool EventCenterUiHelper::EventShowCriteria(const EventRecord& data) {
  return data && !data->eligible && data->criteriaData;
}

// A series with its prize claimed gives SERIES_EVENT_STAGE_REWARDING_REWARD_CLAIMED; a running
// event closed to the player gives EVENT_STAGE_STARTED_INELIGIBLE. Eligibility counts in the
// started stage only.
std::string EventCenterUiHelper::TextColorKey(const EventRecord& data) {
  if (!data) return {};
  const int stage = GetEventCenterStage(data);
  std::string key = data->eventType == Constant::EventCenter::EventCenterType::EVENT_SERIES ? "SERIES_" : "";
  key += kStageNames[stage];
  if (stage == Stage::EVENT_STAGE_REWARDING)
    key += std::string("_") + kRewardStageNames[GetEventCenterRewardStage(data)];
  else if (stage == Stage::EVENT_STAGE_STARTED && !data->eligible)
    key += "_INELIGIBLE";
  return key;
}

Color EventCenterUiHelper::GetTextColor(const EventRecord& data) {
  // The cache keeps the palette while the event pages' rows ask for it, and lets it go with them.
  const engine::templates::Held held = engine::templates::hold(eventColorPalettePath);
  // The palette pointer is borrowed from the held template, so it must not be used after the hold
  // ends; the colour is returned by value.
  const auto* palette = held ? held->get<ColorPalette>() : nullptr;
  if (!data || !palette) return Color::white();
  return palette->Item(TextColorKey(data));
}

}  // namespace eventCenter
}  // namespace vellgard
