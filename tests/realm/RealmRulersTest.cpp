// Rulers over the whole realm: the ranks of their alliances, and a character of their own in every world.
#include "realm/features/AllianceMembers.h"
#include "realm/features/UserSettings.h"
#include "tests/realm/RealmClient.h"

namespace realm {
namespace {

using RealmRulers = RealmClient;

// One alliance is carried through its whole life by three rulers, and each step builds on the
// ranks and memberships that the steps before it left, so the order of the lines matters. Ranks
// count downwards: 6 is a plain member, 2 a vice chancellor, 1 the chancellor.
TEST_F(RealmRulers, AnAllianceChecksEveryRankOnItsOwnSide) {
  const int two = signUp("two"), three = signUp("three");
  const Amount city = ask([](Player& player) { return player.capital().id(); });
  // Splits `fields` at the '?': the endpoint stands before it, the form's fields after it. The '?'
  // is needed even with no fields, since without it the whole text would be sent both as endpoint
  // and as form.
  const auto as = [this](const std::string& device, const std::string& fields) {
    return post(fields.substr(0, fields.find('?')), "mobileid=" + device + "&" + fields.substr(fields.find('?') + 1));
  };
  const auto refusal = [](const Json& answer) { return answer.value("error_code", std::string("ok")); };
  // Each leaves the small alliance that an established ruler leads, which is disbanded.
  for (const char* device : {"one", "two", "three"}) ASSERT_EQ(refusal(as(device, "allianceLeave.php?")), "ok");
  ASSERT_EQ(refusal(as("one", fmt::format("allianceCreate.php?allianceName=Oakhearts&cityId={}", city))), "ok");
  EXPECT_NE(refusal(as("two", "allianceCreate.php?allianceName=Elmhearts&cityId=1")), "ok") << "not his city";
  // Read from the ruler on device "one", who has just founded the alliance; the requests and the
  // acceptance below name it by this id.
  const int alliance =
      static_cast<int>(ask([](Player& player) { return integer(player.seed(), "player.allianceId"); }));
  for (const char* device : {"two", "three"})
    EXPECT_EQ(refusal(as(device, fmt::format("allianceJoinRequest.php?requestToAllianceId={}", alliance))), "ok");

  // One form answers both requests at once, with the ids parted by a comma.
  const std::string both = fmt::format("targetUserIds={},{}", two, three);
  EXPECT_EQ(refusal(as("two", "alliancePendingAction.php?actionType=approve&" + both)), "9181") << "not yet in";
  EXPECT_EQ(refusal(as("one", "alliancePendingAction.php?actionType=approve&" + both)), "ok");
  for (const char* action : {"approve", "reject"})
    EXPECT_EQ(refusal(as("one", fmt::format("alliancePendingAction.php?actionType={}&{}", action, both))), "9202")
        << "they were answered already";
  // `from` is the rank that the form says the member holds, `to` the one he should get. The realm
  // compares `from` with the rank it has stored, so a form that is out of date is refused.
  const auto promote = [&](const char* device, int member, int from, int to) {
    return refusal(as(
        device,
        fmt::format("alliancePromoteMember.php?memberId={}&memberOfficerType={}&newOfficerType={}", member, from, to)));
  };
  EXPECT_EQ(promote("two", three, 6, 5), "9185") << "a member promotes nobody";
  EXPECT_EQ(refusal(as("two", fmt::format("allianceRemoveMember.php?memberId={}", three))), "9185");
  EXPECT_EQ(promote("one", two, 5, 4), "9199") << "the rank that the form names is not his";
  EXPECT_EQ(promote("one", two, 6, 4), "9002") << "a rank moves one step";
  // Four promotions, 6 to 5 up to 3 to 2, leave "two" a vice chancellor. The checks that follow
  // test what that rank may do.
  for (int from = 6; from > 2; --from) EXPECT_EQ(promote("one", two, from, from - 1), "ok");
  EXPECT_EQ(promote("two", three, 6, 5), "ok") << "a vice chancellor promotes those below him";
  EXPECT_EQ(promote("two", three, 5, 4), "ok");
  EXPECT_EQ(promote("two", three, 4, 3), "ok");
  EXPECT_EQ(promote("two", three, 3, 2), "9185") << "but makes no vice chancellor";
  // The target here is the chancellor himself, whom a vice chancellor may not remove; on the next
  // line he may not put himself in the chancellor's place either.
  EXPECT_EQ(refusal(as("two", fmt::format("allianceRemoveMember.php?memberId={}", playerId_))), "9185");
  EXPECT_EQ(refusal(as("two", "allianceNewChancellor.php?newChancellorId=" + std::to_string(two))), "9185");
  // "three" holds rank 3 by now, below the vice chancellor's 2, so this removal is allowed. It
  // also puts him outside the alliance, as the refused invitation below needs.
  EXPECT_EQ(refusal(as("two", fmt::format("allianceRemoveMember.php?memberId={}", three))), "ok");
  const std::string invitation = fmt::format("allianceInvites.php?action=send&toUserId={}&msg=come", three);
  EXPECT_EQ(refusal(as("three", invitation)), "9181") << "only members invite";
  EXPECT_EQ(refusal(as("two", invitation)), "ok");
  const std::string accept = fmt::format("allianceInvites.php?action=accept&fromAllianceId={}", alliance);
  EXPECT_EQ(refusal(as("three", accept)), "ok");
  EXPECT_NE(refusal(as("three", accept)), "ok") << "an invitation is taken once";
  EXPECT_EQ(refusal(as("two", fmt::format("allianceRemoveMember.php?memberId={}", three))), "ok");
  EXPECT_EQ(promote("two", three, 6, 5), "9198") << "he is no longer a member";
  EXPECT_EQ(refusal(as("two", fmt::format("allianceRemoveMember.php?memberId={}", three))), "9198");

  // The answer carries "data" and the chancellor stays in: he can still promote on the next line.
  const Json leaving = as("one", "allianceLeave.php?");
  EXPECT_TRUE(leaving.contains("data")) << "a chancellor with members hands over first";
  EXPECT_EQ(promote("one", two, 2, 1), "ok") << "raising a vice chancellor hands him the alliance";
  // The handover moves both rulers at once: "two" takes rank 1 and the old chancellor falls to 6,
  // the rank of a plain member, from which he may leave.
  EXPECT_EQ(ask([](Player& player) { return integer(player.seed(), "player.officerType"); }), 6);
  EXPECT_EQ(refusal(as("one", "allianceLeave.php?")), "ok");
  EXPECT_EQ(ask([](Player& player) { return integer(player.seed(), "player.allianceId"); }), 0);
}

TEST_F(RealmRulers, AnInvitationComesFromItsOfficerAndTakesAMemberOfAnotherAllianceAcross) {
  const int two = signUp("two");
  const auto as = [this](const std::string& device, const std::string& fields) {
    const Json answer =
        post(fields.substr(0, fields.find('?')), "mobileid=" + device + "&" + fields.substr(fields.find('?') + 1));
    return answer.value("error_code", std::string("ok"));
  };
  // Takes the whole world, not one ruler, so that the checks can look at "two" and at the table of
  // alliances as well as at the fixture's own ruler.
  const auto read = [this](const std::function<Amount(World&)>& what) {
    Amount value = 0;
    realm_->console().transact([&](World& world) { value = what(world); });
    return value;
  };
  const auto allianceOf = [&](int id) {
    return read([id](World& world) { return integer(world.player(id).seed(), "player.allianceId"); });
  };
  const Amount ours = allianceOf(playerId_);
  // An alliance id of 0 means that the ruler is in none, and then there would be nothing to invite
  // to.
  ASSERT_NE(ours, 0);
  ASSERT_EQ(as("two", "allianceLeave.php?"), "ok");
  const std::string invitation = fmt::format("allianceInvites.php?action=send&toUserId={}&subject=Oaks&msg=come", two);
  ASSERT_EQ(as("one", invitation), "ok");
  Json mail;
  // The newest letter is the last of the inbox, so this must run before anything else is sent to
  // "two".
  realm_->console().transact([&](World& world) { mail = at(world.player(two).own("mail"), "inbox").back(); });
  EXPECT_EQ(integer(mail, "messageType"), 1) << "an invitation, which the inbox offers to accept";
  EXPECT_EQ(integer(mail, "fromUserId"), playerId_);
  EXPECT_EQ(integer(mail, "fromAllianceId"), ours);

  // Meanwhile he founds an alliance of his own, which he leaves for the one that invited him.
  const Amount city = read([two](World& world) { return world.player(two).capital().id(); });
  ASSERT_EQ(as("two", fmt::format("allianceCreate.php?allianceName=Elmhearts&cityId={}", city)), "ok");
  const Amount founded = allianceOf(two);
  ASSERT_NE(founded, ours);
  EXPECT_EQ(as("two", fmt::format("allianceInvites.php?action=accept&fromAllianceId={}", ours)), "ok");
  EXPECT_EQ(allianceOf(two), ours);
  // Alliances are kept under "a" and their id, so number 12 would be "a12"; the count is 0 once
  // that key is gone.
  EXPECT_EQ(read([&](World& world) { return Amount(alliance::alliances(world).contains(keyOf("a", founded))); }), 0)
      << "the alliance that he left alone is disbanded";
  EXPECT_NE(as("two", fmt::format("allianceInvites.php?action=accept&fromAllianceId={}", ours)), "ok")
      << "an invitation is taken once";

  // A ruler who turned invitations off gets none, until he turns them on again; one who blocks the officer gets
  // none from him.
  ASSERT_EQ(as("one", fmt::format("allianceRemoveMember.php?memberId={}", two)), "ok");
  // Setting 2 works in reverse: 1 turns invitations off and 0 turns them on. "two" was removed
  // just before, so the invitations below go to a ruler who is not already a member.
  ASSERT_EQ(as("two", "changeUserSettings.php?settingid=2&settingvalue=1"), "ok");
  EXPECT_EQ(as("one", invitation), "9197");
  ASSERT_EQ(as("two", "changeUserSettings.php?settingid=2&settingvalue=0"), "ok");
  // Invitations are on again by now, so the refusal that follows comes from the block, and its
  // code differs from that of the setting.
  realm_->console().transact([&](World& world) { blockSender(world.player(two), playerId_, "Warden"); });
  EXPECT_EQ(as("one", invitation), "9196");
}

TEST_F(RealmRulers, EachWorldKeepsItsOwnCharacterAndASignUpReturnsToTheLastWorld) {
  // Another world takes only a player who asks to begin a character there, and an unknown world nobody.
  EXPECT_EQ(post("signup.php", "race=1&mobileid=one&worldid=2")["error_code"], "9002");
  EXPECT_EQ(post("signup.php", "race=1&mobileid=one&worldid=9&switchworld=1")["error_code"], "9001");
  // The form goes to the first world's address; its "worldid" says where the character is to
  // begin, and "switchworld" that the player asks for it.
  const Json second = post("signup.php", "race=2&mobileid=one&worldid=2&switchworld=1");
  ASSERT_TRUE(second.contains("tvuid")) << second.dump();
  EXPECT_EQ(second["worldid"][0], 2);
  const int elsewhere = second["tvuid"];
  EXPECT_NE(elsewhere, playerId_);
  // Without a world, and with 0 or -1, the device goes back to where it last signed in.
  for (const char* fields : {"mobileid=one", "mobileid=one&worldid=-1", "mobileid=one&worldid=0"})
    EXPECT_EQ(post("signup.php", fields)["tvuid"], elsewhere) << fields;
  // The last argument picks the address, here /w2/. A ruler's id counts in his own world alone, so
  // the next line's id from the first world is refused there.
  EXPECT_EQ(post("getSeed.php", fmt::format("mobileid=one&tvuid={}", elsewhere), 2)["ok"], true);
  EXPECT_EQ(post("getSeed.php", fmt::format("mobileid=one&tvuid={}", playerId_), 2)["error_code"], "9004");

  // The keys count from 0 while the worlds count from 1: "a1" is world 2, where the race is the 2
  // that was sent at sign-up.
  const Json worlds = post("worldsInfo.php", "mobileid=one", 2)["worlds"];
  ASSERT_EQ(worlds.size(), 3u);
  EXPECT_EQ(worlds["a0"]["registered"], true);
  EXPECT_EQ(worlds["a1"]["registered"], true);
  EXPECT_EQ(worlds["a1"]["isPvPServer"], true);
  EXPECT_EQ(worlds["a1"]["playerRace"], 2);
  EXPECT_EQ(worlds["a2"]["registered"], false);
  EXPECT_EQ(worlds["a2"]["isTestWorld"], true);
  EXPECT_FALSE(worlds["a2"].contains("playerName"));
  EXPECT_EQ(post("worldsInfo.php", "mobileid=nobody")["error_code"], "9004");

  // A world where the device already has a character needs no "switchworld", and on the next line
  // no race either.
  EXPECT_EQ(post("signup.php", "race=1&mobileid=one&worldid=1")["tvuid"], playerId_);
  EXPECT_EQ(post("signup.php", "mobileid=one&worldid=2")["tvuid"], elsewhere);
}

TEST_F(RealmRulers, ARulerRisesAtTheExperienceOnePastTheLastOfHisLevel) {
  // The client ends the level's bar at "nextlvlxp" + 1; the ruler rises on that very point and not before.
  const auto last = [&] {
    // Reading the bound also puts the ruler at level 5, so the gains below start from there.
    return ask([](Player& player) {
      player.setLevel(5);
      return integer(player.seed(), "xp.nextlvlxp");
    });
  };
  const Amount holds = last();
  ASSERT_GT(holds, 0);
  const auto gain = [&](Amount points) {
    return ask([points](Player& player) {
      player.addExperience(points);
      return Amount{player.level()};
    });
  };
  EXPECT_EQ(gain(holds), 5) << "the level's last point";
  EXPECT_EQ(ask([](Player& player) { return integer(player.seed(), "xp.xp"); }), holds);
  // The point past the bound raises him and is used up by it, as his experience starts again from
  // 0.
  EXPECT_EQ(gain(1), 6);
  EXPECT_EQ(ask([](Player& player) { return integer(player.seed(), "xp.xp"); }), 0);
  // 50 * 6 * 7 is 2100, so level 6 ends at 2099 and the 2100th point makes level 7.
  EXPECT_EQ(ask([](Player& player) { return integer(player.seed(), "xp.nextlvlxp"); }) + 1, 50 * 6 * 7);
}

TEST_F(RealmRulers, ALeaderboardSearchTakesANameWithoutTheBlanksAroundItAndRefusesBlanksAlone) {
  const auto search = [this](const std::string& keyword) {
    return postFrom("one", "getLeaderboard.php", "type=might&action=2&page=0&keyword=" + keyword);
  };
  // The keyword is escaped, so the realm reads "Osric the Grey " with a blank at its end. The
  // blanks inside the name must stay for it to match.
  const Json found = search("Osric%20the%20Grey%20");
  ASSERT_EQ(refusal(found), "ok") << found.dump();
  // The default of 0 makes an answer without a count fail here too.
  EXPECT_EQ(found.value("totalPlayer", 0), 1);
  EXPECT_NE(refusal(search("%20%20")), "ok") << "blanks alone are no name, and must not list every ruler";
}

}  // namespace
}  // namespace realm
