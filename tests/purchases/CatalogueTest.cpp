// The store's packages, their verification and the receipts kept on the device.
#include <gmock/gmock.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/JSONParse.h"
#include "engine/device/Files.h"
#include "engine/device/Plugin.h"
#include "engine/device/Store.h"
#include "engine/runtime/Templates.h"
#include "purchases/AmazonPayment.h"
#include "purchases/DirectPurchaseDlg.h"
#include "purchases/Payment.h"
#include "purchases/PaymentMenuCS.h"
#include "purchases/menus/BasicNewItem.h"
#include "purchases/menus/PaymentMenu.h"
#include "purchases/menus/PaymentNewMenuCS.h"
#include "purchases/menus/SpecialListItem.h"
#include "purchases/offers/BeginnerOfferCs.h"
#include "purchases/stores/GooglePlayPayment.h"
#include "tests/purchases/StoreGame.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

using testing::ElementsAre;

// Starts each test with 100 gems available and an empty record of plugin calls, and builds the
// server's answers that the tests feed to the payment code.
class CatalogueTest : public StoreGame {
 protected:
  CatalogueTest() {
    GameMain::getSeed().set("player", Hash{{"gems", 100}, {"worldGems", 30}, {"totalGems", 130}});
    Payment::prefix = "P";
    // The record is shared by the whole process, and confirmedTokens() reads all of it, so calls
    // left by an earlier test would be counted here.
    engine::plugin::forgetCalls();
  }

  // The fields that tests do not vary are fixed. The bonus name "pop1" is what makes a package
  // come out as ST_POPULAR.
  static Hash package(const std::string& id, int category, int payout, int gems) {
    return Hash{{"itunes_productid", id}, {"category", category},   {"payoutid", payout}, {"currency", gems},
                {"cents", 499},           {"currency_code", "USD"}, {"description", "d"}, {"bonus_name", "pop1"}};
  }

  // The "blocked" flag has to be present even when it is false, since parsePaymentList refuses an
  // answer without it.
  static Hash listAnswer(std::initializer_list<Hash> packages) {
    Hash rows = Hash::make();
    for (const Hash& row : packages) rows.push(row);
    return Hash{{"blocked", false}, {"packageData", Hash{{"packages", rows}, {"externalTrkid", "7"}}}};
  }

  static std::vector<std::string> ids(const Payment::Packages& packages) {
    std::vector<std::string> result;
    for (const auto& element : packages) result.push_back(element->itunesProductId);
    return result;
  }

  // A "Confirm" call is how a purchase is consumed at the store, with the token as its first
  // argument. Tokens come back in the order of the calls, covering the test so far.
  static std::vector<std::string> confirmedTokens() {
    std::vector<std::string> tokens;
    for (const auto& call : engine::plugin::recentCalls())
      if (call.method == "Confirm") tokens.push_back(call.arguments.at(0).toString());
    return tokens;
  }

  // A success of 1 is a newly accepted receipt and 2 one that was counted before; the tests treat
  // other values as refusals. `gems` is the balance after the purchase, not the amount bought:
  // with 100 at the start, 340 stands for a purchase of 240.
  static Hash verified(int success, int gems) {
    return Hash{{"receiptData", Hash{{"success", success}, {"productid", "P.tier20"}, {"gems", gems}}},
                {"blueLight", Hash{{"reward", Hash::make()}}}};
  }
};

TEST_F(CatalogueTest, KnowsOnlyTheProductsOfItsTableAndTheSpecials) {
  Payment& payment = Payment::instance();
  Hash table;
  payment.parsePaymentList(
      listAnswer({package("P.tier10", 0, 12, 100), package("P.tier7", 0, 13, 70), package("odd", 2, 14, 240),
                  package("P.tier20", -2, 15, 240)}),
      [&](const Hash& result) { table = result; }, false);
  ASSERT_TRUE(table);
  EXPECT_THAT(ids(Payment::packagesOf(table)), ElementsAre("P.tier10", "odd", "P.tier20"));
  const auto tier10 = payment.GetPaymentItem("P.tier10");
  EXPECT_EQ(tier10->icon, "100g");
  EXPECT_EQ(tier10->bi, 12);
  EXPECT_EQ(tier10->saleType, PaymentElement::ST_POPULAR);
  // A product outside the table is tracked at 71, whatever its payout id, here 14, and has no
  // icon.
  EXPECT_EQ(payment.GetPaymentItem("odd")->bi, 71);
  EXPECT_EQ(payment.GetPaymentItem("odd")->icon, "");
  // A hidden package is listed but found neither by id nor by its gems.
  EXPECT_FALSE(payment.getPaymentInfoByProductId("P.tier20"));
  EXPECT_EQ(payment.getProductIdByCurrency(240)->itunesProductId, "odd");
  // Unlike the two lookups above, GetPaymentItem also answers for a hidden package.
  EXPECT_TRUE(payment.GetPaymentItem("P.tier20"));
}

