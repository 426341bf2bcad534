// The player's arms as the gear endpoints keep them, shared by the files of the gear feature.
#pragma once

#include <set>

#include "realm/features/Gear.h"
#include "realm/features/GearTables.h"

namespace realm::gear {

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
           // An arm starts on its first threshold, as the level-up tab's bar and preview count from there.
           {"ce", gear.experience[0]},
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
  /// Each arm's own figures at its star level, what legendary gear adds for the knight it was made for, its jewels,
  /// and the skills of its open slots.
  void dress(City city, Json& knight) {
    Amount attack = 0, life = 0;
    std::vector<const Json*> on;
    for (const auto& [key, arm] : arms().items())
      if (worn(arm) && integer(arm, "knight") == integer(knight, "knightId")) {
        const Gear& gear = gearOf(arm);
        const int level = int(std::clamp<Amount>(integer(arm, "ls"), 0, kStarLevels - 1));
        const auto [jewelAttack, jewelLife] = gear::jewelAttackAndLife(player, integer(arm, "uid"), gear.type);
        const bool hero = madeFor(gear.heroes, city, knight);
        attack += gear.attack[level] + jewelAttack + (hero ? gear.heroAttack : 0);
        life += gear.life[level] + jewelLife + (hero ? gear.heroLife : 0);
        on.push_back(&arm);
      }
    knight["gearAttack"] = attack + skillShare(player, on, kAttackSkill);
    knight["gearLife"] = life + skillShare(player, on, kLifeSkill);
    // Answers to two requests may reach the client in another order than the one they were taken in; the count of
    // dressings tells it which of two nodes of a knight is the later.
    knight["gearStamp"] = ::realm::add(state["stamp"], 1);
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

}  // namespace realm::gear
