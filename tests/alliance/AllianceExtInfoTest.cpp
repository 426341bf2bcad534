/*
 * Feeds JSON records to the session's one AllianceExtInfo and checks what it answers afterwards
 * about donation limits, switches, point figures and buffs. Init and SyncFromUpdateSeed read the
 * general record, while InitAllianceBuffs and SyncAllianceBuffs read the buffs. Several tests send
 * two records in a row, because what matters is which values the second replaces and which survive
 * it. Buffs that expire are measured against the clock of GameMain.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <limits>

#include "alliance/AllianceExtInfo.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/JSONParse.h"
#include "core/Text.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

// The tests share one session object, so the fixture binds a reference to it when it is built and
// drops the object when it ends. Without the drop, rules, switches and buffs read by one test
// would still stand in the next.
class AllianceExt : public Sandbox {
 protected:
  ~AllianceExt() override { PerSession<AllianceExtInfo>::drop(); }
  AllianceExtInfo& ext = AllianceExtInfo::instance();
};

TEST_F(AllianceExt, DonationLimitsFollowTheirRules) {
  ext.Init(JSONParse::Parse(R"({"ali":{"cLevel":3},"isDonateEnable":1,"dr":{
      "formual":{"gems":{"t":1,"f":1},"gold":{"t":2,"f":3},"r1":{"t":2,"f":4},"r2":{"t":0,"f":4},"i5":{"t":1,"f":1,"b":10}},
      "limited":{"gems":{"ar":-1},"gold":{"ar":2},"r1":{"ar":3},"r2":{"ar":9},"i5":{"nr":3,"nd":2}}},"di":{"a0":5}})"));
  EXPECT_EQ(ext.Level, 3);
  EXPECT_TRUE(ext.DonateEnable);
  EXPECT_FALSE(ext.DonateItemEnable);
  EXPECT_TRUE(ext.Enable()) << "the point features are on unless the record says otherwise";
  // A limit is the rule's "t" times the "ar" left for it: 2 * 2 = 4 here and 2 * 3 = 6 for r1. The
  // "f" of the rule plays no part.
  EXPECT_EQ(ext.LimitedBy("gold"), 4);
  EXPECT_EQ(ext.LimitedBy("r1"), 6);
  EXPECT_EQ(ext.LimitedBy("r2"), 0) << "a rule without points allows nothing";
  // The times allowed are those remaining plus those done: "nr" 3 and "nd" 2 make 5.
  EXPECT_EQ(ext.LimitedRules.at("i5").Times, 5);
  EXPECT_EQ(ext.LimitedRules.at("i5").TimesDone, 2);
  EXPECT_EQ(ext.LimitedBy("gems"), std::numeric_limits<std::int64_t>::max()) << "a negative limit is none";
  EXPECT_EQ(ext.LimitedBy("r4"), 0) << "a resource that the rules leave out cannot be donated";
  // An unknown name answers -1, which keeps it apart from a known resource whose limit is 0.
  EXPECT_EQ(ext.LimitedBy("r9"), -1);

  ext.Init(JSONParse::Parse(R"({"ali":{"cLevel":4},"dr":{"formual":{},"limited":{}}})"));
  EXPECT_FALSE(ext.FormalRules.contains("i5")) << "the item rules go with a new rule set";
  // The second record has no "di", so the list read from the first one stays although the rule for
  // item 5 is gone.
  EXPECT_EQ(ext.DummyItemIds, std::vector<int>{5});
}

TEST_F(AllianceExt, ConversionsDivideSafely) {
  const AlliancePointExchangeRuleInfo gold{"gold", 1, 300, 0};
  // Whole points only: 1000 / 300 gives 3 and the remaining 100 earn nothing.
  EXPECT_EQ(gold.CalculatePoint(1000), 3);
  EXPECT_EQ(gold.CalculateResource(1), 300);
  // Both figures of this rule are zero, and an integer division by zero is undefined in C++, so
  // each conversion has to answer 0 without dividing.
  const AlliancePointExchangeRuleInfo none{"r1", 0, 0, 0};
  EXPECT_EQ(none.CalculatePoint(1000), 0);
  EXPECT_EQ(none.CalculateResource(1), 0);
}

TEST_F(AllianceExt, TheRulesTipNamesWhatOnePointTakesWithinASentence) {
  ext.Init(JSONParse::Parse(R"({"ali":{},"dr":{"formual":{"gold":{"t":1,"f":300},"r1":{"t":2,"f":500},
      "r2":{"t":1,"f":250},"r3":{"t":1,"f":200},"r4":{"t":1,"f":150}},"limited":{}}})"));
  const std::string tip = ext.GetFormalRulesTip();
  // Five resources are parted by four commas. Every amount stays below 1,000, so digit grouping
  // could not add another.
  EXPECT_EQ(std::ranges::count(tip, ','), 4) << tip;
  EXPECT_TRUE(tip.starts_with(" 300 ")) << tip;
  EXPECT_NE(tip.find(", 250 "), std::string::npos) << "two points for 500 make 250 for one: " << tip;
  EXPECT_TRUE(tip.ends_with(" 150 " + Text::lowerFirst(Datas::getArString("ResourceName.a4")))) << tip;
  // The leading " 300 " fills positions 0 to 4, so position 5 is the first letter of the
  // resource's name. The cast is needed because islower is undefined for negative char values.
  EXPECT_TRUE(std::islower(static_cast<unsigned char>(tip[5]))) << "a resource is a common noun mid-sentence: " << tip;
}

TEST_F(AllianceExt, BuffsCountWhileTheyLast) {
  // A buff that was never read counts as no effect rather than as an error.
  EXPECT_EQ(ext.BuffEffect("t3"), 0.0f);
  ext.InitAllianceBuffs(JSONParse::Parse(R"({"permanent":{"t3":{"cEffect":15,"eTS":1,"cate":10,"sort":2},
      "t2":{"cLevel":1,"cate":2},"t4":{"cate":1}},
      "temporary":{"t6":{"cEffect":20,"eTS":0,"cEffects":"20"},"t7":{"bTS":5,"eTS":9}}})"));
  EXPECT_FLOAT_EQ(ext.BuffEffect("t3"), 0.15f) << "a permanent buff counts whatever its times";
  EXPECT_EQ(ext.BuffEffect("t6"), 0.0f) << "a temporary buff that has run out adds nothing";
  // The 9 is the "eTS" of t7.
  EXPECT_EQ(ext.ProtectionEndTime(), 9);
  EXPECT_TRUE(ext.EnableShop());
  const auto* t6 = ext.buff("t6");
  ASSERT_TRUE(t6);
  EXPECT_EQ((*t6)->EffectTips[0], "20");
  EXPECT_EQ((*t6)->Seconds(), 0);
  // A permanent buff has no time left to tell, so callers must know that a buff is temporary
  // before they ask for its seconds.
  EXPECT_THROW((*ext.buff("t3"))->Seconds(), std::logic_error);
  std::vector<std::string> order;
  for (const auto& [category, buffs] : ext.CategorizedBuffs()) order.push_back(category);
  // Categories sort as text, which puts "10" before "2".
  EXPECT_EQ(order, (std::vector<std::string>{"1", "10", "2"}));
  ext.Clear();
  EXPECT_FALSE(ext.EnableShop());
  EXPECT_TRUE(ext.CategorizedBuffs().empty());
}

// The screens hold on to the buffs they show, so a refresh changes each buff in its place.
TEST_F(AllianceExt, ARefreshRaisesTheBuffsItKnowsAndKeepsWhatEachWasFirstAddedAs) {
  ext.SyncAllianceBuffs(JSONParse::Parse(R"({"permanent":{"t1":{"cLevel":1,"cate":1,"sort":4,"eTS":50}},
      "temporary":{"t7":{"cLevel":1,"bTS":10,"eTS":20,"enableCost":2000,"cate":4}}})"));
  // Keeps its own handle to the buff, so that the check after the refresh can tell a buff changed
  // in place from a new one under the same name.
  const AllianceExtInfo::Buff t1 = *ext.buff("t1");
  // Only t1 is grouped; t7 names category 4 but is temporary.
  ASSERT_EQ(ext.CategorizedBuffs().size(), 1u);
  ext.SyncAllianceBuffs(JSONParse::Parse(R"({"permanent":{"t1":{"cLevel":2,"cate":9,"sort":1,"eTS":90,
      "cEffects":"6%,30%","deps":{"aLevel":3}},"t3":{"cLevel":1,"cate":1}},
      "temporary":{"t1":{"cLevel":7},"t7":{"cLevel":2,"bTS":30,"eTS":40,"enableCost":4000}}})"));
  EXPECT_EQ(*ext.buff("t1"), t1) << "the same buff, raised";
  EXPECT_EQ(t1->Lvl, 7) << "the later half of the record names it too, and raises it again";
  EXPECT_FALSE(t1->IsTemp);
  EXPECT_EQ(t1->Category, 1);
  EXPECT_EQ(t1->Sort, 4);
  EXPECT_EQ(t1->EndTime, 50) << "a permanent buff keeps its times";
  EXPECT_EQ(t1->UpReqAlLvl, 3) << "what the level in between asked for stays while the next record says nothing of it";
  const AllianceExtInfo::Buff t7 = *ext.buff("t7");
  // Unlike a permanent buff, a temporary one takes new times and a new cost with each record.
  EXPECT_EQ(t7->Lvl, 2);
  EXPECT_EQ(t7->StartTime, 30);
  EXPECT_EQ(t7->EndTime, 40);
  EXPECT_EQ(t7->ActiveCost, 4000);
  EXPECT_EQ(t7->Category, 4);
  ASSERT_EQ(ext.CategorizedBuffs().size(), 1u) << "the groups stay as first read";
  // t3 arrived with the refresh and names category 1 too, yet the group still holds t1 alone.
  EXPECT_EQ(ext.CategorizedBuffs().front().second.size(), 1u);
  ext.Clear();
  EXPECT_FALSE(ext.buff("t1"));
  EXPECT_TRUE(ext.CategorizedBuffs().empty());
}

// A record names only the switches it changes; the texts of points lost on leaving come only when sent.
TEST_F(AllianceExt, SwitchesAndLossTextsKeepTheirValuesUntilARecordNamesThem) {
  ext.Init(JSONParse::Parse(R"({"ali":{"lbk":"40","lbs":"25"},"isDonateEnable":1,"isDonateItemEnable":1,
      "isGetMoreAPEnable":1,"isAPEnable":0,"isRankEnable":0})"));
  EXPECT_FALSE(ext.Enable());
  EXPECT_FALSE(ext.RankEnable);
  // Switches left out behave in two ways: those for item donation and payment keep their last
  // value, while the point features and the ranking, both turned off above, come on again.
  ext.Init(JSONParse::Parse(R"({"ali":{"pep":7},"isDonateEnable":0})"));
  EXPECT_FALSE(ext.DonateEnable);
  EXPECT_TRUE(ext.DonateItemEnable) << "a switch that the record leaves out keeps its value";
  EXPECT_TRUE(ext.PaymentAPEnable);
  EXPECT_TRUE(ext.Enable()) << "the point features and the ranking are on unless the record turns them off";
  EXPECT_TRUE(ext.RankEnable);
  EXPECT_EQ(ext.LBS(), "25");
  EXPECT_EQ(ext.LBK(), "40");
  EXPECT_EQ(ext.MyExpendPoint, 7);
  ext.SyncFromUpdateSeed(JSONParse::Parse(R"({"ali":{"aep":12,"lbs":"3"},"paymentPoint":250})"));
  EXPECT_EQ(ext.ExpendPoint, 12);
  // The refresh carries no "pep", so the 7 read before falls to 0, whereas the loss text it leaves
  // out stays.
  EXPECT_EQ(ext.MyExpendPoint, 0) << "a refresh reads every figure anew";
  EXPECT_EQ(ext.MyUnclaimedAlliancePoint, 250);
  EXPECT_EQ(ext.LBS(), "3");
  EXPECT_EQ(ext.LBK(), "40");
}

TEST_F(AllianceExt, ATemporaryBuffEndingNowIsOver) {
  const std::int64_t before = GameMain::unixtime();
  // With the clock at 1000, t7 ends exactly now and t8 one second later, which pins the end time
  // itself as already over. The earlier time is put back at the end because the clock is not part
  // of the object the fixture drops.
  GameMain::adjustUnixtime(1000);
  ext.SyncAllianceBuffs(JSONParse::Parse(R"({"temporary":{"t7":{"cEffect":4,"bTS":900,"eTS":1000},
      "t8":{"cEffect":5,"eTS":1001}}})"));
  const auto& ended = *ext.buff("t7");
  EXPECT_FALSE(ended->Enable());
  EXPECT_EQ(ended->Effect(), 0);
  EXPECT_EQ(ended->Seconds(), 0);
  EXPECT_FLOAT_EQ(ext.BuffEffect("t8"), 0.05f);
  EXPECT_EQ((*ext.buff("t8"))->Seconds(), 1);
  GameMain::adjustUnixtime(before);
}

}  // namespace
}  // namespace vellgard