TEST_F(CatalogueTest, TrackingPositionsComeFromTheFixedIds) {
  PaymentElement element;
  // These are whole fixed ids, not ones made with the prefix the fixture sets. Position 0 is a
  // real one, that of .tier90g, so it cannot serve to mean "not found".
  for (const auto& [suffix, bi] : {std::pair{".protectionExtensionT2", 51}, {".tier90g", 0}, {".tier60g1p", 107}}) {
    element.itunesProductId = std::string("vellgard.gems") + suffix;
    EXPECT_EQ(element.BI(), bi) << suffix;
  }
  // The element still carries the last id of the loop, which gave 107; the hidden category
  // overrides it.
  element.category = PaymentElement::kHidden;
  EXPECT_EQ(element.BI(), 71);
}

TEST_F(CatalogueTest, AnAnswerWithoutTheBlockFlagIsRefused) {
  Hash answer = listAnswer({package("P.tier10", 0, 12, 100)});
  // A missing flag raises an error instead of passing for "not blocked".
  answer->Remove("blocked");
  EXPECT_THROW(Payment::instance().parsePaymentList(answer, {}, false), std::runtime_error);
}

TEST_F(CatalogueTest, AWaitingScreenHearsOfTheValidationOnce) {
  engine::device::setPlatform(engine::device::Platform::Desktop);
  Payment& payment = Payment::instance();
  int calls = 0;
  payment.parsePaymentList(
      listAnswer({package("P.tier10", 0, 12, 100), package("P.tier20", 0, 13, 240)}), [&](const Hash&) { ++calls; },
      true);
  // The store names P.tier20 alone, so P.tier10 drops out of the list, and the price shown is the
  // store's own text and not the 499 cents of the answer.
  payment.setValideProducts(JSONParse::Parse(R"({"Products":[{"itunes_productid":"P.tier20","price":"$4.99"}]})"));
  EXPECT_EQ(calls, 1);
  EXPECT_THAT(ids(payment.getPaymentItems()), ElementsAre("P.tier20"));
  EXPECT_EQ(payment.getPaymentItems()[0]->price, "$4.99");
  // A later message, as every list answer brings on a desktop, must not run the old waiter again.
  payment.setValideProducts({});
  EXPECT_EQ(calls, 1);
}

TEST_F(CatalogueTest, TheGemLabelShowsTheTotalAndItsParts) {
  // The first argument is the part printed last: 30 and 120 read 120+30 under a total of 150. When
  // it is negative, as -5 is, the total of 115 turns black and the part gets brackets and a colour
  // tag of its own.
  EXPECT_EQ(PaymentMenuView::gemLabel(30, 120), "[ffffff]150[-] [2c70ae](120+30)[-]");
  EXPECT_EQ(PaymentMenuView::gemLabel(-5, 120), "[000000]115[-] [2c70ae][120+ [2c70ae](-5)[-]][-]");
  // Counts of four figures and more carry thousands marks, as the gems in the head do.
  EXPECT_EQ(PaymentMenuView::gemLabel(250, 4750), "[ffffff]5,000[-] [2c70ae](4,750+250)[-]");
  EXPECT_EQ(PaymentMenuView::gemLabel(-1500, 12000), "[000000]10,500[-] [2c70ae][12,000+ [2c70ae](-1,500)[-]][-]");
  // The gem store's list writes the total in black on its light ground; an owed total is black wherever it stands.
  EXPECT_EQ(PaymentMenuView::gemLabel(250, 4750, "000000"), "[000000]5,000[-] [2c70ae](4,750+250)[-]");
  // With a negative part the total is black already, so the colour passed in changes nothing.
  EXPECT_EQ(PaymentMenuView::gemLabel(-5, 120, "000000"), PaymentMenuView::gemLabel(-5, 120));
}

