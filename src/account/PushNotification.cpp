/*
 * Collects the coming alerts of all cities and turns them into one text for the phone. A call of
 * noticesStr empties the shared list, lets the march and city helpers append to it, adds the
 * alerts that belong to no city, then sorts and joins the result. Delays count in seconds from a
 * single clock reading that is passed to the helpers, so entries from different sources can be
 * compared. The switches under "push" in the seed decide which helpers run.
 */
#include "account/PushNotification.h"

#include <algorithm>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/Building.h"
#include "city/BuildingQueueMgr.h"
#include "city/GDS_Building.h"
#include "core/Global.h"
#include "core/constants/World.h"
#include "economy/Research.h"
#include "economy/Resource.h"
#include "march/March.h"
#include "march/MarchVO.h"
#include "pve/PVEManager.h"
#include "troops/Barracks.h"
#include "troops/Walls.h"

namespace vellgard {

namespace {

constexpr int kFood = 1;
constexpr std::int64_t kHour = 3600, kDay = 86400;
/// A troop order that has just ended still warns, a moment after the game has gone.
constexpr std::int64_t kSoon = 2;

bool isOn(const Hash& push, const char* key) { return push.child(key).toInt() == 1; }

std::string text(std::string_view key, std::initializer_list<Value> arguments) {
  return Datas::getArString(key, arguments);
}

}  // namespace

std::int64_t PushNotification::foodWarningDelay(std::int64_t food, std::int64_t hourlyRate) {
  // A store that is empty or does not shrink gives no warning. This test also keeps the divisor
  // below above zero.
  if (food <= 0 || hourlyRate >= 0) return 0;
  // Wide enough for any store: food is far below 2^63 / 3600.
  std::int64_t delay = food * kHour / -hourlyRate - kHour;
  // With 7200 food and a rate of -3600 an hour, the store lasts 7200 seconds and the delay is
  // 3600. With 3600 food the delay is exactly 0, which the caller would take as no warning, so it
  // becomes 2. With 1800 food it is -1800 and ends as 0.
  if (delay == 0) delay = kSoon;
  return std::max<std::int64_t>(delay, 0);
}

// An empty list never enters the outer loop, so size() - 1 cannot wrap round. Entries with equal
// times may still change places when an earlier one jumps ahead: 5a, 5b, 3 becomes 3, 5b, 5a.
void PushNotification::sortByTime(std::vector<NotificationEntity>& entries) {
  // Each place takes the earliest of those after it, looking from the back; equal times are never swapped.
  for (std::size_t i = 0; i < entries.size(); ++i)
    for (std::size_t j = entries.size() - 1; j > i; --j)
      if (entries[j].alertTime < entries[i].alertTime) std::swap(entries[i], entries[j]);
}

// An alert is written as its delay, its text and its kind, in that order. An empty list gives an
// empty text.
std::string PushNotification::changeToStr(const std::vector<NotificationEntity>& entries) {
  std::string schedule;
  for (const NotificationEntity& entry : entries) {
    // Once an alert is written the schedule cannot be empty, because its separators are in it, so
    // this test leaves out the separator only before the first one.
    if (!schedule.empty()) schedule += kEntrySeparator;
    // The text is cleaned in a copy, so the list that was passed in keeps its percent signs.
    std::string body = entry.alertBody;
    std::erase(body, '%');
    schedule += std::to_string(entry.alertTime) + kFieldSeparator + body + kFieldSeparator + entry.bi;
  }
  return schedule;
}

void PushNotification::add(std::int64_t delay, std::string body, const char* kind) {
  noticeArray.push_back({delay, std::move(body), kind});
}

// Only marches still on their way out are announced. The kind of march chooses the wording, but
// they all go out under the same alert kind.
void PushNotification::addMarches(int cityId, const std::string& cityName, std::int64_t now) {
  const auto queue = March::instance().getQueue(cityId);
  if (!queue) return;
  for (const auto& item : queue->itemList) {
    const auto march = item.as<MarchVO>();
    if (!march || march->marchStatus != Constant::MarchStatus::OUTBOUND) continue;
    std::string body;
    if (march->marchType == Constant::MarchType::CAMPAIGN) {
      auto& campaign = PVEManager::instance();
      body = text("NotificationMsg.LocalMarchCompleted",
                  {campaign.GetLevelName(static_cast<int>(march->levelId),
                                         PVEManager::GetCampaignTypeByMarch(march->marchType)),
                   cityName});
    } else if (march->marchType == Constant::MarchType::REASSIGN) {
      // The march's own city comes first here and the destination second, while the other two
      // messages name the target first.
      body = text("NotificationMsg.LocalReassignCompleted",
                  {cityName, GameMain::instance().getCityNameByXY(march->toXCoord, march->toYCoord)});
    } else {
      body = text("NotificationMsg.LocalMarchCompleted",
                  {std::to_string(march->toXCoord) + " , " + std::to_string(march->toYCoord), cityName});
    }
    add(march->endTime - now, std::move(body), "2005");
  }
}

void PushNotification::addCityTimers(int cityId, const std::string& cityName, std::int64_t now) {
  // A tear-down targets level 0, and a stopped upgrade is left with the level its building keeps: neither is raised.
  if (const auto building = BuildingQueueMgr::instance().first(cityId);
      building && building->endTime - now >= 0 &&
      building->level > Building::levelOf(Building::instance().recordAt(building->slotId, cityId))) {
    // The building's level is split into a prestige and the level shown within it. The prestige
    // appears as stars behind the name, so a prestige of 2 adds a space and "**".
    const PrestigeData prestige =
        GDS_Building::instance().getPrestigeDataFromRealLv(building->itemType, building->level);
    std::string name = building->itemName;
    if (prestige.prestige > 0) name += " " + std::string(std::size_t(prestige.prestige), '*');
    add(building->endTime - now,
        text("NotificationMsg.LocalBuildCompleted", {name, std::to_string(prestige.level), cityName}), "1001");
  }
  // Only the first research in the queue is looked at. One that ends this very second still
  // counts, with a delay of 0.
  if (const auto research = Research::instance().getItemAtQueue(0, cityId); research && research->endTime - now >= 0)
    add(research->endTime - now,
        text("NotificationMsg.LocalResearchCompleted", {research->itemName, research->level, cityName}), "1002");

  const auto& resources = Resource::instance();
  if (const std::int64_t delay = foodWarningDelay(resources.getCountForType(kFood, cityId),
                                                  resources.getFinalResourceProductivity(cityId, kFood));
      delay > 0)
    add(delay, text("NotificationMsg.LocalFooddDepleted", {cityName}), "1004");

  // Unlike building and research, a wall order that ends this very second adds nothing.
  if (const auto walls = Walls::instance().Queue.FirstByCityId(cityId); walls && walls->endTime - now > 0)
    add(walls->endTime - now, text("NotificationMsg.LocalTrainCompleted", {walls->itemName, cityName}), "1006");
  // There is no test of the end time here: an order that ended 30 seconds ago gives max(-30, 2),
  // so it warns in 2 seconds.
  if (const auto troops = Barracks::instance().Queue.FirstByCityId(cityId))
    add(std::max(troops->endTime - now, kSoon),
        text("NotificationMsg.LocalTrainCompleted", {troops->itemName, cityName}), "1003");
}

std::string PushNotification::noticesStr() {
  // The list outlives the call, so without this a second call would send the alerts of the first
  // again.
  noticeArray.clear();
  noticesString.clear();
  const Hash seed = GameMain::getSeed();
  const Hash push = seed.child("push");
  const std::int64_t now = GameMain::unixtime();
  for (const auto& [key, city] : seed.child("cities")) {
    const int cityId = city.child("a0").toInt();
    const std::string cityName = city.child("a1").toText();
    if (isOn(push, "march_set")) addMarches(cityId, cityName, now);
    // With the city switch off, the other alerts still come: the switch names only the city's own timers.
    if (isOn(push, "city_set")) addCityTimers(cityId, cityName, now);
  }
  // This alert and the daily ones below do not depend on the player's switches.
  if (const std::int64_t end = seed.at("player.beginnerProtectionExpireUnixTime").toLong(); end > now)
    add(end - now, Datas::getArString("NotificationMsg.BeginnerProtecteionExpire"), "1005");
  // The delays run from 86400 seconds for day 1 to 518400 for day 6, and each day has its own
  // text, found by its number.
  for (int day = 1; day <= NOTIFICATION_COUNT_FOR_NO_LOGIN; ++day)
    add(kDay * day, Datas::getArString("NotificationMsg.LocalLoginAlert_" + std::to_string(day)), "4003");

  // Sorting has to wait until everything is added, since each city appends its own timers behind
  // those of the city before.
  sortByTime(noticeArray);
  noticesString = changeToStr(noticeArray);
  return noticesString;
}

}  // namespace vellgard
