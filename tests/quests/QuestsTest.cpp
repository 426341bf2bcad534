/*
 * Checks which quests are open, when their objectives count as met and what they reward. Each test
 * builds a quest table and a seed as JSON, and `given` loads the table, adopts the seed and has
 * Quests work out its state. Later changes are written straight into the seed and are noticed only
 * when the matching check runs. That check also updates the count of completed quests and asks for
 * new display lists. The city in which an objective was met is kept with the quest.
 */
#include <gtest/gtest.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/JSONParse.h"
#include "core/RestartEventTrigger.h"
#include "economy/Resource.h"
#include "engine/runtime/Scene.h"
#include "quests/Quests.h"
#include "tests/support/IdleGame.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

/// Quest definitions by id: an objective of type, subject and target, and what else a test gives it.
std::string table(std::initializer_list<std::pair<int, std::string>> quests) {
  std::string data;
  for (const auto& [id, definition] : quests)
    data += fmt::format(R"({}"q{}":{})", data.empty() ? "" : ",", id, definition);
  return fmt::format(R"({{"ok":true,"data":{{"questlist":{{{}}}}}}})", data);
}

std::string objective(int type, int subject, int target, std::string_view more = "") {
  return fmt::format(R"({{"objective":[{},{},{}]{}}})", type, subject, target, more);
}

/// A game root with two cities, 7 the current one and 8 the second, that never signs in.
class QuestModel : public IdleGame {
 protected:
  // The table must be loaded and the seed adopted before initQuestData, which draws on both.
  // `seedParts` is added after the player, with its comma supplied here. A refused table throws,
  // because a fatal gtest assertion cannot be used in a function that returns a value.
  static Quests& given(std::string_view questTable, std::string_view seedParts) {
    if (!Datas::Instance().setData(questTable, true)) throw std::runtime_error("the quest table was not taken");
    GameMain::instance().adoptSeed(JSONParse::Parse(
        fmt::format(R"({{"cities":[[7,"Home",1,1,0,0,1],[8,"Far",2,2,0,0,2]],"player":{{"title":5}}{}{}}})",
                    seedParts.empty() ? "" : ",", seedParts)));
    Quests& quests = Quests::instance();
    quests.initQuestData();
    return quests;
  }

  static std::vector<int> unlocked(const Quests& quests) {
    std::vector<int> ids;
    for (const auto& [id, quest] : quests.unlocked()) ids.push_back(id);
    return ids;
  }
};

TEST_F(QuestModel, UnlockingFollowsLevelsPrerequisitesAndClaimsButNeverLevelRewards) {
  // The objective itself plays no part in this test; what differs is the id, the level, the
  // prerequisite and the claim.
  const std::string any = objective(8, 0, 1);
  Quests& quests = given(table({{11004, any},
                                {20, any},
                                {21, objective(8, 0, 1, R"(,"levelreq":5)")},
                                {22, objective(8, 0, 1, R"(,"levelreq":6)")},
                                {23, objective(8, 0, 1, R"(,"prerequisite":"9999")")},
                                {24, objective(8, 0, 1, R"(,"prerequisite":"99999")")},
                                {25, objective(8, 0, 1, R"(,"prerequisite":"12")")},
                                {26, objective(8, 0, 1, R"(,"prerequisite":"13,9999")")},
                                {27, any}}),
                         R"("questdisplayorder":[11004,20,21,22,23,24,25,26,27,404],
                            "questrecommendationorder":[404,27,20],
                            "quests":{"q9999":0,"q12":0,"q13":"1","q27":"1"})");
  // 11004 is a level reward; 22 wants level 6; 24 waits for 99999 to be seen at all; 25 for 12 to be claimed;
  // 27 is claimed; 404 has no definition.
  EXPECT_EQ(unlocked(quests), (std::vector<int>{20, 21, 23, 26}));
  // The recommendation order is 404, 27, 20. The first has no definition and the second is
  // claimed, so the first one that is open is taken.
  EXPECT_EQ(quests.recommendedId(), 20);

  // The new record claims 12 and mentions 99999, which opens 25 and 24. Quest 22 still waits for
  // its level, and 27 stays out because it is claimed.
  GameMain::getSeed().set("quests", JSONParse::Parse(R"({"q9999":0,"q12":"1","q13":"1","q27":"1","q99999":5})"));
  quests.updateQuestData();
  EXPECT_EQ(unlocked(quests), (std::vector<int>{20, 21, 23, 24, 25, 26}));
}

