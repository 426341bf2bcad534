/*
 * Checks how Payment keeps the gem balances, picks the offer notice and settles a credited
 * purchase. The tests plant nodes in GameMain's live seed and call Payment, which works on that
 * same seed; results are then read from the seed, the inventory, the HUD or Payment itself. Hash
 * shares its nodes, so a test can keep a node it planted, change it later or see it changed. State
 * carries over from call to call, so the order within a test matters.
 */
#include "purchases/Payment.h"

#include <gmock/gmock.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/QVRPlayer.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "hud/MainChrom.h"
#include "items/MyItems.h"
#include "tests/purchases/StoreGame.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

class PaymentTest : public StoreGame {
 protected:
  PaymentTest() {
    // Items 901 to 903 are the ones the purchases below hand out. They are defined here and the
    // inventory is emptied, so each test counts from zero.
    Datas::Instance().setData(
        R"({"ok":true,"data":{"itemlist":{"i901":{"category":1},"i902":{"category":1},"i903":{"category":1}}}})", true);
    MyItems::instance().init(JSONParse::Parse(R"({"items":{}})"));
  }
  // Dropped so that items gained in one test do not reach the next.
  ~PaymentTest() override { PerSession<MyItems>::drop(); }

  static void givenGems(int bought, int worldBound, bool inTestWorld = false) {
    const Hash player{
        {"gems", bought}, {"worldGems", worldBound}, {"totalGems", bought + worldBound}, {"inTestWorld", inTestWorld}};
    GameMain::getSeed().set("player", player);
  }

  /// Bought, world-bound and shown.
  static std::array<std::int64_t, 3> balances() {
    const Payment& payment = Payment::instance();
    return {payment.AvailableGems(), payment.TestGems(), payment.ChromGems()};
  }
};

using testing::ElementsAre;

TEST_F(PaymentTest, SpendsWorldGemsFirst) {
  givenGems(100, 30);
  EXPECT_TRUE(Payment::instance().CheckGems(130));
  // The 20 come out of the 30 world gems and leave 10. The next 30 take those 10 and 20 bought
  // ones, so 100 falls to 80.
  Payment::instance().SubtractGems(20, true);
  EXPECT_THAT(balances(), ElementsAre(100, 10, 110));
  Payment::instance().SubtractGems(30);
  EXPECT_THAT(balances(), ElementsAre(80, 0, 80));
  QVRPlayer::CurrentPlayer().SetGems(500);
  EXPECT_THAT(balances(), ElementsAre(500, 0, 500));
}

// A plain sum would give 25 and 4 and hide the debt; Gems returns the negative balance instead.
TEST_F(PaymentTest, ADebtIsNotHiddenByTheOtherBalance) {
  givenGems(-5, 30);
  EXPECT_EQ(Payment::instance().Gems(), -5);
  givenGems(5, -1);
  EXPECT_EQ(Payment::instance().Gems(), -1);
}

// The balance is already the largest 64-bit value, so adding 5 must not overflow into a negative
// number.
TEST_F(PaymentTest, AnAbsurdBalanceDoesNotWrapAround) {
  GameMain::getSeed().set("player", Hash{{"gems", std::numeric_limits<std::int64_t>::max()}});
  Payment::instance().AddGems(5);
  EXPECT_GT(Payment::instance().Gems(), 0);
}

TEST_F(PaymentTest, ATestWorldUsesItsFreeGemsAndKeepsTheStoreShut) {
  givenGems(100, 40, true);
  // In a test world the shown balance is the free 40, not the sum. So 41 is refused although 140
  // are there, and once the free gems are spent the bought 100 are shown.
  EXPECT_THAT(balances(), ElementsAre(100, 40, 40));
  MenuMgr::Instance().InitMainMenu();
  const Ref<ConfirmDialog> dialog = MenuMgr::Instance().getConfirmDialog();
  EXPECT_FALSE(Payment::instance().CheckGems(41));
  EXPECT_THAT(dialog->m_msg->txt, testing::EndsWith("Your gems:140\nFree gems:40\n"));
  Payment::instance().SubtractGems(40, false);
  EXPECT_TRUE(Payment::instance().IsDisplayRealGems());
  EXPECT_THAT(balances(), ElementsAre(100, 0, 100));
}

TEST_F(PaymentTest, ATimedOfferEndsAndTheBlueLightDoesNot) {
  const Hash offer{{"type", 2}, {"isRunning", 1}, {"endTime", GameMain::unixtime()}};
  GameMain::getSeed().set("activity", Hash{{"t2", offer}});
  GameMain::getSeed().set("blueLight", Hash{{"type", 8}});
  Payment& payment = Payment::instance();
  const auto countDown = [&] {
    payment.reqNotice();
    payment.updateQueue();
    return payment.notice ? payment.notice->type : 0;
  };
  EXPECT_EQ(countDown(), 2);
  // An end equal to now still runs; one second later the notice is gone. The blue light waits
  // until isRunning is 0, and it has no endTime to run out.
  offer.set("endTime", GameMain::unixtime() - 1);
  EXPECT_EQ(countDown(), 0);
  offer.set("isRunning", 0);
  EXPECT_EQ(countDown(), 8);
}

