#include <gtest/gtest.h>

#include "realm/World.h"
#include "tests/realm/ClockedRealm.h"

namespace realm {
namespace {

constexpr int kAlliance = 7, kTechnology = 16;

/// A research that goes up level after level, with a call for help at each: the asker's record keeps the call of
/// the level under way, but none of the levels that have ended.
TEST(RealmAllianceHelp, TheAskersRecordForgetsTheLevelsThatHaveEnded) {
  ClockedRealm realm;
  int id = 0;
  realm.play([&](World& world) {
    Player& ruler = world.createPlayer(Scenario::Established, 1, "Asker", "one");
    id = ruler.id();
    ruler.seed()["player"]["allianceId"] = kAlliance;
    ruler.seed()["player"]["officerType"] = 1;
    world.shared("alliances") = {
        {"list",
         {{keyOf("a", kAlliance),
           {{"allianceId", kAlliance}, {"level", 1}, {"members", {{std::to_string(id), {{"type", 1}}}}}}}}}};
  });
  constexpr int kLevels = 12;
  for (int level = 1; level <= kLevels; ++level) {
    realm.play([&](World& world) {
      world.player(id).capital().seed("queue_tch")["a0"] = {kTechnology, level, 0, 1'900'000'000, 0, 3600, 0, 0, 5};
    });
    const std::string answer =
        realm.answerFor("Asker", "allianceHelp.php",
                        {{"htype", "help"}, {"cid", "1"}, {"dtype", "2"}, {"did", std::to_string(kTechnology)}});
    ASSERT_NE(answer.find("\"ok\":true"), std::string::npos) << "level " << level << ": " << answer;
    realm.wait(61);
  }
  realm.play([&](World& world) {
    const Json& asked = world.player(id).own("allianceHelp");
    ASSERT_EQ(asked.size(), 1u) << asked.dump();
    EXPECT_TRUE(asked.contains(fmt::format("{}_1_2_{}_{}", id, kTechnology, kLevels))) << asked.dump();
  });
}

}  // namespace
}  // namespace realm
