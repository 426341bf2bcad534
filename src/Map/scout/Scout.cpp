/*
 * Works out how long a scout rides and what skipping the ride costs, sends the request, and queues
 * the scout that the answer describes. An instant scout is checked for gems before the request and
 * pays when the answer arrives. init() reads a scout still under way from the seed, through the
 * same reader as the answer, and then lets queueItemAdded() open the march menu. lastItem holds
 * the latest scout, so that the one before it can be marked as closed.
 */
#include "Map/scout/Scout.h"

#include "Map/data/TileCoord.h"
#include "app/CurrentCity.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "economy/SpeedUp.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

/// The seed and the answer name the times alike, and the coordinates differently.
Shared<QueueItem> readScout(const Hash& record, const char* xKey, const char* yKey, int cityId) {
  const auto item = makeShared<Scout::ScoutItem>();
  item->classType = ScoutQueue;
  item->cityId = cityId;
  item->x = record.child(xKey).toText();
  item->y = record.child(yKey).toText();
  item->titleStr = fmt::format("{} ({},{})", Datas::getArString("Common.Scouting"), item->x, item->y);
  item->endTime = Global::INT64(Global::parseTime(record.child("scoutingUnixtime")));
  // The record gives the end and the length, so the start is counted back: an end at 1000 with a
  // duration of 90 starts at 910.
  item->startTime = Global::INT64(double(item->endTime) - Global::parseTime(record.child("scoutingDuration")));
  item->calcRemainingTime();
  return item;
}

}  // namespace

std::int64_t Scout::secondsFor(int dx, int dy) {
  const float distance = std::sqrt(float(dx) * float(dx) + float(dy) * float(dy));
  // Three seconds a tile, rounded up: (30, 40) is 50 tiles and takes 150 seconds, while (3, 4)
  // would take 15 and is raised to 30.
  return std::max<std::int64_t>(SCOUTING_MIN_TIME,
                                Global::CeilToInt64(distance * SCOUTING_CONST_SPEED / SCOUTING_BASE_SPEED));
}

std::int64_t Scout::getScoutTime(int x, int y) {
  const Hash city = GameMain::instance().GetCityInfo(currentCity());
  const TileCoord from = TileCoord{city[2].toInt(), city[3].toInt()}.clamped(), to = TileCoord{x, y}.clamped();
  return secondsFor(from.x - to.x, from.y - to.y);
}

int Scout::getScoutInstantlyGems(std::int64_t seconds) {
  constexpr int kSurcharge = 5;
  return SpeedUp::getTotalGemCost(seconds) + kSurcharge;
}

int Scout::getScoutInstantlyGemsDiscount(std::int64_t seconds, float rate) {
  // The rate applies to the sum, so it covers the surcharge as well.
  return SpeedUp::atRate(getScoutInstantlyGems(seconds), rate);
}

float Scout::priceRate() { return SpeedUp::rateOf("buy_speedup_rate_scout"); }

void Scout::init(const Hash& seed) {
  const int cityId = currentCity();
  const auto item = readScout(seed.at(fmt::format("scouting.city{}", cityId)), "xCoord", "yCoord", cityId);
  if (item->timeRemaining > 0) add2Queue(item, cityId);
  // Set last, because queueItemAdded() does nothing until then.
  _inited = true;
}

void Scout::scout(const std::string& x, const std::string& y, bool instant, std::function<void(bool)> callback) {
  const std::int64_t seconds = getScoutTime(Global::INT32(x), Global::INT32(y));
  const int gems = instant ? getScoutInstantlyGemsDiscount(seconds, priceRate()) : 0;
  // Without enough gems nothing is sent, and the callback does not run.
  if (instant && !Payment::instance().CheckGems(gems)) return;

  // Fixed before the request goes, since the player may be in another city when the answer comes.
  const int cityId = currentCity();
  const auto sent = [=, this](const Hash& answer) {
    if (instant) Payment::instance().SubtractGems(gems, !answer["isWorldGem"].toBool());
    const auto item = readScout(answer, "scoutingXCoord", "scoutingYCoord", cityId);
    add2Queue(item, cityId);
    // queueItemAdded() skips this step before init() has run; a repeat with the same item changes
    // nothing.
    makeLast(item);
    GameMain::instance().seedUpdateAfterQueueInTime(false, 3);
    if (callback) callback(instant);
  };
  const std::string hourglasses = instant ? SpeedUp::getItemListString(seconds) : "";
  LoomNet::reqScout({cityId, x, y, instant ? "true" : "false", "false", gems, hourglasses}, guard(sent));
}

void Scout::ladderWarScout(const Hash& target, std::function<void()> callback) {
  LoomNet::reqLadderWarScout(
      {target["eventId"].value(), target["attackUserId"].value(), target["attackServerId"].value(),
       target["gems"].value(), currentCity(), target["rank"].value()},
      guard([callback = std::move(callback)](const Hash&) { callback(); }));
}

Shared<QueueItem> Scout::getScout() const { return getItemAtQueue(0, currentCity()); }

void Scout::closeScoutProgress() {
  // The cast gives null for an empty lastItem as well as for an item of another type.
  if (auto* item = dynamic_cast<ScoutItem*>(lastItem.get())) item->close = true;
}

void Scout::makeLast(const Shared<QueueItem>& item) {
  // The same item comes here again when it leaves the queue, and must not be closed by that.
  if (lastItem != item) closeScoutProgress();
  lastItem = item;
}

void Scout::queueItemAdded(const Shared<QueueItem>& item, int) {
  if (!_inited) return;
  MenuMgr::Instance().OnStartMarch(item);
  makeLast(item);
}

void Scout::queueItemRemoved(const Shared<QueueItem>& item, int) {
  GameMain::instance().seedUpdateAfterQueueInTime(true, 2);
  makeLast(item);
  item->titleStr = Datas::getArString("Common.Scouting");
  item->showSpeedUp = item->showTime = false;
}

Shared<BaseQueue> Scout::creatQueueClass(int queueId) {
  const auto queue = BaseQueueMgr::creatQueueClass(queueId);
  // One scout to a city's queue, which is why getScout() looks at place 0 alone.
  queue->setMaxItemNum(1);
  return queue;
}

}  // namespace vellgard
