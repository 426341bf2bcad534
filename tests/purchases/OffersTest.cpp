// The offers' own rules: when the blue light may be offered and how its bar fills, the pages of its levels, the
// sale notices' order and turns, and a chest's worth in digits.
#include <gmock/gmock.h>

#include <limits>

#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Templates.h"
#include "engine/window/App.h"
#include "purchases/BlueLightData.h"
#include "purchases/Payment.h"
#include "purchases/SaleComponent.h"
#include "purchases/menus/PaymentMenu.h"
#include "purchases/offers/BeginnerOffer.h"
#include "purchases/offers/BeginnerOfferCs.h"
#include "purchases/offers/BlueLightMenus.h"
#include "purchases/offers/BlueLightPanes.h"
#include "purchases/offers/ChestLines.h"
#include "purchases/offers/ChestOffers.h"
#include "purchases/saleNotices.h"
#include "tests/purchases/StoreGame.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

using testing::ElementsAre;

class OffersTest : public StoreGame {
 protected:
  // The local Hash shares its nodes with GameMain's live seed, so both values stay there after the
  // call, and a test can read what init wrote through GameMain::getSeed(). The whole blueLight
  // node is replaced, so no key of an earlier case lingers.
  static Hash seedWith(int title, const Hash& blueLight) {
    Hash seed = GameMain::getSeed();
    seed.set("player", Hash{{"title", title}});
    seed.set("blueLight", blueLight);
    return seed;
  }
};

// With max 1000, a progress of 900 is not near enough to a chest and 901 is. A player of title 5
// at level 0 sees the offer even at 0, while title 10 at level 0 has to come near the chest first.
TEST_F(OffersTest, TheBlueLightIsOfferedToANewcomerUntilHeOpensItAndToOthersWhenAChestIsNear) {
  BlueLightData without;
  without.init(GameMain::getSeed());
  EXPECT_TRUE(without.showIcon) << "a seed without the offer leaves the model as it was made";
  EXPECT_EQ(without.max, 0);

  struct Case {
    int title, level;
    std::int64_t max, cur;
    bool expected;
  };
  for (const Case& c : {Case{10, 0, 1000, 950, true}, Case{10, 0, 1000, 900, false}, Case{5, 0, 1000, 0, true},
                        Case{5, 2, 1000, 500, false}, Case{12, 3, 1000, 901, true}}) {
    BlueLightData model;
    model.init(seedWith(c.title, Hash{{"cur", c.cur}, {"max", c.max}, {"level", c.level}}));
    EXPECT_EQ(model.showIcon, c.expected) << c.title << " " << c.level << " " << c.cur;
    // The planted node had no type, so the 8 found here was written into the seed by init.
    EXPECT_EQ(GameMain::getSeed().at("blueLight.type").toInt(), 8) << "the node is the notice of kind 8";
  }

  // Title 5 at level 0 needs no progress, so the icon starts out shown. The flag makes
  // openWithMainChrome take it away and outlives the second init: 950 of 1000 would otherwise
  // bring the icon back.
  BlueLightData opened;
  opened.init(seedWith(5, Hash{{"cur", 0}, {"max", 1000}, {"level", 0}}));
  opened.hide_flag = true;
  opened.openWithMainChrome();
  EXPECT_FALSE(opened.showIcon);
  opened.init(seedWith(5, Hash{{"cur", 950}, {"max", 1000}, {"level", 0}}));
  EXPECT_FALSE(opened.showIcon) << "hidden until the game restarts";
}