// The rows of type 999 share one objective, [999,0,0], so their different results can come only
// from the id: 1502 and 8003 are met here, 4711 and 8004 are not.
TEST_F(QuestModel, ObjectivesWithoutAFigureFollowTheirOwnRules) {
  const struct {
    int id, type, subject, target;
    bool met;
  } cases[]{
      {30, 8, 0, 0, true},      {31, 8, 0, 1, false},      {32, 12, 4, -1, true},     {33, 1000, 0, 0, false},
      {4711, 999, 0, 0, false}, {1502, 999, 0, 0, true},   {999020, 999, 0, 0, true}, {8003, 999, 0, 0, true},
      {8004, 999, 0, 0, false}, {999001, 999, 0, 0, true}, {1082, 999, 0, 0, false},
  };
  std::string definitions, order;
  // Definitions and display order are built from the same rows, since a quest that is not in the
  // order is not opened and could not be checked.
  for (const auto& test : cases) {
    definitions += fmt::format(R"({}"q{}":{})", definitions.empty() ? "" : ",", test.id,
                               objective(test.type, test.subject, test.target));
    order += fmt::format("{}{}", order.empty() ? "" : ",", test.id);
  }
  Quests& quests = given(fmt::format(R"({{"ok":true,"data":{{"questlist":{{{}}}}}}})", definitions),
                         fmt::format(R"("questdisplayorder":[{}],"items":{{"i1102":2,"i1104":2}},
                                        "knights":{{"city7":{{}}}},"allianceDiplomacies":{{"allianceId":0}})",
                                     order));
  int complete = 0;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.id);
    ASSERT_TRUE(quests.unlocked().contains(test.id));
    const Quests::QuestItem& quest = quests.unlocked().at(test.id);
    EXPECT_TRUE(quest.isCheck);
    EXPECT_EQ(quest.isFinish, test.met);
    // An objective that is met names the current city, 7; one that is not keeps 0.
    EXPECT_EQ(quest.cityId, test.met ? 7 : 0);
    complete += test.met;
  }
  EXPECT_EQ(quests.GetQuestComp(), complete);
}

TEST_F(QuestModel, ATileOfTheSecondCityMeetsTheQuestThereAndOnlyTheMarchCheckSeesItArrive) {
  // Subject 0 accepts a tile of any type: city 7 has only level 2, so quest 40 is met by the level
  // 3 tile of city 8. Quest 41 asks for type 2 at level 3 and misses by one level.
  Quests& quests = given(table({{40, objective(7, 0, 3)}, {41, objective(7, 2, 3)}, {42, objective(8, 0, 1)}}),
                         R"("questdisplayorder":[40,41,42],
                            "wilderness":{"city7":{"t1":{"tileType":2,"tileLevel":2}},
                                          "city8":{"t2":{"tileType":1,"tileLevel":3}}})");
  EXPECT_TRUE(quests.unlocked().at(40).isFinish);
  EXPECT_EQ(quests.unlocked().at(40).cityId, 8);
  EXPECT_FALSE(quests.unlocked().at(41).isFinish);
  EXPECT_EQ(quests.GetQuestComp(), 1);

  // Building the lists clears the request for a rebuild, so the flag seen after the next check
  // must come from that check.
  quests.createDisplayInfor();
  EXPECT_FALSE(quests.needsRebuild());
  // The tile in city 7 reaches level 3 in the seed. The technology check does not look at tiles
  // and leaves quest 41 open; the march check finds it.
  GameMain::getSeed().at("wilderness.city7.t1").setLeaf("tileLevel", 3);
  quests.checkForTechnology();
  EXPECT_FALSE(quests.unlocked().at(41).isFinish);
  EXPECT_TRUE(quests.needsRebuild());  // every check by type asks for new lists
  quests.checkForMarch();
  EXPECT_TRUE(quests.unlocked().at(41).isFinish);
  EXPECT_EQ(quests.unlocked().at(41).cityId, 7);
  EXPECT_EQ(quests.GetQuestComp(), 2);
}

