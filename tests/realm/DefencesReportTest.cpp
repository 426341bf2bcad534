/*
 * Checks that reportDefences copies a ruler's fortifications from the save into the answer, and
 * that a save without them gains no entry and yields none.
 */
#include <gtest/gtest.h>

#include "realm/World.h"
#include "realm/features/Troops.h"
#include "tests/realm/ClockedRealm.h"

namespace realm {
namespace {

TEST(RealmDefences, TheReportReadsTheSaveWithoutWritingIt) {
  ClockedRealm realm;
  realm.play([](World& world) {
    Player& ruler = world.createPlayer(Scenario::Established, 1, "one", "one");
    ruler.seed().erase("fortifications");
    const Json before = ruler.seed();
    Json answer = Json::object();
    reportDefences(ruler, answer);
    // Reading the absent key through a non-const operator[] would insert a null, which this
    // comparison catches.
    EXPECT_EQ(ruler.seed(), before);
    EXPECT_FALSE(answer.contains("fortifications"));

    ruler.seed()["fortifications"] = {{"city1", {{"fort53", 7}}}};
    reportDefences(ruler, answer);
    EXPECT_EQ(answer["fortifications"], ruler.seed()["fortifications"]);
  });
}

}  // namespace
}  // namespace realm
