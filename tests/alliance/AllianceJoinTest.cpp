// What the join screens read from their inputs: the level limit typed, the tips text cut into rows, and the words of a
// glory buff.
#include <gtest/gtest.h>

#include "alliance/screens/AllianceInfoItem.h"
#include "alliance/screens/AllianceJoinerPop.h"
#include "alliance/screens/AllianceMatchMenuPopup.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/QVRPlayer.h"
#include "core/JSONParse.h"
#include "engine/gui/Theme.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

TEST(AllianceJoin, TheLevelLimitKeepsDigitsAndStaysWithinTheLevels) {
  const struct {
    const char *typed, *kept;
  } cases[] = {{"0", ""},
               {"", ""},
               {"007", "7"},
               {"999", "200"},
               {"200", "200"},
               {"12a3", "123"},
               {"00000000000000000000000000000099", "99"},
               {"99999999999999999999999", "200"}};
  for (const auto& c : cases) EXPECT_EQ(AllianceMatchMenuPopup::handlerFilterInputFunc("", c.typed), c.kept) << c.typed;
}

TEST(AllianceJoin, TheTipsAreCutAtEverySlashRAndEmptyPiecesDropped) {
  using Pieces = std::vector<std::string>;
  EXPECT_EQ(AllianceJoinObj::splitTips("One/rTwo"), (Pieces{"One", "Two"}));
  EXPECT_EQ(AllianceJoinObj::splitTips("/rOne/r/rTwo/r"), (Pieces{"One", "Two"}));
  EXPECT_EQ(AllianceJoinObj::splitTips("a/b r/n"), (Pieces{"a/b r/n"}));
  EXPECT_EQ(AllianceJoinObj::splitTips(""), Pieces{});
}

TEST(AllianceJoin, AGloryBuffNamesItsAttributeAndNothingForNoneOrAnUnknownOne) {
  EXPECT_EQ(AllianceInfoItem::gloryBuffText("5", 1), "+5% " + Datas::getArString("Gear.EquipmentAttributeAttack"));
  EXPECT_EQ(AllianceInfoItem::gloryBuffText("2.5", 7),
            "+2.5% " + Datas::getArString("Gear.EquipmentAttributeTroopLimit"));
  EXPECT_EQ(AllianceInfoItem::gloryBuffText("5", 0), "");
  EXPECT_EQ(AllianceInfoItem::gloryBuffText("5", 8), "");
  EXPECT_EQ(AllianceInfoItem::gloryBuffText("", 3), "");
}

class AllianceDetailBlock : public Sandbox {
 protected:
  ~AllianceDetailBlock() override { QVRPlayer::Clear(); }

  /// A ruler of might 5,000,000 and level 10, on a realm that runs glory or not.
  AllianceDetail& block(const char* seed) {
    engine::Node::create("GameMain").add<GameMain>().setEnabled(false);
    GameMain::instance().adoptSeed(JSONParse::Parse(seed));
    QVRPlayer::CurrentPlayer().Might = 5'000'000;
    QVRPlayer::CurrentPlayer().Title = 10;
    auto& detail = *engine::templates::instantiate("Prefabs/alliance/AllianceDetail").get<AllianceDetail>();
    detail.Init();
    return detail;
  }
  static Shared<AllianceVO> alliance(std::int64_t might, int level) {
    auto vo = makeShared<AllianceVO>();
    vo->ranking = 4;
    vo->matchMight = might;
    vo->matchLevel = level;
    return vo;
  }
};

// A limit that the ruler just meets reads in ink; one point more than he has turns its line red.
TEST_F(AllianceDetailBlock, EachRequirementTurnsRedOnlyWhereTheRulerFallsShort) {
  AllianceDetail& detail = block(R"({"cities":[[7,"Home"]]})");
  const auto ink = engine::Theme::color("ink"), red = engine::Theme::color("red");
  const struct {
    std::int64_t might;
    int level;
    bool mightMet, levelMet;
  } cases[]{{5'000'000, 10, true, true}, {5'000'001, 10, false, true}, {0, 11, true, false}, {0, 0, true, true}};
  for (const auto& c : cases) {
    detail.setAllianceInfo(alliance(c.might, c.level));
    EXPECT_EQ(detail.l_reqMight->mystyle.normal.textColor, c.mightMet ? ink : red) << c.might;
    EXPECT_EQ(detail.l_reqLevel->mystyle.normal.textColor, c.levelMet ? ink : red) << c.level;
  }
  detail.setAllianceInfo(alliance(5'000'000, 3));
  EXPECT_EQ(detail.l_reqMight->txt, "Alliance.JoinRequireMight: 5,000,000");
  EXPECT_EQ(detail.l_reqLevel->txt, "Alliance.JoinRequireLevel: 3");
}

// The description is another ruler's writing: a tag in it is shown as typed and sets no colour or size on his
// readers' screens, so it takes the room of every letter.
TEST_F(AllianceDetailBlock, ADescriptionShowsItsTagsAsTyped) {
  AllianceDetail& detail = block(R"({"cities":[[7,"Home"]]})");
  auto vo = alliance(0, 0);
  vo->description = "RED";
  detail.setAllianceInfo(vo);
  const float plain = detail.l_des->GetWidth();
  vo->description = "<color=#ff0000>RED</color>[00ff00][-]";
  detail.setAllianceInfo(vo);
  EXPECT_EQ(detail.l_des->txt, vo->description);
  EXPECT_GT(detail.l_des->GetWidth(), plain * 4);
}

TEST_F(AllianceDetailBlock, WhereTheRealmRunsGloryTheBadgeStandsInPlaceOfTheRank) {
  AllianceDetail& ranked = block(R"({"cities":[[7,"Home"]]})");
  ranked.setAllianceInfo(alliance(0, 0));
  EXPECT_EQ(ranked.c_ranking->txt, "Common.Ranking:");
  EXPECT_EQ(ranked.l_ranking->txt, "4");
  AllianceDetail& glory = block(R"({"cities":[[7,"Home"]],"gloryFlag":1})");
  auto vo = alliance(0, 0);
  vo->gloryTitle = "Glory.TitleOfTheSeason";
  glory.setAllianceInfo(vo);
  EXPECT_EQ(glory.c_ranking->txt, "Glory.TabTitle:");
  EXPECT_EQ(glory.l_ranking->txt, "Glory.TitleOfTheSeason");
  EXPECT_FALSE(glory.l_gloryIcon->visible) << "no badge picture is known by that name";
  vo->gloryTitle.clear();
  glory.setAllianceInfo(vo);
  EXPECT_EQ(glory.l_ranking->txt, "Glory.NoBadgeAlliance");
}

// The requirements keep to the foot of the block, and the description takes what is left above them.
TEST_F(AllianceDetailBlock, TheRequirementsStandAtTheFootOfEitherHeight) {
  AllianceDetail& detail = block(R"({"cities":[[7,"Home"]]})");
  for (const float height : {585.f, 640.f}) {
    detail.setRectHeight(height);
    EXPECT_LE(detail.l_reqLevel->rect.y + detail.l_reqLevel->rect.height, height) << height;
    EXPECT_LE(detail.l_des->rect.y + detail.l_des->rect.height, detail.l_ruleReqs->rect.y) << height;
  }
}

}  // namespace
}  // namespace vellgard
