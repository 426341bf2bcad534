// The world boss by the realm's rules: three attacks a day and a few more bought, a wheel spun for gems or drums,
// every ruler's damage on one board, the fall, and a prize claimed once in the event center after the results are
// counted, until the end of the next day.
#include "realm/features/DragonBlessing.h"
#include "tests/realm/RealmClient.h"

namespace realm {
namespace {

// Strikes the world boss through the game's requests and follows the results to the board, the
// chat, the reports and the event center. The event's id is 800000 plus the day's number, so
// adding kDay to now_ makes id() name the next boss; a test that returns to an older one keeps its
// id first. Prizes move from 0 to 1 when the results are counted and to 2 when claimed. The last
// test turns to the dragon's blessing, a bonus that lasts an hour.
class WorldBossRules : public RealmClient {
 protected:
  /// 08:00 in the morning: the boss rose at one.
  std::string id() { return std::to_string(800'000 + static_cast<int>(now_.load() / kDay % 100'000)); }
  // Returns the event as this ruler sees it today: his attacks left, his score and rank, the
  // price, the buff and the state of his prize.
  Json detail(const std::string& device = "one") {
    return post("eventcenter.php", "mobileid=" + device + "&type=detail&lang=en&eventId=" + id())["event"];
  }
  // One attack with militia, troop type 2. The answer is returned unchecked, because some tests
  // expect a refusal.
  Json fight(const std::string& device = "one", Amount militia = 100) {
    return post("marchWorldBossFight.php", "mobileid=" + device + "&cid=" + std::to_string(cityOf(device)) +
                                               "&eventId=" + id() + "&u2=" + std::to_string(militia));
  }
  int cityOf(const std::string& device) {
    int city = 0;
    realm_->console().transact([&](World& world) { city = world.playerOfDevice(device)->capital().id(); });
    return city;
  }
  Amount items(int item) {
    return ask([item](Player& player) { return player.items(item); });
  }
  // Sets the life of today's boss only, so it must be called before the clock moves to another
  // day. The 0 is there because ask() hands back a value.
  void setLife(Amount life) {
    ask([&](Player& player) {
      player.world().shared("worldBoss")[id()]["maxLife"] = life;
      return 0;
    });
  }
  // Gives an empty string when there is no error, so comparing with "" tells whether a request was
  // refused, whatever the code.
  static std::string errorOf(const Json& answer) { return answer.value("error_code", std::string()); }
};

TEST_F(WorldBossRules, ABlowFilesTheStrikersReportWithItsDamage) {
  // With 100,000 militia at home, the 80,001 below are refused for the room at the rally point and
  // not for want of troops.
  ask([](Player& player) {
    player.capital().addTroops(2, 100'000);
    return 0;
  });
  EXPECT_FALSE(fight("one", 80'001)["ok"].get<bool>()) << "more than the rally point has room for";
  ASSERT_TRUE(fight()["ok"].get<bool>());
  // The board gives the score as text. The report must show the same number as its might.
  const Amount score = std::stoll(text(at(detail(), "ranking.myScore.score")));
  const Json reports = send(
      "getReport.php", envelopeOf("mobileid=one&maxMailId=0&fetchLadderReport=0", content_.key("signingKey"), false));
  int blows = 0;
  // An answer with no reports yields an empty object. The loop then finds nothing, and the count
  // of blows at the end fails.
  for (const Json& entry : reports.value("arReports", Json::object())) {
    if (integer(entry, "marchType") != 16) continue;
    ++blows;
    EXPECT_EQ(integer(entry, "side1CityId"), cityOf("one"));
    EXPECT_EQ(integer(entry, "side0PlayerId"), 0);
    EXPECT_EQ(integer(entry, "might"), score);
    EXPECT_EQ(integer(entry, "boxContent.might"), score);
    // The world boss is no alliance's fight.
    EXPECT_FALSE(entry.contains("side1AllianceId"));
  }
  EXPECT_EQ(blows, 1) << reports.dump();
}

TEST_F(WorldBossRules, TheChatTellsOfEachStrikeOnceInTheStrikersOwnNameWhateverTheClientWrites) {
  // Read from another ruler's device, since the line is meant for everyone.
  const auto chats = [this] {
    return post("getWorldBossChat.php", "mobileid=two&eventId=" + id())["data"]["newChats"];
  };
  std::string name;
  realm_->console().transact([&](World& world) { name = world.playerOfDevice("one")->name(); });
  const std::string forged =
      "mobileid=one&sid=1&eventId=" + id() + "&comment=Someone%20Else%20strikes%20the%20boss!&ctype=2";
  // Before any blow the message is dropped, and after one blow two sendings make one line. The
  // realm writes the line itself, so the name in the comment field does not appear.
  post("sendWorldBossChat.php", forged);
  EXPECT_TRUE(chats().empty()) << "no blow was struck";
  ASSERT_TRUE(fight()["ok"].get<bool>());
  post("sendWorldBossChat.php", forged);
  post("sendWorldBossChat.php", forged);
  const Json lines = chats();
  ASSERT_EQ(lines.size(), 1u) << "one blow, one line: " << lines.dump();
  EXPECT_EQ(lines[0][1], name + " strikes the boss!");
  EXPECT_EQ(lines[0][3], 1);
}

TEST_F(WorldBossRules, AttacksAreCountedOnTheBoardAndMoreAreBoughtUntilNoneAreLeft) {
  Json event = detail();
  ASSERT_EQ(integer(event, "eventType"), 18);
  // Attacks left, then the daily number: "3:3" is untouched and "0:3" is used up.
  EXPECT_EQ(text(at(event, "config.freeattack")), "3:3");
  const Amount gemsBefore = gems();
  // Nothing can be bought while the attacks are full, and the refusal must not cost gems.
  EXPECT_NE(errorOf(post("fillupWorldBossAttack.php", "mobileid=one&eventId=" + id())), "");  // the attacks are full
  EXPECT_EQ(gems(), gemsBefore);
  for (int attack = 0; attack < 3; ++attack) ASSERT_TRUE(fight()["ok"].get<bool>());
  EXPECT_EQ(errorOf(fight()), "4302");
  event = detail();
  EXPECT_EQ(text(at(event, "config.freeattack")), "0:3");
  const Amount mine = std::stoll(text(at(event, "ranking.myScore.score")));
  EXPECT_GT(mine, 0);
  // Each bought attack is spent before the next is bought. Five at 50 gems come to 250, after
  // which the price shows 0 and a sixth is refused.
  for (int bought = 0; bought < 5; ++bought) {
    ASSERT_TRUE(post("fillupWorldBossAttack.php", "mobileid=one&eventId=" + id())["ok"].get<bool>());
    ASSERT_TRUE(fight()["ok"].get<bool>());
  }
  EXPECT_EQ(gems(), gemsBefore - 5 * 50);
  EXPECT_EQ(integer(detail(), "config.price"), 0);
  EXPECT_EQ(errorOf(post("fillupWorldBossAttack.php", "mobileid=one&eventId=" + id())), "4303");
}

TEST_F(WorldBossRules, TwoRulersAreRankedByTheirDamage) {
  signUp("two");
  ASSERT_TRUE(fight("one")["ok"].get<bool>());
  // Three blows against one, so "two" has the greater sum and must stand higher, with the smaller
  // rank number. Only the order of the two is checked, as others may be on the board.
  for (int attack = 0; attack < 3; ++attack) ASSERT_TRUE(fight("two")["ok"].get<bool>());
  const Json one = detail("one"), two = detail("two");
  const int rankOne = std::stoi(text(at(one, "ranking.myScore.rank")));
  const int rankTwo = std::stoi(text(at(two, "ranking.myScore.rank")));
  EXPECT_LT(rankTwo, rankOne);
}

TEST_F(WorldBossRules, TheWheelTakesItsPriceOnceAndItsSectorBecomesTheBuffInForce) {
  const Amount gemsBefore = gems(), drums = items(8200);
  // Wheel type 1 is paid with 20 gems and type 2 with one drum, item 8200. Each spin must leave
  // the other purse alone.
  const Json paid = post("wheelGameRoll.php", "mobileid=one&action=getworldBossBuy&wheelid=" + id() + "&wheeltype=1");
  const Amount slot = integer(paid, "slot");
  EXPECT_GE(slot, 1);
  EXPECT_LE(slot, 8);
  EXPECT_EQ(gems(), gemsBefore - 20);
  EXPECT_EQ(integer(detail(), "config.activatedbuff"), slot);
  // The second spin needs a drum, so the ruler must have begun with at least one.
  ASSERT_GT(drums, 0);
  ASSERT_TRUE(post("wheelGameRoll.php", "mobileid=one&action=getworldBossBuy&wheelid=" + id() + "&wheeltype=2")["ok"]
                  .get<bool>());
  EXPECT_EQ(items(8200), drums - 1);
  EXPECT_EQ(gems(), gemsBefore - 20);
}

TEST_F(WorldBossRules, TheBossFallsAndItsPrizeIsClaimedOnceAfterTheCount) {
  setLife(100);  // the lords leave a little of so small a life
  const Json blow = fight();
  // With only 100 life a single attack of 100 militia brings the boss down, and the answer calls
  // the striker the winner.
  EXPECT_EQ(integer(blow, "updateMarch.winner"), 1);
  EXPECT_EQ(errorOf(fight()), "4301");  // nothing more to strike
  const std::string claim = "mobileid=one&type=claim&eventId=" + id();
  EXPECT_EQ(errorOf(post("eventcenter.php", claim)), "1671");  // the results are still being counted
  // While they are, the event center's row still leads to the boss's pane.
  EXPECT_EQ(integer(detail(), "status"), 1);
  EXPECT_EQ(integer(detail(), "prize"), 0);
  // Eleven minutes are enough for the count to be over. The event then has status 2 and the prize
  // can be claimed.
  now_ += 11 * 60;
  const Json counted = detail();
  EXPECT_EQ(integer(counted, "status"), 2);
  EXPECT_EQ(integer(counted, "prize"), 1);
  // The center offers the claim only before the event's reward end.
  EXPECT_GT(integer(counted, "rewardEndTime"), now_.load());
  // Taken just before the claim, since the prize is recognised by the drums that it adds.
  const Amount drums = items(8200);
  const Json prize = post("eventcenter.php", claim);
  ASSERT_TRUE(prize["ok"].get<bool>());
  EXPECT_GT(items(8200), drums);
  EXPECT_EQ(integer(detail(), "prize"), 2);
  // In the event center's words, which the game takes for a prize claimed on another device.
  EXPECT_EQ(errorOf(post("eventcenter.php", claim)), "1672");
}

TEST_F(WorldBossRules, AnUnclaimedPrizeWaitsInTheEventListUntilTheNextDayEnds) {
  setLife(100);
  ASSERT_EQ(integer(fight(), "updateMarch.winner"), 1);
  // Kept before the clock moves, because id() will name the new boss from the next day on.
  const std::string fought = id();
  // Looks an event up in the list of device "one" and gives null when it is not there, so a
  // missing event can be tested without failing the lookup.
  const auto listed = [this](const std::string& eventId) -> Json {
    const Json answer = post("eventcenter.php", "mobileid=one&type=list&lang=en");
    for (const Json& event : answer["events"])
      if (text(event.at("eventId")) == eventId) return event;
    return nullptr;
  };
  now_ += kDay;
  ASSERT_NE(fought, id());
  const Json waiting = listed(fought);
  ASSERT_FALSE(waiting.is_null());
  EXPECT_EQ(integer(waiting, "prize"), 1);
  EXPECT_EQ(integer(waiting, "status"), 2);
  EXPECT_GT(integer(waiting, "rewardEndTime"), now_.load());
  EXPECT_FALSE(listed(id()).is_null());  // today's boss beside it
  // The event center's button knows of the waiting prize.
  bool onButton = false;
  // The ordinary refresh carries the button's events, so the prize must show there without the
  // event center being opened.
  const Json seed = post("updateSeed.php");
  for (const Json& event : at(seed, "geEvent.events"))
    onButton = onButton || (text(event.at("eventId")) == fought && integer(event, "prize") == 1);
  EXPECT_TRUE(onButton);
  // A ruler who did not strike yesterday's boss is not shown it.
  signUp("two");
  bool shownToTwo = false;
  const Json two = post("eventcenter.php", "mobileid=two&type=list&lang=en");
  for (const Json& event : two["events"]) shownToTwo = shownToTwo || text(event.at("eventId")) == fought;
  EXPECT_FALSE(shownToTwo);
  const std::string claim = "mobileid=one&type=claim&eventId=" + fought;
  // This is the second day after the fight. The day in which the prize could wait is over, so it
  // leaves the list and the claim is refused.
  now_ += kDay;
  EXPECT_TRUE(listed(fought).is_null());
  EXPECT_NE(errorOf(post("eventcenter.php", claim)), "");  // too late
}

TEST_F(WorldBossRules, YesterdaysPrizeIsClaimedFromTheListOnce) {
  setLife(100);
  ASSERT_EQ(integer(fight(), "updateMarch.winner"), 1);
  const std::string fought = id();
  now_ += kDay;
  // The claim names yesterday's event by its own id, so today's boss does not stand in the way.
  const std::string claim = "mobileid=one&type=claim&eventId=" + fought;
  const Amount drums = items(8200);
  ASSERT_TRUE(post("eventcenter.php", claim)["ok"].get<bool>());
  EXPECT_GT(items(8200), drums);
  const Json list = post("eventcenter.php", "mobileid=one&type=list&lang=en");
  // Counted to the end of the list, to show that a claimed event stays there once and is not
  // listed twice.
  int shown = 0;
  for (const Json& event : list["events"])
    if (text(event.at("eventId")) == fought) {
      ++shown;
      EXPECT_EQ(integer(event, "prize"), 2);
    }
  EXPECT_EQ(shown, 1);
}

TEST_F(WorldBossRules, TheDragonsBlessingStrengthensTheMarchForAnHour) {
  // The bonus is a fraction and the wheel's answer gives whole percents, so it is multiplied by
  // 100: 0.25 is compared as 25.
  const auto bonus = [this] { return ask([](Player& player) { return Amount(dragonBlessingBonus(player) * 100); }); };
  EXPECT_EQ(bonus(), 0);
  // This wheel has the fixed id 1, as has its event below, and does not follow the day as id()
  // does.
  const Json spun = post("wheelGameRoll.php", "mobileid=one&action=getDragonBossBuy&wheelid=1&wheeltype=1");
  ASSERT_TRUE(spun["ok"].get<bool>());
  EXPECT_EQ(bonus(), integer(spun, "buffCount"));
  EXPECT_EQ(integer(spun, "expirationTime"), now_.load() + kHour);
  EXPECT_EQ(
      integer(post("eventcenter.php", "mobileid=one&type=detail&lang=en&eventId=1")["event"], "config.activatedbuff"),
      integer(spun, "slot"));
  // One second past the expiry both the march bonus and the shown buff must be gone. For no buff
  // the event shows -1.
  now_ += kHour + 1;
  EXPECT_EQ(bonus(), 0);
  EXPECT_EQ(
      integer(post("eventcenter.php", "mobileid=one&type=detail&lang=en&eventId=1")["event"], "config.activatedbuff"),
      -1);
}

}  // namespace
}  // namespace realm
