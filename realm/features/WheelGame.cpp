// The wheel of fortune: spins that stop where the realm's dice say, keys that fill five holes and open a locked
// chest, a bonus chest for spins used, and tokens bought with gems and exchanged for spins.
#include "realm/features/Chat.h"
#include "realm/features/Items.h"

namespace realm {
namespace {

// Runs a timed game in which tokens become spins and spins become items, keys and progress towards
// a bonus chest. The state that requests show and change lies in the player's seed under
// "wheelgame", while the count of throws and the exchanges used lie in the player's own "wheel"
// store. startWheel fills the first for a new player and schedules the event that removes it. Each
// request handler goes through requireWheel before it touches that state. The draws depend on
// nothing but the player's id and his count of throws.
constexpr int kSlots = 8, kHoles = 5;
constexpr int kKey = 2401, kToken = 600, kJackpot = 10030, kBonusChest = 10031;
constexpr Amount kTokenPrice = 10, kMostTokens = 100, kMostPerRoll = 10, kSpinsPerBonus = 10, kBonusClaims = 3;
// 2 days, 5 hours, 3 minutes and 30 seconds, or 191010 seconds.
constexpr Time kRunsFor = 2 * 86400 + 5 * 3600 + 3 * 60 + 30;
// roll fills holes by this type but withholds items by the number kKey, so a slot of this type
// must hold kKey and no other slot may.
constexpr int kKeyType = 4;

// The weights in kWheel add up to 100, so each reads as a percentage; the three key slots together
// take 46. drawSlot sums them itself, so the total may change.
struct Slot {
  int type;  // 0 platinum, 1 gold, 2 silver, 3 bronze, 4 key
  int item;
  Amount weight;
};
/// What each slot holds and how often the wheel stops there.
constexpr Slot kWheel[kSlots] = {{kKeyType, kKey, 22}, {3, 10005, 18}, {kKeyType, kKey, 14}, {2, 10006, 12},
                                 {kKeyType, kKey, 10}, {1, 10007, 8},  {3, 1015, 10},        {0, 20001, 6}};

// The id is matched as text but also parsed with std::stoi to name the counter of uses, so it must
// be a number and unique. The limit counts exchanges, not spins: the third offer gives at most 10
// times 12 spins, for 90 tokens.
struct Exchange {
  const char* id;
  Amount spins, tokens, limit;
};
constexpr Exchange kExchanges[] = {{"1", 1, 1, 50}, {"2", 5, 4, 20}, {"3", 12, 9, 10}};

Json& wheelOf(Player& player) { return player.seed()["wheelgame"]; }

// The end is compared with the clock, so a wheel is over at its very end time even if the
// wheelEnded event has not yet removed it.
bool running(Player& player) {
  const Json& wheel = at(player.seed(), "wheelgame");
  return !wheel.is_null() && wheel.contains("wheelGameId") && integer(wheel, "endtime") > player.now();
}

// Returns a reference into the seed, so what the callers write to it is the player's state. The
// wheel must be running before wheelOf is used, since indexing there would create a missing entry.
Json& requireWheel(Call& call) {
  Player& player = call.player();
  require(running(player), "no wheel is running", 3506);
  Json& wheel = wheelOf(player);
  require(call.form.number("wheelid") == integer(wheel, "wheelGameId"), "that wheel is over", 3506);
  return wheel;
}

int filledHoles(const Json& wheel) {
  int filled = 0;
  for (int hole = 1; hole <= kHoles; ++hole) filled += integer(wheel, "keyslot." + std::to_string(hole)) == 1;
  return filled;
}

// Fills from hole 1 upwards, so only the number of keys is kept: 3 gives 1, 1, 1, 0, 0. The keys
// are the texts "1" to "5" that filledHoles reads.
void setHoles(Json& wheel, int filled) {
  for (int hole = 1; hole <= kHoles; ++hole) wheel["keyslot"][std::to_string(hole)] = hole <= filled ? 1 : 0;
}

/// The wheel's own dice, one throw per spin of each player, so that what other features draw changes nothing here.
Amount throwDice(Player& player, Amount sides) {
  // The counter rises with each throw and sets the result together with the id. Setting it back
  // would repeat earlier throws.
  std::uint64_t state =
      std::uint64_t(player.id()) * 0x9E3779B97F4A7C15ull + std::uint64_t(add(player.own("wheel")["spins"], 1));
  // These steps spread the bits so that neighbouring counts give unrelated results. They rely on
  // unsigned arithmetic, which wraps on overflow.
  state = (state ^ (state >> 30)) * 0xBF58476D1CE4E5B9ull;
  state = (state ^ (state >> 27)) * 0x94D049BB133111EBull;
  return Amount((state ^ (state >> 31)) % std::uint64_t(sides));
}

// Walks the slots, taking off each weight until the roll fits. A roll of 45 becomes 23 after slot
// 0 and 5 after slot 1, which is below 14, so slot 2 is drawn.
int drawSlot(Player& player) {
  Amount total = 0;
  for (const Slot& slot : kWheel) total += slot.weight;
  Amount roll = throwDice(player, total);
  for (int slot = 0; slot < kSlots; ++slot) {
    if (roll < kWheel[slot].weight) return slot;
    roll -= kWheel[slot].weight;
  }
  // The roll is below the sum of the weights, so the loop has already returned by here.
  return kSlots - 1;
}

// The map orders the rows by item number, and the running index only makes their keys unique. No
// counts give an empty object, not an array.
Json rows(const std::map<int, Amount>& counts, const char* idKey) {
  Json list = Json::object();
  int index = 0;
  for (const auto& [item, count] : counts) list[keyOf("a", index++)] = {{idKey, item}, {"count", count}};
  return list;
}

Json roll(Call& call) {
  require(call.form.text("action") == "getMultiReward", "unknown wheel action", Refusal::Malformed);
  Player& player = call.player();
  Json& wheel = requireWheel(call);
  const Amount spins = integer(wheel, "spinTimes");
  const Amount amount = call.form.amount("amount", 1, kMostPerRoll);
  // The tests come before the first draw, so a refused request uses up no throw and no spin.
  require(amount <= spins, "too few spins");

  std::map<int, Amount> rewards, prizes;
  int filled = filledHoles(wheel), slot = 0;
  for (Amount spin = 0; spin < amount; ++spin) {
    slot = drawSlot(player);
    ++rewards[kWheel[slot].item];
    if (kWheel[slot].type != kKeyType) continue;
    // With 3 holes filled, three keys in one request go to 4, then 5, which wins the chest and
    // resets to 0, then 1.
    if (++filled < kHoles) continue;
    ++prizes[kJackpot];  // the fifth key opens the chest, and the holes are empty again
    filled = 0;
  }
  // Keys stay in the rewards that are reported but do not become items, as they live on only as
  // filled holes.
  for (const auto& [item, count] : rewards)
    if (item != kKey) player.addItems(item, count);
  for (const auto& [item, count] : prizes) player.addItems(item, count);
  // The whole world hears of a chest opened at the wheel.
  if (!prizes.empty()) addChatNotice(call.world, player.name() + ":" + std::to_string(kJackpot) + ":Chat.WheelGame");
  setHoles(wheel, filled);
  wheel["spinTimes"] = spins - amount;
  add(wheel["rewardProgress"], amount);
  // For several spins this is the slot of the last one; the rewards cover them all.
  return {{"slot", slot},
          {"keynumber", filled},
          {"spinTime", wheel["spinTimes"]},
          {"rewardProgress", wheel["rewardProgress"]},
          {"keyslot", wheel["keyslot"]},
          {"reward", rows(rewards, "itemid")},
          {"prize", rows(prizes, "prizeid")}};
}

Json claimBonus(Call& call) {
  require(call.form.text("action") == "claimReward", "unknown wheel action", Refusal::Malformed);
  Json& wheel = requireWheel(call);
  const Amount progress = integer(wheel, "rewardProgress"), needed = integer(wheel, "rewardSpinConfig");
  require(needed > 0 && progress >= needed, "the bonus chest is not earned yet");
  require(integer(wheel, "rewardLeftClaimTime") >= 1, "no bonus chest is left to claim");
  const int reward = int(integer(wheel, "bonusRewardItemId"));
  call.player().addItems(reward, 1);
  // Takes off one chest's worth and keeps the rest: 13 spins leave 3. Each call claims one chest,
  // so 25 spins need two calls.
  wheel["rewardProgress"] = progress - needed;
  add(wheel["rewardLeftClaimTime"], -1);
  return {{"rewardId", reward},
          {"rewardProgress", wheel["rewardProgress"]},
          {"rewardLeftClaimTime", wheel["rewardLeftClaimTime"]}};
}

// The counter is missing until the first exchange and then reads as none used. It is not part of
// the wheel's entry, so the wheelEnded event does not clear it.
Amount exchangesLeft(Player& player, const Exchange& offer) {
  const Json& used = at(player.own("wheel"), keyOf("used", std::stoi(offer.id)));
  return std::max<Amount>(0, offer.limit - (used.is_null() ? 0 : integer(used)));
}

Json spinOffer(Call& call) {
  require(call.form.text("action") == "getSpin", "unknown wheel action", Refusal::Malformed);
  Json& wheel = requireWheel(call);
  Player& player = call.player();
  Json offers = Json::object();
  int index = 0;
  for (const Exchange& offer : kExchanges)
    offers[keyOf("a", index++)] = {{"spinNum", offer.spins},
                                   {"tokenId", kToken},
                                   {"ownedNum", player.items(kToken)},
                                   {"spinTokenNum", offer.tokens},
                                   {"limit", exchangesLeft(player, offer)},
                                   {"exchange_id", offer.id}};
  return {
      {"tokenId", kToken}, {"gems", kTokenPrice}, {"wheelId", integer(wheel, "wheelGameId")}, {"spinConfig", offers}};
}

Json buyToken(Call& call) {
  require(call.form.text("action") == "buyToken", "unknown wheel action", Refusal::Malformed);
  // Called only for its refusals; the wheel itself is not changed by buying tokens.
  requireWheel(call);
  Player& player = call.player();
  require(call.form.number("iid") == kToken, "that is not the wheel's token");
  const Amount amount = call.form.amount("amount", 1, kMostTokens);
  const Amount cost = kTokenPrice * amount;
  const bool isWorldGem = player.spendGems(cost);
  player.addItems(kToken, amount);
  return {{"isWorldGem", isWorldGem},
          {"gems", cost},
          {"iid", kToken},
          {"is_collect", integer(player.seed(), keyOf("items_collect.i", kToken))}};
}

Json exchangeSpins(Call& call) {
  require(call.form.text("action") == "exchangeSpin", "unknown wheel action", Refusal::Malformed);
  Json& wheel = requireWheel(call);
  Player& player = call.player();
  const std::string id = call.form.text("exchange_id");
  const Exchange* offer = nullptr;
  for (const Exchange& each : kExchanges)
    if (id == each.id) offer = &each;
  require(offer != nullptr, "no such exchange", Refusal::Malformed);
  const Amount amount = call.form.amount("amount", 1, offer->limit);
  // The amount was held to the full limit above; this holds it to what earlier exchanges have
  // left.
  require(amount <= exchangesLeft(player, *offer), "that exchange is used up");
  // Tokens go first, so a refusal leaves the counter and the spins as they were. Taking the second
  // offer 3 times costs 12 tokens, gives 15 spins and uses 3 of its 20.
  player.takeItems(kToken, amount * offer->tokens);  // refuses when too few are held
  add(player.own("wheel")[keyOf("used", std::stoi(offer->id))], amount);
  add(wheel["spinTimes"], amount * offer->spins);
  return {{"spinTime", wheel["spinTimes"]},
          {"tokenId", kToken},
          {"tokenNum", player.items(kToken)},
          {"leftSpinTime", exchangesLeft(player, *offer)},
          {"exchangeId", offer->id}};
}

void startWheel(Player& player) {
  const Time end = player.now() + kRunsFor;
  Json segment = Json::object();
  // The weights are not copied. drawSlot reads kWheel, so changing this copy would not change the
  // odds.
  for (int slot = 0; slot < kSlots; ++slot)
    segment[keyOf("s", slot)] = {{"type", kWheel[slot].type}, {"itemId", kWheel[slot].item}};
  Json& wheel = wheelOf(player);
  wheel = {{"wheelGameId", 7},
           {"endtime", end},
           {"segment", segment},
           {"prizeinbox", kJackpot},
           {"keyid", kKey},
           {"tokenitem", kToken},
           // The richest realms spin another keeper's wheel, on a table of its own colours.
           {"hero", player.byScenario(4, 4, 2)},
           {"wheelType", player.byScenario(1, 1, 3)},
           {"spinTimes", player.byScenario(3, 12, 200)},
           // Spins that pass a full bar count towards the next chest, but a ruler starts with at most one bar full.
           {"rewardProgress", player.byScenario<Amount>(0, 8, kSpinsPerBonus)},
           {"rewardSpinConfig", kSpinsPerBonus},
           {"rewardLeftClaimTime", kBonusClaims},
           {"bonusRewardItemId", kBonusChest},
           {"multiLuckyDrawLimit", kMostPerRoll}};
  // Must follow the assignment above, which replaces the whole entry and would wipe the holes.
  setHoles(wheel, player.byScenario(0, 1, 3));
  player.schedule(end, "wheelEnded");
}

const Feature wheelGame("wheelGame", [](Feature& feature) {
  feature.endpoint("wheelGameRoll.php", roll);
  feature.endpoint("wheelGameClaimBonusReward.php", claimBonus);
  feature.endpoint("wheelGameGetSpin.php", spinOffer);
  feature.endpoint("wheelGameBuyToken.php", buyToken);
  feature.endpoint("wheelGameExchangeSpin.php", exchangeSpins);
  feature.event("wheelEnded", [](Player& player, const Json&) { player.seed().erase("wheelgame"); });
  feature.newPlayer = startWheel;
  feature.after = {"basics"};
  feature.repeated = {"wheelgame"};
  feature.agree = [](Player& player, Agreement& agreement) {
    if (!running(player)) return;
    // The last path spells out the number of kToken and must change with it.
    for (const char* path : {"wheelgame.spinTimes", "wheelgame.rewardProgress", "wheelgame.rewardLeftClaimTime",
                             "wheelgame.keyslot", "items.i600"})
      agreement.same(path);
  };
});

}  // namespace
}  // namespace realm