// show reads the model inside the Payment singleton and returns what is missing, max minus cur.
// Once there is progress the bar is drawn at a twentieth of max or more, so 1 of 1000 becomes 50
// while 999 stays 999.
TEST_F(OffersTest, AnyProgressFillsATwentiethOfTheBarAndNoneLeavesAFullBarThatPulses) {
  auto& popup = engine::templates::instantiate<BlueLight>("Prefabs/menu/purchases/BlueLight");
  struct Case {
    std::int64_t cur;
    int shown, missing;
  };
  for (const Case& c : {Case{0, 0, 1000}, Case{1, 50, 999}, Case{999, 999, 1}}) {
    Payment::instance().blueLightData.init(seedWith(20, Hash{{"cur", c.cur}, {"max", 1000}, {"level", 1}}));
    BlueLightProgress progress{.toAlpha = 0.5f};
    EXPECT_EQ(progress.show(*popup.p_percent), c.missing);
    EXPECT_EQ(progress.cur, c.shown);
    EXPECT_EQ(popup.p_percent->thumb->alphaEnable, c.cur == 0);
    // pulse adds up the seconds it is given. With toAlpha 0.5 the alpha climbs from 0 to 0.5 in
    // one second and sinks back in the next: 0.5 s gives 0.25, 1.5 s gives 0.25 on the way down,
    // and 2.25 s is a quarter into the next climb, so 0.125.
    progress.pulse(*popup.p_percent, 0.5);
    EXPECT_FLOAT_EQ(popup.p_percent->thumb->alpha, c.cur == 0 ? 0.25f : 1.0f);
    if (c.cur != 0) continue;
    progress.pulse(*popup.p_percent, 1.0);
    EXPECT_FLOAT_EQ(popup.p_percent->thumb->alpha, 0.25f) << "falling again in the second second";
    progress.pulse(*popup.p_percent, 0.75);
    EXPECT_FLOAT_EQ(popup.p_percent->thumb->alpha, 0.125f) << "and rising from nothing after two";
  }
}

TEST_F(OffersTest, TheLevelPagesSkipTheTenthLevelAndStopAtTheirEnds) {
  // The chest table may name an item twice, with and without its "i": each time beyond the first counts one more.
  engine::resources::mount("test", {{"Data/d_9.json", R"({"data":{"chestlist":{"i10005":{"i7":3,"7":5,"i8i2":2}}}})"}});
  // The race id has to be set before the load, as it picks the file: 9 leads to Data/d_9.json.
  Datas::Instance().setRaceId(9);
  Datas::Instance().loadDataFromLocal();
  std::vector<std::pair<int, int>> content;
  for (const auto& line : Payments::BlueLightDetail::contentOf(10005)) content.emplace_back(line.id, line.num);
  // Item 7 is listed with 3 and again with 5. The first number is kept and the repeat adds one, so
  // the result is 4, not 8. The key "i8i2" is read as item 8.
  EXPECT_THAT(content, ElementsAre(std::pair(7, 4), std::pair(8, 2)));
  EXPECT_TRUE(Payments::BlueLightDetail::contentOf(4242).empty());

  auto& pane = engine::templates::instantiate<Payments::BlueLightDetail>("Prefabs/Vista/Payments/blueLightDetail");
  Payments::LevelTable levels;
  // Twelve levels go in, yet there are eleven pages because level 10 has none. Levels 0 to 9 are
  // pages 1 to 10 and level 11 is page 11. The level text shows the page number too, so level 4
  // reads 5.
  for (int lv = 0; lv <= 11; ++lv)
    levels[lv] = {.id = 10005, .lv = lv, .isClaimed = lv < 4, .maxProgress = 1000, .currentProgress = 250};
  pane.OnInitWithData(Value::box(std::vector<Value>{4, Value::box(levels)}));
  const auto shown = [&] { return std::pair{pane.lv->text, pane.page->text}; };
  const std::string lv = Datas::getArString("Common.Lv");
  EXPECT_EQ(shown(), std::pair(lv + "5", std::string("5/11")));
  EXPECT_FALSE(pane.check->node().active());

  pane.GotoLastPage();
  EXPECT_EQ(shown(), std::pair(lv + "11", std::string("11/11")));
  // GotoBackPage is the step towards higher levels and GotoPreviousPage the one towards lower. On
  // the last page both calls here leave level 11 in place.
  pane.GotoLastPage();
  pane.GotoBackPage();
  EXPECT_EQ(pane.currentLv, 11) << "nothing lies past the last page";
  pane.GotoPreviousPage();
  EXPECT_EQ(pane.currentLv, 9);
  EXPECT_EQ(shown(), std::pair(lv + "10", std::string("10/11")));
  pane.GotoBackPage();
  EXPECT_EQ(pane.currentLv, 11);
  pane.GotoFirstPage();
  EXPECT_EQ(shown(), std::pair(lv + "1", std::string("1/11")));
  EXPECT_TRUE(pane.check->node().active()) << "a level already claimed";
  pane.GotoFirstPage();
  pane.GotoPreviousPage();
  EXPECT_EQ(pane.currentLv, 0) << "nothing lies before the first page";

  auto& fromTenth = engine::templates::instantiate<Payments::BlueLightDetail>("Prefabs/Vista/Payments/blueLightDetail");
  // Level 10 is in the table but has no page, so the pane opens on page 11, and the step down
  // gives 9 as it does from level 11.
  fromTenth.OnInitWithData(Value::box(std::vector<Value>{10, Value::box(levels)}));
  EXPECT_EQ(fromTenth.page->text, "11/11");
  fromTenth.GotoPreviousPage();
  EXPECT_EQ(fromTenth.currentLv, 9);
  EXPECT_EQ(fromTenth.page->text, "10/11");

  // A level that no page holds opens the nearest page, and the arrows go on from there.
  for (const auto& [asked, first] : {std::pair(std::numeric_limits<int>::max(), "11/11"), std::pair(-5, "1/11")}) {
    auto& odd = engine::templates::instantiate<Payments::BlueLightDetail>("Prefabs/Vista/Payments/blueLightDetail");
    // The largest int has to be brought into range before one is added for the page text, or the
    // sum would overflow. It opens page 11, and -5 opens page 1.
    odd.OnInitWithData(Value::box(std::vector<Value>{asked, Value::box(levels)}));
    EXPECT_EQ(odd.page->text, first) << asked;
    odd.GotoBackPage();
    odd.GotoPreviousPage();
    EXPECT_THAT(odd.currentLv, testing::AllOf(testing::Ge(0), testing::Le(11))) << asked;
  }
}

