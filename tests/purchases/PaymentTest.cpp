#include "purchases/Payment.h"

#include <gmock/gmock.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/QVRPlayer.h"
#include "core/JSONParse.h"
#include "tests/purchases/StoreGame.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

class PaymentTest : public StoreGame {
 protected:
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
  Payment::instance().SubtractGems(20, true);
  EXPECT_THAT(balances(), ElementsAre(100, 10, 110));
  Payment::instance().SubtractGems(30);
  EXPECT_THAT(balances(), ElementsAre(80, 0, 80));
  QVRPlayer::CurrentPlayer().SetGems(500);
  EXPECT_THAT(balances(), ElementsAre(500, 0, 500));
}

TEST_F(PaymentTest, ADebtIsNotHiddenByTheOtherBalance) {
  givenGems(-5, 30);
  EXPECT_EQ(Payment::instance().Gems(), -5);
  givenGems(5, -1);
  EXPECT_EQ(Payment::instance().Gems(), -1);
}

TEST_F(PaymentTest, AnAbsurdBalanceDoesNotWrapAround) {
  GameMain::getSeed().set("player", Hash{{"gems", std::numeric_limits<std::int64_t>::max()}});
  Payment::instance().AddGems(5);
  EXPECT_GT(Payment::instance().Gems(), 0);
}

TEST_F(PaymentTest, ATestWorldUsesItsFreeGemsAndKeepsTheStoreShut) {
  givenGems(100, 40, true);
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
  offer.set("endTime", GameMain::unixtime() - 1);
  EXPECT_EQ(countDown(), 0);
  offer.set("isRunning", 0);
  EXPECT_EQ(countDown(), 8);
}

}  // namespace
}  // namespace vellgard
