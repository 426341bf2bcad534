// Gear: the arms that knights wear, in storage and on knights; levelling by eating arms, strengthening with ore and
// hammers, polishing skills with runes and seals, stones in skill slots, locks and sale. The arms live with the
// player, out of the seed; knightGears.php hands them out. The worn arms' attack and life are written on the knight,
// where battles read them.
#include "realm/features/Gear.h"

#include "realm/features/GearTables.h"

#include "realm/features/Items.h"
#include "realm/features/Knights.h"

namespace realm::gear {
namespace {

/// The player's arms, and the storage packs that he has bought.
struct Armoury {
  Player& player;
  Json& state;

  explicit Armoury(Player& owner) : player(owner), state(owner.own("gear")) {
    if (!state.is_object()) state = {{"next", 1}, {"packs", 0}, {"fte", 0}, {"arms", Json::object()}};
  }
  const Tables& table() const { return tables(player.world()); }
  Json& arms() { return state["arms"]; }

  Json& arm(Amount uid) {
    const std::string key = keyOf("g", uid);
    require(uid > 0 && arms().contains(key), "no such arm");
    return arms()[key];
  }
  const Gear& gearOf(const Json& arm) const {
    const auto found = table().gear.find(int(integer(arm, "gid")));
    require(found != table().gear.end(), "the arm's gear is unknown", Refusal::Broken);
    return found->second;
  }
  static bool worn(const Json& arm) { return integer(arm, "status") == 1; }
  static bool locked(const Json& arm) { return integer(arm, "il") > 0; }

  Amount capacity() {
    Amount slots = kSlotsPerPack * integer(state, "packs");
    for (City city : player.cities()) {
      const int level = city.buildingLevel(kBlacksmith);
      if (level > 0) slots += integer(player.buildingTable(), keyOf("b", kBlacksmith) + keyOf(".lv", level) + ".e.e17");
    }
    return slots;
  }

  Json& add(int gearId) {
    const auto found = table().gear.find(gearId);
    require(found != table().gear.end(), "no such gear", Refusal::Broken);
    const Gear& gear = found->second;
    const Amount uid = ::realm::add(state["next"], 1) - 1;
    Json skills = Json::object();
    for (int slot = 0; slot < kSkillSlots; ++slot)
      if (gear.skills[slot] != kNullSkill)
        skills[keyOf("s", slot + 1)] = {{"i", gear.skills[slot]}, {"p", slot + 1}, {"s", 0}, {"l", 0}};
    Json& arm = arms()[keyOf("g", uid)];
    arm = {{"uid", uid},
           {"p", ""},
           {"gid", gearId},
           {"r", gear.rare},
           {"t", gear.type},
           {"at", gear.attack[0]},
           {"hp", gear.life[0]},
           {"il", 0},
           {"ls", 0},
           {"tr", 0},
           {"cl", 0},
           {"ce", 0},
           {"te", 0},
           {"knight", 0},
           {"status", 0},
           {"times", 3 + gear.rare / 3},
           {"useStoneNum", 1 + gear.rare / 4},
           {"uselockNum", 1 + gear.rare / 5},
           {"sid", gear.suit},
           {"s", skills}};
    return arm;
  }

  /// What the knight's worn arms give him, in ten-thousandths, written where battles read it.
  void dress(City city, Json& knight) {
    Amount attack = 0, life = 0;
    for (const auto& [key, arm] : arms().items())
      if (worn(arm) && integer(arm, "knight") == integer(knight, "knightId")) {
        const Gear& gear = gearOf(arm);
        const int level = int(std::clamp<Amount>(integer(arm, "ls"), 0, kStarLevels - 1));
        const auto [jewelAttack, jewelLife] = gear::jewelAttackAndLife(player, integer(arm, "uid"), gear.type);
        attack += gear.attack[level] + jewelAttack;
        life += gear.life[level] + jewelLife;
      }
    knight["gearAttack"] = attack;
    knight["gearLife"] = life;
    (void)city;
  }
  void redress(Amount knightId) {
    for (City city : player.cities())
      if (Json& knights = city.seed("knights"); knights.contains(keyOf("knt", knightId)))
        dress(city, knights[keyOf("knt", knightId)]);
  }

