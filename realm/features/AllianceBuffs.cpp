// Alliance buffs. Permanent ones rise a level at a time; the alliance's protection is bought in levels too, and is
// then activated for so many hours at a time. Only the chancellor and the vice chancellors spend the alliance's
// points, and each level asks for an alliance level and, for some, the level of another buff.
#include "realm/features/AllianceBuffs.h"

#include <algorithm>
#include <array>

#include "realm/features/AlliancePoints.h"
#include "realm/features/Alliances.h"

namespace realm::buffs {

namespace {

constexpr int kRank = 9185, kNoAlliance = 9181, kBuffChanged = 9203;
constexpr Time kHour = 3'600;

struct Kind {
  const char* key;
  int type;
  int category;
  int sort;
  int top;
  bool temporary;
  Amount cost;        ///< times the square of the next level
  const char* needs;  ///< another buff that must stand at the next level first
};
constexpr std::array kKinds{Kind{"t1", 1, 1, 1, 10, false, 300, nullptr}, Kind{"t3", 3, 1, 2, 10, false, 300, nullptr},
                            Kind{"t6", 6, 2, 1, 10, false, 400, "t3"}, Kind{"t2", 2, 3, 1, 1, false, 1'500, nullptr},
                            Kind{"t7", 7, 4, 1, 5, true, 1'000, nullptr}};
/// Hours of protection by level of "t7".
constexpr std::array<Amount, 6> kProtectionHours{0, 4, 8, 12, 18, 24};

const Kind& kindOf(int type) {
  const auto found = std::ranges::find(kKinds, type, &Kind::type);
  require(found != kKinds.end(), "no such buff", Refusal::Malformed);
  return *found;
}

bool isProtection(const Kind& kind) { return kind.type == 7; }

/// In percent, except for the protection, in hours.
Amount effectAt(const Kind& kind, int level) {
  if (isProtection(kind)) return kProtectionHours[static_cast<std::size_t>(std::clamp(level, 0, kind.top))];
  if (kind.type == 2) return 0;
  return (kind.type == 6 ? 5 : 3) * static_cast<Amount>(level);
}

std::string effectTexts(const Kind& kind, int level) {
  const std::string unit = isProtection(kind) || kind.type == 2 ? "" : "%";
  return std::to_string(effectAt(kind, level)) + unit + "," + std::to_string(effectAt(kind, kind.top)) + unit;
}

int levelOf(const Json& alliance, const std::string& key) {
  return static_cast<int>(integer(alliance, "buffs." + key + ".level"));
}

/// The alliance level and the other buff that the level after `level` asks for.
Json depsOf(const Kind& kind, int level) {
  const int next = std::min(level + 1, kind.top);
  Json deps{{"aLevel", isProtection(kind) ? std::min(2 * next, 10) : kind.type == 2 ? 2 : next}};
  if (kind.needs) deps["bTypes"] = {{kind.needs, next}};
  return deps;
}

Amount upgradeCost(const Kind& kind, int level) {
  const Amount next = level + 1;
  return level >= kind.top ? 0 : kind.cost * next * next;
}

Amount enableCost(const Kind& kind, int level) { return isProtection(kind) ? 2'000 * std::max(level, 1) : 0; }

Json buffOf(const Json& alliance, const Kind& kind) {
  const int level = levelOf(alliance, kind.key);
  const int next = std::min(level + 1, kind.top);
  return {{"tLevel", kind.top},
          {"cLevel", level},
          {"sort", kind.sort},
          {"cEffect", effectAt(kind, level)},
          {"cEffects", effectTexts(kind, level)},
          {"nEffect", effectAt(kind, next)},
          {"nEffects", effectTexts(kind, next)},
          {"deps", depsOf(kind, level)},
          {"upgradeCost", upgradeCost(kind, level)},
          {"enableCost", enableCost(kind, level)},
          {"cate", kind.category},
          {"type", kind.type},
          {"bTS", integer(alliance, std::string("buffs.") + kind.key + ".bTS")},
          {"eTS", integer(alliance, std::string("buffs.") + kind.key + ".eTS")}};
}

Json& spendable(Json& alliance) { return alliance["points"]["aep"]; }

void spend(Json& alliance, Amount cost) {
  require(integer(spendable(alliance)) >= cost, "the alliance has too few points", 9189);
  add(spendable(alliance), -cost);
}

Json changeBuff(Call& call) {
  Player& player = call.player();
  const int id = allianceOf(player);
  require(id > 0, "not in an alliance", kNoAlliance);
  require(officerTypeOf(player) == 1 || officerTypeOf(player) == 2, "the rank does not allow it", kRank);
  Json& alliance = allianceRecord(call.world, id);
  const Kind& kind = kindOf(call.form.number("t"));
  const std::string& action = call.form.text("_ac");
  Json& state = alliance["buffs"][kind.key];
  const int level = levelOf(alliance, kind.key);
  // A second tap that crossed the first answer names the level that the buff has left behind.
  require(call.form.number("clevel") == level, "the buff's level has changed", kBuffChanged);
  const bool running = integer(state, "eTS") > call.now();
  if (action == "upgrade") {
    require(level < kind.top, "the buff is at its highest level");
    require(!(kind.temporary && running), "a buff that runs cannot rise");
    const Json deps = depsOf(kind, level);
    require(alliancePoints::levelOf(call.world, id) >= integer(deps, "aLevel"), "the alliance's level is too low");
    if (kind.needs) require(levelOf(alliance, kind.needs) >= level + 1, "another buff must rise first");
    spend(alliance, upgradeCost(kind, level));
    state["level"] = level + 1;
    for (const auto& hook : alliancePoints::onRaised()) hook(call.world, id);
  } else {
    require(action == "enable", "no such action", Refusal::Malformed);
    require(kind.temporary && level > 0, "that buff cannot be activated");
    require(!running, "the buff runs already");
    spend(alliance, enableCost(kind, level));
    state["bTS"] = call.now();
    state["eTS"] = call.now() + effectAt(kind, level) * kHour;
  }
  return {{"data", {{"buffRs", buffOf(alliance, kind)}, {"aep", integer(spendable(alliance))}}}};
}

const Feature feature("allianceBuffs", [](Feature& feature) {
  feature.after = {"alliances"};
  feature.endpoint("allianceBuff.php", changeBuff);
});

}  // namespace

Json record(World&, const Json& alliance) {
  Json permanent = Json::object(), temporary = Json::object();
  for (const Kind& kind : kKinds) (kind.temporary ? temporary : permanent)[kind.key] = buffOf(alliance, kind);
  return {{"permanent", permanent}, {"temporary", temporary}};
}

float share(const Json& alliance, const std::string& key, Time now) {
  const auto found = std::ranges::find_if(kKinds, [&](const Kind& kind) { return key == kind.key; });
  if (found == kKinds.end()) return 0.0f;
  const Kind& kind = *found;
  if (isProtection(kind)) return 0.0f;
  if (kind.temporary && integer(alliance, "buffs." + key + ".eTS") <= now) return 0.0f;
  return static_cast<float>(effectAt(kind, levelOf(alliance, key))) / 100.0f;
}

Time protectionEnd(const Json& alliance) { return integer(alliance, "buffs.t7.eTS"); }

}  // namespace realm::buffs