TEST_F(CatalogueTest, RowsPictureTheirGemsAndCountDown) {
  // Different amounts share a picture: 1600 and 4500 both get the sixth stall, 50 and 7 both the
  // first.
  EXPECT_EQ(Payments::BasicNewItem::stallOf(1600), "payment_stall6");
  EXPECT_EQ(Payments::BasicNewItem::stallOf(4500), "payment_stall6");
  EXPECT_EQ(Payments::BasicNewItem::stallOf(50), "payment_stall1");
  EXPECT_EQ(Payments::BasicNewItem::stallOf(7), "payment_stall1");
  EXPECT_EQ(SpecialListItem::countdownText(0), "[ff0000]Ended[-]");
  // The argument is in seconds. 82,800 (23 hours) is still red and 90,000 (25 hours) is not, so
  // the colour turns between the two; at 0 the text says that the offer is over.
  EXPECT_THAT(SpecialListItem::countdownText(23 * 3600), testing::StartsWith("[ff0000]"));
  EXPECT_THAT(SpecialListItem::countdownText(25 * 3600), testing::StartsWith("[780a00]"));
}

// The digits of a package's gems: the first on the row's own sprite, each further one on a copy 41 to its right, all
// through the icon service, which shows its default icon for a digit that no atlas holds.
TEST_F(CatalogueTest, APackageRowSpellsItsGemsInDigitsFromTheIcons) {
  // Expected names go through the same lookup as the row's pictures, so the two sides compare by
  // the name the picture itself carries.
  const auto pictureOf = [](const std::string& name) { return engine::Picture::find(name).name(); };
  const auto image = [](Node& row, const char* name) { return row.findDescendant(name)->get<engine::PaneImage>(); };
  struct Digit {
    std::string picture;
    float x;
  };
  const auto digitsOf = [&](Node& row) {
    std::vector<Digit> digits{{image(row, "gem0")->pictureName(), image(row, "gem0")->node().localPosition().x}};
    // Only active copies count, so one that the row merely hides is not taken for a digit. A
    // copy's x is its place in the row plus that of its sprite inside it, which makes it
    // comparable with the first digit's.
    for (Node* child : row.children())
      if (const auto* copy = child->get<Payments::GemsNum>(); copy && child->active())
        digits.push_back({copy->spr->pictureName(), child->localPosition().x + copy->spr->node().localPosition().x});
    return digits;
  };
  const auto package = [](int gems, int saleType) {
    auto element = makeShared<PaymentElement>();
    element->currency = gems;
    element->saleType = saleType;
    element->price = "$1.00";
    return element;
  };

  auto& two = engine::templates::instantiate<Payments::BasicNewItem>("Prefabs/Vista/Payments/BasicNewItem");
  two.SetData(package(1600, PaymentElement::ST_LIMIT));
  const std::vector<Digit> shown = digitsOf(two.node());
  ASSERT_EQ(shown.size(), 4U);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // Indexing the text gives one character at a time: payment_1, payment_6, payment_0, payment_0,
    // standing 0, 41, 82 and 123 from the first.
    EXPECT_EQ(shown[i].picture, pictureOf(fmt::format("payment_{}", "1600"[i])));
    EXPECT_FLOAT_EQ(shown[i].x, shown[0].x + 41 * float(i));
  }
  EXPECT_EQ(image(two.node(), "starsilver")->pictureName(), pictureOf("payment_stall6"));
  EXPECT_TRUE(image(two.node(), "popular")->node().active()) << "a limited package is a good buy";
  // The same row is filled again, going from four digits to two, so the copies made for 1600 must
  // not linger.
  two.SetData(package(50, PaymentElement::ST_COMMON));
  EXPECT_EQ(digitsOf(two.node()).size(), 2U) << "the digits of the package before are gone";
  EXPECT_FALSE(image(two.node(), "popular")->node().active());
  // The text of -7 begins with a minus sign, for which there is no digit picture, so the first
  // place shows the default icon.
  two.SetData(package(-7, PaymentElement::ST_COMMON));
  EXPECT_EQ(digitsOf(two.node())[0].picture, pictureOf("Atlas/icon_item/icon_default"));

  // This row takes its digits from another set, g5 where the other has payment_5, and places the
  // gem 80 to the right of the last digit, so the gem moves with the length of the number.
  auto& single = engine::templates::instantiate<Payments::BasicItem>("Prefabs/Vista/Payments/BasicItem");
  single.SetData(package(375, PaymentElement::ST_VALUABLE));
  const std::vector<Digit> digits = digitsOf(single.node());
  ASSERT_EQ(digits.size(), 3U);
  EXPECT_EQ(digits[2].picture, pictureOf("g5"));
  EXPECT_FLOAT_EQ(image(single.node(), "starsilver")->node().localPosition().x, digits[2].x + 80)
      << "the gem stands after the digits";
  EXPECT_TRUE(image(single.node(), "bestBg")->node().active());
  EXPECT_FALSE(image(single.node(), "popular")->node().active());
}

