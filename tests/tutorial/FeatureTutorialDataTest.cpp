/*
 * Checks how tutorial definitions are read from JSON and how the made-up knights and opening
 * conditions behave. Most tests pass a short text through json() into one of the data types and
 * compare its fields, with attention to what missing or oddly typed keys turn into. The last one
 * builds conditions by hand to pin down how a condition combines its own test with its
 * sub-conditions.
 */
#include <gtest/gtest.h>

#include "core/JSONParse.h"
#include "tests/support/Sandbox.h"
#include "tutorial/feature/NewFteConditions.h"
#include "tutorial/feature/NewFteData.h"
#include "tutorial/feature/NewFteRewards.h"
#include "tutorial/feature/NewFteStepData.h"

namespace vellgard {
namespace {

Hash json(std::string_view text) { return JSONParse::Parse(text); }

class FeatureTutorialData : public Sandbox {};

TEST_F(FeatureTutorialData, StepsAreHeldInTheOrderOfTheirIds) {
  NewFteData tutorial;
  // The ids are written as 30, 10, 20, so keeping the order of the text would fail.
  tutorial.LoadStepDatasFromJson(json(R"({"c": {"Id": 30}, "a": {"Id": 10}, "b": {"Id": 20}})"));
  ASSERT_EQ(tutorial.StepDatas().size(), 3u);
  EXPECT_EQ(tutorial.StepDatas()[0]->id, 10);
  EXPECT_EQ(tutorial.StepDatas()[1]->id, 20);
  EXPECT_EQ(tutorial.StepDatas()[2]->id, 30);

  NewFteData repeated;
  // Two steps with the same id are refused with an exception; neither silently replaces the other.
  EXPECT_THROW(repeated.LoadStepDatasFromJson(json(R"({"a": {"Id": 4}, "b": {"Id": 4}})")), std::runtime_error);
}

TEST_F(FeatureTutorialData, ATutorialWithoutKeysHasIdZeroAndNoConditions) {
  NewFteData tutorial;
  tutorial.ParseJson(json(R"({"Name": "x"})"));
  EXPECT_EQ(tutorial.id, 0);
  EXPECT_FALSE(tutorial.openConditions);
  EXPECT_TRUE(tutorial.StepDatas().empty());
  EXPECT_FALSE(tutorial.HasConditionType("OpenMenu"));
  // Having no conditions does not mean that they are reached: such a tutorial answers false to a
  // trigger.
  EXPECT_FALSE(tutorial.IsReachConditions("OpenMenu"));
}

TEST_F(FeatureTutorialData, TheDialogKeysAreReadOnlyUnderHasDialog) {
  struct Case {
    const char* step;
    bool dialog, nextArrow;
  };
  // The first two rows show that the presence of HasDialog matters, not only its value. Without it
  // HasNextArrow is ignored and the arrow stays off; with it, even as false, a missing
  // HasNextArrow counts as true. The last row shows that the text "true" and the number 1 are read
  // as true.
  const Case cases[] = {
      {R"({"HasNextArrow": true, "DialogContent": "A.B"})", false, false},
      {R"({"HasDialog": false})", false, true},
      {R"({"HasDialog": true, "HasNextArrow": false})", true, false},
      {R"({"HasDialog": "true", "HasNextArrow": 1})", true, true},
  };
  for (const Case& test : cases) {
    const auto display = NewFteDisplayData::BuildFromJson(json(test.step));
    EXPECT_EQ(display->hasDialog, test.dialog) << test.step;
    EXPECT_EQ(display->hasNextArrow, test.nextArrow) << test.step;
  }
  // Neither the dialog text nor the highlight layout is kept when no "Has" key stands beside it.
  const auto untouched = NewFteDisplayData::BuildFromJson(json(R"({"DialogContent": "A.B", "HighlightLayout": "x"})"));
  EXPECT_TRUE(untouched->dialogContentKey.empty());
  EXPECT_TRUE(untouched->highLightLayout.empty());
  // The drag target's kind and the waiting time, by contrast, are read without any such key.
  const auto drag = NewFteDisplayData::BuildFromJson(
      json(R"({"TraceDragDroppedTargetObj": "M.t", "TraceTargetType": "Knight", "WaitTime": 2.5})"));
  EXPECT_EQ(drag->dragTraceTargetType, "Knight");
  EXPECT_FLOAT_EQ(drag->waitTime, 2.5f);
}

TEST_F(FeatureTutorialData, AStepReadsItsRequestsToSwallowAndItsCannedAnswers) {
  const NewFteStepData listed(json(R"({"Id": 3, "SkipPhpNames": ["a.php", ""],
      "NetServerReturn": {"construct.php": {"ok": true, "n": 7}}, "IsNotifyServer": true})"));
  ASSERT_EQ(listed.needSkipPhps.size(), 2u);
  EXPECT_EQ(listed.needSkipPhps[0].toString(), "a.php");
  EXPECT_TRUE(listed.isNotifyServer);
  // An object is accepted in place of a list; its values are taken and its keys dropped.
  EXPECT_EQ(NewFteStepData(json(R"({"SkipPhpNames": {"x": "b.php"}})")).needSkipPhps.front().toString(), "b.php");
  EXPECT_TRUE(NewFteStepData(json("{}")).needSkipPhps.empty());

  NewFteStepData step(json(R"({"NetServerReturn": {"construct.php": {"ok": true, "n": 7}}})"));
  EXPECT_EQ(step.FindServerMsgReplay("construct.php")["n"].toInt(), 7);
  step.ClearServerMsgReplay("construct.php");
  EXPECT_FALSE(step.FindServerMsgReplay("construct.php"));
  // Clearing empties the answer but keeps its name in the dictionary, so finding the name there
  // does not mean that an answer is still waiting. FindServerMsgReplay is the call that tells.
  EXPECT_TRUE(step.DicHashLocalServerReplay().contains("construct.php"));
  EXPECT_FALSE(step.FindServerMsgReplay("other.php"));
}

TEST_F(FeatureTutorialData, GearEntriesKeepTheirOwnIdOrDrawAMadeUpOne) {
  const auto rewards = NewFteRewards::BuildFromJson(json(R"({"Gears": [
      {"GearId": 11001, "GearCount": 3, "GearSkill1": 4, "GearSkill3": 9},
      {"GearId": 11002, "GearCount": 1, "GearPlayerId": 777, "GearToExperience": 50}],
      "Items": [{"ItemId": 5001, "ItemCount": 2}]})"));
  ASSERT_TRUE(rewards);
  EXPECT_FALSE(rewards->hasKnights);
  const auto& fresh = rewards->gearDatas[0];
  // Reading leaves -1 for an entry without its own id and draws nothing from the counter yet.
  EXPECT_EQ(fresh.gearPlayerId, -1);
  EXPECT_EQ(fresh.gearToExperience, -1);
  // The numbered keys fill their own slots: GearSkill1 goes to the first, GearSkill3 to the third,
  // and the missing ones stay 0.
  EXPECT_EQ(fresh.skillIds, (std::array<int, 4>{4, 0, 9, 0}));
  EXPECT_EQ(rewards->gearDatas[1].gearPlayerId, 777);
  EXPECT_EQ(rewards->gearDatas[1].gearToExperience, 50);
  EXPECT_EQ(rewards->itemDatas[0].itemCount, 2);
  // An empty block gives no rewards object at all, so callers have to test the result.
  EXPECT_FALSE(NewFteRewards::BuildFromJson(Hash()));

