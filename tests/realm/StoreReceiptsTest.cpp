// Receipts of the practice store are credited once, whoever sends them, however often, and across a restart.
#include <gmock/gmock.h>

#include "tests/realm/RealmClient.h"

namespace realm {
namespace {

constexpr Amount kSmallestPackage = 50;

class StoreReceipts : public RealmClient {
 protected:
  /// The success figure of the answer: 1 for a first credit, 2 for an order seen before; 0 for a refusal.
  static int successOf(const Json& answer, bool atTop) {
    if (!answer.is_object() || answer.value("ok", false) != true) return 0;
    const Json& receipt = atTop ? answer["receiptData"] : answer["multi"]["a0"]["receiptData"];
    return receipt.value("success", 0);
  }

  /// The store's requests travel as a plain form.
  Json pay(const httplib::Params& fields) { return send("payments.php", httplib::detail::params_to_query_str(fields)); }

  /// The receipt of an order bought by the ruler `buyer` (the first one by default), sent from `device`.
  Json verifyAnswer(const std::string& device, const std::string& order, const std::string& product = "tier5",
                    int payout = 1001, int buyer = 0) {
    const std::string data = fmt::format(
        R"({{"orderId":"{}","productId":"vellgard.gems.{}","developerPayload":"{}@=>@{}","purchaseToken":"t"}})", order,
        product, buyer ? buyer : playerId_, payout);
    const std::string signature = crypto::hmacSha256Hex(content_.key("storeSigningKey"), data);
    return pay({{"mobileid", device},
                {"type", "verifyresponse"},
                {"payoutid", std::to_string(payout)},
                {"response-signature", signature},
                {"response-data", data}});
  }
  int verify(const std::string& device, const std::string& order, int buyer = 0) {
    return successOf(verifyAnswer(device, order, "tier5", 1001, buyer), false);
  }

  /// The tablet store's token, signed for `signedFor` and sent by `buyer`, for the ruler of the tracking id `trk`.
  Json verifyTabletAnswer(const std::string& device, const std::string& buyer, const std::string& signedFor,
                          const std::string& trk = "", const std::string& number = "77") {
    const std::string token =
        number + "." +
        crypto::hmacSha256Hex(content_.key("storeSigningKey"), signedFor + "|vellgard.gems.tier5|" + number);
    httplib::Params fields{{"mobileid", device},           {"type", "verifyamazon"}, {"payoutid", "1001"},
                           {"sku", "vellgard.gems.tier5"}, {"purchasetoken", token}, {"amazonuserid", buyer},
                           {"transactionid", "9"}};
    if (!trk.empty()) fields.emplace("externalTrkid", trk);
    return pay(fields);
  }
  int verifyTablet(const std::string& device, const std::string& buyer, const std::string& signedFor) {
    return successOf(verifyTabletAnswer(device, buyer, signedFor), true);
  }

  /// The phone store's receipt of a transaction, bought for the ruler `buyer` and sent from `device`; a receipt
  /// whose signature is `forged` was not signed by the store.
  int verifyOnPhone(const std::string& device, int buyer, const std::string& transaction, bool forged = false) {
    const std::string user = crypto::sha1Hex(keyOf("realm-", buyer) + content_.key("accountHashSalt"));
    const std::string data = fmt::format(
        R"({{"transactionId":"{}","productId":"vellgard.gems.tier5","applicationUsername":"{}","offerType":"",)"
        R"("eventId":""}})",
        transaction, user);
    const std::string signature = crypto::hmacSha256Hex(content_.key("storeSigningKey"), forged ? data + " " : data);
    return successOf(
        pay({{"mobileid", device}, {"type", "verifyitunes"}, {"receipt-signature", signature}, {"receipt-data", data}}),
        true);
  }

