// Opening chests. A chest gives all of its "contents" and one of its "chance" entries, or what the player picks.
#include <set>

#include "realm/features/Gear.h"
#include "realm/features/Items.h"
#include "realm/features/KnightSkills.h"

namespace realm {
namespace {

using namespace items;

// One ceiling serves three places: openMany trims a request to it, openCustom passes it as the
// upper bound of its count, and new players are told it as "chestUseLimit". Change it here so that
// client and realm still agree.
constexpr Amount kMostPerOpening = 100;
constexpr int kOverTheLimit = 12;

constexpr int kPastTheBookCap = 4287;

/// What a chest gives, by item.
using Gains = std::map<std::string, Amount>;

/// Gives what the chest holds. Books of a skill beyond those a player may keep are refused, unless he agreed to lose
/// them (`force`).
Json grant(Player& player, const Gains& gains, bool force) {
  // The first pass only settles the amounts, so a refusal over one item comes before this function
  // has added any other.
  std::vector<std::pair<int, Amount>> given;
  for (const auto& [item, count] : gains) {
    const int id = idOf(item);
    Amount kept = count;
    // A cap of zero or less means no limit. With a cap of 100, 95 held and 10 gained, the sum of
    // 105 is refused; under `force` 5 are kept and the other 5 are lost. A player already above
    // the cap keeps none of the new ones.
    if (const Amount cap = bookCapOf(player.world(), id); cap > 0 && player.items(id) + count > cap) {
      require(force, "that would pass the books of a skill that a player may keep", kPastTheBookCap);
      kept = std::max<Amount>(0, cap - player.items(id));
    }
    given.emplace_back(id, kept);
  }
  Json gained = Json::object();
  for (const auto& [id, count] : given) {
    // An item whose whole gain was lost is left out of the answer, so the answer lists just what
    // was added.
    if (count <= 0) continue;
    player.addItems(id, count);
    add(gained[keyOf("i", id)], count);
  }
  return gained;
}

/// A chest with "arms" also gives one of them for each opened, into `arms`, as the gear list has them.
Json open(Player& player, int itemId, Amount count, Json& arms, bool force) {
  const Json& rule = ruleOf(player, itemId);
  require(rule.contains("contents") || rule.contains("chance"), "that is no chest");
  require(player.level() >= integer(rule, "level"), "that chest opens at a higher level");
  const Json& armChoices = at(rule, "arms");
  // Each chest opened drops one arm, so room for `count` arms is demanded before the chests are
  // taken.
  if (!armChoices.is_null()) gear::requireRoom(player, count);
  player.takeItems(itemId, count);
  for (Amount chest = 0; chest < count && !armChoices.is_null(); ++chest) {
    Json arm = gear::dropArm(player, armChoices);
    arm["cnt"] = 1;  // as the chest's list shows it
    arms[keyOf("g", integer(arm, "uid"))] = std::move(arm);
  }

  Gains gains;
  // Sure contents are multiplied, while chance entries are drawn anew for each chest. Both add up
  // under the item's key, so grant checks the cap against the whole opening and not chest by
  // chest.
  for (const auto& sure : at(rule, "contents").items()) gains[sure.key()] += integer(sure.value()) * count;
  const Json& chance = at(rule, "chance");
  for (Amount chest = 0; chest < count && !chance.empty(); ++chest) {
    const auto drawn = std::next(chance.begin(), player.world().random(0, Amount(chance.size()) - 1));
    gains[drawn.key()] += integer(*drawn);
  }
  return grant(player, gains, force);
}

Json result(Json gained, Json arms, Amount opened, Amount asked) {
  return {{"items", std::move(gained)},
          {"gearDrop", std::move(arms)},
          {"batchCount", opened},
          {"msg_code", opened < asked ? kOverTheLimit : 0}};
}

Json openOne(Call& call) {
  Json arms = Json::object();
  Json gained = open(call.player(), call.form.number("iid"), 1, arms, call.form.flag("force"));
  return result(std::move(gained), std::move(arms), 1, 1);
}

Json openMany(Call& call) {
  // If 150 are asked for and the form admits them, 100 are opened and taken, and the answer
  // carries code 12 beside a "batchCount" of 100.
  const Amount asked = call.form.amount("batchCount", 1, kMostAtOnce), opened = std::min(asked, kMostPerOpening);
  Json arms = Json::object();
  Json gained = open(call.player(), call.form.number("iid"), opened, arms, call.form.flag("force"));
  return result(std::move(gained), std::move(arms), opened, asked);
}

Json openCustom(Call& call) {
  const Amount count = call.form.amount("batchCount", 1, kMostPerOpening);
  const Json& rule = consume(call.player(), call.form.number("iid"), count, "choices");
  const auto entries = split(call.form.text("selectItemList"), ';');
  // The set folds repeated picks into one, so naming the same reward twice does not reach the
  // required number.
  const std::set<std::string_view> picks(entries.begin(), entries.end());
  require(std::ssize(picks) == integer(rule, "picks"), "the wrong number of rewards is picked");

  Gains gains;
  // A pick names both item and amount: a choice of 10 under the key "i71" is picked as "i71-10".
  for (const auto& choice : rule.at("choices").items())
    if (picks.contains(choice.key() + '-' + text(choice.value())))
      gains[choice.key()] += integer(choice.value()) * count;
  // A pick that matches no choice adds nothing to the gains, so the two sizes then differ.
  require(std::ssize(gains) == std::ssize(picks), "the chest does not offer that");
  return result(grant(call.player(), gains, call.form.flag("force")), Json::object(), count, count);
}

const Feature chests("chests", [](Feature& feature) {
  feature.endpoint("itemChest.php", openOne);
  feature.endpoint("batchItemChest.php", openMany);
  feature.endpoint("useCustomChest.php", openCustom);
  feature.endpoint("medals.php", [](Call& call) {
    Json arms = Json::object();
    return Json{{"medals", open(call.player(), call.form.number("iid"), 1, arms, call.form.flag("force"))}};
  });
  feature.newPlayer = [](Player& player) {
    player.seed().update({{"chestUseLimit", kMostPerOpening}, {"mchestNewUI", 1}});
  };
});

}  // namespace
}  // namespace realm
