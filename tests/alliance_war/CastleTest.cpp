// The castle pane's rules: the needs of a level, the state that the pane shows, and the wilds it offers.
#include <gtest/gtest.h>

#include <limits>

#include "alliance_war/castle/AllianceCastlePane.h"
#include "alliance_war/castle/CastleBriefModel.h"
#include "alliance_war/panes/AttackTroopPane.h"
#include "app/Datas.h"
#include "core/JSONParse.h"
#include "engine/text/Markup.h"
#include "gamedata/Strings.h"
#include "tests/support/Sandbox.h"
#include "ui/widgets/Button4Page.h"

namespace vellgard {
namespace {

using State = AllianceCastleView::CastleViewState;
using SubState = AllianceCastleView::CastleSubViewState;

// Both texts are split at the underscore, and the type is taken from the required one: "7_5" gives
// type 7 and a need of 5, while "3_2" adds only its second part, 2, as what there is.
TEST(CastleRequirementTest, ABuffNeedIsReadFromItsTwoParts) {
  const auto need = CastleBriefModelGame::BuildSplitRequirement(RequireCategory::AllianceBuff, "3_2", "7_5");
  ASSERT_TRUE(need);
  EXPECT_EQ(need->typeId, 7);
  EXPECT_EQ(need->requiredValue, 5);
  EXPECT_EQ(need->currentValue, 2);
  // Each pair spoils one side, with no text, one part or three parts, and keeps the other good. A
  // text that does not split into exactly two parts gives no requirement, not one filled with
  // zeros.
  for (const auto& [current, required] : {std::pair{"", "7_5"}, {"3_2", ""}, {"3", "7_5"}, {"3_2", "7_5_1"}})
    EXPECT_FALSE(CastleBriefModelGame::BuildSplitRequirement(RequireCategory::AllianceBuff, current, required))
        << current << " / " << required;
}

// The first two rows differ in opposite directions, 3 against 2 and 10 against 20, so exactly one
// of them falls short. The third is level at 5, which counts as met.
TEST(CastleRequirementTest, OneUnmetNeedKeepsTheLevelUnmet) {
  const std::vector<RequirementData> rows{{RequireCategory::AllianceLevel, 0, 3, 2},
                                          {RequireCategory::AlliancePoint, 0, 10, 20},
                                          {RequireCategory::AllianceLevel, 0, 5, 5}};
  const auto view = ModelDataToViewObject::BuildRequireViewObject(&rows);
  EXPECT_EQ(view->requireList().size(), 3u);
  EXPECT_FALSE(view->satisfyAll());
  EXPECT_TRUE(view->requireList()[2]->IsSatisfy()) << "what there is may equal what is asked";
  // Once Reset has dropped the needs, the view reads as met, just like one built from a null list.
  // Code that asks satisfyAll therefore cannot tell "nothing is asked" from "all is met".
  view->Reset();
  EXPECT_TRUE(view->satisfyAll());
  EXPECT_TRUE(ModelDataToViewObject::BuildRequireViewObject(nullptr)->satisfyAll());
  EXPECT_EQ(UpgradeRequireFactory::GetRequireFormater(RequireCategory::AllianceBuff),
            UpgradeRequireFactory::GetRequireFormater(RequireCategory::AllianceBuff));
  // The current value is handed out as text for display, grouped in thousands, so it must not be
  // compared as a number.
  EXPECT_EQ(
      UpgradeRequireFactory::CreateUpgradeRequire(RequireCategory::AlliancePoint, 0, 9'999'999, 1)->GetCurrentValue(),
      "9,999,999");
}

// A castle of the first level with 80 of 100 marble, given in tens, whose next level asks an alliance of the second.
Hash castleAnswer(int allianceLevel) {
  // Only curAlliLevel varies. Set against the next level's reqAlliLevel of 2, a 1 leaves that need
  // unmet and a 2 meets it; the next level names no other need beside its marble.
  return JSONParse::Parse(R"({"ok":true,"data":{"maxLevel":5,"marble2pep":10,"curAlliLevel":)" +
                          std::to_string(allianceLevel) + R"(,"curBuff":"1_0",
    "currentInfo":{"name":"Oakkeep","xcoord":120,"ycoord":45,"tileId":9999,"curExp":80,"level":1,"hp":20000,
                   "attack":100,"expBundle":10},
    "nextLevelInfo":{"level":2,"hp":40000,"attack":200,"reqExp":100,"reqAlliLevel":2}}})");
}

