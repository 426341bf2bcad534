// A ruler who plays on two devices: each hears every news of his state once, whichever refreshes first.
#include "realm/News.h"

#include "realm/features/Mail.h"
#include "realm/server/Store.h"

#include "tests/realm/RealmClient.h"

namespace realm {
namespace {

constexpr int kChest = 5001;

class RealmNews : public RealmClient {
 protected:
  void SetUp() override {
    RealmClient::SetUp();
    play([&](World& world) { world.shared("accounts")["tablet"] = playerId_; });
    for (const char* device : {"one", "tablet"}) seedOn(device);
  }

  Json seedOn(const std::string& device) {
    return post("getSeed.php", fmt::format("mobileid={}&tvuid={}", device, playerId_));
  }
  Json refreshOn(const std::string& device) { return postFrom(device, "updateSeed.php"); }

  /// A march of the ruler's that changes, and a chest that he is sent, as the realm's events tell of them.
  void happen(const Json& march, Amount chests) {
    play([&](World& world) {
      Player& player = world.player(playerId_);
      player.news()["updateMarch"]["c1"]["m5"] = march;
      player.sendItems(kChest, chests);
    });
  }

  /// Two notices of the realm's in the system box, and their ids.
  std::pair<Amount, Amount> twoNotices() {
    std::pair<Amount, Amount> ids;
    play([&](World& world) {
      Player& player = world.player(playerId_);
      mail::sendSystemMail(player, "One", "first");
      mail::sendSystemMail(player, "Two", "second");
      const Json& box = player.own("mail")["sysbox"];
      ids = {integer(box[box.size() - 2], "messageId"), integer(box.back(), "messageId")};
    });
    return ids;
  }

  /// Asks for the system box beyond `beyond`, as the game on `device` does, and gives the newest id that it then holds.
  Amount listNotices(const std::string& device, Amount beyond) {
    const Json answer =
        postFrom(device, "getEmail.php",
                 fmt::format("requestType=GET_ALL_MESSAGES_FOR_USER_INBOX&boxType=sysbox&maxmailid={}", beyond));
    Amount newest = beyond;
    for (const Json& mail : answer["message"]) newest = std::max(newest, integer(mail, "messageId"));
    return newest;
  }
  void deleteNotice(Amount id) {
    EXPECT_EQ(refusal(postFrom("one", "getEmail.php",
                               fmt::format("requestType=ACTION_ON_MESSAGES&selectedAction=delete&selectedMessageIds={}&"
                                           "boxType=sysbox",
                                           id))),
              "ok");
  }
  void sendNotices(int count) {
    play([&](World& world) {
      for (int notice = 0; notice < count; ++notice)
        mail::sendSystemMail(world.player(playerId_), "Tribute", "counted");
    });
  }
  /// Whether the tablet's seed tells it that the system box's mail is deleted.
  bool toldDeleted(Amount id) {
    return at(seedOn("tablet")["seed"], "mailFlags.sysbox." + keyOf("m", id)) == "deleted";
  }