TEST_F(OffersTest, SaleNoticesComeInTheirOrderAndTakeTurns) {
  GameMain::getSeed().set("chatSalesChrome",
                          JSONParse::Parse(R"({"a0":{"saleId":30,"sort":3,"rollSeconds":5,"urgent":1,"endTime":"-"},
                           "a1":{"saleId":10,"sort":1,"rollSeconds":5,"endTime":2000000000},
                           "a2":{"saleId":20,"sort":2,"rollSeconds":10,"urgent":1,"endTime":"2030-01-01"}})"));
  saleNotices& notices = saleNotices::instance();
  notices.InitsaleNotices();
  std::vector<int> order;
  for (const auto& notice : notices.GetNoticesList()) order.push_back(notice->SaleId);
  EXPECT_THAT(order, ElementsAre(10, 20, 30));
  ASSERT_TRUE(notices.UrgentNotice());
  // Sales 30 and 20 are both urgent. Later means later in the seed, where a2 follows a0; by sort,
  // 30 would come last.
  EXPECT_EQ(notices.UrgentNotice()->SaleId, 20) << "the later of two urgent notices";
  EXPECT_EQ(notices.GetNoticesList()[1]->EndTime, 0) << "an end written with a dash is no end";
  EXPECT_EQ(notices.GetNoticesList()[0]->EndTime, 2000000000);

  std::vector<int> turns;
  // The notice is read before the second passes, so turns[n] is the one on show after n seconds.
  // The shares of 5, 10 and 5 seconds make a round of 20, and 22 steps reach into the next.
  for (int second = 0; second < 22; ++second) {
    turns.push_back(notices.GetCurrentNotice()->SaleId);
    notices.Update(1);
  }
  EXPECT_THAT(std::vector(turns.begin(), turns.begin() + 5), testing::Each(10));
  EXPECT_THAT(std::vector(turns.begin() + 5, turns.begin() + 15), testing::Each(20));
  EXPECT_THAT(std::vector(turns.begin() + 15, turns.begin() + 20), testing::Each(30));
  EXPECT_EQ(turns[20], 10) << "and round again";

  GameMain::getSeed().set("chatSalesChrome", Hash());
  notices.InitsaleNotices();
  EXPECT_TRUE(notices.GetNoticesList().empty());
  EXPECT_FALSE(notices.GetCurrentNotice());
}