// The figure passed is the castle's marble after the gift, set against the 100 of the level and
// the bundle of 10. 80 + 10 = 90 stays below 100, so nothing changes; 90 + 10 reaches 100, where
// an unmet need blocks the next gift and is worth asking about again.
TEST(CastleBriefModelTest, AGiftThatShowsTheCastleMovedOnAsksForItAgain) {
  Node& node = Node::create("model");
  auto& model = node.add<CastleBriefModelGame>();
  model.RequestInitOK(castleAnswer(1));
  ASSERT_TRUE(model.GetCastleInfoData());
  ASSERT_EQ(model.GetCastleInfoData()->levelupExp, 100);
  EXPECT_FALSE(model.IsOutOfDateAfterGift(80)) << "a bundle short of the last: what is known still holds";
  EXPECT_TRUE(model.IsOutOfDateAfterGift(90)) << "the last bundle waits on a need that the gift's points may meet";
  EXPECT_TRUE(model.IsOutOfDateAfterGift(110)) << "somebody else has finished the level meanwhile";
  // The same model takes a second answer in place of the first. With the needs met, 90 no longer
  // matters and only a filled level, 100 of 100, makes the record stale.
  model.RequestInitOK(castleAnswer(2));
  EXPECT_FALSE(model.IsOutOfDateAfterGift(90)) << "every need is met";
  EXPECT_TRUE(model.IsOutOfDateAfterGift(100));
  engine::destroy(&node);
}

// A notice that tells of a gift or a blow at the castle's level is taken as it stands; any other asks for the castle.
TEST(CastleBriefModelTest, ANoticeOfAGiftOrABlowIsTakenAndAnyOtherAsks) {
  using News = CastleBriefModel::News;
  // The cases share one model and run in order, so a notice that is taken becomes the ground on
  // which the next is judged.
  Node& node = Node::create("model");
  auto& model = node.add<CastleBriefModelGame>();
  model.RequestInitOK(castleAnswer(2));
  const auto news = [](const char* json) { return JSONParse::Parse(json); };
  struct Case {
    const char* notice;
    News made;
  };
  // From 80 of 100 marble at level 1, the refused notices lack figures, repeat what is known, name
  // another level, go back to 70, or fill the level at 100. The first one taken lowers only the
  // hit points, a blow; the second raises the marble to 90, a gift.
  for (const auto& [notice, made] : std::vector<Case>{
           {R"({"allianceId":1})", News::Ask},
           {R"({"allianceId":1,"level":1,"exp":80,"hp":20000})", News::Ask},
           {R"({"allianceId":1,"level":2,"exp":0,"hp":40000})", News::Ask},
           {R"({"allianceId":1,"level":1,"exp":70,"hp":20000})", News::Ask},
           {R"({"allianceId":1,"level":1,"exp":100,"hp":20000})", News::Ask},
           {R"({"allianceId":1,"level":1,"exp":80,"hp":15000})", News::Taken},
           {R"({"allianceId":1,"level":1,"exp":90,"hp":15000})", News::Taken},
       })
    EXPECT_EQ(model.TakeCastleNews(news(notice)), made) << notice;
  // Both figures must have been written into the record itself: 90 comes from the last notice, and
  // 15000 has replaced the 20000 of the answer.
  EXPECT_EQ(model.GetCastleInfoData()->currentExp, 90);
  EXPECT_EQ(model.GetCurrentLevelInfo()->wallHp, 15000);
  engine::destroy(&node);
}