TEST_F(PaymentTest, APurchaseWithRewardsClosesTheTimedOffersItPaidFor) {
  // The last case names offer 5, which "t1" runs, and still ends nothing: the beginner's offer is
  // not matched by its id.
  struct Case {
    int payingStatus;
    int rewardOfferId, isOnce;
    std::array<int, 3> running;  ///< "t1" to "t3" afterwards.
  };
  // "t2" runs the offer 7 and "t3" the offer 9; a first purchase ends the beginner's and the universal offer, and a
  // once-only reward ends the offer it names.
  for (const Case& c : {Case{1, -1, 1, {0, 1, 0}}, Case{2, -1, 1, {1, 1, 1}}, Case{2, 7, 1, {1, 0, 1}},
                        Case{2, 7, 0, {1, 1, 1}}, Case{2, 9, 1, {1, 1, 0}}, Case{2, 5, 1, {1, 1, 1}}}) {
    const auto offer = [](int offerId) { return Hash{{"isRunning", 1}, {"offer", Hash{{"offerId", offerId}}}}; };
    const Hash activity{{"payingStatus", c.payingStatus}, {"t1", offer(5)}, {"t2", offer(7)}, {"t3", offer(9)}};
    GameMain::getSeed().set("activity", activity);
    // The inventory grows over the cases, so each compares with its own starting count.
    const std::int64_t before = MyItems::instance().countForItem(901);
    Hash rewards = Hash::make();
    rewards.push(Hash{{"itemId", 901}, {"count", 2}, {"offerId", c.rewardOfferId}, {"isOnce", c.isOnce}});
    Payment::instance().checkBegginerReward(Hash{{"rewards", rewards}});
    const std::array<int, 3> running{Global::INT32(activity.at("t1.isRunning")),
                                     Global::INT32(activity.at("t2.isRunning")),
                                     Global::INT32(activity.at("t3.isRunning"))};
    EXPECT_EQ(running, c.running) << c.payingStatus << " " << c.rewardOfferId << " " << c.isOnce;
    EXPECT_EQ(Global::INT32(activity.child("payingStatus")), 2);
    EXPECT_EQ(MyItems::instance().countForItem(901), before + 2);
  }
  // Without rewards nothing changes.
  const Hash activity{{"payingStatus", 1}, {"t1", Hash{{"isRunning", 1}}}};
  GameMain::getSeed().set("activity", activity);
  Payment::instance().checkBegginerReward(Hash{{"rewards", Hash::make()}});
  EXPECT_EQ(Global::INT32(activity.at("t1.isRunning")), 1);
  EXPECT_EQ(Global::INT32(activity.child("payingStatus")), 1);
}

TEST_F(PaymentTest, ACreditedPurchaseHandsOutItsEventChestsAndBlueLightProgress) {
  GameMain::getSeed().set("blueLight", Hash{{"level", 1}, {"cur", 10}, {"max", 100}, {"chestId", 3}});
  Hash chests = Hash::make();
  chests.push(Hash{{"chestId", 902}, {"count", 1}});
  chests.push(Hash{{"chestId", 903}, {"count", 3}});
  Hash special = Hash::make();
  special.push(Hash{{"chestId", 903}, {"count", 1}});
  Payment::setCurNoticeType(2);
  // The reply's blueLight is merged into the seed's node, so max and chestId, which it lacks,
  // survive. Chest 903 comes 3 times from buyEvent and once from specialBuyEvent, 4 in all.
  Payment::instance().addBeginnerOfferReward(Hash{
      {"blueLight", Hash{{"cur", 60}, {"reward", Hash::make()}}}, {"buyEvent", chests}, {"specialBuyEvent", special}});
  EXPECT_EQ(MyItems::instance().countForItem(902), 1);
  EXPECT_EQ(MyItems::instance().countForItem(903), 4);
  const Hash blueLight = GameMain::getSeed().child("blueLight");
  EXPECT_EQ(Global::INT32(blueLight.child("cur")), 60);
  EXPECT_EQ(Global::INT32(blueLight.child("max")), 100);
  EXPECT_EQ(Global::INT32(blueLight.child("chestId")), 3);
  EXPECT_EQ(Payment::currentNoticeType, Payment::BlueLightOffer);
}

TEST_F(PaymentTest, TheHudsTopOfferGivesWayToTheBlueLightOnlyWhenNoOfferRunsAnyMore) {
  // In the second case "t3" stops too, yet the top offer stays 3 because "t1" still runs. Type 4
  // stays as well, although the seed holds no "t4".
  struct Case {
    int top;
    int payingStatus;
    bool firstStillRuns;
    int after;
  };
  // The purchase ends "t3" (and "t1" on a first purchase); "t2" has stopped before, and there is no "t4" or "t8".
  for (const Case& c : {Case{3, 1, false, 8}, Case{3, 2, true, 3}, Case{1, 1, false, 8}, Case{2, 1, false, 8},
                        Case{4, 1, false, 4}, Case{8, 1, false, 8}}) {
    const Ref<MainChrom> hud = MenuMgr::Instance().mainChrom;
    ASSERT_TRUE(hud);
    hud->topOfferType = c.top;
    const Hash activity{{"payingStatus", c.payingStatus},
                        {"t1", Hash{{"isRunning", 1}}},
                        {"t2", Hash{{"isRunning", 0}}},
                        {"t3", Hash{{"isRunning", 1}, {"offer", Hash{{"offerId", 9}}}}}};
    GameMain::getSeed().set("activity", activity);
    Hash rewards = Hash::make();
    rewards.push(Hash{{"itemId", 901}, {"count", 1}, {"offerId", 9}, {"isOnce", 1}});
    Payment::instance().checkBegginerReward(Hash{{"rewards", rewards}});
    EXPECT_EQ(Global::INT32(activity.at("t1.isRunning")), c.firstStillRuns ? 1 : 0) << c.top;
    EXPECT_EQ(hud->topOfferType, c.after) << c.top << " " << c.payingStatus;
  }
}

}  // namespace
}  // namespace vellgard
