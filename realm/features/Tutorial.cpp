// The first-time tutorial: a fresh ruler begins in it, every other scenario has been through it.
#include "realm/Feature.h"

namespace realm {
namespace {

constexpr int kDoneStep = 9999;

void startPlayer(Player& player) {
  const bool tutored = player.isHuman() && player.startsInTutorial();
  player.seed()["fte"] = {{"completed", !tutored}, {"step", tutored ? 0 : kDoneStep}};
}

const Feature tutorial("tutorial", [](Feature& feature) {
  feature.after = {"basics", "buildings"};
  feature.newPlayer = startPlayer;
});

}  // namespace
}  // namespace realm