// A damaged answer may name a bundle and needs as large as a whole number holds, and marble below nothing.
TEST(CastleBriefModelTest, FiguresAsLargeAsAWholeNumberHoldsAreSetAgainstEachOtherWhole) {
  // From the least whole number to the greatest is a distance of 4,294,967,295, more than an int
  // holds. The comparison of marble, bundle and need therefore has to be made in a wider type, or
  // it would overflow and give the wrong answer.
  constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
  Node& node = Node::create("model");
  auto& model = node.add<CastleBriefModelGame>();
  model.RequestInitOK(JSONParse::Parse(R"({"ok":true,"data":{"maxLevel":5,"curAlliLevel":1,"curBuff":"1_0",
    "currentInfo":{"name":"Oakkeep","curExp":0,"level":1,"hp":20000,"attack":100,"expBundle":2147483647},
    "nextLevelInfo":{"level":2,"hp":40000,"attack":200,"reqExp":2147483647,"reqAlliLevel":2}}})"));
  // The answer leaves out marble2pep, and the bundle is still exactly the expBundle it names.
  EXPECT_EQ(model.GetDonateBundleCount(), most);
  EXPECT_TRUE(model.IsOutOfDateAfterGift(0)) << "the bundle finishes the level, whose need is unmet";
  EXPECT_FALSE(model.IsOutOfDateAfterGift(least)) << "no bundle spans the whole range";
  engine::destroy(&node);
}

// Builds the view object of a standing castle. With `met` false it carries one need, an alliance
// of level 1 where 2 is asked; with `met` true the list stays empty, which reads as met. Without
// `next` there is no further level, which marks the castle as fully grown.
AllianceCastleViewObject castle(int exp, int needed, int bundle, bool met, bool next = true) {
  AllianceCastleViewObject vo;
  vo.currentCastleInfo = AllianceCastleLevelInfo{.level = 1};
  if (next) vo.nextCastleInfo = AllianceCastleLevelInfo{.level = 2};
  vo.currentExp = exp;
  vo.levelupExp = needed;
  vo.donateBundleCount = bundle;
  if (!met)
    vo.upgradeRequire->AddRequire(UpgradeRequireFactory::CreateUpgradeRequire(RequireCategory::AllianceLevel, 0, 1, 2));
  return vo;
}

// The sub-state comes first in the pair and the state second. 900 + 100 reaches 1000, so the unmet
// need blocks the gift; with a bundle of 99 the level stays one short and the gift is still Ready,
// although the same need is unmet.
TEST(CastleViewStateTest, TheLastBundleOfALevelNeedsItsRequirements) {
  EXPECT_EQ(AllianceCastleView::GetViewState(castle(900, 1000, 100, false)),
            std::pair(SubState::Unsatisfied, State::Donate));
  EXPECT_EQ(AllianceCastleView::GetViewState(castle(900, 1000, 99, false)), std::pair(SubState::Ready, State::Donate));
  // Here 0 + 10 passes the 0 needed, yet the missing next level decides the answer, not the sum.
  EXPECT_EQ(AllianceCastleView::GetViewState(castle(0, 0, 10, true, false)),
            std::pair(SubState::MaxLevel, State::Donate));
  // The ends of the int range again: from the least figure the greatest bundle does not reach the
  // need, while from 0 it reaches it exactly.
  constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
  EXPECT_EQ(AllianceCastleView::GetViewState(castle(least, most, most, false)),
            std::pair(SubState::Ready, State::Donate));
  EXPECT_EQ(AllianceCastleView::GetViewState(castle(0, most, most, false)),
            std::pair(SubState::Unsatisfied, State::Donate));

  // Without current castle info the state is Build. The flags are set one after another on the
  // same object, so each answer names the next obstacle: qualification is asked before permission,
  // and Ready needs both.
  AllianceCastleViewObject none;
  EXPECT_EQ(AllianceCastleView::GetViewState(none), std::pair(SubState::Unqualified, State::Build));
  none.qualified = true;
  EXPECT_EQ(AllianceCastleView::GetViewState(none), std::pair(SubState::Unauthorized, State::Build));
  none.allowToBuild = true;
  EXPECT_EQ(AllianceCastleView::GetViewState(none), std::pair(SubState::Ready, State::Build));
  // The arguments run state first, then sub-state, the reverse of the pair that GetViewState
  // returns.
  EXPECT_EQ(AllianceCastleView::stateName(State::Donate, SubState::MaxLevel), "DonateMaxLevel");
}