TEST_F(OffersTest, AChestsWorthShowsTheGemFirstAndAtMostFourDigits) {
  auto& row = engine::templates::instantiate<Payments::BeginnerOfferCs>("Prefabs/Vista/Payments/BeginnerOfferCs");
  const auto shown = [&] {
    std::vector<bool> active;
    for (const auto& sprite : {row.gemIcon, row.price1, row.price2, row.price3, row.price4})
      active.push_back(sprite->node().active());
    return active;
  };
  row.InitGiftWorthValue("12000");
  EXPECT_THAT(shown(), ElementsAre(true, true, true, true, true));
  EXPECT_EQ(row.price4->pictureName(), row.price3->pictureName()) << "the fourth digit, a 0 like the third";
  // A shorter number leaves the first price slot to the gem, so gemIcon stays off: 800 lights four
  // slots, the gem and three digits, and 50 lights three.
  row.InitGiftWorthValue("800");
  EXPECT_THAT(shown(), ElementsAre(false, true, true, true, true));
  row.InitGiftWorthValue("50");
  EXPECT_THAT(shown(), ElementsAre(false, true, true, true, false));
}

TEST_F(OffersTest, ABuyEventsChestListsItsGroupsAsItsKindSays) {
  // Each line as its title's key or its item's id.
  const auto linesOf = [](std::string_view kind, std::string_view contain) {
    const Hash event = JSONParse::Parse(fmt::format(R"({{"chestType":"{}","chestContain":{}}})", kind, contain));
    std::vector<std::string> lines;
    for (const offers::BuyEventLine& line : offers::buyEventLines(event))
      lines.push_back(line.titleKey.empty() ? line.item.child("itemId").toText() : line.titleKey);
    return lines;
  };
  constexpr std::string_view kCustom =
      R"({"must":{"a0":{"itemId":1,"qty":1},"a1":{"itemId":2,"qty":1}},)"
      R"("maybe":{"a0":{"itemId":3,"qty":1},"a1":{"itemId":4,"qty":1},"a2":{"itemId":5,"qty":1}}})";
  EXPECT_THAT(linesOf("customChest", kCustom), ElementsAre("Buyevent.Title_Customechest", "1", "2", "3", "4", "5"))
      << "the maybe group has no title of its own";
  EXPECT_THAT(linesOf("arChest", kCustom), ElementsAre("Buyevent.Title_Chestcontain", "1", "2", "3", "4", "5"));
  constexpr std::string_view kMystery =
      R"({"must":{"a0":{"a0":{"itemId":9,"qty":1}}},)"
      R"("amust":{"a0":{"a0":{"itemId":1,"qty":1}},"a1":{"a0":{"itemId":2,"qty":1},"a1":{"itemId":3,"qty":1}}},)"
      R"("maybe1":{"a0":{"a0":{"itemId":4,"qty":1},"a1":{"itemId":5,"qty":1},"a2":{"itemId":6,"qty":1}}}})";
  // Each part of a group opens with a title of its own. amust has the parts {1} and {2, 3}, so its
  // title comes twice; maybe1 has one part under another title. Item 9 sits in must and is left
  // out.
  EXPECT_THAT(linesOf("mysteryChest", kMystery),
              ElementsAre("Buyevent.Title_Chestcontain", "1", "Buyevent.Title_Chestcontain", "2", "3",
                          "Buyevent.Title_MysteryChest1", "4", "5", "6"))
      << "a mystery chest's own must group is not one of its parts";
  // heroChest gives no lines even for a filled chest, and an empty customChest gives no title
  // either.
  EXPECT_THAT(linesOf("heroChest", kCustom), testing::IsEmpty());
  EXPECT_THAT(linesOf("customChest", "{}"), testing::IsEmpty());
}

