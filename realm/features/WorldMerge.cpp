// The realm is one world and plans no merge. It shows, and takes a choice for, one that has been written into a
// player's seed as "servermerge" and "mergeplan"; after the merge, the choice lets the player into this world.
#include "realm/Feature.h"

namespace realm {
namespace {

constexpr int kNoMerge = 0, kAfterMerge = 2;

Json listPlans(Call& call) { return {{"mergeplan", call.player().seed().value("mergeplan", Json::object())}}; }

Json chooseAccount(Call& call) {
  const int target = call.form.number("tid"), source = call.form.number("sid");
  for (Json& plan : call.player().seed()["mergeplan"]) {
    if (integer(plan, "targetServer.serverId") != target) continue;
    for (const Json& account : at(plan, "sourceServer")) {
      if (integer(account, "serverId") != source) continue;
      plan["choice"] = source;
      // Once the worlds have merged, the chosen account is the one that goes on here, and the player is let in:
      // left as it was, the status would send the restarted game back to this choice for ever.
      Json& merge = call.player().seed()["servermerge"];
      if (integer(merge, "status") == kAfterMerge) merge = {{"status", kNoMerge}};
      return Json::object();
    }
  }
  throw Refusal(Refusal::NotAllowed, "no plan merges that account into that world");
}

const Feature worldMerge("worldMerge", [](Feature& feature) {
  feature.endpoint("mergeServerList.php", listPlans);
  feature.endpoint("mergeServerSave.php", chooseAccount);
  feature.repeated = {"servermerge"};
});

}  // namespace
}  // namespace realm
