// What the realm may tell a ruler on his phone while he is away: a switch for his city, his marches and his mail, and
// whether the device lets the game notify at all. The phone's own reminders need nothing of the realm.
#include "realm/Feature.h"
#include "realm/News.h"

namespace realm {
namespace {

constexpr const char* kSwitches[] = {"city_set", "march_set", "mail_set"};

/// The game sends its switches each time it comes back from the background, as well as when the player changes them.
/// A device that has yet to hear of a change made on another of the ruler's sends them as they were before it, so
/// they stand as they are; what is changed here, the others hear with their next refresh.
Json pushSettings(Call& call) {
  Player& player = call.player();
  Json& push = player.seed()["push"];
  if (call.form.has("global_set")) push["global_set"] = call.form.number("global_set");
  const std::string device = call.form.textOr("mobileid");
  if (hasYetToHear(player, device, "push")) return {};
  bool changed = false;
  for (const char* setting : kSwitches)
    if (call.form.has(setting)) {
      const int value = call.form.number(setting, 0, 1);
      changed = changed || integer(push, setting) != value;
      push[setting] = value;
    }
  if (changed) keepForOthers(player, device, {{"push", true}});
  return {};
}

const Feature notifications("notifications", [](Feature& feature) {
  feature.endpoint("pushNotification.php", pushSettings);
  feature.newPlayer = [](Player& player) {
    for (const char* setting : kSwitches) player.seed()["push"][setting] = 1;
  };
});

}  // namespace
}  // namespace realm
