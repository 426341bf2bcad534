/*
 * Checks how boosts add up, when the next one ends, and which icons, rows and animation states
 * follow. The calculators take the moment as an argument, while GloryBuff keeps one table for the
 * whole process and BuffAndAlert follows the seed and clock of GameMain. Tests that write this
 * shared state put it back: they empty the table, or clear the scene and reset the clock. In the
 * boost calculators an end time is the first second at which a boost no longer counts.
 */
#include <gtest/gtest.h>

#include "app/GameMain.h"
#include "core/Constant.h"
#include "core/JSONParse.h"
#include "economy/BuffAndAlert.h"
#include "economy/BuffIcon.h"
#include "economy/GodBuffData.h"
#include "economy/Prop.h"
#include "economy/buffs/BuffParts.h"
#include "economy/guardian/UpgradeShow.h"

namespace vellgard {
namespace {

using namespace Constant::BuffType;

// The boost that ends at 10 is worth 300: the total is 1050 at second 9 and 750 at second 10, when
// the next end is already 20. Once nothing runs, both answers are 0.
TEST(BoostCalculators, StepsAddUpAndEndOnTheirSecond) {
  const TroopSizeCalculator size{60, 50, 40, 30, 20, 10};
  const struct {
    std::int64_t now;
    int total;
    std::int64_t next;
  } cases[]{{9, 1050, 10}, {10, 750, 20}, {40, 150, 50}, {60, 0, 0}};
  for (const auto& [now, total, next] : cases) {
    EXPECT_EQ(size.GetTotalBoost(now), total) << now;
    EXPECT_EQ(size.GetExpireTime(now), next) << now;
  }

  // The event's share is added to the fixed 100, so 130 falls to 100 at second 50.
  const GloryBoostCalculator glory{.time_100 = 90, .time_event = 50, .percent_event = 30};
  EXPECT_EQ(glory.GetTotalBoost(49), 130);
  EXPECT_EQ(glory.GetExpireTime(49), 50);
  EXPECT_EQ(glory.GetTotalBoost(50), 100);
}

// AddBoost has no end, so the sum at 0 is 10 + 3.5 + 1.2 = 14.7, and only the two timed parts
// supply an expiry. When both are over the answer is 0, unless the caller passes true: then the
// permanent part counts as ending 30 days (2,592,000 seconds) from now.
TEST(BoostCalculators, APermanentBoostRunsOnlyForThoseWhoAsk) {
  const CombatBoostCalculator attack{
      .AddBoost = 10, .moraleUpExpire = 20, .moraleUpPercent = 3.5f, .moraleUpExpire06 = 30, .moraleUpPercent06 = 1.2f};
  EXPECT_FLOAT_EQ(attack.GetTotalBoost(0), 14.7f);
  EXPECT_EQ(attack.GetExpireTime(0, false), 20);
  EXPECT_EQ(attack.GetExpireTime(30, false), 0);
  EXPECT_EQ(attack.GetExpireTime(30, true), 30 + 2'592'000);

  // The lasting 2 joins the timed 50 and 200, and the earlier of the two ends is reported. Attack
  // has no debuff set and stays at 0.
  const CombatBoostCalculator debuffs{.defenseDebuff = 2, .DefDebuff50 = 70, .DefDebuff200 = 40};
  EXPECT_EQ(debuffs.GetDefenseDebuff(0), 252);
  EXPECT_EQ(debuffs.GetDefDebuffExpireTime(0), 40);
  EXPECT_EQ(debuffs.GetAttackDebuff(0), 0);
}

// Id 261 reads the entries of type 1: 1 + 2 + 4 = 7, then 5 once the 2 has ended. The temporary
// entry counts despite its end of 0 and does not become the next expiry. An end exactly
// MaxGloryBuffShowTime away is still reported; one second more gives 0.
TEST(GloryBuff, CountsWhatRunsAndTakesAFarEndForNone) {
  const std::int64_t now = GameMain::unixtime(), year = GloryBuff::MaxGloryBuffShowTime;
  const auto buff = [](int type, int value, std::int64_t end, int isTemp = 0) {
    return Hash{{"type", type}, {"value", value}, {"endTime", end}, {"isTemp", isTemp}};
  };
  GloryBuff::UpdateData(Hash::array({buff(1, 1, now + 20), buff(1, 2, now + 10), buff(1, 4, 0, 1), buff(9, 8, 0, 1),
                                     buff(2, 5, now + year), buff(3, 5, now + year + 1)}));
  EXPECT_EQ(GloryBuff::GetTotalBoostByLegacyBuffId(261, now), 7);
  EXPECT_EQ(GloryBuff::GetTotalBoostByLegacyBuffId(261, now + 10), 5);
  EXPECT_EQ(GloryBuff::GetExpireTimeByLegacyBuffId(261), now + 10);
  EXPECT_EQ(GloryBuff::GetExpireTimeByLegacyBuffId(271), now + year);
  EXPECT_EQ(GloryBuff::GetExpireTimeByLegacyBuffId(292), 0);
  EXPECT_FALSE(GloryBuff::HasTempBuff(0)) << "an unknown type is left out";

  // An empty update replaces the table, so no entry reaches a later test.
  GloryBuff::UpdateData({});
  EXPECT_FALSE(GloryBuff::HasTempBuff(261));
}

// Boost20 ends exactly at kNow and is left out, as is the glory part that ended at 50. The 100
// stands before the 50 although it ends later, so the order is not by end time. A temporary glory
// part or one with a too distant end counts as lasting (the star), yet keeps its place among the
// glory parts.
TEST(BuffParts, ListsLastingThenTimedThenGloryParts) {
  constexpr std::int64_t kNow = 100;
  BuffDetail detail;
  detail.type = BUFF_TYPE_COMBAT;
  detail.id = LegacyBuffId::kDefense;
  detail.CombatBoost = {.Boost20 = kNow, .Boost100 = 300, .Boost50 = 200, .AddBoost = 30};
  detail.GloryBoost = {{.endTime = 50, .boostPercent = 1},
                       {.endTime = 0, .boostPercent = 2, .isTemp = true},
                       {.endTime = kNow + GloryBuff::MaxGloryBuffShowTime + 1, .boostPercent = 3},
                       {.endTime = 400, .boostPercent = 4}};
  std::string listed;
  for (const BuffInfo& part : BuffParts::of(detail, kNow).personal) listed += part.Tip + (part.Forever() ? "* " : " ");
  EXPECT_EQ(listed, "+30%* +100% +50% +2%* +3%* +4% ");
}

// The glory update afterwards shows that the callback is connected, so the earlier zero really
// means that the castar update was ignored.
TEST(BuffAndAlert, IgnoresCastarProtectionInAWorldWithoutCastar) {
  BuffAndAlert model;
  int updates = 0;
  model.handleBuffUpdate = [&] { ++updates; };
  model.updateBuff(BUFF_TYPE_CASTAR, 951);
  EXPECT_EQ(updates, 0);
  EXPECT_FALSE(model.getSubMenuInfor(BUFF_TYPE_CASTAR, 951));
  model.updateBuff(BUFF_TYPE_GLORY, 1525);
  EXPECT_EQ(updates, 1);
}

// War status 2 with its expiry shows the beginner's icon, and status 3 with a truce swaps it. The
// callback must run once for the swap, although updateBuff is followed by update.
TEST(BuffAndAlert, ATruceTakesThePlaceOfTheBeginnersProtectionAtOnce) {
  constexpr int kNoItem = -1;
  constexpr std::int64_t now = 1'000'000;
  const std::int64_t earlierTime = GameMain::unixtime();
  GameMain::adjustUnixtime(now);
  engine::Node::create("GameMain").add<GameMain>().setEnabled(false);
  GameMain::instance().adoptSeed(JSONParse::Parse(R"({"cities": [[1, "Home", 1, 1, 0, 0, 1, 1]]})"));
  GameMain::getSeed().set("player", Hash{{"warStatus", 2}, {"beginnerProtectionExpireUnixTime", now + 100}});
  BuffAndAlert model;
  int updates = 0;
  model.handleBuffUpdate = [&] { ++updates; };
  const auto shows = [&](int kind) { return std::ranges::count(model.buffIconForMainChrome(), kind) > 0; };
  ASSERT_TRUE(shows(BUFF_TYPE_FRESHMAN));

  GameMain::getSeed().set("player", Hash{{"warStatus", 3}, {"truceExpireUnixTime", now + 200}});
  model.updateBuff(BUFF_TYPE_PEASE, kNoItem);
  model.update();
  EXPECT_TRUE(shows(BUFF_TYPE_PEASE));
  EXPECT_FALSE(shows(BUFF_TYPE_FRESHMAN));
  EXPECT_EQ(model.getSubMenuInfor(BUFF_TYPE_PEASE, kNoItem)->endTime, now + 200);
  EXPECT_EQ(updates, 1);
  // The scene with its GameMain goes first, and then the clock that other tests share is set back.
  engine::scene::clear();
  GameMain::adjustUnixtime(earlierTime);
}

// The combat icon stands for a boost or a debuff that runs: it stays while either does, and goes when neither does,
// whatever else still runs.
TEST(BuffAndAlert, TheCombatIconShowsWhileABoostOrADebuffRuns) {
  constexpr std::int64_t now = 1'000'000;
  const std::int64_t earlierTime = GameMain::unixtime();
  GameMain::adjustUnixtime(now);
  engine::Node::create("GameMain").add<GameMain>().setEnabled(false);
  GameMain::instance().adoptSeed(JSONParse::Parse(R"({"cities": [[1, "Home", 1, 1, 0, 0, 1, 1]]})"));
  // The gold boost ends at now + 900, so it outlasts every moment checked here and proves that the
  // combat icon does not depend on it.
  GameMain::getSeed().set("bonus", JSONParse::Parse(R"({"bC1000": {"bT1001": 1000900}})"));
  GameMain::getSeed().set("playerEffects", Hash{{"atkExpirePer50", now + 200}, {"deatkExpirePer50", now + 100}});
  BuffAndAlert model;
  const auto shows = [&](int kind) { return std::ranges::count(model.buffIconForMainChrome(), kind) > 0; };
  const auto at = [&](std::int64_t time) {
    GameMain::adjustUnixtime(time);
    model.update();
  };
  ASSERT_TRUE(shows(BUFF_TYPE_COMBAT));
  EXPECT_FALSE(shows(BUFF_TYPE_COMBAT_DEBUFF));
  at(now + 150);
  EXPECT_TRUE(shows(BUFF_TYPE_COMBAT)) << "the boost still runs";
  at(now + 250);
  EXPECT_FALSE(shows(BUFF_TYPE_COMBAT)) << "neither runs, though the gold boost does";
  EXPECT_TRUE(shows(BUFF_TYPE_RESOURCE));

  GameMain::getSeed().set("playerEffects", Hash{{"atkExpirePer50", now + 300}, {"deatkExpirePer50", now + 400}});
  // The player effects were replaced in the seed, so the model is reset before the reversed case,
  // in which the debuff outlasts the boost.
  model.resetBuffAndAlert();
  ASSERT_TRUE(shows(BUFF_TYPE_COMBAT));
  at(now + 350);
  EXPECT_TRUE(shows(BUFF_TYPE_COMBAT)) << "the debuff still runs";
  engine::scene::clear();
  GameMain::adjustUnixtime(earlierTime);
}

// One digit is padded with a zero, and larger numbers stop at 99 to keep the width.
TEST(BuffIcon, WritesTheAttacksInTwoDigits) {
  EXPECT_EQ(BuffIcon::createAttackNum(7), "07");
  EXPECT_EQ(BuffIcon::createAttackNum(150), "99");
}

// Item 262 gets its count from items and its end from the bonus entry; the other two have no entry
// here and answer 0.
TEST(Prop, OnlyTheWeakestCombatBoostsHaveAnEnd) {
  Prop props;
  props.init(JSONParse::Parse(R"({"items":{"i262":3},"bonus":{"bC2600":{"bT2601":500}}})"));
  EXPECT_EQ(props.getBoostCombatProp(262).propNum, 3);
  EXPECT_EQ(props.getBoostCombatProp(262).expire, 500);
  EXPECT_EQ(props.getBoostCombatProp(291).expire, 0);
  EXPECT_EQ(props.getBoostCombatProp(271).expire, 0);
}

// Keys are ordered as numbers: as text, "12" would come before "2". Type 93 lies past the last
// known type and gets no row, not even an empty one, and an unknown guardian gives an empty list.
TEST(Guardian, RowsComeInTheOrderOfTheirKeysWithoutGaps) {
  GodBuffData model;
  model.init(JSONParse::Parse(R"({"7":{"93":{"type":93},"12":{"type":12,"lelvel":2,"percent":6,"levelup":true},
      "2":{"type":2}}})"));
  const auto rows = model.getBufferList(7);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->bufferType, 2);
  EXPECT_EQ(rows[1]->bufferPer, 6);
  EXPECT_TRUE(rows[1]->bBufferd);
  EXPECT_TRUE(model.getBufferList(8).empty());
}