  /// The knight's node as the client's seed holds it, for an answer that changed what he wears.
  Json knightUpdate(Amount knightId) {
    for (City city : player.cities())
      if (const Json& knights = city.seed("knights"); knights.contains(keyOf("knt", knightId)))
        return {{keyOf("city", city.id()), {{keyOf("knt", knightId), knights.at(keyOf("knt", knightId))}}}};
    return Json::object();
  }

  const Json& knight(Amount knightId) {
    for (City city : player.cities())
      if (const Json& knights = city.seed("knights"); knights.contains(keyOf("knt", knightId)))
        return knights.at(keyOf("knt", knightId));
    throw Refusal(Refusal::NotAllowed, "no such knight");
  }
  int knightLevel(Amount knightId) { return int(integer(knight(knightId), "knightLevel")); }
  /// In his city and free: only then may what he wears change.
  bool atHome(Amount knightId) {
    const Json& found = knight(knightId);
    return integer(found, "knightStatus") == kKnightAtHome && integer(found, "isLock") == 0;
  }
  std::set<Amount> wornBy(Amount knightId) {
    std::set<Amount> uids;
    for (const auto& [key, arm] : arms().items())
      if (worn(arm) && integer(arm, "knight") == knightId) uids.insert(integer(arm, "uid"));
    return uids;
  }

