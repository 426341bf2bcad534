// Sends speed-ups, and moves the local timers once the server has agreed.
#include "economy/SpeedUp.h"

#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "economy/Bounded.h"
#include "items/MyItems.h"
#include "march/MarchVO.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "troops/Barracks.h"
#include "troops/Walls.h"
#include "ui/menus/MenuMgr.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard {
namespace {

struct Route {
  SpeedUp::Kind kind;
  void (*send)(const Params&, const OkFunc&, const ErrorFunc&);
  bool namesTarget;
};
constexpr Route kRoutes[]{
    {SpeedUp::PLAYER_ACTION_CONSTRUCT, LoomNet::reqConstructionApplySpeedUp, true},
    {SpeedUp::PLAYER_ACTION_RESEARCH, LoomNet::reqResearchApplySpeedUp, true},
    {SpeedUp::PLAYER_ACTION_TRAIN, LoomNet::reqTrainingApplySpeedUp, true},
    {SpeedUp::PLAYER_ACTION_FORTIFY, LoomNet::reqFortifyingApplySpeedUp, true},
    {SpeedUp::PLAYER_ACTION_MARCH, LoomNet::reqMarchApplySpeedUp, true},
    {SpeedUp::PLAYER_ACTION_SCOUT, LoomNet::reqScoutApplySpeedUp, false},
    {SpeedUp::PLAYER_ACTION_SCAN, LoomNet::reqScanApplySpeedUp, false},
};

const Route* routeOf(int kind) {
  const Route* found = std::ranges::find(kRoutes, kind, &Route::kind);
  return found == std::end(kRoutes) ? nullptr : found;
}

/// A march is paid for by its home city, anything else by the current one.
int cityOf(const Shared<QueueItem>& target) {
  const auto* march = dynamic_cast<const MarchVO*>(target.get());
  return march ? march->fromCityId : GameMain::instance().getCurCityId();
}

/// Of these the server tells the new end; that of the others the client works out.
bool isJourney(int kind) { return kind >= SpeedUp::PLAYER_ACTION_MARCH; }

std::int64_t remainingOf(const QueueItem& item) {
  return std::max<std::int64_t>(0, item.endTime - GameMain::unixtime());
}

/// A timer in its last seconds may have ended on the server, which would refuse to speed it up; the next ticks end it
/// here, and those seconds were not worth an hourglass.
bool hasRunOut(const QueueItem& item) { return GameMain::mayHavePassed(item.endTime); }

}  // namespace

void SpeedUp::apply(int kind, int itemId, Shared<QueueItem> target, std::function<void()> done) {
  const Route* route = routeOf(kind);
  if (!route || hasRunOut(*target)) return;
  const int cityId = cityOf(target);
  Params params{cityId, itemId};
  if (route->namesTarget) params.emplace_back(target->id);

  const auto applied = [=, this](const Hash& answer) {
    MyItems::instance().subtractItem(itemId);
    SoundMgr::instance().PlayEffect("use_speedup");
    if (isJourney(kind))
      moveEnd(target, bounded(answer["neweta"].toLong()));
    else
      shorten(kind, cityId, target, secondsSaved(itemId, remainingOf(*target)));
    if (const Hash update = answer["updateSeed"]) UpdateSeed::instance().update_seed(update);
    if (done) done();
  };
  route->send(params, guard(applied), {});
}

void SpeedUp::useInstantSpeedUp(int kind, int gems, const std::string& itemList, Shared<QueueItem> target,
                                std::function<void()> done) {
  constexpr float kRefreshDelay = 3;
  if (!routeOf(kind) || hasRunOut(*target) || !Payment::instance().CheckGems(gems)) return;
  const int cityId = cityOf(target);
  Params params{cityId, kind, gems, itemList};
  if (kind == PLAYER_ACTION_MARCH) params.emplace_back(target->id);

  const auto finished = [=, this](const Hash& answer) {
    if (isJourney(kind))
      moveEnd(target, GameMain::unixtime());
    else
      shorten(kind, cityId, target, remainingOf(*target));
    // What the finish brought home, troops and goods, shows as the answer counts it, not only after the refresh.
    if (const Hash units = answer["updateCityUnits"]) Barracks::instance().update_cityUnits(units);
    if (const Hash defences = answer["fortifications"]) Walls::instance().takeCounts(defences);
    // A march's end set off its fight or its homecoming, which the answer tells as a refresh would.
    if (const Hash marches = answer["updateMarch"]) UpdateSeed::instance().update_march(marches);
    if (const Hash knights = answer["knights"]) UpdateSeed::instance().addKnights(knights);
    UpdateSeed::instance().update_seed(answer["updateSeed"]);
    if (const Hash stored = seed.at(fmt::format("queue_tch.city{}.a0", cityId));
        stored && kind == PLAYER_ACTION_RESEARCH)
      for (const char* time : {"a2", "a3", "a4"}) stored.setLeaf(time, 0);
    Payment::instance().SubtractGems(gems, !answer["isWorldGem"].toBool());
    GameMain::instance().update_queue();
    GameMain::instance().seedUpdateAfterQueueInTime(true, kRefreshDelay);
    if (done) done();
  };
  LoomNet::reqGemsInstantSpeedUp(params, guard(finished));
}

void SpeedUp::shorten(int kind, int cityId, const Shared<QueueItem>& target, std::int64_t seconds) {
  // What one order has no use for does not pass on to the next.
  seconds = std::min(seconds, remainingOf(*target));
  UpdateSeed::noteOwnQueueWrite();
  if (kind == PLAYER_ACTION_TRAIN)
    Barracks::instance().Queue.SpeedUp(target->id, seconds, cityId);
  else if (kind == PLAYER_ACTION_FORTIFY)
    Walls::instance().Queue.SpeedUp(target->id, seconds, cityId);
  else
    target->speed2EndTime(target->endTime - seconds);
  target->calcRemainingTime();
}

void SpeedUp::moveEnd(const Shared<QueueItem>& target, std::int64_t end) {
  target->speed2EndTime(end);
  target->calcRemainingTime();
  const auto* march = dynamic_cast<const MarchVO*>(target.get());
  if (!march) return;
  if (const Hash stored = seed.at(fmt::format("outgoing_marches.c{}.m{}", march->fromCityId, march->id))) {
    stored.setLeaf("marchUnixTime", std::to_string(march->marchUnixTime));
    stored.setLeaf("destinationUnixTime", std::to_string(march->destinationUnixTime));
    stored.setLeaf("returnUnixTime", std::to_string(march->returnUnixTime));
  }
  MenuMgr::Instance().sendNotification("speed_march_ok");
}

}  // namespace vellgard