// Families do not simply rise with the type: 18 and 21 share family 8, while 19 and 24 share 9. An
// unknown type such as 93 also answers Attack, so only its category of -1 tells it from a real
// one.
TEST(Guardian, EachTypeHasItsCategoryFamilyAndEffect) {
  using enum GodBuffData::Effect;
  const struct {
    int type, category, family;
    GodBuffData::Effect effect;
  } cases[]{{4, 0, 0, Attack},   {5, 1, 5, Attack},    {12, 1, 6, DeAttack}, {16, 1, 7, DeLife},  {18, 2, 8, Life},
            {19, 2, 9, Attack},  {21, 2, 8, DeAttack}, {24, 2, 9, DeLife},   {25, 2, 10, Attack}, {64, 2, 19, DeLife},
            {65, 3, 20, Attack}, {92, 3, 26, DeLife},  {93, -1, 0, Attack}};
  for (const auto& [type, category, family, effect] : cases) {
    EXPECT_EQ(GodBuffData::GetCategoryByType(type), category) << type;
    EXPECT_EQ(GodBuffData::targetOf(type).family, family) << type;
    EXPECT_EQ(GodBuffData::targetOf(type).effect, effect) << type;
  }
}

// The state is computed from the elapsed time alone, so one long frame may jump straight to the
// end. There the values must be exactly 1 and 0, or a remnant of the effect would stay visible.
TEST(Guardian, TheShowComesToRestHoweverLongAFrameTakes) {
  EXPECT_FLOAT_EQ(UpgradeShow::at(1).spent, 0.5f);
  EXPECT_FLOAT_EQ(UpgradeShow::at(1.5f).barFrom, 0.5f);
  EXPECT_FALSE(UpgradeShow::at(2.6f).showsNewPercent);

  const UpgradeShow end = UpgradeShow::at(10);
  EXPECT_TRUE(end.showsNewPercent);
  EXPECT_EQ(end.spent, 1);
  for (const float gone : {end.barTo - end.barFrom, end.iconFill, end.flare, end.ringAlpha, end.digitAlpha})
    EXPECT_EQ(gone, 0);
}

}  // namespace
}  // namespace vellgard