  /// An arm that may be sold or eaten: stored, unlocked and without jewels, which would be lost with it.
  Json& spare(Amount uid) {
    Json& found = arm(uid);
    require(!worn(found), "a knight wears that arm");
    require(!locked(found), "that arm is locked");
    require(!gear::holdsJewel(player, uid), "take the jewels out of that arm first");
    return found;
  }
  void drop(Amount uid) { arms().erase(keyOf("g", uid)); }
};

Json gearList(Call& call) {
  Armoury armoury(call.player());
  Json list = Json::object();
  for (const auto& [key, arm] : armoury.arms().items()) list[key] = arm;
  return {{"fte", integer(armoury.state, "fte")},
          {"rareNotice", kRareNotice},
          {"capacity", armoury.capacity()},
          {"gearList", list}};
}

Json saveWear(Call& call) {
  Armoury armoury(call.player());
  const Amount knightId = call.form.amount("knight", 1);
  const int level = armoury.knightLevel(knightId);
  std::vector<Amount> wanted;
  for (int slot = 1; slot <= kSlots; ++slot) {
    const Amount uid = call.form.amountOr(keyOf("p", slot), 0);
    if (uid == 0) continue;
    const Json& arm = armoury.arm(uid);
    require(integer(arm, "t") == slot, "that arm does not go in that slot");
    require(level >= armoury.gearOf(arm).level, "the knight is too young for that arm");
    require(std::ranges::find(wanted, uid) == wanted.end(), "one arm in two slots");
    wanted.push_back(uid);
  }
  // A knight away from home keeps what he wears; the client still sends his slots as they are.
  const std::set<Amount> asked(wanted.begin(), wanted.end());
  if (asked == armoury.wornBy(knightId)) return {};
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
  return {{"knights", knights}};
}

Json mountStones(Call& call) {
  Player& player = call.player();
  Armoury armoury(player);
  Json& arm = armoury.arm(call.form.amount("uniqId", 1));
  const std::map<int, Amount> stones = call.form.numbered("slot_");
  const Amount open = integer(arm, "ls");
  Json& skills = arm["s"];
  for (const auto& [slot, stone] : stones) {
    require(stone >= kStoneFirst && stone <= kStoneLast, "that is no stone");
    require(slot >= 0 && slot < open, "that skill slot is not open");
    const std::string key = keyOf("s", slot + 1);
    require(skills.contains(key), "that slot holds no skill");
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
  return {};
}

Json enhance(Call& call) {
  Player& player = call.player();
  Armoury armoury(player);
  const Amount uid = call.form.amount("upUniqId", 1);
  Json& arm = armoury.arm(uid);
  const std::vector<Amount> materials = call.form.amounts("sacUniqIdList");
  require(!materials.empty(), "nothing to eat");
  const Gear& gear = armoury.gearOf(arm);
  Amount gain = 0;
  std::set<Amount> seen;
  for (const Amount material : materials) {
    require(material != uid, "an arm cannot eat itself");
    require(seen.insert(material).second, "one arm named twice");
    const Json& eaten = armoury.spare(material);
    const Amount own = integer(eaten, "te");
    const int level = int(std::clamp<Amount>(integer(eaten, "ls"), 0, kStarLevels - 1));
    gain = checkedSum(gain, own > 0 ? own : armoury.gearOf(eaten).experience[level]);
  }
  const Amount experience = checkedSum(integer(arm, "ce"), gain);
  const Amount before = integer(arm, "ls");
  Amount level = 0;
  while (level + 1 < kStarLevels && level + 1 <= gear.star && experience >= gear.experience[level + 1]) ++level;
  level = std::max(level, before);
  for (const Amount material : materials) armoury.drop(material);
  arm["ce"] = experience;
  arm["ls"] = level;
  arm["at"] = gear.attack[level];
  arm["hp"] = gear.life[level];
  arm["te"] = gear.experience[level] + experience / kKeptShare;
  player.addMight(gear.might[level] - gear.might[before]);
  Json answer{{"uniqId", uid},
              {"currentExp", experience},
              {"currentLevel", level},
              {"toExp", arm["te"]},
              {"updateSeed", player.updateSeed()}};
  if (Armoury::worn(arm)) {
    armoury.redress(integer(arm, "knight"));
    answer["knights"] = armoury.knightUpdate(integer(arm, "knight"));
  }
  return answer;
}

/// The roll of a strengthening, from 1 to the chance. The practice realm's setting "strengthenRoll" fixes it, so that a
/// journey can make an attempt certain to succeed or to fail.
Amount roll(Player& player) {
  const Json& settings = player.world().shared("settings");
  if (settings.is_object() && settings.contains("strengthenRoll") && settings["strengthenRoll"].is_number_integer())
    return std::clamp<Amount>(settings["strengthenRoll"].get<Amount>(), 1, kChance);
  return player.world().random(1, kChance);
}

Json strengthen(Call& call) {
  Player& player = call.player();
  Armoury armoury(player);
  const Amount uid = call.form.amount("enUniqId", 1);
  Json& arm = armoury.arm(uid);
  const Amount from = integer(arm, "cl");
  require(call.form.amount("fromLv") == from && call.form.amount("toLv") == from + 1, "the arm is at another level");
  const auto levels = armoury.table().levels.find(int(integer(arm, "gid")));
  require(levels != armoury.table().levels.end(), "that arm cannot be strengthened", Refusal::Broken);
  const auto row = levels->second.find(int(from));
  require(row != levels->second.end(), "the arm is at its best");
  const Strengthen& level = row->second;
  // The client sends -1 for an attempt without a hammer.
  const bool noHammer =
      !call.form.has("itemId") || call.form.text("itemId") == "-1" || call.form.text("itemId").empty();
  const int hammer = noHammer ? 0 : call.form.number("itemId");
  Amount odds = level.rate;
  if (hammer != 0) {
    const auto known = level.hammers.find(hammer);
    require(known != level.hammers.end(), "that hammer is not for this arm");
    odds += known->second;
  }
  // The ore is checked before anything is taken, so a refusal leaves the bag as it was.
  require(player.items(int(level.ore)) >= level.ores, "not enough ore");
  if (hammer != 0) require(player.items(hammer) >= 1, "no such hammer");
  player.takeItems(int(level.ore), level.ores);
  if (hammer != 0) player.takeItems(hammer, 1);
  const bool success = roll(player) <= odds;
  if (success) arm["cl"] = from + 1;
  player.addMight(success ? level.mightSucc : level.mightFail);
  // The answer names the ore spent; the client takes the hammer from its own forge slot.
  return {{"currentLevel", integer(arm, "cl")},
          {"costItemId", level.ore},
          {"costItemCnt", level.ores},
          {"costGems", 0},
          {"isWorldGem", 0},
          {"updateSeed", player.updateSeed()}};
}

Json starStatus(Call& call) {
  Armoury armoury(call.player());
  const Json& arm = armoury.arm(call.form.amount("uniqId", 1));
  return {{"starStatus", integer(arm, "times") > 0 ? 0 : 1}};
}

Json skillsOf(const Json& arm) {
  Json skills = Json::object();
  for (const auto& [key, skill] : arm.at("s").items())
    skills[keyOf("s_", integer(skill, "p"))] = {{"i", skill["i"]}, {"p", skill["p"]}, {"s", skill["s"]}};
  return skills;
}

constexpr Amount kSealsAfterPolish = 10;

Json polish(Call& call) {
  Player& player = call.player();
  Armoury armoury(player);
  Json& arm = armoury.arm(call.form.amount("uniqId", 1));
  require(call.form.number("stoneItermId") == kRune, "polishing takes runes");
  require(integer(arm, "times") > 0, "the arm has no polish left");
  const Amount runes = integer(arm, "useStoneNum");
  player.takeItems(kRune, runes);
  const Json before = skillsOf(arm);
  const auto& choices = armoury.table().polishable;
  require(!choices.empty(), "no skills to polish into", Refusal::Broken);
  for (auto& [key, skill] : arm["s"].items()) {
    const Amount lock = integer(skill, "l");
    if (lock == 1 || lock == 2) {
      // A seal keeps the skill through one polish.
      if (lock == 1) skill["l"] = 0;
      continue;
    }
    const int next = choices[std::size_t(player.world().random(0, Amount(choices.size()) - 1))];
    if (next != integer(skill, "i")) {
      // A stone that no longer fits goes back into the bag.
      const Amount stone = integer(skill, "s");
      const auto fit = armoury.table().skills.find(next);
      if (stone != 0 && (fit == armoury.table().skills.end() || !fit->second.stones.contains(int(stone / 100 * 100)))) {
        player.addItems(int(stone), 1);
        skill["s"] = 0;
      }
    }
    skill["i"] = next;
  }
  arm["times"] = integer(arm, "times") - 1;
  // After a polish a seal costs ten again, as the client shows it.
  arm["uselockNum"] = kSealsAfterPolish;
  return {{"isnull", 0},
          {"useStoneNum", runes},
          {"times", arm["times"]},
          {"oldSkills", before},
          {"newSkills", skillsOf(arm)}};
}

Json lockSkill(Call& call) {
  Player& player = call.player();
  Armoury armoury(player);
  Json& arm = armoury.arm(call.form.amount("uniqId", 1));
  require(call.form.number("lockItermId") == kSeal, "a skill is locked with a seal");
  const std::string key = keyOf("s", call.form.number("i", 1, kSkillSlots));
  require(arm["s"].contains(key), "that slot holds no skill");
  require(integer(arm["s"][key], "l") == 0, "that skill is locked already");
  const Amount seals = integer(arm, "uselockNum");
  player.takeItems(kSeal, seals);
  arm["s"][key]["l"] = 1;
  return {{"uselockNum", seals}};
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
  feature.endpoint("gear2Enhance.php", enhance);
  feature.endpoint("gear2Upgrade.php", strengthen);
  feature.endpoint("gearStarStatus.php", starStatus);
  feature.endpoint("gearSkills.php", polish);
  feature.endpoint("gearSkillsLock.php", lockSkill);
  feature.endpoint("knightGearLock.php", lock);
  feature.endpoint("gearSale.php", sell);
  feature.endpoint("knightGearSale.php", sellOne);
  feature.endpoint("gearBox.php", "_ac", "info", storageInfo);
  feature.endpoint("gearBox.php", "_ac", "upgrade", storageUpgrade);
  feature.after = {"basics", "knights", "items"};
  feature.newPlayer = stock;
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