TEST_F(QuestModel, TheCityFiguresAreReadInTheCityThatIsChecked) {
  // Tax income is the rate in hundredths of the people: 20 % of 1000 is 200.
  const std::string figures =
      R"("resources":{"city7":{},"city8":{}},
         "citystats":{"city7":{"pop":[1000,2000],"gold":[300,20]},"city8":{"pop":[10,20],"gold":[5000,15]}})";
  Quests& quests = given(table({{70, objective(6, 0, 200)},
                                {71, objective(6, 0, 201)},
                                {72, objective(6, 9, 2000)},
                                {73, objective(5, 0, 1000)},
                                {999010, objective(999, 0, 0)}}),
                         fmt::format(R"("questdisplayorder":[70,71,72,73,999010],{})", figures));
  // The resources are loaded after `given` has already checked the quests once, so checkAfterValid
  // has to run again before the figures below hold.
  Resource::instance().init(GameMain::getSeed());
  quests.checkAfterValid();
  const auto& open = quests.unlocked();
  // City 7 reaches exactly 200, which meets a target of 200 and misses 201, so reaching the target
  // is enough. City 8 has too few people to help.
  EXPECT_TRUE(open.at(70).isFinish);
  EXPECT_FALSE(open.at(71).isFinish);
  EXPECT_TRUE(open.at(72).isFinish);
  EXPECT_EQ(open.at(72).cityId, 7);
  EXPECT_TRUE(open.at(73).isFinish);  // only the second city holds that much gold
  EXPECT_EQ(open.at(73).cityId, 8);
  EXPECT_TRUE(open.at(999010).isFinish);
  EXPECT_EQ(open.at(999010).cityId, 7);
}

TEST_F(QuestModel, RewardLinesSkipWhatIsNotPositiveAndKeepTheirIndexes) {
  Quests& quests = given(
      table(
          {{50, objective(8, 0, 0, R"(,"reward":[[0,1000,-5,0,0,7],[[3,50],[0,9],[4,0]],[[901,1],[902,0]],[25,0,6]])")},
           {51, objective(8, 0, 0)}}),
      R"("questdisplayorder":[50,51])");
  // In the first and last group the position is the id, so 1000 at index 1 stays resource 1 and 7
  // stays resource 5 although the entries between are dropped. The units and items are pairs of id
  // and count, and a count of 0 drops the pair.
  const std::vector<Quests::DataReward> lines = quests.rewards(50);
  std::vector<std::tuple<std::string, int, int>> seen;
  for (const auto& line : lines) seen.emplace_back(line.type, line.id, line.count);
  EXPECT_EQ(seen, (std::vector<std::tuple<std::string, int, int>>{{"resource", 1, 1000},
                                                                  {"resource", 5, 7},
                                                                  {"unit", 3, 50},
                                                                  {"item", 901, 1},
                                                                  {"special", 0, 25},
                                                                  {"special", 2, 6}}));
  EXPECT_TRUE(quests.rewards(51).empty());
  // An id without a definition gives no lines, just like a quest without a reward.
  EXPECT_TRUE(quests.rewards(404).empty());
}

TEST_F(QuestModel, NoQuestsCountNothing) {
  // Quest 60 is defined but not in the display order, which is enough to keep it out. With nothing
  // open the recommended id is 0 and the recommended quest is null, so callers must test for it.
  Quests& quests = given(table({{60, objective(8, 0, 0)}}), R"("questdisplayorder":[])");
  EXPECT_TRUE(quests.unlocked().empty());
  EXPECT_EQ(quests.GetQuestComp(), 0);
  EXPECT_EQ(quests.recommendedId(), 0);
  quests.createDisplayInfor();
  EXPECT_EQ(quests.recommandQuest(), nullptr);
  EXPECT_TRUE(quests.nonRecommandQuests().empty());
}

}  // namespace
}  // namespace vellgard
