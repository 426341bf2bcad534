// The forge's work on an arm: levelling it by eating other arms, strengthening it with ore and a hammer, polishing its
// skills with runes and sealing them.
#include "realm/features/Gear.h"
#include "realm/features/GearArmoury.h"
#include "realm/features/Items.h"

namespace realm::gear {
namespace {

constexpr Amount kInCurrentCity = 1, kInAnyCity = 3;

Json enhance(Call& call) {
  Player& player = call.player();
  requireSwitchedOn(player, "gearEnhanceControl");
  requireUnlocked(player, "enhanceRequire");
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
  // The star level counts the skills that the experience has opened, so it never passes the arm's skills.
  const Amount skills = arm.contains("s") ? Amount(arm["s"].size()) : 0;
  while (level + 1 < kStarLevels && level + 1 <= std::min<Amount>(gear.star, skills) &&
         experience >= gear.experience[level + 1])
    ++level;
  level = std::max(level, before);
  for (const Amount material : materials) armoury.drop(material);
  arm["ce"] = experience;
  arm["ls"] = level;
  arm["at"] = gear.attack[level];
  arm["hp"] = gear.life[level];
  // What it gathered is counted from its first threshold, where it started.
  arm["te"] = gear.experience[level] + std::max<Amount>(0, experience - gear.experience[0]) / kKeptShare;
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
  requireSwitchedOn(player, "gearUpgradeControl");
  requireUnlocked(player, "upgradeRequire");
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
  // The ore is checked before anything is taken, so a refusal leaves the bag as it was. A hammer that the player
  // lacks is bought for gems on the spot, when the shop sells it.
  require(player.items(int(level.ore)) >= level.ores, "not enough ore");
  const bool bought = hammer != 0 && player.items(hammer) < 1;
  const Amount gems = bought ? items::priceOf(player, hammer) : 0;
  if (bought) require(gems > 0, "no such hammer");
  if (bought) require(player.gems() >= gems, "too few gems", Refusal::TooFewGems);
  const bool worldGems = bought && player.spendGems(gems);
  player.takeItems(int(level.ore), level.ores);
  if (hammer != 0 && !bought) player.takeItems(hammer, 1);
  const bool success = roll(player) <= odds;
  if (success) arm["cl"] = from + 1;
  player.addMight(success ? level.mightSucc : level.mightFail);
  // The answer names the ore and the gems spent; the client takes the hammer from its own forge slot.
  return {{"currentLevel", integer(arm, "cl")},
          {"costItemId", level.ore},
          {"costItemCnt", level.ores},
          {"costGems", gems},
          {"isWorldGem", worldGems},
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
  // The client opens polishing and sealing with the jewels.
  requireUnlocked(player, "embedRequire");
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
    // The stone stays in its slot, as the client keeps it, even where the new skill takes no stone of its colour; the
    // player takes it out as any other.
    skill["i"] = choices[std::size_t(player.world().random(0, Amount(choices.size()) - 1))];
  }
  arm["times"] = integer(arm, "times") - 1;
  // After a polish a seal costs ten again, as the client shows it.
  arm["uselockNum"] = kSealsAfterPolish;
  // Every slot is named; only one that the polish changed carries its skills, and "isnull" says whether any did.
  const Json after = skillsOf(arm);
  Json oldSkills = Json::object(), newSkills = Json::object();
  bool anyChanged = false;
  for (int slot = 1; slot <= kSkillSlots; ++slot) {
    const std::string key = keyOf("s_", slot);
    const bool changed = before.contains(key) && after.contains(key) && before[key]["i"] != after[key]["i"];
    anyChanged |= changed;
    oldSkills[key] = changed ? before[key] : Json{{"p", slot}};
    newSkills[key] = changed ? after[key] : Json{{"p", slot}};
  }
  return {{"isnull", anyChanged ? 1 : 0},
          {"useStoneNum", runes},
          {"times", arm["times"]},
          {"oldSkills", oldSkills},
          {"newSkills", newSkills}};
}

Json lockSkill(Call& call) {
  Player& player = call.player();
  requireUnlocked(player, "embedRequire");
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

const Feature forgeFeature("gearForge", [](Feature& feature) {
  feature.endpoint("gear2Enhance.php", enhance);
  feature.endpoint("gear2Upgrade.php", strengthen);
  feature.endpoint("gearStarStatus.php", starStatus);
  feature.endpoint("gearSkills.php", polish);
  feature.endpoint("gearSkillsLock.php", lockSkill);
  feature.after = {"gear"};
});

}  // namespace

// The client offers a part of the gear only once the buildings that the unlock table names stand at their
// levels; the realm holds a client that skips the question to the same rule. A condition on the current city is met
// in any of the player's cities, for the realm does not know which one the client shows.
void requireUnlocked(Player& player, const char* feature) {
  const Json& conditions = at(player.world().content().table("gearSysUnlock"), feature);
  if (!conditions.is_object()) return;
  for (const auto& [key, condition] : conditions.items()) {
    const Amount type = integer(condition, "type");
    if (type != kInCurrentCity && type != kInAnyCity) continue;
    const int building = int(integer(condition, "reqTarget"));
    const Amount level = integer(condition, "value");
    const std::vector<City> cities = player.cities();
    if (std::ranges::none_of(cities, [&](const City& city) { return city.buildingLevel(building) >= level; }))
      throw Refusal::lacking(Refusal::Lack::Building, building, level);
  }
}

void requireSwitchedOn(Player& player, const char* control) {
  const Json& flag = at(player.seed(), std::string("serverSetting.") + control);
  require(flag.is_null() || integer(flag) != 0, "that part of the gear work is switched off");
}

}  // namespace realm::gear