  Amount gemsOf(int player) {
    Amount gems = 0;
    realm_->console().transact([&](World& world) { gems = world.player(player).gems(); });
    return gems;
  }
};

TEST_F(StoreReceipts, AReplayedReceiptCreditsNothingMoreToItsBuyerOrAnybodyElseEvenAfterARestart) {
  const int other = signUp("two");
  const Amount before = gemsOf(playerId_), otherBefore = gemsOf(other);

  EXPECT_EQ(verify("two", "GPA.7"), 0) << "another ruler's copy of it, sent before its buyer sent it";
  EXPECT_EQ(verify("one", "GPA.7"), 1);
  EXPECT_EQ(verify("one", "GPA.7"), 2) << "the same receipt in a request of its own";
  EXPECT_EQ(verify("two", "GPA.7"), 0) << "another ruler's copy of it";
  EXPECT_EQ(verifyAnswer("two", "GPA.7")["error_code"], "9501") << "a refusal that says whose purchase it is";
  open();
  EXPECT_EQ(verify("one", "GPA.7"), 2) << "after the realm started again";
  EXPECT_EQ(verify("two", "GPA.8", other), 1) << "another order of the same package, bought by the other ruler";

  EXPECT_EQ(gemsOf(playerId_), before + kSmallestPackage);
  EXPECT_EQ(gemsOf(other), otherBefore + kSmallestPackage);
}

// Each of a ruler's devices keeps its own store of receipts, and a store that restores purchases hands an order to
// every device signed in to it: whichever of them sends it first is credited, and the others are answered as for an
// order seen before, neither refused nor credited again.
TEST_F(StoreReceipts, AReceiptSentFromEachOfTheRulersDevicesIsCreditedOnce) {
  // A second device that signed in to the ruler's account plays him, as the account's sign-in leaves it.
  play([&](World& world) { world.shared("accounts")[World::deviceInWorld("second", 1)] = playerId_; });
  const Amount before = gemsOf(playerId_);

  EXPECT_EQ(verify("second", "GPA.21"), 1);
  EXPECT_EQ(verify("one", "GPA.21"), 2);
  EXPECT_EQ(verify("one", "GPA.22"), 1);
  EXPECT_EQ(verify("second", "GPA.22"), 2);
  EXPECT_EQ(verifyOnPhone("second", playerId_, "2000001"), 1);
  EXPECT_EQ(verifyOnPhone("one", playerId_, "2000001"), 2);
  const std::string trk = std::to_string(playerId_);
  EXPECT_EQ(successOf(verifyTabletAnswer("second", "amzn1.ruler", "amzn1.ruler", trk), true), 1);
  EXPECT_EQ(successOf(verifyTabletAnswer("one", "amzn1.ruler", "amzn1.ruler", trk), true), 2);

  EXPECT_EQ(gemsOf(playerId_), before + 4 * kSmallestPackage);
}

TEST_F(StoreReceipts, ATabletTokenIsCreditedOnceAndOnlyToTheBuyerItWasSignedFor) {
  const int other = signUp("two");
  const Amount before = gemsOf(playerId_), otherBefore = gemsOf(other);

  const std::string mine = std::to_string(playerId_), others = std::to_string(other);
  EXPECT_EQ(verifyTabletAnswer("one", "buyer-1", "buyer-1", others)["error_code"], "9501")
      << "bought by the other ruler of the same store user";
  EXPECT_EQ(successOf(verifyTabletAnswer("one", "buyer-1", "buyer-1", mine), true), 1);
  EXPECT_EQ(verifyTablet("one", "buyer-1", "buyer-1"), 2);
  EXPECT_EQ(verifyTablet("two", "buyer-1", "buyer-1"), 2);
  EXPECT_EQ(verifyTablet("two", "buyer-2", "buyer-1"), 0) << "a token passed off as another buyer's";
  open();
  EXPECT_EQ(verifyTablet("one", "buyer-1", "buyer-1"), 2) << "after the realm started again";
  EXPECT_EQ(verifyTablet("two", "buyer-1", "buyer-1"), 2) << "another ruler's copy of it, after the restart";
  // A copy that names the other ruler as its buyer is no news either, and leaves no mark of him as the store user's.
  EXPECT_EQ(successOf(verifyTabletAnswer("two", "buyer-1", "buyer-1", others), true), 2);
  realm_->console().transact(
      [&](World& world) { EXPECT_EQ(world.shared("tabletBuyers")["buyer-1"], Json::array({mine})); });

  EXPECT_EQ(gemsOf(playerId_), before + kSmallestPackage);
  EXPECT_EQ(gemsOf(other), otherBefore);
}

// A tablet receipt kept since before receipts carried their tracking id names no ruler: it goes to the one who sends
// it, unless its store user is known to buy for other rulers alone.
TEST_F(StoreReceipts, AnUntrackedTabletReceiptGoesOnlyToARulerItsStoreUserBuysFor) {
  const int other = signUp("two");
  const Amount before = gemsOf(playerId_), otherBefore = gemsOf(other);
  const auto untracked = [&](const std::string& device, const std::string& buyer, const std::string& number) {
    return verifyTabletAnswer(device, buyer, buyer, "", number);
  };

  ASSERT_EQ(successOf(verifyTabletAnswer("one", "buyer-1", "buyer-1", std::to_string(playerId_), "1"), true), 1);
  EXPECT_EQ(untracked("two", "buyer-1", "2")["error_code"], "9501") << "its store user buys for the first ruler";
  EXPECT_EQ(successOf(untracked("one", "buyer-1", "2"), true), 1);
  EXPECT_EQ(successOf(untracked("two", "buyer-1", "2"), true), 2) << "credited: the tablet may forget it";
  EXPECT_EQ(successOf(untracked("two", "buyer-2", "3"), true), 1) << "a store user who has bought for nobody yet";
  realm_->console().transact([](World& world) {
    EXPECT_FALSE(world.shared("tabletBuyers").contains("buyer-2")) << "an untracked receipt names no ruler to keep";
  });

  EXPECT_EQ(gemsOf(playerId_), before + 2 * kSmallestPackage);
  EXPECT_EQ(gemsOf(other), otherBefore + kSmallestPackage);
}

TEST_F(StoreReceipts, TheSpecialPackageBringsItsChestsAndNoGemsWithinItsLimit) {
  const Amount before = gemsOf(playerId_);
  const Json first = verifyAnswer("one", "GPA.20", "special1", 1101);
  EXPECT_EQ(first["multi"]["a0"]["receiptData"]["category"], 2);
  EXPECT_EQ(first["multi"]["a0"]["specialBuyEvent"].size(), 2u) << first.dump();
  const Json listed = pay({{"mobileid", "one"}, {"type", "payouts"}, {"paymentType", "special"}});
  EXPECT_TRUE(listed["special_buyEvent"].empty()) << "its one purchase is made";
  const Json second = verifyAnswer("one", "GPA.21", "special1", 1101);
  EXPECT_TRUE(second["multi"]["a0"]["specialBuyEvent"].empty()) << "a purchase over the limit brings no chest";
  EXPECT_EQ(gemsOf(playerId_), before);
}

// Of the gem packages, only the one that gives the most gems for its price carries the best-value badge.
TEST_F(StoreReceipts, OnlyThePackageWithTheMostGemsForItsPriceIsTheBestValue) {
  const Json packages = pay({{"mobileid", "one"}, {"type", "payouts"}})["packageData"]["packages"];
  std::vector<Amount> best;
  for (const Json& package : packages) {
    if (package["category"] != 0) continue;
    if (package["bonus_name"] == "2") best.push_back(package["currency"].get<Amount>());
    EXPECT_THAT(package["bonus_name"].get<std::string>(), testing::AnyOf("0", "2")) << package.dump();
  }
  EXPECT_THAT(best, testing::ElementsAre(4500)) << packages.dump();
}

// A buy event names the package that earns its chest, counts down the purchases that still do, and leaves the
// store once they are made.
TEST_F(StoreReceipts, ABuyEventShowsThePurchasesLeftAndLeavesWhenTheyAreMade) {
  const auto event = [&] {
    const Json listed = pay({{"mobileid", "one"}, {"type", "payouts"}});
    return listed["buyEvent"].empty() ? Json() : listed["buyEvent"]["a0"]["event"];
  };
  ASSERT_TRUE(event().is_object());
  EXPECT_EQ(event()["itunes_id"], "vellgard.gems.tier50") << "the package of its price point";
  EXPECT_EQ(event()["limit"], 2);
  EXPECT_EQ(verifyAnswer("one", "GPA.30", "tier50", 1005)["multi"]["a0"]["buyEvent"].size(), 1u);
  EXPECT_EQ(event()["limit"], 1);
  EXPECT_EQ(verifyAnswer("one", "GPA.31", "tier50", 1005)["multi"]["a0"]["buyEvent"].size(), 1u);
  EXPECT_TRUE(event().is_null()) << "bought up";
  EXPECT_TRUE(verifyAnswer("one", "GPA.32", "tier50", 1005)["multi"]["a0"]["buyEvent"].empty());
}

// A newcomer's first purchase that earns the beginner's chest ends his offers: the free boxes left can no longer
// be opened.
TEST_F(StoreReceipts, AFirstPurchaseThatEarnsTheBeginnersChestEndsTheFreeBoxesLeft) {
  realm_->console().transact([](World& world) { world.shared("settings")["universalOffer"] = 3; });
  const int ruler = signUp("two");
  const auto open = [&](int chest) {
    return postFrom("two", "claimOffer.php", fmt::format("chestId={}&offerId=301", chest)).value("ok", false);
  };
  EXPECT_TRUE(open(10006)) << "a box of the running offer";
  EXPECT_EQ(successOf(verifyAnswer("two", "GPA.40", "tier20", 1003, ruler), false), 1);
  EXPECT_FALSE(open(10005)) << "a box of the offer that the purchase ended";
}

// Once the last free box is opened the universal offer is gone for good: later claims from the chest list neither
// bring it back as an empty slot nor hand one to the device.
TEST_F(StoreReceipts, AClaimAfterTheFreeBoxesAreGoneAnswersWithoutTheUniversalSlot) {
  realm_->console().transact([](World& world) { world.shared("settings")["universalOffer"] = 3; });
  const int ruler = signUp("two");
  realm_->console().transact([&](World& world) { world.player(ruler).addGems(1000); });
  const auto claim = [&](int chest, int offer) {
    return postFrom("two", "claimOffer.php", fmt::format("chestId={}&offerId={}", chest, offer));
  };
  for (const int chest : {10005, 10006, 10007}) ASSERT_EQ(claim(chest, 301).value("ok", false), true) << chest;
  const Json listed = claim(20001, 201);
  ASSERT_EQ(listed.value("ok", false), true);
  EXPECT_FALSE(listed["activity"].contains("t3"));
  EXPECT_TRUE(listed["activity"]["t4"].is_object());
  realm_->console().transact(
      [&](World& world) { EXPECT_FALSE(world.player(ruler).seed()["activity"].contains("t3")); });
}

TEST_F(StoreReceipts, APhoneReceiptIsCreditedOnceAndOnlyToTheRulerItWasBoughtFor) {
  const int other = signUp("two");
  const Amount before = gemsOf(playerId_), otherBefore = gemsOf(other);

  EXPECT_EQ(verifyOnPhone("one", playerId_, "1000001", true), 0) << "a receipt the store did not sign";
  EXPECT_EQ(verifyOnPhone("one", playerId_, "1000001"), 1);
  EXPECT_EQ(verifyOnPhone("one", playerId_, "1000001"), 2);
  EXPECT_EQ(verifyOnPhone("two", playerId_, "1000001"), 0) << "another ruler's copy of it";
  EXPECT_EQ(verifyOnPhone("two", playerId_, "1000002"), 0) << "a receipt bought for another ruler";
  open();
  EXPECT_EQ(verifyOnPhone("one", playerId_, "1000001"), 2) << "after the realm started again";
  EXPECT_EQ(verifyOnPhone("two", other, "1000003"), 1);

  EXPECT_EQ(gemsOf(playerId_), before + kSmallestPackage);
  EXPECT_EQ(gemsOf(other), otherBefore + kSmallestPackage);
}

}  // namespace
}  // namespace realm