  static Json chestsIn(const Json& answer) { return at(answer, "updateInventory." + std::to_string(kChest)); }
};

TEST_F(RealmNews, EachDeviceHearsEveryNewsOnceWhicheverAsksFirst) {
  happen({{"marchStatus", 2}, {"conquered", 1}}, 2);
  const Json first = refreshOn("one");
  EXPECT_EQ(chestsIn(first), 2);
  EXPECT_EQ(at(first, "updateMarch.c1.m5.conquered"), 1);
  EXPECT_TRUE(chestsIn(refreshOn("one")).is_null()) << "heard already";

  // The tablet has heard neither: it adds the chests up, and takes the march as it is now, not as it was.
  happen({{"marchStatus", 8}}, 3);
  const Json tablet = refreshOn("tablet");
  EXPECT_EQ(chestsIn(tablet), 5);
  EXPECT_EQ(at(tablet, "updateMarch.c1.m5"), Json({{"marchStatus", 8}}));

  const Json second = refreshOn("one");
  EXPECT_EQ(chestsIn(second), 3);
  EXPECT_EQ(at(second, "updateMarch.c1.m5.marchStatus"), 8);
  for (const char* device : {"one", "tablet"}) EXPECT_TRUE(refreshOn(device)["updateMarch"].is_null()) << device;
}

TEST_F(RealmNews, AWildLostTellsEachDeviceTheWildsAsTheyStandAtItsRefresh) {
  const auto wilds = [&](Amount count) {
    play([&](World& world) {
      Player& player = world.player(playerId_);
      player.seed()["wilderness"]["city1"] = Json::object();
      for (Amount tile = 1; tile <= count; ++tile) player.seed()["wilderness"]["city1"][keyOf("t", tile)] = tile;
    });
  };
  wilds(1);
  play([&](World& world) { world.player(playerId_).news()["wilderness"] = true; });
  EXPECT_EQ(at(refreshOn("one"), "wilderness.city1").size(), 1);
  EXPECT_TRUE(refreshOn("one")["wilderness"].is_null());
  wilds(2);
  EXPECT_EQ(at(refreshOn("tablet"), "wilderness.city1").size(), 2);
}

TEST_F(RealmNews, ASeedTellsAllSoFarAndADeviceAsleepForADayIsForgotten) {
  happen({{"marchStatus", 1}}, 2);
  seedOn("tablet");
  EXPECT_TRUE(chestsIn(refreshOn("tablet")).is_null()) << "the seed held the chests";
  EXPECT_EQ(chestsIn(refreshOn("one")), 2);
  // A device that refreshes before it has taken a seed hears from then on.
  play([&](World& world) { world.shared("accounts")["phone"] = playerId_; });
  EXPECT_TRUE(refreshOn("phone").value("ok", false));
  happen({{"marchStatus", 1}}, 4);
  EXPECT_EQ(chestsIn(refreshOn("phone")), 4);

  now_ += 2 * 24 * 3600;
  refreshOn("one");
  happen({{"marchStatus", 1}}, 1);
  refreshOn("one");
  EXPECT_EQ(ask([](Player& player) { return Amount(player.own("newsOf").contains("tablet")); }), 0)
      << "a device that wakes on a new day signs in again";
}

// Each device keeps mail and reports in a cache of its own: what one reads or deletes, the other hears with its next
// refresh, even when it signs in again before that, and the realm's own copy follows too.
TEST_F(RealmNews, MailReadOrDeletedOnOneDeviceIsToldToTheOther) {
  const auto [first, second] = twoNotices();
  Amount report = 0;
  play([&](World& world) { report = mail::fileReportFor(world.player(playerId_), {{"marchType", 1}}); });
  const auto act = [&](const std::string& action, const std::string& box, Amount id) {
    return postFrom("one", "getEmail.php",
                    fmt::format("requestType=ACTION_ON_MESSAGES&selectedAction={}&selectedMessageIds={}&boxType={}",
                                action, id, box));
  };
  EXPECT_EQ(refusal(act("read", "sysbox", first)), "ok");
  EXPECT_EQ(refusal(act("delete", "sysbox", second)), "ok");
  EXPECT_EQ(refusal(act("read", "report", report)), "ok");
  EXPECT_TRUE(refreshOn("one")["mailFlags"].is_null()) << "the device that did it knows";

  seedOn("tablet");
  const Json told = refreshOn("tablet")["mailFlags"];
  EXPECT_EQ(at(told, "sysbox." + keyOf("m", first)), "read");
  EXPECT_EQ(at(told, "sysbox." + keyOf("m", second)), "deleted");
  EXPECT_EQ(at(told, "report." + keyOf("r", report)), "read");
  EXPECT_TRUE(refreshOn("tablet")["mailFlags"].is_null()) << "told once";

  const Json listed = postFrom("tablet", "getEmail.php", "requestType=GET_ALL_MESSAGES_FOR_USER_INBOX&boxType=sysbox");
  // A cache lost and filled again holds what is left, as it was left.
  std::map<Amount, Amount> read;
  for (const Json& mail : listed["message"]) read[integer(mail, "messageId")] = integer(mail, "messageRead");
  EXPECT_FALSE(read.contains(second));
  EXPECT_EQ(read[first], 1);
  EXPECT_NE(refusal(act("archive", "sysbox", first)), "ok");

  // Emptying a box takes what the device held, up to its newest.
  EXPECT_EQ(refusal(postFrom("one", "getEmail.php",
                             fmt::format("requestType=ACTION_ON_MESSAGES&selectedAction=empty&boxType=report&"
                                         "maxmailid={}",
                                         report))),
            "ok");
  EXPECT_EQ(at(refreshOn("tablet"), "mailFlags.report." + keyOf("r", report)), "deleted");
}

// A device asleep for a day while the other went on has missed news that no refresh tells again: it hears that it
// did, and the seed that it then takes tells what was read and deleted meanwhile, which its cache follows.
TEST_F(RealmNews, ADeviceForgottenHearsSoAndItsSeedTellsTheMailAsHeld) {
  const auto [kept, gone] = twoNotices();
  for (const char* device : {"one", "tablet"}) listNotices(device, 0);
  EXPECT_FALSE(refreshOn("tablet").contains("newsLost"));
  now_ += 25 * 3600;
  EXPECT_FALSE(refreshOn("one").contains("newsLost")) << "the device that went on";
  for (const auto& [action, id] : {std::pair{"read", kept}, std::pair{"delete", gone}})
    EXPECT_EQ(refusal(postFrom("one", "getEmail.php",
                               fmt::format("requestType=ACTION_ON_MESSAGES&selectedAction={}&selectedMessageIds={}&"
                                           "boxType=sysbox",
                                           action, id))),
              "ok");
  const Json woken = refreshOn("tablet");
  EXPECT_EQ(woken.value("newsLost", false), true);
  EXPECT_TRUE(at(woken, "mailFlags").is_null()) << "the news of the mail went with the device";

  const Json seed = seedOn("tablet")["seed"];
  EXPECT_EQ(at(seed, "mailFlags.sysbox." + keyOf("m", kept)), "read");
  EXPECT_EQ(at(seed, "mailFlags.sysbox." + keyOf("m", gone)), "deleted");
  EXPECT_FALSE(refreshOn("tablet").contains("newsLost")) << "kept again from the seed on";
}

// A device's cache keeps a box's newest 500 mails, so a deleted one is told by every seed only until each device that
// was handed it has taken that many newer: a long-played ruler's seed does not grow with all that he ever deleted.
TEST_F(RealmNews, ASeedForgetsADeletedMailOnceNoDeviceCanHoldIt) {
  const auto [old, other] = twoNotices();
  Amount tablet = listNotices("tablet", 0), one = listNotices("one", 0);
  deleteNotice(old);
  EXPECT_TRUE(toldDeleted(old));
  sendNotices(500);
  one = listNotices("one", listNotices("one", one));
  EXPECT_TRUE(toldDeleted(old)) << "the tablet has not taken the newer ones and still holds it";
  tablet = listNotices("tablet", tablet);
  EXPECT_TRUE(toldDeleted(old)) << "the newer ones are on their way to the tablet, whose cache has not let it go yet";
  listNotices("tablet", tablet);
  EXPECT_FALSE(toldDeleted(old)) << "both caches hold 500 newer ones, and have let it go";
  EXPECT_FALSE(ask([&](Player& player) { return Amount(at(player.own("mail"), "deleted.sysbox").size()); }))
      << "nor does the realm keep it";
  // One deleted among the newest 500 is still told, and the mail that came with the old one was never deleted.
  deleteNotice(one);
  EXPECT_TRUE(toldDeleted(one));
  EXPECT_FALSE(toldDeleted(other));
}

// A realm saved before it noted what each device was handed knows nothing of what the ruler's devices took then, and
// each may hold any mail until it asks for the box again: a deleted one is told to all of them until then.
TEST_F(RealmNews, ARealmSavedBeforeDevicesWereNotedForgetsNoDeletedMailThatOneMayHold) {
  const auto [old, other] = twoNotices();
  Amount tablet = listNotices("tablet", 0), one = listNotices("one", 0);
  deleteNotice(old);
  realm_.reset();
  {
    Store store(folder_.path());
    const std::string name = keyOf("player/", playerId_);
    Json record = store.document(name);
    ASSERT_TRUE(record["own"]["mail"].contains("devices"));
    record["own"]["mail"].erase("devices");
    store.commit({{name, record}}, std::nullopt);
  }
  open();
  EXPECT_TRUE(toldDeleted(old)) << "the realm loads as it was saved";
  sendNotices(500);
  one = listNotices("one", listNotices("one", one));
  EXPECT_TRUE(toldDeleted(old)) << "the tablet took its mail before the realm noted it, and may hold it";
  tablet = listNotices("tablet", listNotices("tablet", tablet));
  EXPECT_FALSE(toldDeleted(old)) << "both have asked since, and hold 500 newer ones";
  deleteNotice(one);
  EXPECT_TRUE(toldDeleted(one));
  EXPECT_FALSE(toldDeleted(other));
}

TEST_F(RealmNews, ACityRenamedOnOneDeviceIsToldToTheOtherAsItIsNamedThen) {
  play([&](World& world) { world.player(playerId_).addItems(923, 2); });
  int city = 0;
  play([&](World& world) { city = world.player(playerId_).capital().id(); });
  for (const char* name : {"Saltmarsh", "Brackwater"})
    EXPECT_EQ(refusal(postFrom("one", "changeCityName.php", fmt::format("iid=923&cid={}&cityname={}", city, name))),
              "ok");
  EXPECT_TRUE(refreshOn("one")["cityNames"].is_null()) << "the device that did it knows";
  EXPECT_EQ(refreshOn("tablet")["cityNames"], Json({{keyOf("city", city), "Brackwater"}}));
  EXPECT_TRUE(refreshOn("tablet")["cityNames"].is_null()) << "told once";
}

// A city moved, founded or left on one device is listed on the other with its next refresh, as the cities stand then,
// and one founded there comes with what the seed holds of it, and without the plain that it took.
TEST_F(RealmNews, CitiesMovedFoundedOrLeftOnOneDeviceAreToldToTheOtherAsTheyStand) {
  int capital = 0;
  play([&](World& world) {
    Player& player = world.player(playerId_);
    player.addItems(912, 1);
    player.addItems(1202, 2);
    capital = player.capital().id();
    for (const int x : {409, 408})
      player.capital().seed("wilderness")[keyOf("t", 328000 + x)] = {
          {"tileId", 328000 + x}, {"xCoord", x}, {"yCoord", 411}, {"tileLevel", 1}, {"tileType", 50}};
  });
  const auto cities = [&] {
    Json held;
    play([&](World& world) { held = world.player(playerId_).seed()["cities"]; });
    return held;
  };
  const auto found = [&](int tile) {
    const Json answer =
        postFrom("one", "buildCity.php", fmt::format("cid={}&tid={}&cname=Abbotsford&cityType=3", capital, tile));
    EXPECT_EQ(refusal(answer), "ok");
    return integer(answer, "cityId");
  };
  EXPECT_EQ(refusal(postFrom("one", "relocate.php", fmt::format("iid=912&cid={}&xcoord=412&ycoord=409", capital))),
            "ok");
  EXPECT_TRUE(refreshOn("one")["cities"].is_null()) << "the device that did it knows";
  const Json moved = refreshOn("tablet");
  EXPECT_EQ(moved["cities"], cities());
  EXPECT_EQ(at(moved, "cities.0.2"), 412);
  EXPECT_TRUE(refreshOn("tablet")["cities"].is_null()) << "told once";

  // Founded and left again before the other device hears of it, the city is in neither its list nor its parts.
  const Amount gone = found(328409);
  EXPECT_EQ(refusal(postFrom("one", "abandonCity.php", fmt::format("cid={}", gone))), "ok");
  const Json left = refreshOn("tablet");
  EXPECT_EQ(left["cities"], cities());
  EXPECT_EQ(left["cityParts"], Json::object());

  const std::string key = keyOf("city", found(328408));
  const Json told = refreshOn("tablet");
  EXPECT_EQ(told["cities"], cities());
  EXPECT_EQ(told["cities"].size(), left["cities"].size() + 1);
  EXPECT_TRUE(at(told, "cityParts." + key + ".buildings").is_object());
  EXPECT_TRUE(at(told, "wilderness." + keyOf("city", capital) + ".t328408").is_null()) << "the plain was taken";
}

// The switches come again each time a game is back from the background: one sent before its device heard of a change
// made on the other is not taken over it.
TEST_F(RealmNews, SettingsChangedOnOneDeviceAreToldToTheOtherAndNotUndoneByItsStaleOnes) {
  const auto push = [&](const std::string& device, int city) {
    return refusal(
        postFrom(device, "pushNotification.php", fmt::format("global_set=5&city_set={}&march_set=1&mail_set=1", city)));
  };
  EXPECT_EQ(push("one", 0), "ok");
  EXPECT_EQ(refusal(postFrom("one", "changeUserSettings.php", "settingid=2&settingvalue=1")), "ok");
  EXPECT_EQ(push("tablet", 1), "ok") << "sent before the tablet heard";
  EXPECT_EQ(ask([&](Player& player) { return integer(player.seed(), "push.city_set"); }), 0);
  const Json told = refreshOn("tablet");
  EXPECT_EQ(at(told, "push.city_set"), 0);
  EXPECT_EQ(at(told, "playerSettings.s2"), 1);
  EXPECT_TRUE(refreshOn("one")["push"].is_null()) << "the device that did it knows";
  EXPECT_EQ(push("tablet", 1), "ok") << "a change of the tablet's own, once it has heard";
  EXPECT_EQ(at(refreshOn("one"), "push.city_set"), 1);
}

TEST(RealmNewsMerge, LaterRecordsReplaceEarlierOnesWholeAndCountsAddUp) {
  Json news{{"knights", {{"city1", {{"knt7", {{"knightStatus", 1}, {"experience", 40}}}}}}},
            {"players", {{"u3", {{"n", "Old"}, {"a", 2}}}}},
            {"updateInventory", {{"5001", 2}}}};
  mergeNews(news, {{"knights", {{"city1", {{"knt8", {{"knightStatus", 1}}}, {"knt7", {{"knightStatus", 10}}}}}}},
                   {"players", {{"u3", {{"n", "New"}}}}},
                   {"updateInventory", {{"5001", 3}, {"5002", 1}}}});
  EXPECT_EQ(news["knights"]["city1"]["knt7"], Json({{"knightStatus", 10}}));
  EXPECT_TRUE(news["knights"]["city1"].contains("knt8"));
  EXPECT_EQ(news["players"]["u3"], Json({{"n", "New"}}));
  EXPECT_EQ(news["updateInventory"], Json({{"5001", 5}, {"5002", 1}}));
}

TEST_F(RealmNews, BagAsEachDeviceKnowsItLeavesOutGainsItHasYetToHear) {
  const auto bagOf = [&](const char* device) {
    Json bag;
    play([&](World& world) { bag = itemsKnownTo(world.player(playerId_), device); });
    return integer(bag, keyOf("i", kChest));
  };
  const Amount held = bagOf("one");
  happen(Json::object(), 3);
  // Neither device has heard of the chests: a bag handed whole now would count them twice after the refresh.
  EXPECT_EQ(bagOf("one"), held);
  EXPECT_EQ(bagOf("tablet"), held);
  refreshOn("one");
  EXPECT_EQ(bagOf("one"), held + 3);
  EXPECT_EQ(bagOf("tablet"), held) << "the tablet is still to hear of them";
  refreshOn("tablet");
  EXPECT_EQ(bagOf("tablet"), held + 3);
}

}  // namespace
}  // namespace realm
