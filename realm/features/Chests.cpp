// Opening chests. A chest gives all of its "contents" and one of its "chance" entries, or what the player picks.
#include <set>

#include "realm/features/Items.h"

namespace realm {
namespace {

using namespace items;

constexpr Amount kMostPerOpening = 100;
constexpr int kOverTheLimit = 12;

void grant(Player& player, Json& gained, const std::string& item, Amount count) {
  player.addItems(idOf(item), count);
  add(gained[keyOf("i", idOf(item))], count);
}

Json open(Player& player, int itemId, Amount count) {
  const Json& rule = ruleOf(player, itemId);
  require(rule.contains("contents") || rule.contains("chance"), "that is no chest");
  require(player.level() >= integer(rule, "level"), "that chest opens at a higher level");
  player.takeItems(itemId, count);

  Json gained = Json::object();
  for (const auto& sure : at(rule, "contents").items())
    grant(player, gained, sure.key(), integer(sure.value()) * count);
  const Json& chance = at(rule, "chance");
  for (Amount chest = 0; chest < count && !chance.empty(); ++chest) {
    const auto drawn = std::next(chance.begin(), player.world().random(0, Amount(chance.size()) - 1));
    grant(player, gained, drawn.key(), integer(*drawn));
  }
  return gained;
}

Json result(Json gained, Amount opened, Amount asked) {
  return {{"items", std::move(gained)},
          {"gearDrop", Json::object()},
          {"batchCount", opened},
          {"msg_code", opened < asked ? kOverTheLimit : 0}};
}

Json openOne(Call& call) { return result(open(call.player(), call.form.number("iid"), 1), 1, 1); }

Json openMany(Call& call) {
  const Amount asked = call.form.amount("batchCount", 1, kMostAtOnce), opened = std::min(asked, kMostPerOpening);
  return result(open(call.player(), call.form.number("iid"), opened), opened, asked);
}

Json openCustom(Call& call) {
  const Amount count = call.form.amount("batchCount", 1, kMostPerOpening);
  const Json& rule = consume(call.player(), call.form.number("iid"), count, "choices");
  const auto entries = split(call.form.text("selectItemList"), ';');
  const std::set<std::string_view> picks(entries.begin(), entries.end());
  require(std::ssize(picks) == integer(rule, "picks"), "the wrong number of rewards is picked");

  Json gained = Json::object();
  for (const auto& choice : rule.at("choices").items())
    if (picks.contains(choice.key() + '-' + text(choice.value())))
      grant(call.player(), gained, choice.key(), integer(choice.value()) * count);
  require(gained.size() == picks.size(), "the chest does not offer that");
  return result(gained, count, count);
}

const Feature chests("chests", [](Feature& feature) {
  feature.endpoint("itemChest.php", openOne);
  feature.endpoint("batchItemChest.php", openMany);
  feature.endpoint("useCustomChest.php", openCustom);
  feature.endpoint("medals.php", [](Call& call) {
    return Json{{"medals", open(call.player(), call.form.number("iid"), 1)}};
  });
  feature.newPlayer = [](Player& player) {
    player.seed().update({{"chestUseLimit", kMostPerOpening}, {"mchestNewUI", 1}});
  };
});

}  // namespace
}  // namespace realm