TEST_F(OffersTest, TheOlderStoreListsOnlyGemPackagesAndStartsOnTheLastMostPopular) {
  // The packages of 50, 240 and 665 gems have category 0, the one the list keeps. Sale type 1
  // marks the most popular, here 50 and 240.
  Payment::Packages packages;
  for (const auto& [gems, saleType, category] :
       {std::tuple{50, 1, 0}, {100, 0, 1}, {240, 1, 0}, {375, 0, 2}, {665, 0, 0}}) {
    auto package = makeShared<PaymentElement>();
    package->currency = gems;
    package->saleType = saleType;
    package->category = category;
    package->itunesProductId = fmt::format("P.gems{}", gems);
    packages.push_back(package);
  }
  MenuMgr& menus = MenuMgr::Instance();
  menus.InitMainMenu();
  menus.PushMenu("PaymentMenu", Value::box(packages));
  // Opening a menu takes several frames, and the list is read once that is done. The cap of 200
  // ends the wait if the menu does not settle.
  for (int i = 0; i < 200 && menus.isChanging(); ++i) engine::App::frame(engine::clock::fixedStep * 1.0001);
  const Ref<PaymentMenu> store = menus.Top().as<PaymentMenu>();
  ASSERT_TRUE(store);
  std::vector<int> listed;
  int chosen = 0;
  for (const Ref<UIObject>& child : store->paymentList->getUIObject())
    if (const auto row = child.as<PaymentNewItem>()) {
      listed.push_back(row->getData()->currency);
      if (row->toggle_button->selected()) chosen = row->getData()->currency;
    }
  EXPECT_THAT(listed, ElementsAre(50, 240, 665)) << "packages of another category are not gems";
  EXPECT_EQ(chosen, 240) << "the later of two most popular packages";
  menus.PopMenu();
  for (int i = 0; i < 200 && menus.isChanging(); ++i) engine::App::frame(engine::clock::fixedStep * 1.0001);
}

TEST_F(OffersTest, ASalePriceCountsDownAndGivesTheRegularPriceBackItsLookWhenItEnds) {
  constexpr std::int64_t kNow = 1'000'000;
  GameMain::adjustUnixtime(kNow);
  auto& sale = *engine::templates::build(engine::Data::parse(R"(
type: SaleComponent
gemIcon: {}
salePriceLabel: {style: {base: number, color: green}}
cutPriceLabel: {}
lineLabel: {}
timeIcon: {}
timeLeftLabel: {}
)",
                                                             "test"))
                    .get<SaleComponent>();
  sale.Init();
  const auto regular = sale.salePriceLabel->mystyle.normal.textColor;

  // The arguments are the regular price, the sale price, the start, the end and whether to show
  // the sale. No Update is needed for a sale already begun.
  sale.setData(100, 80, kNow - 10, kNow + 3600, 1);
  EXPECT_TRUE(sale.isShowSale());
  EXPECT_TRUE(sale.cutPriceLabel->visible);
  // The line grows with the digits of the struck price: 44 for the three of 100 and, further down,
  // 18 for the one of 9.
  EXPECT_EQ(sale.lineLabel->rect.width, 44);
  EXPECT_NE(sale.salePriceLabel->mystyle.normal.textColor, regular) << "the struck price is greyed";
  sale.Update();
  EXPECT_EQ(sale.timeLeftLabel->txt, Global::timeFormatShortStr(3570, true)) << "it ends thirty seconds early";

  // This is one second past the early end and 29 before the given one. Update ends the sale by
  // itself, without a new setData.
  GameMain::adjustUnixtime(kNow + 3571);
  sale.Update();
  EXPECT_FALSE(sale.isCutSale());
  EXPECT_FALSE(sale.cutPriceLabel->visible);
  EXPECT_EQ(sale.salePriceLabel->txt, "100");
  EXPECT_EQ(sale.salePriceLabel->mystyle.normal.textColor, regular);

  // The clock goes back so that the sale runs again. With 30,000 seconds left a general text
  // replaces the countdown, which 3600 still had.
  GameMain::adjustUnixtime(kNow);
  sale.setData(100, 80, kNow - 10, kNow + 30'000, 1);
  EXPECT_EQ(sale.timeLeftLabel->txt, Datas::getArString("Common.LimitedTime"));
  // With the last argument 0 the sale still applies but is not advertised, so the main label
  // carries the price to pay.
  sale.setData(100, 80, kNow - 10, kNow + 3600, 0);
  EXPECT_TRUE(sale.isCutSale());
  EXPECT_FALSE(sale.isShowSale());
  EXPECT_EQ(sale.salePriceLabel->txt, "80") << "a sale not to be shown is only a lower price";
  sale.setData(9, 9, kNow - 10, kNow + 3600, 1);
  EXPECT_FALSE(sale.gethasCutSale());
  EXPECT_FALSE(sale.lineLabel->visible);

  // A sale that starts in 60 seconds is known but not yet on; at 61 Update switches it on.
  sale.setData(9, 5, kNow + 60, kNow + 3600, 1);
  EXPECT_TRUE(sale.gethasCutSale());
  EXPECT_FALSE(sale.isCutSale()) << "waiting for its start";
  GameMain::adjustUnixtime(kNow + 61);
  sale.Update();
  EXPECT_TRUE(sale.isShowSale());
  EXPECT_EQ(sale.lineLabel->rect.width, 18);
}

