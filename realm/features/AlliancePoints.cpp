// Alliance points. Donations and purchases earn them twice: the alliance's spendable points, which also raise its
// level, and the member's loyalty points. Administrators spend the alliance's points on buffs; members spend their
// loyalty in the alliance shop. Each member may donate so much a day, more as the alliance grows.
#include "realm/features/AlliancePoints.h"

#include <algorithm>
#include <array>

#include "realm/features/AllianceBuffs.h"
#include "realm/features/Alliances.h"

namespace realm::alliancePoints {

namespace {

// Tallies count days as the clock's time divided by this, rounded down: 172,799 falls in day 1 and
// 172,800 in day 2.
constexpr Time kDay = 86'400;
// The table of steps below holds one entry fewer, as no step leads on from the top level.
constexpr int kTopLevel = 10;
/// The points that lead from each level to the next, from level 1.
constexpr std::array<Amount, kTopLevel - 1> kLevelPoints{1'000,  2'500,  5'000,  9'000, 15'000,
                                                         24'000, 36'000, 52'000, 75'000};
// The item limit counts bundles, separately for each kind of item. The gem limit counts points and
// stays the same at every alliance level.
constexpr Amount kItemDonationsADay = 5, kGemPointsADay = 500;
/// Per ten gems bought, the alliance and the buyer earn a point each; per fifty, every other member one to claim.
constexpr Amount kGemsPerPoint = 10, kGemsPerMemberPoint = 50;

// An amount earns point * amount / resource. The group is the bundle size of an item and 0 for
// resources and gems, which have no bundles.
struct Rule {
  const char* key;
  int point;
  Amount resource;
  int group;
};
/// So many points for so many units; an item's rule also says how many make a bundle.
constexpr std::array kRules{Rule{"gems", 1, 1, 0}, Rule{"gold", 1, 300, 0}, Rule{"r1", 1, 300, 0},
                            Rule{"r2", 1, 250, 0}, Rule{"r3", 1, 200, 0},   Rule{"r4", 1, 150, 0},
                            Rule{"i1", 1, 1, 10},  Rule{"i2", 4, 1, 5},     Rule{"i3", 8, 1, 5}};
// Each id needs a rule under "i" and the id in the table above, or donate refuses it.
constexpr std::array kDonatedItems{1, 2, 3};

// The result points into the constant table, so it may be kept; an unknown key gives null.
const Rule* ruleOf(const std::string& key) {
  const auto found = std::ranges::find_if(kRules, [&](const Rule& rule) { return key == rule.key; });
  return found == kRules.end() ? nullptr : &*found;
}

bool isItem(const std::string& key) { return !key.empty() && key.front() == 'i'; }

// The product comes before the division, which rounds down: 650 gold earn 650 / 300 = 2 points,
// 299 earn none, and 5 of i2 earn 4 * 5 = 20.
Amount pointsOf(const Rule& rule, Amount amount) {
  return rule.resource == 0 ? 0 : checkedProduct(rule.point, amount) / rule.resource;
}

/// The sum of the level steps below `level`.
Amount levelStart(int level) {
  // Level 1 starts at 0 and level 3 at 1,000 + 2,500 = 3,500. The second bound of the loop keeps
  // the index inside the table, so levels beyond the top give the top's start, 219,500.
  Amount start = 0;
  for (int step = 1; step < level && step < kTopLevel; ++step)
    start += kLevelPoints[static_cast<std::size_t>(step - 1)];
  return start;
}

/// The shared record of an alliance; none for no alliance, or for one that the realm does not keep.
Json* recordOf(World& world, int allianceId) {
  // The keys are checked before they are indexed, because indexing a mutable Json object adds what
  // is missing; a lookup must not leave an empty alliance in the list. The pointer leads into the
  // shared record, so writes through it change the alliance itself.
  Json& all = world.shared("alliances");
  const std::string key = keyOf("a", allianceId);
  if (allianceId == 0 || !all.is_object() || !all.contains("list") || !all["list"].contains(key)) return nullptr;
  return &all["list"][key];
}

Json* allianceOfPlayer(Player& player) { return recordOf(player.world(), allianceOf(player)); }

// Refuses a player without an alliance. Indexing adds an empty entry if the members hold none for
// him.
Json& memberOf(Player& player) {
  Json* alliance = allianceOfPlayer(player);
  require(alliance != nullptr, "not in an alliance", 9181);
  return (*alliance)["members"][std::to_string(player.id())];
}

/// Adds to the alliance's points and raises its level as far as they reach.
bool credit(Json& alliance, Amount points) {
  // Both accounts take the same points, but the level is measured on acp alone. One credit may
  // climb several levels: from level 1, an acp of 3,900 passes the starts at 1,000 and 3,500,
  // falls short of 8,500 and ends at level 3.
  Json& account = alliance["points"];
  add(account["acp"], points);
  add(account["aep"], points);
  // A record with no level yet, or with 0, counts as level 1.
  int level = static_cast<int>(std::max<Amount>(integer(alliance, "level"), 1));
  const int before = level;
  while (level < kTopLevel && integer(account, "acp") >= levelStart(level + 1)) ++level;
  alliance["level"] = level;
  return level > before;
}

// Callers run this after credit has written the new level, so the hooks read the raised one. They
// run once for a credit, however many levels it climbed.
void tellRaised(World& world, int allianceId) {
  for (const auto& hook : onRaised()) hook(world, allianceId);
}

/// Today's donations of the player to his present alliance.
Json& tally(Player& player) {
  // The tally belongs to one day and one alliance; when either differs from what is stored, empty
  // counts replace it. The reference leads into the player's own data, so what callers add to it
  // is kept.
  Json& today = player.own("allianceDonations");
  const Amount day = player.now() / kDay;
  if (!today.is_object() || integer(today, "day") != day || integer(today, "alliance") != allianceOf(player))
    today = {{"day", day}, {"alliance", allianceOf(player)}, {"points", Json::object()}, {"times", Json::object()}};
  return today;
}

// Each resource has an allowance of its own. At level 3 it is 100 + 50 * 3 = 250 points, which for
// r1 takes 75,000 units.
Amount dailyPoints(const std::string& key, int level) {
  return key == "gems" ? kGemPointsADay : 100 + 50 * static_cast<Amount>(level);
}

// What is left of today's allowance goes out beside what is used: points for resources and gems,
// bundles for items. Going through tally, even this reading starts a new tally when the day or the
// alliance has changed.
Json donationRules(Player& player, int level) {
  Json& today = tally(player);
  Json limited = Json::object(), formula = Json::object();
  for (const Rule& rule : kRules) {
    formula[rule.key] = {{"t", rule.point}, {"f", rule.resource}, {"b", rule.group}};
    if (isItem(rule.key)) {
      const Amount done = integer(today["times"], rule.key);
      limited[rule.key] = {{"nr", std::max<Amount>(0, kItemDonationsADay - done)}, {"nd", done}};
    } else {
      const Amount done = integer(today["points"], rule.key);
      limited[rule.key] = {{"ar", std::max<Amount>(0, dailyPoints(rule.key, level) - done)}, {"ad", done}};
    }
  }
  return {{"limited", limited}, {"formual", formula}};
}

}  // namespace

// 0 means no alliance; a recorded alliance has at least level 1, which pointRecord relies on when
// it indexes the level steps.
int levelOf(World& world, int allianceId) {
  const Json* alliance = recordOf(world, allianceId);
  return alliance == nullptr ? 0 : static_cast<int>(std::max<Amount>(integer(*alliance, "level"), 1));
}

// Checks the day's limit, books the donation in the tally and returns its points. It neither takes
// the goods nor credits anyone: the callers take them and then pass the points to earn.
Amount donate(Player& player, const std::string& ruleKey, Amount amount) {
  const Rule* rule = ruleOf(ruleKey);
  require(rule != nullptr, "nothing can be donated under that rule", Refusal::Malformed);
  require(amount >= 0, "a donation is no debt", Refusal::Malformed);
  // Called for its refusal alone, and before the tally, which is kept for an alliance.
  memberOf(player);
  if (amount == 0) return 0;
  Json& today = tally(player);
  const Amount points = pointsOf(*rule, amount);
  if (isItem(ruleKey)) {
    // The test for a group above 0 must come first, as the remainder by 0 is undefined.
    require(rule->group > 0 && amount % rule->group == 0, "items are donated in whole bundles", Refusal::Malformed);
    // Each bundle is one of the day's donations, as the client offers no more bundles than it has left.
    const Amount bundles = amount / rule->group;
    // The limit is on bundles, not points: 10 of i2 are 2 bundles, which fit after 3 of the day's
    // 5 but not after 4.
    require(checkedSum(integer(today["times"], ruleKey), bundles) <= kItemDonationsADay,
            "that item has been donated enough today");
    add(today["times"][ruleKey], bundles);
  } else {
    // This is the level before the present donation is credited, so a rise it brings widens only
    // later allowances.
    const int level = levelOf(player.world(), allianceOf(player));
    // A donation over the limit is refused whole, not cut down to fit: at level 3, 60 points after
    // 200 would make 260, above 250.
    require(checkedSum(integer(today["points"], ruleKey), points) <= dailyPoints(ruleKey, level),
            "that is more than today allows");
    add(today["points"][ruleKey], points);
  }
  return points;
}

// Gives the member and his alliance the same points and tells whether the level rose. Without an
// alliance, or without points, nothing changes.
bool earn(Player& player, Amount points) {
  Json* alliance = allianceOfPlayer(player);
  if (alliance == nullptr || points <= 0) return false;
  Json& member = (*alliance)["members"][std::to_string(player.id())];
  add(member["pcp"], points);
  add(member["pep"], points);
  const bool rose = credit(*alliance, points);
  if (rose) tellRaised(player.world(), allianceOf(player));
  return rose;
}

void purchased(Player& player, Amount gems, Json& answer) {
  // The zeros are set first, so the answer has all its fields even when the purchase earns nothing
  // and the function returns early.
  answer.update({{"a_pap", 0}, {"own_pap", 0}, {"mb_pap", 0}, {"cLevel", 0}, {"isLvUp", false}});
  Json* alliance = allianceOfPlayer(player);
  if (alliance == nullptr || gems <= 0) return;
  // Both round down: 120 gems give 12 points and a share of 2, while 49 gems give 4 points and no
  // share.
  const Amount points = gems / kGemsPerPoint, shared = gems / kGemsPerMemberPoint;
  const bool rose = credit(*alliance, points);
  if (rose) tellRaised(player.world(), allianceOf(player));
  Json& member = (*alliance)["members"][std::to_string(player.id())];
  add(member["pcp"], points);
  add(member["pep"], points);
  Json& own = player.own("alliancePurchasePoints");
  add(own["ownpay_ap"], points);
  add(own["apPoint"], points);
  if (shared > 0)
    for (const auto& [key, entry] : (*alliance)["members"].items()) {
      if (key == std::to_string(player.id())) continue;
      // The share waits in the other member's own data until claimPayment moves it to his loyalty.
      // His apPoint counts it at once, so claiming does not add it there again.
      Json& other = player.world().player(std::stoi(key)).own("alliancePurchasePoints");
      add(other["paymentPoint"], shared);
      add(other["apPoint"], shared);
    }
  answer.update(
      {{"a_pap", points}, {"own_pap", points}, {"mb_pap", shared}, {"cLevel", (*alliance)["level"]}, {"isLvUp", rose}});
}

// Expects to be read after any credit, since level, points and the day's limits are taken as they
// stand now.
Json pointRecord(Player& player) {
  Json* alliance = allianceOfPlayer(player);
  if (alliance == nullptr) return Json::object();
  const int level = levelOf(player.world(), allianceOf(player));
  const Json& member = (*alliance)["members"][std::to_string(player.id())];
  const Amount accumulated = integer(*alliance, "points.acp");
  const bool top = level >= kTopLevel;
  const Amount start = levelStart(level);
  // At level 2 with an acp of 2,200, the start is 1,000, the step 2,500 and the progress 1,200.
  // The top level has no step of its own, so the last one stands in and the progress below is set
  // equal to it, a full bar.
  const Amount need = top ? kLevelPoints.back() : kLevelPoints[static_cast<std::size_t>(level - 1)];
  const std::string loyalty = std::to_string(integer(member, "pep"));
  Json ali{{"acp", accumulated},
           {"aep", integer(*alliance, "points.aep")},
           {"clPoint", start},
           {"fullPoint", need},
           {"overPoint", top ? need : accumulated - start},
           {"isTopLevel", top},
           {"cLevel", level},
           {"pcp", integer(member, "pcp")},
           {"pep", integer(member, "pep")},
           {"lbk", loyalty},
           {"lbs", loyalty}};
  const Json& purchases = player.own("alliancePurchasePoints");
  Json di = Json::object();
  // The size before each insertion numbers the entry, so the ids go out as a0, a1 and a2.
  for (const int item : kDonatedItems) di[keyOf("a", static_cast<Amount>(di.size()))] = item;
  return {{"ali", ali},
          {"apPoint", integer(purchases, "apPoint")},
          {"mbpay_ap", integer(purchases, "mbpay_ap")},
          {"ownpay_ap", integer(purchases, "ownpay_ap")},
          {"paymentPoint", integer(purchases, "paymentPoint")},
          {"isAPEnable", true},
          {"isRankEnable", true},
          {"isDonateEnable", true},
          {"isDonateItemEnable", true},
          {"isGetMoreAPEnable", true},
          {"dr", donationRules(player, level)},
          {"di", di},
          {"allianceBuff", buffRecord(player.world(), allianceOf(player))}};
}

// Without an alliance both groups are still present, only empty.
Json buffRecord(World& world, int allianceId) {
  const Json* alliance = recordOf(world, allianceId);
  if (alliance == nullptr) return {{"permanent", Json::object()}, {"temporary", Json::object()}};
  return buffs::record(world, *alliance);
}

float buffShare(Player& player, const std::string& key) {
  const Json* alliance = allianceOfPlayer(player);
  return alliance == nullptr ? 0.0f : buffs::share(*alliance, key, player.now());
}

// 0 stands for a player without an alliance.
Time protectionEnd(Player& player) {
  const Json* alliance = allianceOfPlayer(player);
  return alliance == nullptr ? 0 : buffs::protectionEnd(*alliance);
}

namespace {

/// The player claims the points that his allies' purchases brought him.
Json claimPayment(Call& call) {
  Player& player = call.player();
  Json& member = memberOf(player);
  Json& own = player.own("alliancePurchasePoints");
  const Amount unclaimed = integer(own, "paymentPoint");
  require(unclaimed > 0, "nothing to claim");
  // Emptied before the points are added, so the same points are not claimed twice. The alliance's
  // own account is left alone: the purchase credited it with the buyer's points.
  own["paymentPoint"] = 0;
  add(own["mbpay_ap"], unclaimed);
  add(member["pcp"], unclaimed);
  add(member["pep"], unclaimed);
  return {{"data", pointRecord(player)}};
}

/// The answer of a donation: the point record, and whether the alliance rose a level with it.
Json donated(Player& player, Amount points) {
  // The points are earned before the record is built, which therefore shows the new totals, level
  // and allowances.
  const bool rose = earn(player, points);
  Json data = pointRecord(player);
  data["isLvUp"] = rose;
  return {{"data", data}};
}

/// Resources and gems from one of the player's cities. The points are the realm's: the client's "ap" is not read.
Json donateResources(Call& call) {
  Player& player = call.player();
  memberOf(player);
  const City city = call.city();
  Goods goods;
  Amount points = 0;
  // The form's field names are also the rule keys that donate looks up. A field left out counts as
  // 0 and passes without a tally.
  for (const auto& [field, resource] : {std::pair{"gold", Gold}, std::pair{"r1", Food}, std::pair{"r2", Lumber},
                                        std::pair{"r3", Stone}, std::pair{"r4", Iron}}) {
    goods[resource] = call.form.amountOr(field, 0);
    require(goods[resource] >= 0, "a donation is no debt", Refusal::Malformed);
    points = checkedSum(points, donate(player, field, goods[resource]));
  }
  const Amount gems = call.form.amountOr("gems", 0);
  require(gems >= 0, "a donation is no debt", Refusal::Malformed);
  points = checkedSum(points, donate(player, "gems", gems));
  // The sum is judged, not each field: 299 gold alone are refused, but with 300 of r1 they make 1
  // point, and both amounts are then spent in full.
  require(points >= 1, "that is not worth a point");
  // Goods and gems are taken once all fields have passed their limits.
  city.spend(goods);
  player.spendGems(gems);
  return donated(player, points);
}

/// Bundles of one item: "ei3" names it and the count as JSON texts of numbers.
Json donateItems(Call& call) {
  Player& player = call.player();
  memberOf(player);
  call.city();
  // With exceptions turned off, a malformed text parses to a discarded value, which is no object
  // and so fails the next check.
  const Json entry = Json::parse(call.form.text("ei3"), nullptr, false);
  require(entry.is_object() && entry.contains("itemId") && entry.contains("cnt"), "no item to donate",
          Refusal::Malformed);
  // Takes a number or a text of digits. Signs, fractions and exponents fail the digit test, and at
  // most 12 digits keep the conversion within range.
  const auto numberOf = [&](const char* key) {
    const Json& value = entry[key];
    const std::string digits = value.is_string() ? value.get<std::string>() : value.dump();
    require(!digits.empty() && digits.size() <= 12 && digits.find_first_not_of("0123456789") == std::string::npos,
            "an item count is a whole number", Refusal::Malformed);
    return static_cast<Amount>(std::stoll(digits));
  };
  const Amount itemId = numberOf("itemId"), count = numberOf("cnt");
  // Checked on the wide number, so that the later narrowing to int cannot turn another id into one
  // of these.
  require(std::ranges::find(kDonatedItems, itemId) != kDonatedItems.end(), "that item cannot be donated",
          Refusal::Malformed);
  require(count >= 1, "nothing to donate", Refusal::Malformed);
  const Amount points = donate(player, keyOf("i", itemId), count);
  // The count is in single items, not bundles: 2 bundles of i2 take 10.
  player.takeItems(static_cast<int>(itemId), count);
  return donated(player, points);
}

const Feature feature("alliancePoints", [](Feature& feature) {
  feature.after = {"alliances"};
  feature.endpoint("alliancePoint.php", "_ac", "claimPayment", claimPayment);
  feature.endpoint("alliancePoint.php", "_ac", "donate", donateResources);
  feature.endpoint("alliancePoint.php", "_ac", "donateEntity", donateItems);
  // A player without an alliance gets neither field in his refresh.
  feature.refresh = [](Player& player, Json& answer) {
    if (allianceOfPlayer(player) == nullptr) return;
    answer["alliancePointInfo"] = pointRecord(player);
    answer["allianceBuff"] = {{"bonus", buffRecord(player.world(), allianceOf(player))}};
  };
  feature.seed = [](Player& player, Json& seed) {
    if (allianceOfPlayer(player) != nullptr)
      seed["allianceBuff"] = {{"bonus", buffRecord(player.world(), allianceOf(player))}};
  };
});

}  // namespace
}  // namespace realm::alliancePoints