TEST_F(CatalogueTest, EachAnswerConsumesThePurchaseThatItsOwnRequestVerified) {
  // Two open purchases were handed back together; the second one's data was parsed last.
  GooglePlayPayment::purchaseToken = "token-b";
  GooglePlayPayment::VerifyMultiOKFunction(Hash{{"multi", Hash{{"a0", verified(1, 340)}}}}, "order-a", "token-a", 100);
  EXPECT_THAT(confirmedTokens(), ElementsAre("token-a"));
  EXPECT_EQ(Payment::instance().AvailableGems(), 340);
  // The same receipt again: the balance already holds it, so nothing more is credited.
  GooglePlayPayment::VerifyMultiOKFunction(Hash{{"multi", Hash{{"a0", verified(2, 340)}}}}, "order-a", "token-a", 340);
  EXPECT_EQ(Payment::instance().AvailableGems(), 340);
}

TEST_F(CatalogueTest, APurchaseWhoseGemsARefreshBroughtFirstStillGivesWhatItEarned) {
  MenuMgr::Instance().InitMainMenu();
  // The balance already reads 340 when the answer is handled, so comparing with it would make each
  // purchase look old. The balance at sending decides: 100 against 340 is new and writes level 3,
  // while 340 against 340 is a repeat, so level 4 is not written and 3 remains.
  const auto levelAfter = [](int level, std::int64_t balanceWhenSent) {
    Hash answer = verified(1, 340);
    answer.set("blueLight", Hash{{"level", level}, {"cur", 50}, {"max", 1000}, {"reward", Hash::make()}});
    GameMain::getSeed()["player"].setLeaf("gems", 340);  // the refresh's balance, which holds the purchase's gems
    GooglePlayPayment::VerifyMultiOKFunction(Hash{{"multi", Hash{{"a0", answer}}}}, "order-a", "token-a",
                                             balanceWhenSent);
    return GameMain::getSeed().at("blueLight.level").toInt();
  };
  EXPECT_EQ(levelAfter(3, 100), 3) << "the request went before the purchase was credited";
  EXPECT_EQ(levelAfter(4, 340), 3) << "a receipt sent again once the balance held it earns nothing more";
}

TEST_F(CatalogueTest, ARejectedPurchaseStaysWithTheStore) {
  MenuMgr::Instance().InitMainMenu();
  // A refusal the realm writes as a negative figure is a refusal all the same: the buyer is told, not left waiting.
  for (const int success : {3, -1}) {
    // Puts the game in the state of a running purchase, with input blocked, in each round, so that
    // each refusal has to lift the block itself.
    GameMain::instance().isBuyAppProduct = true;
    MenuMgr::Instance().SetNetBlock(true);
    GooglePlayPayment::VerifyMultiOKFunction(Hash{{"multi", Hash{{"a0", verified(success, 999)}}}}, "order-a",
                                             "token-a", 100);
    // Without a Confirm call the store keeps the purchase open. The 999 gems in the refused answer
    // must not reach the balance either.
    EXPECT_TRUE(confirmedTokens().empty()) << success;
    EXPECT_EQ(Payment::instance().AvailableGems(), 100) << success;
    EXPECT_FALSE(MenuMgr::Instance().netBlock()) << success;
  }
}

TEST_F(CatalogueTest, UnreadablePurchaseInformationLiftsTheHold) {
  MenuMgr::Instance().InitMainMenu();
  // The text is split at "@=>@". The three cases lack the separator, the part before it and the
  // part after it.
  for (const char* information : {"no separator", "@=>@{}", "signature@=>@"}) {
    GameMain::instance().isBuyAppProduct = true;
    MenuMgr::Instance().SetNetBlock(true);
    GooglePlayPayment::VerifyPayment(information);
    EXPECT_FALSE(GameMain::instance().isBuyAppProduct) << information;
    EXPECT_FALSE(MenuMgr::Instance().netBlock()) << information;
  }
}

