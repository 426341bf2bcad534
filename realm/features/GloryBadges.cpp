// The badges that a ruler may wear, one of each kind. This realm holds no rankings: glory alone earns them, for good.
#include "realm/Feature.h"

namespace realm {
namespace {

constexpr int kNoBadge = -2;
/// The form's field for each kind of badge, from kind 1.
constexpr std::array kKinds{"last", "individual", "alliance"};

struct Badge {
  int kind;
  const char* name;
  Amount glory;
};
constexpr Badge kBadges[] = {{1, "vanguard", 500},    {1, "conqueror", 50'000},  {2, "knight", 1'000},
                             {2, "champion", 10'000}, {2, "paragon", 1'000'000}, {3, "bannerlord", 100'000}};

std::string iconOf(const Badge& badge) { return std::string("glory_") + badge.name; }
bool hasEarned(Player& player, const Badge& badge) { return integer(player.seed(), "gloryValue") >= badge.glory; }

Json list(Player& player) {
  Json icons = Json::array();
  for (const Badge& badge : kBadges) {
    if (!hasEarned(player, badge)) continue;
    const Json& worn = at(at(player.seed(), "gloryIcons"), kKinds.at(static_cast<std::size_t>(badge.kind - 1)));
    icons.push_back({{"icon", iconOf(badge)},
                     {"title", std::string("Glory.Badge_") + badge.name},
                     {"time", integer(player.seed(), "player.datejoinUnixTime")},
                     {"selected", text(worn) == iconOf(badge) ? 1 : 0},
                     {"index", &badge - kBadges},
                     {"type", badge.kind}});
  }
  return {{"icons", icons}};
}

Json save(Call& call) {
  Json worn = Json::object();
  int kind = 0;
  for (const char* field : kKinds) {
    ++kind;
    const int index = call.form.number(field, kNoBadge, static_cast<int>(std::size(kBadges)) - 1);
    if (index == kNoBadge) continue;
    require(index >= 0 && kBadges[index].kind == kind && hasEarned(call.player(), kBadges[index]),
            "that badge has not been earned");
    worn[field] = iconOf(kBadges[index]);
  }
  return {{"gloryIcons", call.player().seed()["gloryIcons"] = worn}};
}

/// An empire's ruler has won glory enough for the best badge of each kind, and wears them.
void startPlayer(Player& player) {
  if (!player.isHuman() || player.scenario() != Scenario::Empire) return;
  constexpr Amount kEmpireGlory = 1'250'000;
  player.seed()["gloryValue"] = kEmpireGlory;
  Json worn = Json::object();
  for (const Badge& badge : kBadges)
    if (badge.glory <= kEmpireGlory) worn[kKinds.at(static_cast<std::size_t>(badge.kind - 1))] = iconOf(badge);
  player.seed()["gloryIcons"] = worn;
}

const Feature badges("glory badges", [](Feature& feature) {
  feature.endpoint("gloryIcon.php",
                   [](Call& call) { return call.form.textOr("action") == "save" ? save(call) : list(call.player()); });
  feature.agree = [](Player&, Agreement& agreement) { agreement.same("gloryIcons"); };
  feature.after = {"basics"};
  feature.newPlayer = startPlayer;
});

}  // namespace
}  // namespace realm
