// Gear: the arms that knights wear, in storage and on knights; stones in skill slots, locks and sale. The forge's
// work on an arm is GearForge.cpp. The arms live with the player, out of the seed; knightGears.php hands them out. The
// worn arms' attack and life are written on the knight, where battles read them.
#include "realm/features/Gear.h"

#include <fmt/format.h>

#include "realm/features/GearArmoury.h"
#include "realm/features/Items.h"
#include "realm/features/Knights.h"

namespace realm::gear {
namespace {

/// Changes with every change to the arms, their storage and their jewels, on whichever device of the ruler's.
std::string gearRevision(Player& player) {
  Armoury armoury(player);
  return revisionOf({&armoury.state, &player.own("jewels")});
}

Json gearList(Call& call) {
  Armoury armoury(call.player());
  Json list = Json::object();
  for (const auto& [key, arm] : armoury.arms().items()) list[key] = arm;
  return {{"fte", integer(armoury.state, "fte")},
          {"rareNotice", kRareNotice},
          {"capacity", armoury.capacity()},
          {"gearList", list},
          {"gearRevision", gearRevision(call.player())}};
}

/// The arm that the knight wears in each slot now, by slot; 0 for an empty one.
std::map<int, Amount> slotsOf(Armoury& armoury, Amount knightId) {
  std::map<int, Amount> slots;
  for (const Amount uid : armoury.wornBy(knightId)) slots[int(integer(armoury.arm(uid), "t"))] = uid;
  return slots;
}

/// What the knight is to wear, slot by slot. A slot that names what it held when the game read it ("was1".."was5")
/// and holds it still on the screen is one that the player left alone there: it keeps what the realm has now, which
/// another device of the ruler's may have changed meanwhile, and an arm taken off there stays off only if no other
/// device has put another one on since. A save without them asks for every slot as it stands.
std::map<int, Amount> wantedSlots(Call& call, Armoury& armoury, Amount knightId) {
  const std::map<int, Amount> now = slotsOf(armoury, knightId);
  std::map<int, Amount> wanted;
  for (int slot = 1; slot <= kSlots; ++slot) {
    const Amount shown = call.form.amountOr(keyOf("p", slot), 0);
    const auto held = now.find(slot);
    const Amount current = held == now.end() ? 0 : held->second;
    Amount uid = shown;
    if (const std::string was = keyOf("was", slot); call.form.has(was)) {
      const Amount read = call.form.amountOr(was, 0);
      if (shown == read || (shown == 0 && current != read)) uid = current;
    }
    if (uid != 0) wanted[slot] = uid;
  }
  return wanted;
}

/// What the knight wears after a save, "p1".."p5" as the save names them: what the game is to show, where another
/// device's change was kept.
Json wears(Armoury& armoury, Amount knightId) {
  const std::map<int, Amount> slots = slotsOf(armoury, knightId);
  Json worn = Json::object();
  for (int slot = 1; slot <= kSlots; ++slot) worn[keyOf("p", slot)] = slots.contains(slot) ? slots.at(slot) : 0;
  return worn;
}

Json saveWear(Call& call) {
  Armoury armoury(call.player());
  const Amount knightId = call.form.amount("knight", 1);
  const int level = armoury.knightLevel(knightId);
  std::vector<Amount> wanted;
  for (const auto& [slot, uid] : wantedSlots(call, armoury, knightId)) {
    const Json& arm = armoury.arm(uid);
    require(integer(arm, "t") == slot, "that arm does not go in that slot");
    require(level >= armoury.gearOf(arm).level, "the knight is too young for that arm");
    require(std::ranges::find(wanted, uid) == wanted.end(), "one arm in two slots");
    wanted.push_back(uid);
  }
  // A knight away from home keeps what he wears; the client still sends his slots as they are. The answer still
  // says what his gear gives him, so that slots sent again after a lost answer bring the figures that answer held.
  const std::set<Amount> asked(wanted.begin(), wanted.end());
  // The equip screen saves the knight it shows as it closes: the ruler has been through his knights' gear, and the
  // knights' hall marks it as new no longer.
  armoury.state["fte"] = 1;
  if (asked == armoury.wornBy(knightId))
    return {{"knights", armoury.knightUpdate(knightId)}, {"wears", wears(armoury, knightId)}};
  // The equip screen saves its knights as it closes whether or not they changed; only a change waits for the forge.
  requireUnlocked(call.player(), "dressRequire");
  require(armoury.atHome(knightId), "the knight is not at home");
  for (const Amount uid : asked) {
    const Json& arm = armoury.arm(uid);
    const Amount wearer = integer(arm, "knight");
    if (Armoury::worn(arm) && wearer != knightId) require(armoury.atHome(wearer), "the arm's wearer is not at home");
  }
  std::set<Amount> others;
  for (auto& [key, arm] : armoury.arms().items()) {
    const bool chosen = std::ranges::find(wanted, integer(arm, "uid")) != wanted.end();
    const Amount wearer = integer(arm, "knight");
    if (chosen && wearer != knightId && Armoury::worn(arm)) others.insert(wearer);
    if (chosen) {
      arm["knight"] = knightId;
      arm["status"] = 1;
    } else if (wearer == knightId && Armoury::worn(arm)) {
      arm["knight"] = 0;
      arm["status"] = 0;
    }
  }
  armoury.redress(knightId);
  for (const Amount other : others) armoury.redress(other);
  // The knights' nodes carry what their gear gives them; the client's seed takes them with the answer.
  Json knights = armoury.knightUpdate(knightId);
  for (const Amount other : others) knights.merge_patch(armoury.knightUpdate(other));
  return {{"knights", knights}, {"wears", wears(armoury, knightId)}};
}

/// The stones that the arm is to hold, by 0-based slot. As with a knight's slots, a save that names what each slot held
/// when its game read it ("was_0".."was_3") changes only the slots changed there: one left alone keeps the stone that
/// the realm holds now, which another device of the ruler's may have set meanwhile.
std::map<int, Amount> wantedStones(Call& call, const Json& skills) {
  std::map<int, Amount> wanted = call.form.numbered("slot_");
  for (const auto& [key, skill] : skills.items()) {
    const int slot = int(integer(skill, "p")) - 1;
    const std::string was = fmt::format("was_{}", slot);
    if (!call.form.has(was)) continue;
    const Amount read = call.form.amountOr(was, 0), current = integer(skill, "s");
    const auto shown = wanted.find(slot);
    const Amount asked = shown == wanted.end() ? 0 : shown->second;
    if (asked != read && (asked != 0 || current == read)) continue;
    if (current >= kStoneFirst && current <= kStoneLast)
      wanted[slot] = current;
    else
      wanted.erase(slot);
  }
  return wanted;
}

/// What each of the arm's skill slots holds after a stone save, "slot_0".. as the save names them.
Json stonesOf(const Json& skills) {
  Json held = Json::object();
  for (const auto& [key, skill] : skills.items())
    held[fmt::format("slot_{}", integer(skill, "p") - 1)] = integer(skill, "s");
  return held;
}

Json mountStones(Call& call) {
  Player& player = call.player();
  requireSwitchedOn(player, "gearMountControl");
  requireUnlocked(player, "mountRequire");
  Armoury armoury(player);
  Json& arm = armoury.arm(call.form.amount("uniqId", 1));
  Json& skills = arm["s"];
  const std::map<int, Amount> stones = wantedStones(call, skills);
  const Amount open = integer(arm, "ls");
  for (const auto& [slot, stone] : stones) {
    require(stone >= kStoneFirst && stone <= kStoneLast, "that is no stone");
    require(slot >= 0 && slot < open, "that skill slot is not open");
    const std::string key = keyOf("s", slot + 1);
    require(skills.contains(key), "that slot holds no skill");
    // A stone that a polish left under a skill that it does not fit may be sent again; only one that goes in must fit.
    if (stone == integer(skills[key], "s")) continue;
    const auto skill = armoury.table().skills.find(int(integer(skills[key], "i")));
    require(skill != armoury.table().skills.end() && skill->second.stones.contains(int(stone / 100 * 100)),
            "that stone does not fit that skill");
  }
  // The stones of an arm change only while its wearer, if any, is in the city; the same stones sent again are no
  // change.
  const auto next = [&stones](const Json& skill) {
    const auto wanted = stones.find(int(integer(skill, "p")) - 1);
    return wanted == stones.end() ? Amount(0) : wanted->second;
  };
  bool changes = false;
  for (const auto& [key, skill] : skills.items()) changes |= integer(skill, "s") != next(skill);
  if (changes && Armoury::worn(arm)) require(armoury.atHome(integer(arm, "knight")), "the arm's wearer is not at home");
  // Every stone that leaves a slot goes back into the bag, and every one that goes in comes out of it.
  for (auto& [key, skill] : skills.items()) {
    const int slot = int(integer(skill, "p")) - 1;
    const auto wanted = stones.find(slot);
    const Amount now = integer(skill, "s"), next = wanted == stones.end() ? 0 : wanted->second;
    if (now == next) continue;
    if (next != 0) player.takeItems(int(next), 1);
    if (now >= kStoneFirst && now <= kStoneLast) player.addItems(int(now), 1);
    skill["s"] = next;
  }
  return {{"stones", stonesOf(skills)}};
}

Json lock(Call& call) {
  Armoury armoury(call.player());
  Json& arm = armoury.arm(call.form.amount("uniqId", 1));
  arm["il"] = call.form.number("lock", 0, 1);
  return {};
}

Json sell(Call& call) {
  Player& player = call.player();
  City city = call.city();
  Armoury armoury(player);
  const std::vector<Amount> uids = call.form.amounts("uniqId");
  require(!uids.empty(), "nothing to sell");
  Amount golds = 0;
  std::set<Amount> seen;
  for (const Amount uid : uids) {
    require(seen.insert(uid).second, "one arm named twice");
    const Amount rare = std::min<Amount>(integer(armoury.spare(uid), "r"), 10);
    golds = checkedSum(golds, 100 * rare * (rare + 1) / 2);
  }
  for (const Amount uid : uids) armoury.drop(uid);
  city.gain(Goods{{Gold, golds}});
  return {{"golds", golds}, {"updateSeed", player.updateSeed()}};
}

/// One arm sold from its row: the same rules, the gold under its own name.
Json sellOne(Call& call) {
  Json answer = sell(call);
  return {{"gold", answer["golds"]}, {"updateSeed", answer["updateSeed"]}};
}

/// The item whose price buys each pack of the storage, in the order of the packs.
constexpr int kFirstPackItem = 5901;

Json storageInfo(Call& call) {
  Armoury armoury(call.player());
  const Amount packs = integer(armoury.state, "packs");
  Json items = Json::object();
  for (int level = 0; level < kMostPacks; ++level) items[keyOf("a", level)] = kFirstPackItem + level;
  return {{"data", {{"items", items}, {"level", packs}, {"maxlevel", kMostPacks}}}};
}

/// The next pack, at the realm's price of its shelf.
Json storageUpgrade(Call& call) {
  Player& player = call.player();
  Armoury armoury(player);
  const Amount packs = integer(armoury.state, "packs");
  require(packs < kMostPacks, "the storage has every pack");
  const Json& shelf = items::ruleOf(player, kFirstPackItem + static_cast<int>(packs));
  player.spendGems(integer(shelf, "price"));
  armoury.state["packs"] = packs + 1;
  return {{"data", {{"level", packs + 1}, {"maxlevel", kMostPacks}, {"capacity", armoury.capacity()}}}};
}

/// Knights who wear nothing yet in the stored states, and the arms of the two advanced scenarios.
void stock(Player& player) {
  // The realm opens dressing, eating, strengthening, stones and jewels.
  Json& setting = player.seed()["serverSetting"];
  for (const char* key :
       {"gearMainControl", "gearEnhanceControl", "gearUpgradeControl", "gearMountControl", "jewelEmbedControl"})
    setting[key] = 1;
  Armoury armoury(player);
  if (player.scenario() == Scenario::Fresh) return;
  armoury.state["fte"] = 1;
  const bool empire = player.scenario() == Scenario::Empire;
  std::vector<int> store = {11001, 11002, 12012, 13013, 14023, 15001, 11012, 12001};
  if (empire) store.insert(store.end(), {11035, 12035, 13035, 14035, 15035, 11045, 12045, 13045, 14045, 15045, 11056});
  for (const int gid : store) armoury.add(gid);
  // The first idle knight of the capital wears a sword and an amulet; the sword has yet to open its skill.
  for (auto& [key, knight] : player.capital().seed("knights").items()) {
    if (integer(knight, "knightStatus") != 1 || integer(knight, "isLock") != 0) continue;
    const Amount knightId = integer(knight, "knightId");
    for (const int gid : {11012, 13012}) {
      Json& arm = armoury.add(gid);
      arm["knight"] = knightId;
      arm["status"] = 1;
      arm["ls"] = gid == 11012 ? 0 : 1;
      arm["ce"] = armoury.gearOf(arm).experience[integer(arm, "ls")];
    }
    armoury.redress(knightId);
    break;
  }
  for (const auto& [item, count] : std::map<int, Amount>{
           {5001, 3}, {5002, 1}, {5101, 12}, {5102, 6}, {5151, 4}, {5152, 2}, {42000, 2}, {42100, 1}, {42200, 1}})
    player.addItems(item, empire ? count * 4 : count);
  armoury.state["packs"] = empire ? 4 : 0;
}

const Feature gearFeature("gear", [](Feature& feature) {
  feature.endpoint("knightGears.php", gearList);
  feature.endpoint("knightGearSave.php", saveWear);
  feature.endpoint("knightGearMount.php", mountStones);
  feature.endpoint("knightGearLock.php", lock);
  feature.endpoint("gearSale.php", sell);
  feature.endpoint("knightGearSale.php", sellOne);
  feature.endpoint("gearBox.php", "_ac", "info", storageInfo);
  feature.endpoint("gearBox.php", "_ac", "upgrade", storageUpgrade);
  feature.after = {"basics", "knights", "items"};
  feature.newPlayer = stock;
  // A game that holds an older list than this asks for it again: the arms changed on another device of the ruler's.
  feature.refresh = [](Player& player, Json& answer) { answer["gearRevision"] = gearRevision(player); };
});

}  // namespace

void requireRoom(Player& player, Amount arms) {
  Armoury armoury(player);
  require(Amount(armoury.arms().size()) + arms <= armoury.capacity(), "the armoury is full");
}

Json grantArm(Player& player, int gearId) {
  Armoury armoury(player);
  return armoury.add(gearId);
}

bool isGear(Player& player, int gearId) { return tables(player.world()).gear.contains(gearId); }

void takeSpareArm(Player& player, Amount uid, int gearId) {
  Armoury armoury(player);
  const Json& arm = armoury.spare(uid);
  require(integer(arm, "gid") == gearId, "that arm is of another gear");
  require(!holdsJewel(player, uid), "that arm holds a jewel");
  armoury.drop(uid);
}

int armSlot(Player& player, Amount uid) {
  Armoury armoury(player);
  return int(integer(armoury.arm(uid), "t"));
}

Json redressWearerOf(Player& player, Amount uid) {
  Armoury armoury(player);
  const Json& arm = armoury.arm(uid);
  if (!Armoury::worn(arm)) return Json::object();
  const Amount knightId = integer(arm, "knight");
  armoury.redress(knightId);
  return armoury.knightUpdate(knightId);
}

std::vector<Amount> armIds(Player& player) {
  Armoury armoury(player);
  std::vector<Amount> ids;
  for (const auto& [key, arm] : armoury.arms().items()) ids.push_back(integer(arm, "uid"));
  return ids;
}

Json dropArm(Player& player, const Json& choices) {
  require(choices.is_array() && !choices.empty(), "the chest holds no arms", Refusal::Broken);
  const Amount pick = player.world().random(0, Amount(choices.size()) - 1);
  return grantArm(player, int(integer(choices[std::size_t(pick)])));
}

}  // namespace realm::gear