// The tables and their strings are loaded before the description is built and freed at the end, so
// that nothing loaded here stays for the tests that follow.
TEST(CastleViewStateTest, ATileOfTheListReadsItsLevelAsTheTablesWriteIt) {
  Datas::Instance().init();
  Datas::Instance().loadPreStr();
  EXPECT_EQ(MapTileListItem::getDescription({.tileTypeName = "Woods", .level = 5, .coordX = 120, .coordY = 45}),
            "Woods Lv5  (120,45)");
  Strings::free();
  Datas::free();
}

// Levels 1, 4 and 10 give pictures 1, 2 and 4, as (level - 1) / 3 + 1 does. The tile pictures
// climb in the same steps but stop at 3, so level 12 looks like level 9, and level 0 takes the
// first picture.
TEST(CastleViewStateTest, PicturesFollowTheLevelInThrees) {
  EXPECT_EQ(AllianceCastleView::GetCastleSpriteNameByLevel(1), "allianceCastle1");
  EXPECT_EQ(AllianceCastleView::GetCastleSpriteNameByLevel(4), "allianceCastle2");
  EXPECT_EQ(AllianceCastleView::GetCastleSpriteNameByLevel(10), "allianceCastle4");
  EXPECT_EQ(MapTileListItem::getTexture(20, 5), "w_20_2_1");
  EXPECT_EQ(MapTileListItem::getTexture(20, 9), "w_20_3_1");
  EXPECT_EQ(MapTileListItem::getTexture(20, 12), "w_20_3_1");
  EXPECT_EQ(MapTileListItem::getTexture(10, 0), "w_10_1_1");
  for (const int type : {10, 11, 20, 30, 40}) EXPECT_TRUE(CastleBriefModelGame::IsBuildableTile(type)) << type;
  for (const int type : {0, 50, 51, 70}) EXPECT_FALSE(CastleBriefModelGame::IsBuildableTile(type)) << type;
}