TEST_F(OffersTest, TheBeginnersPopUpCountsDownInShortForItsLastThreeDaysAndClosesWhenTheOfferStops) {
  constexpr std::int64_t kNow = 1'000'000, kThreeDays = 259'200;
  GameMain::adjustUnixtime(kNow);
  // Hash shares its nodes, so a later set on this constant changes what the pop-up reads from the
  // seed. The key t1 belongs to notice type 1, chosen below.
  const Hash offer{{"isRunning", 1}, {"endTime", kNow + kThreeDays - 1}, {"offer", Hash{{"rewardChestID", 10007}}}};
  GameMain::getSeed().set("activity", Hash{{"t1", offer}});
  Payment::setCurNoticeType(1);
  MenuMgr& menus = MenuMgr::Instance();
  menus.InitMainMenu();
  menus.PushMenu("BeginnerOffer");
  for (int i = 0; i < 200 && menus.isChanging(); ++i) engine::App::frame(engine::clock::fixedStep * 1.0001);
  const Ref<BeginnerOffer> popup = menus.Top().as<BeginnerOffer>();
  ASSERT_TRUE(popup);

  popup->Update();
  EXPECT_EQ(popup->labelTimer->txt, Global::timeFormatShortStr(kThreeDays - 1, true));
  EXPECT_EQ(popup->labelTimer->rect.y, 770);
  EXPECT_TRUE(popup->labelTimertip->visible);
  EXPECT_TRUE(popup->btnChestDetail->visible) << "the chest comes from the running offer";

  // Three whole days are already too long for the countdown: 259,199 seconds give the time at y
  // 770 with its tip, 259,200 the general text at 750 without it.
  offer.set("endTime", Hash::leaf(kNow + kThreeDays));
  popup->Update();
  EXPECT_EQ(popup->labelTimer->txt, Datas::getArString("Common.LimitedTime"));
  EXPECT_EQ(popup->labelTimer->rect.y, 750);
  EXPECT_FALSE(popup->labelTimertip->visible);

  // Update looks the offer up again and closes the pop-up when it is missing; the frames let the
  // closing finish.
  GameMain::getSeed().set("activity", Hash::make());
  popup->Update();
  for (int i = 0; i < 200 && menus.isChanging(); ++i) engine::App::frame(engine::clock::fixedStep * 1.0001);
  EXPECT_FALSE(menus.hasMenuByName("BeginnerOffer")) << "an offer gone from the seed takes its pop-up with it";
}

/// The list pane of chest offers, with `count` offers of one chest each that end at `end`.
Ref<OfferTool::MysteryOfferMenu> pushChestOffers(int count, std::int64_t end) {
  Hash list = Hash::make();
  for (int i = 0; i < count; ++i) {
    const Hash box{{"chestId", 20001}, {"price", 10}, {"limit", 2}};
    list.set(fmt::format("a{}", i),
             Hash{{"offer", Hash{{"offerId", std::to_string(201 + i)}, {"box", Hash{{"a0", box}}}}},
                  {"offerType", 2},
                  {"endTime", end}});
  }
  MenuMgr& menus = MenuMgr::Instance();
  const auto pane = menus.PushVistaMenuPane(Views::Common::VistaMenuPaneName::MysteryOfferMenu, Hash{{"t4", list}});
  for (int i = 0; i < 20; ++i) engine::App::frame(engine::clock::fixedStep * 1.0001);
  return pane->get<OfferTool::MysteryOfferMenu>();
}

