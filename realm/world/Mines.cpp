/*
 * Keeps each mine's ore as a small record in the shared tile state and works out progress from the
 * clock when asked, with no timer running. startDigging writes a "dig" entry with its load, start
 * and end; oreLeft and recordFor read the share dug by now; stopDigging moves that share into
 * "taken". All of them fetch the record through stateOf, which also refills the mine.
 */
#include "realm/world/Mines.h"

#include "realm/Player.h"
#include "realm/World.h"
#include "realm/features/Alliances.h"

namespace realm::mines {
namespace {

constexpr int kRich = 2;

Amount wholeOre(const Tile& mine) { return 20'000 * mine.level; }

/// {"taken", "openedAt"}, and while it is worked "dig": {"player", "city", "start", "end", "load"}.
Json& stateOf(World& world, const Tile& mine) {
  Json& state = tileState(world, mine, "mine");
  // The refill happens on the first look after the day is over. A mine being worked is left alone,
  // however old, because clearing it would lose the dig.
  if (at(state, "dig").is_null() && integer(state, "openedAt") + kDay <= world.now()) state = nullptr;
  return state;
}

Amount dugSoFar(const Json& dig, Time now) {
  if (dig.is_null()) return 0;
  const Time start = integer(dig, "start"), end = integer(dig, "end");
  // Ore comes up evenly, rounded down: a load of 1,000 from 100 to 200 has yielded 500 at 150, and
  // the full load from 200 on. The end must lie after the start, or this divides by zero.
  return integer(dig, "load") * (std::min(now, end) - start) / (end - start);
}

}  // namespace

Amount oreLeft(World& world, const Tile& mine) {
  const Json& state = stateOf(world, mine);
  return wholeOre(mine) - integer(state, "taken") - dugSoFar(at(state, "dig"), world.now());
}

Resource oreOf(const Tile& mine) { return mine.mineCategory == kRich ? Gold : Iron; }

int findOf(const Tile& mine) {
  constexpr int kSmallestHourglass = 1, kNextHourglass = 2;
  return mine.mineCategory == kRich ? kNextHourglass : kSmallestHourglass;
}

Time startDigging(City home, const Tile& mine, Amount load) {
  constexpr int kMining = 17;
  constexpr Amount kOrePerSecond = 10;
  World& world = home.world();
  // The load is cut to what is left before the time is worked out, so that the end fits the ore
  // really dug.
  load = std::min(load, oreLeft(world, mine));
  const Amount perSecond = kOrePerSecond + home.player().researchLevel(kMining);
  // Rounded up to whole seconds: 1,005 ore at 10 a second takes 101. The minimum of one second
  // keeps dugSoFar's divisor above zero even for an empty load.
  const Time end = world.now() + std::max<Time>(1, (load + perSecond - 1) / perSecond);

  Json& state = stateOf(world, mine);
  // Only the first dig sets this, so later ones do not put off the refill.
  if (state.is_null()) state["openedAt"] = world.now();
  // This replaces a dig that is still recorded without adding its ore to "taken", so stopDigging
  // must come first.
  state["dig"] = {
      {"player", home.player().id()}, {"city", home.id()}, {"start", world.now()}, {"end", end}, {"load", load}};
  return end;
}

Amount stopDigging(World& world, const Tile& mine) {
  Json& state = stateOf(world, mine);
  // Must be read before the dig is erased. Adding it to "taken" then leaves oreLeft's result as it
  // was.
  const Amount dug = dugSoFar(at(state, "dig"), world.now());
  add(state["taken"], dug);
  state.erase("dig");
  return dug;
}

Json recordFor(Player& viewer, const Tile& mine) {
  World& world = viewer.world();
  const Json dig = at(stateOf(world, mine), "dig");
  const auto minerId = static_cast<int>(integer(dig, "player"));
  // Id 0 stands for nobody at work: the miner stays null, and name, might, race and glory go out
  // empty or zero.
  Player* miner = minerId != 0 ? &world.player(minerId) : nullptr;
  const Amount alliance = miner ? integer(miner->seed(), "player.allianceId") : 0;

  Json block{
      {"mST", integer(dig, "start")}, {"mET", integer(dig, "end")}, {"r", Json::array({keyOf("i", findOf(mine))})}};
  block["i"] = {{"aid", alliance}, {"uid", minerId}};
  block["c"]["ore"] = {{"tt", wholeOre(mine)}, {"tr", oreLeft(world, mine)}};
  // Only the miner is told the load and how much of it is dug.
  if (minerId == viewer.id()) block["u"]["ore"] = {{"ut", integer(dig, "load")}, {"um", dugSoFar(dig, world.now())}};
  Json record = factsOf(mine);
  record.update({{"Self", minerId == viewer.id()},
                 {"tileUserId", minerId},
                 {"tileCityId", integer(dig, "city")},
                 {"tileAllianceId", alliance},
                 {"tileAllianceName", allianceName(world, static_cast<int>(alliance))},
                 {"tileUserName", miner ? miner->name() : ""},
                 {"tileUserMight", miner ? miner->might() : 0},
                 {"tileRace", miner ? miner->race() : 0},
                 {"tileGlory", miner ? integer(miner->seed(), "gloryValue") : 0},
                 {"mi", std::move(block)}});
  return record;
}

}  // namespace realm::mines
