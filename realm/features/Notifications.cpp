// What the realm may tell a ruler on his phone while he is away: a switch for his city, his marches and his mail, and
// whether the device lets the game notify at all. The phone's own reminders need nothing of the realm.
#include "realm/Feature.h"

namespace realm {
namespace {

constexpr const char* kSwitches[] = {"city_set", "march_set", "mail_set"};

Json pushSettings(Call& call) {
  Json& push = call.player().seed()["push"];
  if (call.form.has("global_set")) push["global_set"] = call.form.number("global_set");
  for (const char* setting : kSwitches)
    if (call.form.has(setting)) push[setting] = call.form.number(setting, 0, 1);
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
