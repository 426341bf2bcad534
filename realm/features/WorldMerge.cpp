// The realm is one world and plans no merge. It shows, and takes a choice for, one that has been written into a
// player's seed as "servermerge" and "mergeplan".
#include "realm/Feature.h"

namespace realm {
namespace {

Json listPlans(Call& call) { return {{"mergeplan", call.player().seed().value("mergeplan", Json::object())}}; }

Json chooseAccount(Call& call) {
  const int target = call.form.number("tid"), source = call.form.number("sid");
  for (Json& plan : call.player().seed()["mergeplan"]) {
    if (integer(plan, "targetServer.serverId") != target) continue;
    for (const Json& account : at(plan, "sourceServer")) {
      if (integer(account, "serverId") != source) continue;
      plan["choice"] = source;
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
