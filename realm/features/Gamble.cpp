// The gamble of nine boxes: a free basic play each day, plays paid with fortune tokens, an advanced game from level 10
// whose first play is cheap, and what the nine boxes held, chosen here.
#include <chrono>

#include "realm/features/Items.h"

namespace realm {
namespace {

constexpr int kToken = 599, kBoxes = 9, kAdvancedLevel = 10;
constexpr Amount kBasicPrice = 1, kFirstAdvancedPrice = 1, kAdvancedPrice = 6;
constexpr Time kDay = 86400;
/// The festival of the bow: its arrows, a shot's and ten shots' price, and how long it runs from a ruler's first day.
constexpr int kArrow = 7100;
constexpr Amount kShotPrice = 1, kTenShotPrice = 9, kTenShots = 10;
constexpr Time kFestivalLasts = 5 * kDay;
/// The realm holds a festival every week from Thursday to the end of Sunday (the unix epoch fell on a Thursday), and
/// hands each ruler who can play it a quiver of arrows.
constexpr Time kWeek = 7 * kDay, kWeeklyFestivalLasts = 4 * kDay;
constexpr Amount kQuiver = 30;
constexpr int kHelpUnseen = 2;

/// What the boxes hold, and how often: plain things in the basic game, dearer ones in the advanced.
struct Prize {
  int item;
  Amount weight;
};
constexpr Prize kBasic[] = {{2, 20}, {3, 14},    {1015, 14}, {1025, 14}, {1035, 10},
                            {4, 8},  {10005, 6}, {941, 8},   {501, 6}};
constexpr Prize kAdvanced[] = {{4, 16},    {5, 10},    {10005, 14}, {10006, 12}, {10007, 10},
                               {20001, 8}, {1016, 12}, {1026, 12},  {2102, 6}};

template <std::size_t N>
int draw(Player& player, const Prize (&pool)[N]) {
  Amount total = 0;
  for (const Prize& prize : pool) total += prize.weight;
  Amount roll = player.world().random(0, total - 1);
  for (const Prize& prize : pool) {
    if (roll < prize.weight) return prize.item;
    roll -= prize.weight;
  }
  return pool[N - 1].item;
}

bool freePlay(Player& player) { return at(player.seed(), "hasFreePlay") == "true"; }

/// The day's free play comes or goes; the ruler's other devices hear of it with their next refresh.
void setFreePlay(Player& player, bool held) {
  player.seed()["hasFreePlay"] = held ? "true" : "false";
  player.own("gamble")["freePlayChanged"] = player.now();
}

/// The realm's own price of the next play, as the client must have worked it out.
Amount priceOf(Player& player, bool advanced) {
  if (!advanced) return freePlay(player) ? 0 : kBasicPrice;
  return integer(player.seed(), "hasAdvanced") == 2 ? kFirstAdvancedPrice : kAdvancedPrice;
}

/// The festival dresses the range for the season of the realm's calendar: the harvest's end in October, midwinter
/// in December, the new year's starsilver night in January and the sweethearts' day in February; plain otherwise.
int themeOf(Time now) {
  constexpr int kPlain = 1, kHarvest = 2, kMidwinter = 3, kSweethearts = 4, kStarsilver = 5;
  using namespace std::chrono;
  switch (unsigned(year_month_day(floor<days>(sys_seconds(seconds(now)))).month())) {
    case 10:
      return kHarvest;
    case 12:
      return kMidwinter;
    case 1:
      return kStarsilver;
    case 2:
      return kSweethearts;
    default:
      return kPlain;
  }
}

/// The festival is the advanced game's, so it runs for the rulers to whom that game is open.
bool meetsGate(Player& player) {
  return player.level() >= kAdvancedLevel && integer(player.seed(), "hasAdvanced") != 0;
}

/// When the festival that runs for this ruler now ends, or 0 when none does.
Time festivalEnd(Player& player) {
  const Time now = player.now();
  const Time own = integer(player.own("gamble"), "festivalEnd");
  if (own > now) return own;
  const Time start = now - now % kWeek;
  // A realm that opened in the middle of a festival has had this week's.
  if (now - start >= kWeeklyFestivalLasts || start < own || !meetsGate(player)) return 0;
  return start + kWeeklyFestivalLasts;
}

/// While it runs, the advanced game is the shoot game.
bool festival(Player& player) { return festivalEnd(player) > 0; }

/// The first refresh in which a weekly festival runs for a ruler brings him its quiver.
void handOutQuiver(Player& player, Json& answer) {
  const Time end = festivalEnd(player);
  Json& own = player.own("gamble");
  if (end == 0 || end == integer(own, "festivalEnd") || integer(own, "quiverFor") == end) return;
  own["quiverFor"] = end;
  player.addItems(kArrow, kQuiver);
  answer["items"] = player.seed()["items"];
}

/// The shoot game opens with its help until the ruler has taken a shot.
void helpSeen(Player& player) {
  if (integer(player.seed(), "hasAdvancedEventItemId") == kHelpUnseen) player.seed()["hasAdvancedEventItemId"] = 1;
}

Json settings(Call& call) {
  Player& player = call.player();
  Json prizes = Json::object();
  int index = 0;
  for (const Prize& prize : kAdvanced) prizes[keyOf("a", index++)] = prize.item;
  Json data = {{"prizeList", prizes}, {"hasEvent", 0}, {"holidayType", 1}, {"advancedStatus", 1}};
  if (festival(player))
    data.update({{"hasEvent", 1},
                 {"holidayType", themeOf(player.now())},
                 {"token", kAdvancedPrice},
                 {"icon", {{"a0", "i10007"}, {"a1", "i20001"}, {"a2", "i10006"}}},
                 {"itemid", kArrow},
                 {"count", kShotPrice},
                 {"endTime", festivalEnd(player)},
                 {"tokenCountFor10chains", kTenShotPrice}});
  return {{"data", data}};
}

Json pick(Call& call) {
  Player& player = call.player();
  const bool advanced = call.form.number("advanced", 0, 1) == 1;
  if (advanced) {
    require(player.level() >= kAdvancedLevel, "the advanced game opens at level 10");
    require(integer(player.seed(), "hasAdvanced") != 0, "the advanced game is closed");
  }
  const bool shot = advanced && festival(player);
  const Amount asked = call.form.amount("advancedGambleAmount");
  // The day's free play comes back by this clock, and the client learns of it with its next refresh: until then it
  // pays for a basic play as before, and the free play waits for it.
  const bool paysOverFree = !advanced && freePlay(player) && asked == kBasicPrice;
  const Amount price = shot ? 0 : paysOverFree ? kBasicPrice : priceOf(player, advanced);
  // No advanced play of the boxes is free: an advanced play for nothing is a shot, taken after the festival ended.
  require(shot || !advanced || asked != 0, "the festival of the bow is over", 3506);
  require(asked == price, "that is not the price of this play");
  if (shot) {
    player.takeItems(kArrow, kShotPrice);
    helpSeen(player);
  }
  if (price > 0) player.takeItems(kToken, price);  // refuses when too few are held
  if (!advanced && price == 0) {
    setFreePlay(player, false);
    player.schedule(call.now() - call.now() % kDay + kDay, "freeGamble");
  }
  // A shot is no play of the boxes: the advanced game's cheap first play waits for the festival's end.
  if (advanced && !shot && integer(player.seed(), "hasAdvanced") == 2) player.seed()["hasAdvanced"] = 1;

  const auto drawOne = [&] { return advanced ? draw(player, kAdvanced) : draw(player, kBasic); };
  const int prize = drawOne();
  player.addItems(prize, 1);
  Json boxes = Json::object();
  const Amount won = player.world().random(0, kBoxes - 1);
  for (int box = 0; box < kBoxes; ++box) {
    int other = drawOne();
    for (int retry = 0; retry < 8 && other == prize; ++retry) other = drawOne();  // each box shows a gift of its own
    boxes[keyOf("a", box)] = box == won ? prize : other;
  }
  return {{"prize", prize}, {"boxes", boxes}};
}

Json tenPick(Call& call) {
  Player& player = call.player();
  require(festival(player), "no festival of the bow is running", 3506);
  player.takeItems(kArrow, kTenShotPrice);
  helpSeen(player);
  Json prizes = Json::object();
  for (Amount shot = 0; shot < kTenShots; ++shot) {
    const int prize = draw(player, kAdvanced);
    player.addItems(prize, 1);
    prizes[keyOf("a", shot)] = prize;
  }
  return {{"prize", prizes}};
}

const Feature gamble("gamble", [](Feature& feature) {
  feature.endpoint("getMagicalBox.php", settings);
  feature.endpoint("magicalboxPick.php", pick);
  feature.endpoint("magicalboxTenPick.php", tenPick);
  feature.event("freeGamble", [](Player& player, const Json&) { setFreePlay(player, true); });
  feature.after = {"basics"};
  feature.newPlayer = [](Player& player) {
    // The first free play comes with the next day, so that a new ruler is not met by the boxes at once.
    player.seed()["hasFreePlay"] = "false";
    player.schedule(player.now() - player.now() % kDay + kDay, "freeGamble");
    player.seed()["hasAdvanced"] = player.byScenario(2, 2, 1);
    player.seed()["hasAdvancedEventItemId"] = kHelpUnseen;
    player.addItems(kToken, player.byScenario(0, 3, 40));
    // The richest realms are in the middle of a festival of the bow.
    if (player.scenario() == Scenario::Empire) {
      player.own("gamble")["festivalEnd"] = player.now() + kFestivalLasts;
      player.addItems(kArrow, kQuiver);
    }
  };
  feature.repeated = {"hasFreePlay"};
  feature.refresh = handOutQuiver;
  feature.agree = [](Player& player, Agreement& agreement) {
    for (const char* path : {"hasAdvanced", "items.i599", "items.i7100"}) agreement.same(path);
    // The day's free play comes back by the realm's clock, or goes on another device, which the game hears of with
    // its next refresh.
    if (!mayNotHaveHeard(player, integer(player.owned("gamble"), "freePlayChanged"))) agreement.same("hasFreePlay");
  };
});

}  // namespace
}  // namespace realm