TEST_F(CatalogueTest, TheStoreKeepsAPurchaseOpenUntilItIsConsumed) {
  engine::store::setSigningKey("k");
  const auto first = engine::store::buy("P.tier20", "7@=>@13");
  const auto second = engine::store::buy("P.tier10", "7@=>@12");
  EXPECT_NE(first.token, second.token);
  EXPECT_NE(first.signature, second.signature);
  EXPECT_EQ(engine::store::openPurchases().size(), 2u);
  // The first consume closes the purchase and the second finds nothing to close. The other
  // purchase has a token of its own and stays open.
  EXPECT_TRUE(engine::store::consume(first.token));
  EXPECT_FALSE(engine::store::consume(first.token));
  ASSERT_EQ(engine::store::openPurchases().size(), 1u);
  EXPECT_EQ(engine::store::openPurchases()[0].signedData, second.signedData);
  // The last purchase is known after it is consumed, as its copy would be.
  EXPECT_TRUE(engine::store::consume(second.token));
  ASSERT_TRUE(engine::store::lastBought());
  EXPECT_EQ(engine::store::lastBought()->signedData, second.signedData);
  EXPECT_EQ(engine::store::lastBought()->signature, second.signature);
}

TEST_F(CatalogueTest, AReceiptRecordIsDeletedOnlyByItsOwnName) {
  AmazonPaymentRecorder recorder;
  // The path ends in a slash because a receipt's name is appended to it directly.
  recorder.path = (folder / "Amazon/payment/").string();
  std::filesystem::create_directories(recorder.path);
  const std::filesystem::path outside = folder / "precious";
  std::ofstream(outside) << "keep";
  AmazonPaymentRecorderItem item{std::string(32, 'a'), "13", "user", "token", "499", "USD", "P.tier20"};
  recorder.addRecord(item);
  ASSERT_EQ(recorder.getRecords().size(), 1u);
  EXPECT_EQ(recorder.getRecords()[0].token, "token");
  // From Amazon/payment/, the first name leads exactly to the file outside, and an empty one would
  // name the folder itself. None of them has the form of a receipt's id, so nothing may be
  // deleted.
  for (const char* name : {"../../precious", "../precious", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", ""}) {
    recorder.delRecord(name);
    EXPECT_TRUE(std::filesystem::exists(outside)) << name;
  }
  recorder.delRecord(item.transactionId);
  EXPECT_TRUE(recorder.getRecords().empty());

  // A record whose text names another id, or none, goes by its own name: the answer to its verification deletes it,
  // where it stayed to be verified again at every start.
  const std::string named(32, 'd');
  for (const char* text :
       {R"({"transactionId":"eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee","sku":"P.tier20"})", R"({"sku":"P.tier20"})"}) {
    // Written by hand and not through addRecord, so that the file's name and the id in its text
    // can disagree.
    std::ofstream(recorder.path + named) << text;
    const auto records = recorder.getRecords();
    ASSERT_EQ(records.size(), 1u) << text;
    EXPECT_EQ(records[0].transactionId, named) << text;
    recorder.delRecord(records[0].transactionId);
    EXPECT_TRUE(recorder.getRecords().empty()) << text;
  }
}

TEST_F(CatalogueTest, AReceiptRecordIsWrittenOnceAndOneFromBeforeTrackingIdsReadsAsUntracked) {
  AmazonPaymentRecorder recorder;
  recorder.path = (folder / "Amazon/payment/").string();
  std::filesystem::create_directories(recorder.path);
  AmazonPaymentRecorderItem first{std::string(32, 'b'), "13", "user", "token-1", "499", "USD", "P.tier20", "7"};
  // The copy keeps the transaction id, which is also the file's name. Adding it must leave the
  // first record alone, so token-1 and tracking id 7 stay.
  AmazonPaymentRecorderItem again = first;
  again.token = "token-2";
  again.externalTrkid = "8";
  recorder.addRecord(first);
  recorder.addRecord(again);
  ASSERT_EQ(recorder.getRecords().size(), 1u);
  EXPECT_EQ(recorder.getRecords()[0].token, "token-1");
  EXPECT_EQ(recorder.getRecords()[0].externalTrkid, "7");

  const std::string older(32, 'c');
  // The temporary stream closes at the end of the statement, so the text is on disk before it is
  // read back. Fields missing from it come out empty instead of making the record unreadable.
  std::ofstream(recorder.path + older) << R"({"transactionId":")" << older << R"(","sku":"P.tier10","token":"t"})";
  const auto record = recorder.readRecord(older);
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->sku, "P.tier10");
  EXPECT_EQ(record->externalTrkid, "");
}