// An empty list still has one page. Twenty attacks fill it exactly, and the twenty-first opens the
// second.
TEST(IncomingAttackTest, AttacksArePagedByTwentyAndCountDownInHours) {
  EXPECT_EQ(pagesFor(0, AttackTroopPane::kPerPage), 1);
  EXPECT_EQ(pagesFor(20, AttackTroopPane::kPerPage), 1);
  EXPECT_EQ(pagesFor(21, AttackTroopPane::kPerPage), 2);
  // March type 14 is told by the attacker's own name and type 13 by the alliance's, which is why
  // both names are set and only the type changes in the copy below.
  const AlliWarDataClass::CommingAttackData alone{.arrivalTime = 9'980,
                                                  .marchType = 14,
                                                  .attackerUserName = "Ann",
                                                  .attackerAllyName = "Oak",
                                                  .fromXCoord = 4,
                                                  .fromYCoord = 5};
  // The name stands in the text in its escaped form, so the search escapes it too; a search for
  // the bare name with its coordinates could miss.
  EXPECT_NE(ItemAllianceAttacker::targetInfo(alone).find(": " + engine::Markup::escape("Ann") + " (4, 5)"),
            std::string::npos);
  AlliWarDataClass::CommingAttackData siege = alone;
  siege.marchType = 13;
  EXPECT_NE(ItemAllianceAttacker::targetInfo(siege).find(": " + engine::Markup::escape("Oak") + " (4, 5)"),
            std::string::npos);
  // 9,980 - 1,000 leaves 8,980 seconds: two hours are 7,200, 29 minutes 1,740, and 40 seconds
  // remain.
  EXPECT_NE(ItemAllianceAttacker::arrivalInfo(alone, 1'000).find("02:29:40"), std::string::npos)
      << "8980 seconds are more than half an hour";
}

class CastleLevelWidgetTest : public Sandbox {};

// A level's figure follows its caption a blank after it, as "Archers 800" does, wherever the caption ends.
TEST_F(CastleLevelWidgetTest, TheLevelFigureFollowsItsCaptionInEitherLanguage) {
  auto& widget = engine::templates::instantiate<AllianceCastleLevelInfoWidget>(
      "Prefabs/Vista/AllianceWar/Castle/AllianceCastleLevelInfoWidget");
  auto* caption = widget.node().findDescendant("levelCaption")->get<PaneLabel>();
  const auto* figure = widget.node().findDescendant("level")->get<PaneLabel>();
  // Both labels are measured in the widget's own space, so their left edges can be compared
  // whichever nodes they hang under.
  const auto leftOf = [&](const PaneLabel& label) { return PaneWidget::boundsOf(label.node(), widget.node())->min.x; };
  // A short caption and a long one, and back: the figure moves with the caption each time, never onto it.
  for (const std::string words : {"Level", "Niveau du donjon", "Lv"}) {
    // The caption is written before Init because Init is what places the figure after it; the
    // order must stay so.
    caption->text = words;
    widget.Init(AllianceCastleLevelInfo{.level = 5, .wallHp = 160'000, .attack = 800});
    ASSERT_EQ(figure->text, "5");
    const float captionEnd = leftOf(*caption) + caption->style.widthOf(words);
    // The blank is what remains of the whole line, "Level 5" for one, once the widths of "Level"
    // and "5" are taken off, so the font decides its size and no fixed gap is assumed.
    const float blank =
        caption->style.widthOf(words + " 5") - caption->style.widthOf(words) - figure->style.widthOf(figure->text);
    EXPECT_NEAR(leftOf(*figure) - captionEnd, blank, 2.f) << words;
  }
}

class CastlePaneCloseTest : public Sandbox {};

// A jump to the map closes the castle's own pane: outside its menu pane that is the castle pane alone, never another
// menu pane of the tree, such as the war screen's beside it.
TEST_F(CastlePaneCloseTest, AJumpClosesTheCastlesOwnPaneOnly) {
  auto& menu = engine::templates::instantiate<AllianceCastleMenuPane>("Prefabs/Vista/test/AllianceCastleVistaMenu");
  auto* controller = menu.node().getInTree<AllianceCastleController>();
  ASSERT_TRUE(controller);
  Node& root = Node::create("root");
  auto& war = Node::create("war").add<Views::Common::VistaMenuPane>();
  war.node().setParent(&root);
  // The controller is taken out of its menu pane and hung beside the war pane, so that no castle
  // menu pane stands above it when the jump looks for what to close.
  controller->node().setParent(&root);
  frames(2);
  // The jump may destroy the pane within the frames that follow, and the plain pointer would then
  // dangle. The Ref can be tested afterwards, so a destroyed pane and an inactive one both count
  // as closed.
  const Ref<AllianceCastleController> castle(controller);
  controller->JumpToMapViewTileCoordinate(120, 45);
  frames(20);
  EXPECT_FALSE(castle && castle->node().active()) << "the castle pane is closed";
  ASSERT_FALSE(war.node().isDoomed());
  EXPECT_TRUE(war.node().active()) << "the war screen stays";
}

}  // namespace
}  // namespace vellgard
