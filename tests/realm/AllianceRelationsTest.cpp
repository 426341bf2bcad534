// Alliances towards each other and among themselves, by the realm's rules: standings that both sides see, the wall's
// marks, the chancellor's rights, calls for help, and allies' troops who stay in a member's city.
#include <gtest/gtest.h>

#include "realm/Realm.h"
#include "realm/features/Alliances.h"
#include "realm/features/Buildings.h"
#include "realm/features/Mail.h"
#include "realm/features/March.h"
#include "realm/world/Mines.h"
#include "tests/realm/RealmClient.h"

namespace realm {
namespace {

// The troop's number, which also appears in field names: u6 in a march request and unit6Count in a
// march's record.
constexpr int kArchers = 6;

/// Three rulers: ann founds Oakhearts and takes bert in; cora founds Elmhearts.
class Allies : public RealmClient {
 protected:
  // Any problem that the realm noted during a test fails it here, even when all its answers were
  // right.
  void TearDown() override { EXPECT_TRUE(problems().empty()) << fmt::format("{}", fmt::join(problems(), "\n")); }
  void SetUp() override {
    open();
    // The ids are kept by device name, because the answers name rulers by id.
    for (const char* device : {"ann", "bert", "cora"}) ids_[device] = signUp(device);
    // Established rulers lead small alliances of their own: they leave them first.
    for (const char* device : {"ann", "bert", "cora"})
      ASSERT_EQ(refusal(postFrom(device, "allianceLeave.php", "")), "ok");
    // Enough troops for the marches of all the tests, put straight into the capitals.
    play([](World& world) {
      for (const char* device : {"ann", "bert", "cora"})
        world.playerOfDevice(device)->capital().addTroops(kArchers, 5'000);
    });
    ASSERT_EQ(refusal(postFrom("ann", "allianceCreate.php", "allianceName=Oakhearts&cityId=" + cityOf("ann"))), "ok");
    ASSERT_EQ(refusal(postFrom("cora", "allianceCreate.php", "allianceName=Elmhearts&cityId=" + cityOf("cora"))), "ok");
    oak_ = allianceOf("ann");
    elm_ = allianceOf("cora");
    // Asking only puts bert on the list of those who wait; he is a member once ann has approved
    // him.
    ASSERT_EQ(refusal(postFrom("bert", "allianceJoinRequest.php", "requestToAllianceId=" + std::to_string(oak_))),
              "ok");
    ASSERT_EQ(refusal(postFrom("ann", "alliancePendingAction.php", "actionType=approve&targetUserIds=" + idOf("bert"))),
              "ok");
  }

  // Copies the value out of the transaction, so it can be compared after the world has moved on. A
  // path that leads nowhere gives null, which several tests read as "not listed".
  Json seedOf(const char* device, const std::string& path) {
    Json value;
    play([&](World& world) { value = at(world.playerOfDevice(device)->seed(), path); });
    return value;
  }
  int allianceOf(const char* device) { return static_cast<int>(integer(seedOf(device, "player.allianceId"))); }
  /// The lists of the seed in which the other alliance stands.
  std::string standing(const char* device, int other) {
    // The names of all lists that hold the alliance are joined, so a comparison with one name also
    // proves that it stands in no other. An alliance left in two lists would give
    // "friendlyfriendlyToYou", for example.
    std::string lists;
    for (const char* list : {"friendly", "hostile", "friendlyToThem", "friendlyToYou"})
      if (!seedOf(device, std::string("allianceDiplomacies.") + list + keyOf(".a", other)).is_null()) lists += list;
    return lists.empty() ? "neutral" : lists;
  }
  // The standing is 0 for neutral, 1 for friendly and 2 for hostile.
  Json set(const char* device, int other, int standing) {
    return postFrom(device, "allianceSetDiplomacies.php",
                    "allianceSelected=" + std::to_string(other) + "&diplomacyStatus=" + std::to_string(standing));
  }

  /// A reinforcement of archers from one ruler's capital to another's: its id, and when it arrives.
  std::pair<int, Time> reinforce(const char* from, const char* to, Amount archers) {
    // Sends the march in the world itself and not through march.php. Nothing arrives by this call:
    // a test sets now_ to the returned time and then makes a request, with which the arrival is
    // carried out.
    std::pair<int, Time> sent;
    play([&](World& world) {
      const March march =
          March::send(world.playerOfDevice(from)->capital(),
                      {March::Reinforce, Spot::of(world.playerOfDevice(to)->capital()), {{kArchers, archers}}, {}, 0});
      sent = {march.id(), march.legEnd()};
    });
    return sent;
  }

  std::map<std::string, int> ids_;
  int oak_ = 0, elm_ = 0;
};

TEST_F(Allies, HostilityTakesOneSideAndFriendshipBoth) {
  EXPECT_EQ(refusal(set("bert", elm_, 2)), "9185") << "a member sets no standing";
  EXPECT_EQ(standing("cora", oak_), "neutral");

  ASSERT_EQ(refusal(set("ann", elm_, 2)), "ok");
  for (const char* device : {"ann", "bert"}) EXPECT_EQ(standing(device, elm_), "hostile") << device;
  EXPECT_EQ(standing("cora", oak_), "hostile") << "war is on both sides";
  // It was ann who declared war, yet cora's return to neutral ends it for both.
  ASSERT_EQ(refusal(set("cora", oak_, 0)), "ok");
  EXPECT_EQ(standing("ann", elm_), "neutral") << "and so is peace";

  // Friendship offered by one side is listed differently by each: the giver has it in
  // friendlyToThem, the receiver in friendlyToYou. When cora answers in kind, both entries give
  // way to "friendly".
  ASSERT_EQ(refusal(set("ann", elm_, 1)), "ok");
  EXPECT_EQ(standing("bert", elm_), "friendlyToThem");
  EXPECT_EQ(standing("cora", oak_), "friendlyToYou");
  ASSERT_EQ(refusal(set("cora", oak_, 1)), "ok");
  EXPECT_EQ(standing("bert", elm_), "friendly");
  EXPECT_EQ(standing("cora", oak_), "friendly");

  EXPECT_NE(refusal(set("ann", oak_, 1)), "ok") << "not towards itself";
  EXPECT_NE(refusal(set("ann", 987'654, 1)), "ok") << "nor towards nobody";
  EXPECT_NE(refusal(set("ann", elm_, 3)), "ok") << "a pending standing is not set";
  // The blanks around the name do not count, so two letters are left. The next search finds
  // Elmhearts by a part of its name, whatever the case.
  EXPECT_EQ(refusal(postFrom("ann", "allianceGetSearchResults.php", "allianceName=%20el%20")), "9001") << "too short";
  const Json found = postFrom("ann", "allianceGetSearchResults.php", "allianceName=ELM");
  EXPECT_EQ(at(found, "alliancesMatched.a0.allianceName"), "Elmhearts");
  EXPECT_FALSE(text(at(found, "alliancesMatched.a0.host")).empty());
}

TEST_F(Allies, OnlyTheChancellorRenamesDescribesAndLimits) {
  const std::string oak = "allianceId=" + std::to_string(oak_);
  // For each request the member tries first and the chancellor after him. In this order bert's
  // refused rename must leave the alliance's name and ann's one charter untouched, or her own
  // rename would fail.
  for (const auto& [endpoint, fields] : std::vector<std::pair<std::string, std::string>>{
           {"changeAllianceName.php", oak + "&name=Ashhearts"},
           {"changeAllianceDescription.php", oak + "&description=Ours"},
           {"allianceSetJoinLimit.php", "mightLimit=3000000000&levelLimit=9"}}) {
    EXPECT_EQ(refusal(postFrom("bert", endpoint, fields)), "9185") << endpoint;
    EXPECT_EQ(refusal(postFrom("ann", endpoint, fields)), "ok") << endpoint;
  }
  // By now ann has no charter left, yet the answer is 9183 and not 4: a taken name is found before
  // the charter is missed.
  EXPECT_EQ(refusal(postFrom("ann", "changeAllianceName.php", oak + "&name=Elmhearts")), "9183");
  // The last one used removes the entry from her items rather than leaving a 0.
  EXPECT_TRUE(seedOf("ann", "items.i924").is_null()) << "the rename took her only charter";
  EXPECT_EQ(refusal(postFrom("ann", "changeAllianceName.php", oak + "&name=Beechhearts")), "4")
      << "a new name without a charter";
  EXPECT_EQ(seedOf("bert", keyOf("allianceNames.a", oak_)), "Ashhearts");
  const Json info = postFrom("bert", "allianceGetInfo.php", "");
  EXPECT_EQ(at(info, "allianceInfo.description"), "Ours");
  // 3,000,000,000 is more than a signed 32-bit number holds, whose greatest value is
  // 2,147,483,647.
  EXPECT_EQ(integer(info, "allianceInfo.mightLimit"), 3'000'000'000) << "a limit beyond 32 bits is kept whole";
  EXPECT_EQ(integer(info, "allianceInfo.levelLimit"), 9);
  // Another alliance's ruler reads the record and the limits that a profile shows.
  const Json other = postFrom("cora", "getAllianceInfo.php", oak);
  // This request calls the description "descript", while allianceGetInfo.php calls it
  // "description"; each name has to stay as it is.
  EXPECT_EQ(at(other, "allianceInfo.allianceName"), "Ashhearts");
  EXPECT_EQ(at(other, "allianceInfo.descript"), "Ours");
  EXPECT_EQ(integer(other, "allianceInfo.number"), 2);
  EXPECT_EQ(integer(other, "allianceInfo.mightLimit"), 3'000'000'000);
  EXPECT_NE(refusal(postFrom("cora", "getAllianceInfo.php", "allianceId=999")), "ok");
}

// An alliance's record holds its one name. A mine its member digs and his profile read it there, as the map's tiles do,
// and not from a ruler's own copy, which a realm's older data need not have brought up to date.
TEST_F(Allies, EveryPlaceNamesAnAllianceAsItsRecordDoes) {
  constexpr Spot kMine{407, 409};
  play([&](World& world) {
    // Writing to the record directly skips the rename request, so bert's own copy may still say
    // Oakhearts. Whoever read the name from there would be found out below.
    allianceRecord(world, oak_)["name"] = "Ashhearts";
    mines::startDigging(world.playerOfDevice("bert")->capital(), tileAt(world, kMine), 1'000);
  });
  const Json mines = postFrom("cora", "updateMineTiles.php", "blocks=bl_405_bt_405");
  // Only mines with somebody in them are collected, as tileUserId 0 means nobody. Comparing the
  // whole list also shows that bert's is the only one taken in this block.
  std::vector<std::string> named;
  for (const auto& [key, mine] : mines.at("data").items())
    if (mine.value("tileUserId", 0) != 0) named.push_back(mine.value("tileAllianceName", ""));
  EXPECT_EQ(named, std::vector<std::string>{"Ashhearts"});
  const Json profile = postFrom("cora", "getUserGeneralInfo.php", "uid=" + idOf("bert"));
  EXPECT_EQ(at(profile, "userInfo.a0.allianceName"), "Ashhearts");
}

TEST_F(Allies, ARulerWithoutAnEmbassyNeitherFoundsNorAsksToJoin) {
  // He has to be free of an alliance first, so that the missing embassy is the reason for the
  // refusals.
  ASSERT_EQ(refusal(postFrom("bert", "allianceLeave.php", "")), "ok");
  play([](World& world) {
    // A City is a handle: the loop copies it, but its seed is the world's own data, so the change
    // lasts. A building is a list that starts with its type and its level, and level 0 counts as
    // not built.
    for (const City city : world.playerOfDevice("bert")->cities())
      for (Json& building : city.seed("buildings"))
        if (integer(building.at(0)) == buildings::Embassy) building[1] = 0;
  });
  // The same lack has two codes: 9193 for joining and 9186 for founding.
  EXPECT_EQ(refusal(postFrom("bert", "allianceJoinRequest.php", "requestToAllianceId=" + std::to_string(elm_))),
            "9193");
  EXPECT_EQ(refusal(postFrom("bert", "allianceCreate.php", "allianceName=Ashhearts&cityId=" + cityOf("bert"))), "9186");
  EXPECT_TRUE(at(postFrom("cora", "allianceGetInfo.php", ""), "pendingApprovals").empty()) << "nobody asks";
  // Nor does he take an invitation, which stays in his mail until he has built one.
  ASSERT_EQ(refusal(postFrom("cora", "allianceInvites.php", "action=send&msg=come&toUserId=" + idOf("bert"))), "ok");
  // The same acceptance is sent twice, before and after the embassy is there. No second invitation
  // is sent, so the first must have outlived its refusal.
  const std::string accept = "action=accept&fromAllianceId=" + std::to_string(elm_);
  EXPECT_EQ(refusal(postFrom("bert", "allianceInvites.php", accept)), "9193");
  EXPECT_EQ(allianceOf("bert"), 0);
  play([](World& world) {
    for (const City city : world.playerOfDevice("bert")->cities())
      for (Json& building : city.seed("buildings"))
        if (integer(building.at(0)) == buildings::Embassy) building[1] = 1;
  });
  EXPECT_EQ(refusal(postFrom("bert", "allianceInvites.php", accept)), "ok");
  EXPECT_EQ(allianceOf("bert"), elm_);
}

TEST_F(Allies, AnEmbassyInAnyOfHisCitiesLetsARulerFoundFromAnother) {
  ASSERT_EQ(refusal(postFrom("bert", "allianceLeave.php", "")), "ok");
  std::string second;
  play([&second](World& world) {
    Player& bert = *world.playerOfDevice("bert");
    // The test needs a second city, and founds one only if the scenario has not given him any.
    if (bert.cities().size() < 2) bert.foundCity("Brackwater", 700, 700, 2);
    const std::vector<City> cities = bert.cities();
    // The loop begins at 1: the first city keeps its embassy, and all the others lose theirs.
    for (std::size_t index = 1; index < cities.size(); ++index)
      for (Json& building : cities[index].seed("buildings"))
        if (integer(building.at(0)) == buildings::Embassy) building[1] = 0;
    // Makes sure that he does have an embassy, for without one the refusal below could come from
    // that. The assertion ends only this lambda, and `second` would then stay empty.
    ASSERT_GT(cities.front().buildingLevel(buildings::Embassy), 0);
    second = std::to_string(cities[1].id());
  });
  EXPECT_EQ(refusal(postFrom("bert", "allianceCreate.php", "allianceName=Ashhearts&cityId=999999")), "9001")
      << "the city must still be his";
  EXPECT_EQ(refusal(postFrom("bert", "allianceCreate.php", "allianceName=Ashhearts&cityId=" + second)), "ok");
  EXPECT_NE(allianceOf("bert"), 0);
}

TEST_F(Allies, ANameIsCountedInCharactersAndRefusedWithItsOwnRule) {
  const std::string oak = "allianceId=" + std::to_string(oak_) + "&name=";
  // Each accepted rename uses up a charter, so ann gets ten and no case can fail for want of one.
  play([](World& world) { world.playerOfDevice("ann")->addItems(924, 10); });
  // Two letters are too few, four blanks count as no name, and angle brackets are refused like the
  // colour marks. Twenty letters pass and twenty-one do not. The last name has 20 characters, four
  // of which take two bytes each, so a count of bytes would give 24 and refuse it.
  for (const auto& [name, expected] :
       std::vector<std::pair<std::string, std::string>>{{"Ok", "9190"},
                                                        {"%20%20%20%20", "9190"},
                                                        {"Ash%3Cb%3Ehearts", "9190"},
                                                        // Colour markup would paint other rulers' screens.
                                                        {"%5Bff0000%5DRed%5B-%5D", "9190"},
                                                        {"abcdefghijklmnopqrst", "ok"},
                                                        {"abcdefghijklmnopqrstu", "9190"},
                                                        // Twenty characters in twenty-four bytes.
                                                        {"%C3%86r%C3%B8sk%C3%B8bing%20F%C3%B8lgeskab", "ok"}})
    EXPECT_EQ(refusal(postFrom("ann", "changeAllianceName.php", oak + name)), expected) << name;
  // Read from bert's seed, so the name has come through decoding whole and has reached the other
  // member too.
  EXPECT_EQ(seedOf("bert", keyOf("allianceNames.a", oak_)), "\u00c6r\u00f8sk\u00f8bing F\u00f8lgeskab");
}

// A post is no longer than a line of the phone's chat bar, in which the wall is written, counted in letters.
TEST_F(Allies, AWallPostTakesAsManyLettersAsAChatLine) {
  const auto posted = [&](const std::string& message) {
    return refusal(postFrom("ann", "alliancewall.php", "type=post&message=" + message));
  };
  // 140 is the last length that passes, and one letter more is refused.
  EXPECT_EQ(posted(std::string(140, 'a')), "ok");
  EXPECT_EQ(posted(std::string(141, 'a')), "9001");
  std::string accented;
  // 140 letters of two bytes make 280 bytes, twice the limit had bytes been counted.
  for (int i = 0; i < 140; ++i) accented += "%C3%A9";
  EXPECT_EQ(posted(accented), "ok");
}

TEST_F(Allies, TheWallMarksWhatEachReaderMayChange) {
  const auto posted = [&](const char* device, const char* message) {
    return postFrom(device, "alliancewall.php", std::string("type=post&message=") + message);
  };
  // The ids come from the answers to the posts, and the changes below name their messages by them.
  const Amount annPost = integer(posted("ann", "Hold%20the%20ford"), "messageId");
  const Amount bertPost = integer(posted("bert", "Aye"), "messageId");
  EXPECT_EQ(refusal(posted("bert", "%20%20")), "9001") << "blanks are no message";
  EXPECT_EQ(refusal(posted("cora", "Hello")), "ok") << "on her own wall";

  const Json seen = postFrom("bert", "alliancewall.php", "type=view").at("messages");
  ASSERT_EQ(seen.size(), 3U) << "the two posts and the notice";
  Amount notice = 0;
  // For each message the marks are what bert himself may do: delete his own post, which has type
  // 1, and modify nothing. The loop also picks out the id of the notice, the message of type 2.
  for (const auto& [key, message] : seen.items()) {
    const Amount type = integer(message, "type");
    if (type == 2) notice = integer(message, "messageId");
    EXPECT_EQ(message["delete"], type == 1 && integer(message, "userId") == ids_["bert"]) << key;
    EXPECT_EQ(message["modify"], false) << key;
  }
  const auto change = [&](const char* device, const std::string& fields) {
    return refusal(postFrom(device, "alliancewall.php", fields));
  };
  // Here the marks are put to the test: what was not offered to bert is also refused when he asks
  // for it anyway.
  EXPECT_EQ(change("bert", "type=delete&messageId=" + std::to_string(annPost)), "9185");
  // keyOf appends the number to the text, so it serves for form fields as well as for keys.
  EXPECT_EQ(change("bert", keyOf("type=modify&message=Mine&messageId=", notice)), "9185");
  EXPECT_EQ(change("ann", keyOf("type=delete&messageId=", notice)), "9001") << "the notice stays";
  EXPECT_EQ(change("ann", keyOf("type=modify&message=Muster%20at%20dawn&messageId=", notice)), "ok");
  // The chancellor may delete a post that is not her own.
  EXPECT_EQ(change("ann", "type=delete&messageId=" + std::to_string(bertPost)), "ok");
  // Cora leads an alliance as well, so her rank is not what stops her: the message is looked for
  // on her own wall and is not there. Ann's post therefore survives and is one of the two messages
  // counted below.
  EXPECT_EQ(change("cora", "type=delete&messageId=" + std::to_string(annPost)), "9002") << "not her wall's";

  const Json after = postFrom("ann", "alliancewall.php", "type=view").at("messages");
  EXPECT_EQ(after.size(), 2U);
  EXPECT_EQ(at(after, keyOf("m", notice) + ".message"), "Muster at dawn");
  EXPECT_EQ(at(after, keyOf("m", notice) + ".modify"), true);
}

TEST_F(Allies, ACallForResourcesNamesSomething) {
  const std::string from = "action=sent&fromCityId=" + cityOf("bert");
  // A call for goods in which every amount is 0 asks for nothing and has its own code, 1408. In
  // the next request r7 is 0 too, but the gold is enough to make it valid.
  EXPECT_EQ(refusal(postFrom("bert", "allianceRequest.php", from + "&requestType=1&gold=0")), "1408");
  EXPECT_EQ(refusal(postFrom("bert", "allianceRequest.php", from + "&requestType=1&gold=500000&r7=0")), "ok");
  // Type 0 is not a call for goods, so it needs no amounts.
  EXPECT_EQ(refusal(postFrom("bert", "allianceRequest.php", from + "&requestType=0")), "ok");
  EXPECT_NE(refusal(postFrom("bert", "allianceRequest.php", "action=sent&requestType=0&fromCityId=" + cityOf("ann"))),
            "ok")
      << "from his own city only";
  // The greatest amount allowed lies somewhere from 500,000, which passed, to below this one.
  EXPECT_NE(refusal(postFrom("bert", "allianceRequest.php", from + "&requestType=1&gold=1000000000")), "ok");
}

TEST_F(Allies, ACallReachesEachAllyOnceOnTheChannelOfCalls) {
  ASSERT_EQ(refusal(postFrom("bert", "allianceRequest.php",
                             "action=sent&requestType=1&gold=2000&r2=30&r8=5&fromCityId=" + cityOf("bert"))),
            "ok");
  // Calls stand under channel 4 of the new chats. Each poll moves the reader on, so the first
  // answer must be kept: asking again gives an empty list.
  const auto calls = [&](const char* device) {
    return at(postFrom(device, "getChat.php", "ctype=1"), "data.newChats.4");
  };
  const Json heard = calls("ann");
  ASSERT_EQ(heard.size(), 1U);
  EXPECT_EQ(integer(heard[0], "fromUserId"), ids_["bert"]);
  // The request's r2 and r8 come back as resource2 and resource8, next to the gold and the city
  // that asked.
  EXPECT_EQ(integer(heard[0], "requestType"), 1);
  EXPECT_EQ(integer(heard[0], "gold"), 2'000);
  EXPECT_EQ(integer(heard[0], "resource2"), 30);
  EXPECT_EQ(integer(heard[0], "resource8"), 5);
  EXPECT_EQ(text(heard[0]["fromCityId"]), cityOf("bert"));
  EXPECT_EQ(calls("ann").size(), 0U) << "the next poll does not repeat it";
  EXPECT_EQ(calls("bert").size(), 0U) << "the caller's client shows his own";
  EXPECT_EQ(calls("cora").size(), 0U) << "not another alliance's";
}

TEST_F(Allies, TheBoardsCountGoodsSentToAlliesAndPointsDonated) {
  play([&](World& world) {
    const City bert = world.playerOfDevice("bert")->capital(), cora = world.playerOfDevice("cora")->capital();
    const City ann = world.playerOfDevice("ann")->capital();
    // The same 3,000 gold goes to an ally and to a stranger. March::send does not go through
    // march.php, which would turn the second one down.
    for (const City& target : {bert, cora}) {
      const March sent = March::send(ann, {March::Transport, Spot::of(target), {{kArchers, 500}}, {{Gold, 3'000}}, 0});
      // The clock goes to the later of the two arrivals, so that the one request after the
      // transaction carries out both.
      now_ = std::max(now_.load(), sent.legEnd());
    }
  });
  postFrom("ann", "updateSeed.php", "");
  ASSERT_EQ(refusal(postFrom("bert", "alliancePoint.php", "_ac=donate&gold=3000&cid=" + cityOf("bert"))), "ok");

  const Json sent = postFrom("bert", "allianceRank.php", "_ac=resourceSend&page=1");
  EXPECT_EQ(integer(sent, "total"), 1);
  ASSERT_EQ(sent.at("ranks").size(), 2U);
  EXPECT_EQ(integer(sent, "ranks.a0.uid"), ids_["ann"]) << "only what reached an ally counts";
  // nd is what was sent less what was received, and gd only what was sent. Ann has 3,000 in both;
  // the gold sent to cora would have made it 6,000. Bert has received 3,000 and sent nothing, so
  // his figures are -3,000 and 0.
  EXPECT_EQ(integer(sent, "ranks.a0.nd"), 3'000);
  EXPECT_EQ(integer(sent, "ranks.a0.gd"), 3'000);
  EXPECT_EQ(integer(sent, "ranks.a0.rank"), 1);
  EXPECT_EQ(integer(sent, "ranks.a1.nd"), -3'000) << "net of what he was sent";
  EXPECT_EQ(integer(sent, "ranks.a1.gd"), 0);

  const Json donated = postFrom("ann", "alliancePoint.php", "_ac=rankList&page=1");
  EXPECT_EQ(integer(donated, "ranks.a0.uid"), ids_["bert"]);
  EXPECT_GT(integer(donated, "ranks.a0.point"), 0);
  EXPECT_EQ(integer(donated, "ranks.a0.realPoint"), integer(donated, "ranks.a0.point"));
  EXPECT_EQ(integer(donated, "ranks.a0.ot"), 6);
  // Once out of her alliance, cora has no board to look at, which is code 9181.
  EXPECT_EQ(refusal(postFrom("cora", "allianceLeave.php", "")), "ok");
  EXPECT_EQ(refusal(postFrom("cora", "allianceRank.php", "_ac=resourceSend&page=1")), "9181");
}

TEST_F(Allies, ALetterToAllGoesOnlyToTheWritersOwnAlliance) {
  // For a letter to all, toIds holds an alliance's id; for type=user it holds a ruler's.
  const std::string toOak = "type=allianceall&subject=&message=Muster&toIds=" + std::to_string(oak_);
  EXPECT_EQ(refusal(postFrom("cora", "sendMessage.php", toOak)), "9185");
  EXPECT_EQ(refusal(postFrom("ann", "sendMessage.php", toOak)), "ok");
  // A ruler who has had no letter may have no inbox list yet, which counts as 0.
  const auto inbox = [&](const char* device) {
    Json box;
    play([&](World& world) { box = at(world.playerOfDevice(device)->own("mail"), "inbox"); });
    return box.is_array() ? box.size() : 0U;
  };
  EXPECT_EQ(inbox("bert"), 1U);
  EXPECT_EQ(inbox("cora"), 0U);
  // Letters from ruler to ruler cross between alliances freely, unlike those to all; only a letter
  // to oneself is refused.
  EXPECT_EQ(refusal(postFrom("cora", "sendMessage.php", "type=user&message=Parley&toIds=" + idOf("ann"))), "ok");
  EXPECT_NE(refusal(postFrom("cora", "sendMessage.php", "type=user&message=Me&toIds=" + idOf("cora"))), "ok");
}

TEST_F(Allies, ReinforcementsStayWithTheHostUntilRecalled) {
  const auto [marchId, arrival] = reinforce("ann", "bert", 1'200);
  // Time alone moves no troops: the clock is set to the arrival, and bert's next request then
  // brings them in.
  now_ = arrival;
  postFrom("bert", "updateSeed.php", "");
  // The host finds the troops among his incoming marches under the march's id, and they stay
  // listed there while they defend.
  const std::string entry = keyOf("queue_atkinc.m", marchId);
  EXPECT_EQ(integer(seedOf("bert", entry), "marchStatus"), March::Defending);
  EXPECT_EQ(integer(seedOf("bert", entry), "unit6Count"), 1'200);
  EXPECT_EQ(integer(seedOf("bert", entry), "fromPlayerId"), ids_["ann"]);
  EXPECT_FALSE(seedOf("bert", keyOf("players.u", ids_["ann"]) + ".n").is_null()) << "the embassy names him";
  // Group "a" lists the reports of the whole alliance. Sender and host each have one of this
  // march, and the list must fold the two into one.
  const Json reports = postFrom("bert", "listReports.php", "group=a&pageNo=1&filterType=1");
  EXPECT_EQ(reports.at("arReports").size(), 1U) << "filed with both members, listed once";
  EXPECT_FALSE(at(reports, keyOf("arCityNames.c", std::stoi(cityOf("bert")))).is_null()) << "the titles name cities";
  EXPECT_EQ(postFrom("cora", "listReports.php", "group=a&pageNo=1").at("arReports").size(), 0U) << "not Elmhearts'";

  // Host and owner send the same request for the same march, each with a city of his own. Only the
  // owner's is accepted, and the entry then leaves the host's list at once.
  EXPECT_NE(
      refusal(postFrom("bert", "undefend.php", keyOf("cid=", std::stoi(cityOf("bert"))) + keyOf("&mid=", marchId))),
      "ok")
      << "the host does not send them off";
  EXPECT_EQ(refusal(postFrom("ann", "undefend.php", "cid=" + cityOf("ann") + keyOf("&mid=", marchId))), "ok");
  EXPECT_TRUE(seedOf("bert", entry).is_null());
}

/// Turned out of the alliance, a ruler is nobody's ally there: his host's troops in his city go home, and his own, on
/// their way to the host, turn back when they arrive rather than stand with a stranger.
TEST_F(Allies, ReinforcementsGoHomeWhenTheHostAndTheirOwnerAreAlliesNoLonger) {
  const auto [encamped, arrived] = reinforce("ann", "bert", 1'200);
  // Ann's troops have to be encamped before bert's set out, so that the removal meets one march of
  // each kind: one standing, one on the road.
  now_ = arrived;
  postFrom("bert", "updateSeed.php", "");
  const auto [onTheWay, arrival] = reinforce("bert", "ann", 800);
  // Reads the march from its owner's side, where it is filed under the city it left. It stays
  // there on the way out, while it defends and on the way home.
  const auto status = [&](const char* device, int id) {
    return integer(seedOf(device, "outgoing_marches.c" + cityOf(device) + keyOf(".m", id)), "marchStatus");
  };
  ASSERT_EQ(status("ann", encamped), March::Defending);
  ASSERT_EQ(status("bert", onTheWay), March::Outbound);

  ASSERT_EQ(refusal(postFrom("ann", "allianceRemoveMember.php", "memberId=" + idOf("bert"))), "ok");
  // No request and no step of the clock lies between the removal and this check: troops already
  // encamped turn round with the removal itself.
  EXPECT_EQ(status("ann", encamped), March::Returning) << "the chancellor's troops leave the former member's city";
  EXPECT_TRUE(seedOf("bert", keyOf("queue_atkinc.m", encamped)).is_null()) << "and his embassy lists them no more";

  // A march still on the road is judged only when it arrives, so the clock must reach that moment
  // and a request must follow.
  now_ = arrival;
  postFrom("ann", "updateSeed.php", "");
  EXPECT_EQ(status("bert", onTheWay), March::Returning) << "his own troops do not stay with a stranger";
  EXPECT_TRUE(seedOf("ann", keyOf("queue_atkinc.m", onTheWay)).is_null());
}

/// Goods go only to allies: a stranger's city is refused at the gate, and wagons bound for an ally who is one no
/// longer when they arrive turn back with their load, which only their owner's report tells of.
TEST_F(Allies, GoodsForAnAllyNoLongerTurnBackWithTheirLoad) {
  // Type 1 is a transport. The target is read from cora's capital, since a march request names a
  // place and not a ruler.
  const std::string toCora = fmt::format("cid={}&type=1&xcoord={}&ycoord={}&u{}=100&gold=100", cityOf("ann"),
                                         ask("cora", [](Player& p) { return Amount(p.capital().x()); }),
                                         ask("cora", [](Player& p) { return Amount(p.capital().y()); }), kArchers);
  EXPECT_EQ(refusal(postFrom("ann", "march.php", toCora)), "9002") << "a stranger's city takes no goods";

  // Picks the transport reports out of a ruler's own mail, oldest first as they are filed; a box
  // that is no list counts as empty.
  const auto transports = [&](const char* device) {
    Json found = Json::array();
    play([&](World& world) {
      const Json box = at(world.playerOfDevice(device)->own("mail"), "report");
      for (const Json& entry : box.is_array() ? box : Json::array())
        if (integer(entry, "marchType") == March::Transport) found.push_back(entry);
    });
    return found;
  };
  const auto pearls = [&] { return ask("bert", [](Player& player) { return player.capital().amount(Pearl); }); };
  int marchId = 0;
  Time arrival = 0;
  play([&](World& world) {
    // Ann is given the pearls that she loads, so the march does not depend on what her city holds
    // at the start.
    world.playerOfDevice("ann")->capital().gain({{Pearl, 4'000}});
    const March sent = March::send(
        world.playerOfDevice("ann")->capital(),
        {March::Transport, Spot::of(world.playerOfDevice("bert")->capital()), {{kArchers, 500}}, {{Pearl, 4'000}}, 0});
    marchId = sent.id();
    arrival = sent.legEnd();
  });
  // Counted while the wagons are on the road and before the removal, so that any later difference
  // can come only from the arrival.
  const Amount bertsPearls = pearls();
  const std::size_t annsBefore = transports("ann").size(), bertsBefore = transports("bert").size();
  // Bert was an ally when the wagons left and is none when they arrive; the arrival is what
  // decides.
  ASSERT_EQ(refusal(postFrom("ann", "allianceRemoveMember.php", "memberId=" + idOf("bert"))), "ok");
  now_ = arrival;
  postFrom("ann", "updateSeed.php", "");

  const Json march = seedOf("ann", "outgoing_marches.c" + cityOf("ann") + keyOf(".m", marchId));
  EXPECT_EQ(integer(march, "marchStatus"), March::Returning);
  // Pearl is resource 7, and the whole 4,000 is still on the march.
  EXPECT_EQ(integer(march, "resource7"), 4'000) << "the wagons keep their load";
  EXPECT_EQ(pearls(), bertsPearls) << "the former ally is given nothing";
  const Json annsReports = transports("ann");
  // Exactly one report is added, and as the newest it stands at the back. Its state tells ann that
  // the wagons turned back, and with what.
  ASSERT_EQ(annsReports.size(), annsBefore + 1);
  EXPECT_EQ(integer(annsReports.back(), "marchTypeState"), mail::kTurnedBack);
  EXPECT_EQ(integer(annsReports.back(), "boxContent.resource7"), 4'000);
  EXPECT_EQ(transports("bert").size(), bertsBefore) << "nothing came to him";
}

}  // namespace
}  // namespace realm

namespace realm {
namespace {

TEST_F(Allies, ADonationIsPricedByTheRealmAndTakenFromTheCity) {
  // Read afresh at each call, so that the balance can be compared before and after a donation.
  const auto gold = [&] { return ask("bert", [](Player& player) { return player.capital().amount(Gold); }); };
  const Amount before = gold();
  // The client's own figure of the points is not read.
  const Json answer = postFrom("bert", "alliancePoint.php",
                               "_ac=donate&gold=1000&r1=0&r2=0&r3=0&r4=0&gems=0&ap=999&cid=" + cityOf("bert"));
  ASSERT_EQ(refusal(answer), "ok");
  // 1,000 gold at 300 a point gives 3, not the 999 that the request claims.
  EXPECT_EQ(answer["data"]["ali"]["pep"], 3);
  EXPECT_EQ(answer["data"]["isLvUp"], false);
  // The whole 1,000 is taken, including the 100 left over that earned no point.
  EXPECT_EQ(gold(), before - 1000);

  // 299 / 300 is 0 points, and a donation that would earn nothing is refused rather than taken. A
  // negative amount is refused as a bad request, with another code.
  EXPECT_EQ(refusal(postFrom("bert", "alliancePoint.php", "_ac=donate&gold=299&cid=" + cityOf("bert"))), "9002")
      << "worth no point";
  EXPECT_EQ(refusal(postFrom("bert", "alliancePoint.php", "_ac=donate&gold=-300&cid=" + cityOf("bert"))), "9001");
  // The same request from cora for her own city goes through, so in the next one it is only the
  // foreign city that bert is refused for.
  EXPECT_EQ(refusal(postFrom("cora", "alliancePoint.php", "_ac=donate&gold=3000&cid=" + cityOf("cora"))), "ok");
  EXPECT_EQ(refusal(postFrom("bert", "alliancePoint.php", "_ac=donate&gold=3000&cid=" + cityOf("cora"))), "9001")
      << "from his own city only";
  EXPECT_EQ(gold(), before - 1000) << "a refused donation takes nothing";
}

TEST_F(Allies, ItemsAreDonatedInWholeBundlesThatTheRulerHolds) {
  // Twelve pieces are one bundle of ten and two over, enough for one donation but not for two.
  play([](World& world) { world.playerOfDevice("bert")->seed()["items"]["i1"] = 12; });
  const auto donate = [&](const std::string& item, const std::string& count) {
    // The item travels as a small JSON object in percent-encoding, such as
    // {"itemId":"1","cnt":"7","ap":"99"}. Its "ap" is again the client's own figure, and the 10
    // points below show that it is not used.
    return postFrom("bert", "alliancePoint.php",
                    "_ac=donateEntity&t=3&cid=" + cityOf("bert") + "&ei3=%7B%22itemId%22%3A%22" + item +
                        "%22%2C%22cnt%22%3A%22" + count + "%22%2C%22ap%22%3A%2299%22%7D");
  };
  EXPECT_EQ(refusal(donate("1", "7")), "9001") << "not a whole bundle";
  EXPECT_EQ(refusal(donate("41001", "10")), "9001") << "not an item the alliance takes";
  // Twenty are two whole bundles of an item that is taken, so the only thing wrong is that he
  // holds 12.
  EXPECT_EQ(refusal(donate("1", "20")), "4") << "more than he holds";
  const Json answer = donate("1", "10");
  ASSERT_EQ(refusal(answer), "ok");
  EXPECT_EQ(answer["data"]["ali"]["pep"], 10);
  EXPECT_EQ(answer["data"]["dr"]["limited"]["i1"]["nd"], 1);
  // 12 less the 10 donated: the three refusals before took nothing.
  EXPECT_EQ(seedOf("bert", "items.i1"), 2);
}

TEST_F(Allies, EachDonatedBundleIsOneOfTheDaysDonations) {
  // Sixty pieces are far more than the day allows, so each refusal below comes from the limit and
  // not from a lack of items.
  play([](World& world) { world.playerOfDevice("bert")->seed()["items"]["i2"] = 60; });
  const auto donate = [&](int count) {
    return postFrom("bert", "alliancePoint.php",
                    "_ac=donateEntity&t=3&cid=" + cityOf("bert") + "&ei3=%7B%22itemId%22%3A%222%22%2C%22cnt%22%3A%22" +
                        std::to_string(count) + "%22%2C%22ap%22%3A%2299%22%7D");
  };
  const Json three = donate(15);
  ASSERT_EQ(refusal(three), "ok");
  // A bundle of this item is five pieces, so 15 count as three donations and leave two of the
  // day's five.
  EXPECT_EQ(three["data"]["dr"]["limited"]["i2"]["nd"], 3);
  EXPECT_EQ(three["data"]["dr"]["limited"]["i2"]["nr"], 2);
  // The donation is refused as a whole and not cut down to the two bundles that would still fit.
  EXPECT_EQ(refusal(donate(15)), "9002") << "three more bundles than the day has left";
  EXPECT_EQ(seedOf("bert", "items.i2"), 45) << "a refused donation takes nothing";
  // Ten pieces are exactly the two bundles left, which brings the day's count to 0.
  const Json last = donate(10);
  ASSERT_EQ(refusal(last), "ok");
  EXPECT_EQ(last["data"]["dr"]["limited"]["i2"]["nr"], 0);
  EXPECT_EQ(refusal(donate(5)), "9002") << "none left today";
  // 60 less 15 and 10: only the two accepted donations were paid for.
  EXPECT_EQ(seedOf("bert", "items.i2"), 35);
}

}  // namespace
}  // namespace realm