  // The gear steps' own blocks list the skills.
  const auto mapped = NewFteRewards::GearData::Map(json(R"({"GearId": 5, "GearSkill": [8, 6]})"));
  // A list fills the slots from the front, so [8, 6] becomes 8, 6, 0, 0.
  EXPECT_EQ(mapped.skillIds, (std::array<int, 4>{8, 6, 0, 0}));
  EXPECT_EQ(mapped.gearPlayerId, -1);
}

TEST_F(FeatureTutorialData, AMadeUpKnightHasTheExperienceOfHisLevel) {
  // The expected values follow 10 * level * (level - 1), so each level costs 20 more than the one
  // before: level 4 gives 10 * 4 * 3 = 120, level 5 gives 200.
  for (const auto& [level, experience] : {std::pair{1, 0}, {2, 20}, {3, 60}, {4, 120}, {5, 200}}) {
    const Hash knight = NewFteRewards::FakeKnight({.knightId = 9, .knightLevel = level});
    EXPECT_EQ(knight["experience"].toText(), std::to_string(experience)) << level;
    EXPECT_EQ(knight["knightEnergy"].toText(), "100");
    EXPECT_EQ(knight["knightId"].toText(), "9");
  }
}

TEST_F(FeatureTutorialData, ConditionKindsAreFoundInsideTheirKeys) {
  const auto conditions = NewFteConditions::BuildFromJson(
      json(R"({"PrevFteId": 3, "OpenMenu2": "ArmMenu", "ClickCityBuilding": {"BuildingId": 7}, "Weather": 1,
               "KnightAtHome": "GeneralMenu.knights.arrayItem1"})"));
  // All five keys give an entry, in the order of the text. "OpenMenu2" still makes a menu
  // condition, because the kind is looked for within the key.
  ASSERT_EQ(conditions->AndConditions().size(), 5u);
  EXPECT_EQ(dynamic_cast<NewFteConditionPrevFteId*>(conditions->AndConditions()[0].get())->prevFteId, 3);
  EXPECT_EQ(dynamic_cast<NewFteConditionMenu*>(conditions->AndConditions()[1].get())->menuName, "ArmMenu");
  EXPECT_TRUE(dynamic_cast<NewFteConditionBuilding*>(conditions->AndConditions()[2].get()));
  // An unknown kind such as "Weather" leaves an empty entry in its place, so code that walks the
  // list must expect null.
  EXPECT_FALSE(conditions->AndConditions()[3]);
  auto* atHome = dynamic_cast<NewFteConditionKnightAtHome*>(conditions->AndConditions()[4].get());
  ASSERT_TRUE(atHome);
  EXPECT_EQ(atHome->jsonValue, "GeneralMenu.knights.arrayItem1");
  EXPECT_FALSE(atHome->IsMeetCondition());  // no knights' hall on screen
  EXPECT_TRUE(NewFteConditions::BuildFromJson(json("{}"))->AndConditions().empty());
  // An empty object gives conditions with an empty list, while a value that is no object gives
  // none.
  EXPECT_FALSE(NewFteConditions::BuildFromJson(std::string("3")));
}

TEST_F(FeatureTutorialData, AConditionWithSubConditionsAsksThemAsTheRulesSay) {
  // A condition whose own answer is set by hand, so that only the combining in IsReached() is
  // under test.
  struct Fixed : NewFteCondition {
    explicit Fixed(bool value) : value(value) {}
    bool IsMeetCondition() override { return value; }
    bool value;
  };
  const auto yes = std::make_shared<Fixed>(true), no = std::make_shared<Fixed>(false);
  Fixed plain(false);
  EXPECT_FALSE(plain.IsReached());  // with empty sub-lists its own test decides
  plain.value = true;
  EXPECT_TRUE(plain.IsReached());
  Fixed withAnd(true);
  // The condition's own test and its whole "and" list must hold: yes with no fails, yes alone
  // passes.
  withAnd.andConditions = {yes, no};
  EXPECT_FALSE(withAnd.IsReached());
  withAnd.andConditions = {yes};
  EXPECT_TRUE(withAnd.IsReached());
  Fixed withOr(true);
  // With both lists filled, the "and" list fails throughout. One yes in the "or" list is then
  // enough to reach the condition, but only while its own test holds, as the last check shows.
  withOr.andConditions = {no};
  withOr.orConditions = {no};
  EXPECT_FALSE(withOr.IsReached());
  withOr.orConditions = {no, yes};
  EXPECT_TRUE(withOr.IsReached());
  withOr.value = false;
  EXPECT_FALSE(withOr.IsReached());
}

}  // namespace
}  // namespace vellgard
