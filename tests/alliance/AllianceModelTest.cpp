/*
 * Checks the session's Alliance model: which alliance the player belongs to, whom he may invite,
 * what an info answer fills in or clears, and how another alliance relates to his own. Membership
 * reaches the model by SetMyAlliance, by an update record or by a full info answer. The relation
 * test works differently, since it reads its lists from the seed held by GameMain.
 */
#include <gtest/gtest.h>

#include "alliance/Alliance.h"
#include "app/GameMain.h"
#include "core/JSONParse.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

class AllianceModel : public Sandbox {
 protected:
  // The model outlives a single test unless it is dropped, and its alliance id would then decide
  // how the next test starts.
  ~AllianceModel() override { PerSession<Alliance>::drop(); }
  Alliance& alliance = Alliance::getInstance();
};

TEST_F(AllianceModel, ANewIdWaitsForItsNameAndNoneClearsEverything) {
  // A changed id drops the name passed along with it and marks the data dirty; the update record
  // for the alliance then brings the name and clears the mark.
  alliance.SetMyAlliance(7, "Ignored", 2);
  EXPECT_EQ(alliance.MyAllianceId(), 7);
  EXPECT_TRUE(alliance.MyAllianceName().empty());
  EXPECT_TRUE(alliance.MyAllianceDataDirty());
  alliance.UpdateMyAllianceDataFromUpdateSeed(
      JSONParse::Parse(R"({"allianceId":7,"allianceName":"Oak","officerType":2})"));
  EXPECT_EQ(alliance.MyAllianceName(), "Oak");
  EXPECT_FALSE(alliance.MyAllianceDataDirty());
  EXPECT_TRUE(alliance.IsAdmin());
  alliance.SetMyAlliance(9, "Elm", 6);
  EXPECT_TRUE(alliance.MyAllianceName().empty());
  EXPECT_TRUE(alliance.MyAllianceDataDirty());
  // Id 0 means no alliance, so the name and officer type passed with it are ignored and nothing is
  // left to wait for.
  alliance.SetMyAlliance(0, "Elm", 6);
  EXPECT_EQ(alliance.MyOfficerType(), 0);
  EXPECT_FALSE(alliance.MyAllianceDataDirty());
}

TEST_F(AllianceModel, OnlyAdministratorsInviteAndOthersOnlyWhenPoachingIsOn) {
  alliance.SetMyAlliance(7, "", 3);
  EXPECT_FALSE(alliance.CanInviteUser(1, 0));
  // The id is the same as before, but the officer type is still taken over: 3 may not invite, 1
  // may.
  alliance.SetMyAlliance(7, "", 1);
  EXPECT_TRUE(alliance.CanInviteUser(1, 0));
  // The second argument is the alliance of the ruler to invite: 0 for none, 7 for the player's
  // own, 8 for a foreign one. Only the foreign case is opened by the server setting.
  EXPECT_FALSE(alliance.CanInviteUser(1, 7));
  EXPECT_FALSE(alliance.CanInviteUser(1, 8));
  alliance.UpdateServerSetting(JSONParse::Parse(R"({"allowJumpAllianceFromInvitation":1})"));
  EXPECT_TRUE(alliance.CanInviteUser(1, 8));
}

TEST_F(AllianceModel, AnInfoAnswerFillsTheRecordsAndAnAnswerWithoutAllianceClearsThem) {
  alliance.applyAllianceInfo(JSONParse::Parse(R"({"inAlliance":true,"userOfficerType":2,
      "allianceInfo":{"allianceId":7,"allianceName":"Oak","members":3,"mightLimit":3000000000},
      "pendingApprovals":{"123":{"name":"A","userId":1},"456":{"name":"B"}},
      "officers":{"a0":{"id":5,"type":2},"a1":{"id":6,"type":2}},
      "diplomaticAlliances":{"allianceId":7,"friendly":{"a0":{"allianceId":9}},"hostile":{"a0":{"allianceId":9}}}})"));
  ASSERT_TRUE(alliance.myAlliance());
  // Three billion is more than a 32-bit int can hold, so the limit has to stay 64 bits wide all
  // the way from the JSON.
  EXPECT_EQ(alliance.myAlliance()->matchMight, 3'000'000'000);
  // The key of an entry is the ruler's id and wins over a "userId" inside it, here 123 over 1.
  EXPECT_EQ(alliance.pendingApprovals().at(0)->userId, 123);
  EXPECT_EQ(alliance.pendingApprovals().at(1)->userId, 456);
  // Two officers of type 2 leave no place free.
  EXPECT_FALSE(alliance.isAvailablePosForViceChancellor());
  // Alliance 9 stands in both lists and is counted once for each.
  EXPECT_EQ(alliance.dipAllianceList().size(), 2u);
  EXPECT_EQ(alliance.MyAllianceId(), 7);
  alliance.applyAllianceInfo(JSONParse::Parse(R"({})"));
  EXPECT_FALSE(alliance.myAlliance());
  EXPECT_TRUE(alliance.pendingApprovals().empty());
  EXPECT_EQ(alliance.MyAllianceId(), 0);
}

// Without strings loaded every text reads as its key, which shows the relation chosen.
TEST_F(AllianceModel, ARelationIsTheFirstListThatNamesTheAllianceAndAnOwnCityIsAlwaysFriendly) {
  // Only the seed of GameMain is needed, so the component is disabled.
  Node::create("GameMain").add<GameMain>().setEnabled(false);
  GameMain::instance().adoptSeed(JSONParse::Parse(R"({"cities":[[7,"Home"],[9,"Ford"]],
      "allianceDiplomacies":{"allianceId":5,"friendly":{"a0":{"allianceId":11}},
      "hostile":{"a0":{"allianceId":11},"a1":{"allianceId":12}},"friendlyToYou":{"a0":{"allianceId":13}}}})"));
  const struct {
    int city, alliance;
    const char* relation;
  } cases[]{
      {9, 0, "Alliance.relationFriendly"}, {7, 12, "Alliance.relationFriendly"}, {0, 0, "Alliance.relationNeutral"},
      {0, 5, "Alliance.relationFriendly"}, {0, 11, "Alliance.relationFriendly"}, {0, 12, "Alliance.relationHostile"},
      {0, 13, "Alliance.statusPending"},   {0, 14, "Alliance.relationNeutral"},  {3, 12, "Alliance.relationHostile"}};
  // City 7 is the player's own and stays friendly even with hostile alliance 12, while city 3 is
  // not his and falls to that alliance's relation. Alliance 11 is in two lists and the friendly
  // one comes first.
  for (const auto& one : cases)
    EXPECT_EQ(AllianceVO::getAllianceDiplomacy(one.city, one.alliance), one.relation)
        << one.city << " " << one.alliance;
  // The lists are looked up in the seed at each call, so 12 turns from hostile to neutral once
  // they are gone.
  GameMain::getSeed().remove("allianceDiplomacies");
  EXPECT_EQ(AllianceVO::getAllianceDiplomacy(0, 12), "Alliance.relationNeutral");
}

}  // namespace
}  // namespace vellgard