// A receipt, or a folder of them, that is a link, planted or left by another program, is neither read nor written: the
// link goes, what it leads to outside the game's folders stays as it was, and the receipts are kept anew inside them.
TEST_F(CatalogueTest, AReceiptIsNeverReadNorWrittenThroughALink) {
  // The suffix is added to the path's text, which makes a folder beside the test's own and not one
  // inside it.
  const std::filesystem::path outside = folder.string() + "-outside";
  const std::string name(32, 'e'), text = R"({"sku":"P.tier20","token":"elsewhere"})";
  // The link is placed at each depth in turn, since a check of the receipt alone would miss a
  // folder above it that leads elsewhere.
  const std::vector<std::pair<const char*, std::string>> links = {
      {"the receipt", "Amazon/payment/" + name}, {"its folder", "Amazon/payment"}, {"the store's folder", "Amazon"}};
  for (const auto& [kind, linked] : links) {
    SCOPED_TRACE(kind);
    // Each round rebuilds both trees. remove_all deletes a link as such and does not follow it.
    std::filesystem::remove_all(folder / "Amazon");
    std::filesystem::remove_all(outside);
    std::filesystem::create_directories(outside / "Amazon/payment");
    std::ofstream(outside / "Amazon/payment" / name) << text;
    // Makes just the folders above the link: for "Amazon/payment" that is Amazon, and for "Amazon"
    // the test's folder, which leaves the link's own name free.
    std::filesystem::create_directories((folder / linked).parent_path());
    if (std::filesystem::is_directory(outside / linked))
      std::filesystem::create_directory_symlink(outside / linked, folder / linked);
    else
      std::filesystem::create_symlink(outside / linked, folder / linked);
    AmazonPaymentRecorder recorder;
    recorder.path = (folder / "Amazon/payment/").string();

    EXPECT_TRUE(recorder.getRecords().empty()) << "the receipt elsewhere is not the game's";
    EXPECT_FALSE(recorder.readRecord(name).has_value());
    // Deleting by a valid name must not reach through the link either; the comparison of the
    // outside text below would show it.
    recorder.delRecord(name);
    AmazonPaymentRecorderItem item{name, "13", "user", "token", "499", "USD", "P.tier20"};
    recorder.addRecord(item);
    ASSERT_EQ(recorder.getRecords().size(), 1u);
    EXPECT_EQ(recorder.getRecords()[0].token, "token");
    EXPECT_EQ(engine::files::read(outside / "Amazon/payment" / name), text) << "what the link led to is untouched";
    // One entry means that the new receipt was not written beside the old one through a linked
    // folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside / "Amazon/payment"), {}), 1);
    for (const char* step : {"Amazon", "Amazon/payment"}) EXPECT_FALSE(engine::files::isLink(folder / step)) << step;
  }
  // This folder lies outside the test's own, so clearing that one would not remove it.
  std::filesystem::remove_all(outside);
}

TEST_F(CatalogueTest, APurchaseStartedOutsideTheSpecialOffersNamesNoneOfThem) {
  // Both values outlive a purchase in Datas, so a purchase that is no special offer has to set
  // them to 0, or it would be reported under offer 2 and event 601. They are set again before the
  // second purchase because the first one clears them.
  const auto special = [] {
    Datas::SetPaymentOfferType(2);
    Datas::SetSpecialEventId(601);
  };
  const auto named = [] { return std::pair(Datas::GetPaymentOfferType(), Datas::GetSpecialEventId()); };
  special();
  Node::create("offer").add<Payments::BeginnerOfferCs>().ClickBuyNow();
  EXPECT_EQ(named(), std::pair(0, 0)) << "an offer row's purchase";
  special();
  PaymentMenu::BuyItem(makeShared<PaymentElement>());
  EXPECT_EQ(named(), std::pair(0, 0)) << "a purchase of the older screens";
}

TEST_F(CatalogueTest, AnItemPromptNamesItsItemFirst) {
  // The id ends at the first star or comma, whichever comes first, so "901*2,extra" gives 901 just
  // as the bare number does.
  for (const char* effect : {"901", "901,extra", "901*2", "901*2,extra"})
    EXPECT_EQ(DirectPurchaseItemDlg::itemIdOf(effect), 901) << effect;
}

}  // namespace
}  // namespace vellgard