// The pointers are borrowed from the scroll view, so they are for use while the pane is open. A
// row of another type would come back as null.
std::vector<OfferTool::OfferItem*> offerRows(OfferTool::MysteryOfferMenu& menu) {
  std::vector<OfferTool::OfferItem*> rows;
  for (const auto& row : menu.OfferScrollView->GetAllItems())
    rows.push_back(dynamic_cast<OfferTool::OfferItem*>(row.get()));
  return rows;
}

TEST_F(OffersTest, EachChestOfferPointsItsArrowsAtTheOffersBesideIt) {
  MenuMgr::Instance().InitMainMenu();
  const auto arrowsOf = [](int count) {
    const Ref menu = pushChestOffers(count, 0);
    std::vector<std::string> arrows;
    for (const OfferTool::OfferItem* row : offerRows(*menu))
      arrows.push_back(std::string(row->leftIcon->node().active() ? "<" : "") +
                       (row->rightIcon->node().active() ? ">" : ""));
    MenuMgr::Instance().PopVistaMenuPane();
    return arrows;
  };
  EXPECT_THAT(arrowsOf(1), ElementsAre(""));
  EXPECT_THAT(arrowsOf(2), ElementsAre(">", "<"));
  EXPECT_THAT(arrowsOf(5), ElementsAre(">", "<>", "<>", "<>", "<"));
}

TEST_F(OffersTest, AChestOfferTurnsRedOnItsLastDayAndOnceEndedSellsNoMore) {
  constexpr std::int64_t kNow = 1'000'000, kDay = 86'400;
  GameMain::adjustUnixtime(kNow);
  MenuMgr::Instance().InitMainMenu();
  // One day and one second are left, so the text is still green. Two seconds later 86,399 remain,
  // less than a day, and it turns red while buying still works.
  const Ref menu = pushChestOffers(1, kNow + kDay + 1);
  OfferTool::OfferItem& row = *offerRows(*menu).at(0);
  const auto buy = [&row] {
    return dynamic_cast<OfferTool::ChestOfferRow&>(*row.list->GetAllItems().at(0)).buy->isEnabled();
  };
  // The row refreshes its text during a frame, so a changed clock shows after the frames have run.
  const auto countdown = [&row] {
    for (int i = 0; i < 2; ++i) engine::App::frame(engine::clock::fixedStep * 1.0001);
    return row.endTime->text;
  };
  EXPECT_THAT(countdown(), testing::HasSubstr(" [01ff00]"));
  GameMain::adjustUnixtime(kNow + 2);
  EXPECT_THAT(countdown(), testing::HasSubstr(" [fd0000]"));
  EXPECT_TRUE(buy());
  // Now equals the end, which already counts as over: a message replaces the countdown and the buy
  // button goes off.
  GameMain::adjustUnixtime(kNow + kDay + 1);
  EXPECT_EQ(countdown(), Datas::getArString("Error.err_3506"));
  EXPECT_FALSE(buy());
  MenuMgr::Instance().PopVistaMenuPane();

  // An end of 0 is not compared with the clock, so ten days on the text and the button are
  // unchanged.
  const Ref endless = pushChestOffers(1, 0);
  OfferTool::OfferItem& open = *offerRows(*endless).at(0);
  const std::string before = open.endTime->text;
  GameMain::adjustUnixtime(kNow + 10 * kDay);
  for (int i = 0; i < 2; ++i) engine::App::frame(engine::clock::fixedStep * 1.0001);
  EXPECT_EQ(open.endTime->text, before) << "an offer without an end counts nothing down";
  EXPECT_TRUE(dynamic_cast<OfferTool::ChestOfferRow&>(*open.list->GetAllItems().at(0)).buy->isEnabled());
}

}  // namespace
}  // namespace vellgard
