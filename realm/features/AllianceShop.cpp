// The alliance shop: once the alliance has bought its shop, members spend their loyalty points on a few goods. The
// goods change every six hours, and the realm alone knows their prices.
#include <algorithm>
#include <array>

#include "realm/Feature.h"
#include "realm/features/AllianceBuffs.h"
#include "realm/features/Alliances.h"

namespace realm {
namespace {

constexpr Time kShelfLife = 6 * 3'600;
constexpr std::size_t kOnShelf = 8;

struct Ware {
  int item;
  Amount price;
};
/// Hourglasses, carts of goods, rations and crystals, priced in loyalty points.
constexpr std::array kWares{Ware{2, 20},    Ware{3, 40},    Ware{4, 80},    Ware{5, 200},
                            Ware{1005, 60}, Ware{1015, 60}, Ware{1025, 60}, Ware{1035, 60},
                            Ware{1045, 70}, Ware{7003, 50}, Ware{4130, 30}, Ware{1006, 300}};

/// What is on the shelf at that moment: the wares turn by one with each change.
std::vector<Ware> shelf(Time now) {
  const std::size_t turn = static_cast<std::size_t>(now / kShelfLife) % kWares.size();
  std::vector<Ware> wares;
  for (std::size_t index = 0; index < kOnShelf; ++index) wares.push_back(kWares[(turn + index) % kWares.size()]);
  return wares;
}

Json& member(Call& call) {
  Player& player = call.player();
  require(allianceOf(player) > 0, "not in an alliance", 9181);
  Json& alliance = allianceRecord(call.world, allianceOf(player));
  require(integer(alliance, "buffs.t2.level") > 0, "the alliance has no shop yet");
  return alliance["members"][std::to_string(player.id())];
}

Json list(Call& call) {
  member(call);
  std::string order;
  Json prices = Json::object();
  for (const Ware& ware : shelf(call.now())) {
    order += (order.empty() ? "" : ",") + std::to_string(ware.item);
    prices[std::to_string(ware.item)] = ware.price;
  }
  return {{"order", order}, {"data", prices}, {"restTime", kShelfLife - call.now() % kShelfLife}};
}

Json buy(Call& call) {
  Json& self = member(call);
  const int item = call.form.number("itemId", 1);
  const std::vector<Ware> wares = shelf(call.now());
  const auto ware = std::ranges::find(wares, item, &Ware::item);
  require(ware != wares.end(), "that is not on sale now");
  // The client's "cost" is only what it showed; the price is the shop's.
  require(integer(self, "pep") >= ware->price, "too few loyalty points", 9189);
  add(self["pep"], -ware->price);
  call.player().addItems(item, 1);
  return {{"pep", self["pep"]}};
}

const Feature feature("allianceShop", [](Feature& feature) {
  feature.after = {"alliances"};
  feature.endpoint("allianceShop.php", "_ac", "list", list);
  feature.endpoint("allianceShop.php", "_ac", "buy", buy);
});

}  // namespace
}  // namespace realm
