#include <gtest/gtest.h>

#include "app/Datas.h"
#include "core/JSONParse.h"
#include "core/ServiceLocator.h"
#include "gear/Arm.h"
#include "gear/GearManager.h"
#include "gear/Weaponry.h"
#include "items/MyItems.h"
#include "tests/support/Sandbox.h"
#include "tutorial/feature/NewFteFakeDatasMgr.h"
#include "tutorial/feature/NewFteMgr.h"
#include "ui/menus/NuvexMenu.h"

namespace vellgard {
namespace {

Hash json(std::string_view text) { return JSONParse::Parse(text); }

/// Three tutorials that open on no screen of the game, the second with a step that answers and swallows requests.
constexpr const char* kList = R"({"Datas": {
    "one": {"Id": 1, "OpenConditions": {"OpenMenu": "NoSuchMenu"}},
    "two": {"Id": 2, "OpenConditions": {"OpenMenu": "NoSuchMenu", "PrevFteId": 1}},
    "three": {"Id": 3}}})";

class FeatureTutorialMgr : public Sandbox {
 protected:
  FeatureTutorialMgr() { manager.InitVariables(); }

  std::vector<int> candidates() const {
    std::vector<int> ids;
    for (const auto& data : manager.NotCompletedFteDatas()) ids.push_back(data->id);
    return ids;
  }

  NewFteMgr manager;
};

TEST_F(FeatureTutorialMgr, TheListAnswerDecidesWhichTutorialsMayStart) {
  struct Case {
    const char* answer;
    bool allCompleted;
    std::vector<int> candidates;
  };
  const Case cases[] = {
      {R"({"steps": {}})", false, {1, 2, 3}},
      {R"({"steps": {"t1": 1, "t2": 1}})", true, {}},
      {R"({"steps": {"t1": 1, "t2": 0}})", false, {2, 3}},
      {R"({"ok": true})", true, {}},
  };
  for (const Case& test : cases) {
    manager.InitVariables();
    manager.ReqGetFteDatasOk(json(test.answer));
    manager.LoadFromJson(json(kList));
    EXPECT_EQ(manager.IsAllFteCompleted(), test.allCompleted) << test.answer;
    EXPECT_EQ(candidates(), test.candidates) << test.answer;
  }
  manager.InitVariables();
  manager.ReqGetFteDatasOk(json(R"({"steps": {"t1": 1, "t2": 0}})"));
  EXPECT_TRUE(manager.IsFteCompleted(1));
  EXPECT_FALSE(manager.IsFteCompleted(2));
}

TEST_F(FeatureTutorialMgr, AFailedListRequestLeavesTheTutorialsOff) {
  for (const char* code : {"UNKNOWN", "NET_ERROR"}) {
    manager.InitVariables();
    manager.ReqGetFteDatasError("lost", code);
    EXPECT_TRUE(manager.IsAllFteCompleted());
    EXPECT_TRUE(candidates().empty());
  }
}

TEST_F(FeatureTutorialMgr, ATutorialRunsOnceAtATimeAndAFinishedOneChainsOnlyWithItsMenuOnTop) {
  manager.ReqGetFteDatasOk(json(R"({"steps": {}})"));
  manager.LoadFromJson(json(kList));
  const auto first = manager.NotCompletedFteDatas().front();
  NewFte* running = manager.CreateFte(first);
  ASSERT_TRUE(running);
  EXPECT_FALSE(manager.CreateFte(first));
  EXPECT_TRUE(manager.IsInDoingList(1));
  running->Begin();
  EXPECT_EQ(manager.GetCurrentFte(), running);

  // Tutorial 1 has no steps to play; its end moves it to the finished ones.
  manager.OnFteDone(*running);
  EXPECT_TRUE(manager.IsFteCompleted(1));
  EXPECT_FALSE(manager.IsNotFTEComplete(1));
  EXPECT_FALSE(manager.IsInDoingList(1));
  EXPECT_EQ(manager.GetCurrentFte(), nullptr);
  // Tutorial 2 follows 1 but also needs its menu on top, which no menu is: nothing has started.
  EXPECT_TRUE(manager.DoingFtes().empty());
  EXPECT_FALSE(manager.IsAllFteCompleted());
}

TEST_F(FeatureTutorialMgr, ACannedAnswerIsGivenOnceAndSwallowedRequestsAreNeverPosted) {
  manager.ReqGetFteDatasOk(json(R"({"steps": {}})"));
  manager.LoadFromJson(json(kList));
  auto data = makeShared<NewFteData>();
  data->id = 9;
  data->LoadStepDatasFromJson(json(R"({"s": {"Id": 1, "SkipPhpNames": ["march/", "", "gift.php"],
      "NetServerReturn": {"construct.php": {"ok": true, "slot": 4}, "train.php": {"ok": false, "error_code": 7}}}})"));
  NewFte* fte = manager.CreateFte(data);
  ASSERT_TRUE(fte);

  int answered = 0;
  std::string refused;
  const OkFunc ok = [&](const Hash& answer) { answered += answer["slot"].toInt(); };
  const ErrorFunc error = [&](const std::string&, const std::string& code) { refused = code; };
  const Form form;
  // Not begun, so not active: nothing is answered.
  EXPECT_FALSE(manager.CheckNeedFteLocalServer("https://h/construct.php", form, ok, error));
  fte->Begin();
  EXPECT_FALSE(manager.CheckNeedFteLocalServer("https://h/construct.php", form, {}, error));
  EXPECT_TRUE(manager.CheckNeedFteLocalServer("https://h/construct.php", form, ok, error));
  EXPECT_EQ(answered, 4);
  EXPECT_FALSE(manager.CheckNeedFteLocalServer("https://h/construct.php", form, ok, error));
  EXPECT_EQ(answered, 4);
  EXPECT_TRUE(manager.CheckNeedFteLocalServer("https://h/train.php", form, ok, error));
  EXPECT_EQ(refused, "7");
  EXPECT_TRUE(manager.CheckNeedFteLocalServer("https://h/march/any.php", form, ok, error));
  EXPECT_TRUE(manager.CheckNeedFteLocalServer("gift.php", form, ok, error));
  EXPECT_FALSE(manager.CheckNeedFteLocalServer("https://h/other.php", form, ok, error));
  fte->ForceActive(false);
  EXPECT_FALSE(manager.CheckNeedFteLocalServer("gift.php", form, ok, error));
}

TEST_F(FeatureTutorialMgr, DragRelaysTellNobodyWhileEveryTutorialIsDone) {
  int told = 0;
  const int token = manager.RegisterDragDropDone([&](const Value&, const std::string&) { ++told; });
  manager.OnTraceDragDropDone({}, "Knight");
  EXPECT_EQ(told, 0);
  manager.ReqGetFteDatasOk(json(R"({"steps": {}})"));
  manager.OnTraceDragDropDone({}, "Knight");
  EXPECT_EQ(told, 1);
  manager.UnregisterDragDropDone(token);
  manager.OnTraceDragDropDone({}, "Knight");
  EXPECT_EQ(told, 1);
}

// The hall's lesson has a knight learn his first skill in his first slot: a knight whose slot holds a skill keeps it
// from starting, but the skill that the lesson itself has him learn must not turn it off before its last words.
TEST_F(Sandbox, AKnightsFirstSlotGatesOnlyTheStartOfItsTutorial) {
  auto& tutorials = NewFteMgr::Instance();
  tutorials.InitVariables();
  tutorials.ReqGetFteDatasOk(json(R"({"steps": {}})"));
  tutorials.LoadFromJson(json(R"({"Datas": {"learn": {"Id": 11, "OpenConditions": {
      "KnightCanLearn": {"Knight": "GeneralMenu.knights.arrayItem1", "Skill": 4}}}}})"));
  const auto data = tutorials.NotCompletedFteDatas().front();
  EXPECT_FALSE(data->IsCanOpened());  // no knights' hall on screen, so no knight to learn
  NewFte* running = tutorials.CreateFte(data);
  ASSERT_TRUE(running);
  EXPECT_TRUE(data->IsCanOpened());
  tutorials.OnFteDone(*running);
  EXPECT_FALSE(data->IsCanOpened());
}

TEST_F(Sandbox, TheLocatorNeverHandsOutAFeatureTutorialManagerWhoseOwnerHasLetItGo) {
  NewFteMgr* first = &NewFteMgr::Instance();
  ServiceLocator::RegisterNewFteMgr(ServiceLocator::unowned(*first));
  ASSERT_EQ(ServiceLocator::GetNewFteMgr(), first);
  RestartEventTrigger::OnRestart();
  EXPECT_EQ(ServiceLocator::GetNewFteMgr(), nullptr) << "the restart drops the session's manager";

  // The next start-up registers the new session's manager before the old one is freed at the end of its frame.
  NewFteMgr* second = &NewFteMgr::Instance();
  ServiceLocator::RegisterNewFteMgr(ServiceLocator::unowned(*second));
  frames(3);
  EXPECT_EQ(ServiceLocator::GetNewFteMgr(), second) << "the freed manager leaves its successor's entry alone";

  // A manager that goes by any other way than a restart withdraws itself too.
  {
    NewFteMgr local;
    ServiceLocator::RegisterNewFteMgr(ServiceLocator::unowned(local));
  }
  EXPECT_EQ(ServiceLocator::GetNewFteMgr(), nullptr);
  ServiceLocator::RegisterNewFteMgr(ServiceLocator::unowned(NewFteMgr::Instance()));
}

}  // namespace
}  // namespace vellgard

namespace vellgard {
namespace {

class FeatureTutorialFakeItems : public Sandbox {
 protected:
  FeatureTutorialFakeItems() {
    PerSession<MyItems>::drop();
    Datas::Instance().setData(R"({"ok":true,"data":{"itemlist":{"i5001":{"category":13},"i5101":{"category":13}}}})",
                              true);
  }
  ~FeatureTutorialFakeItems() override { PerSession<MyItems>::drop(); }
};

TEST_F(FeatureTutorialFakeItems, TheTrimTakesBackWhatTheTutorialHandedOutButNothingOfThePlayersOwn) {
  MyItems& items = MyItems::instance();
  items.init(JSONParse::Parse(R"({"items": {"i5001": 2, "i5101": 1}})"));
  NewFteFakeDatasMgr& fakes = NewFteFakeDatasMgr::Instance();
  fakes.AddFakeItem(5001, 3, 7);
  fakes.AddFakeItem(5101, 4, 7);
  fakes.AddFakeItem(5101, 2, 8);
  EXPECT_EQ(items.countForItem(5001), 5);
  EXPECT_EQ(items.countForItem(5101), 7);
  items.subtractItem(5001, 4);  // spent while the tutorial ran
  fakes.TrimFteFakeDatas(7);
  EXPECT_EQ(items.countForItem(5001), 1) << "never below what the player held before, less what he spent";
  EXPECT_EQ(items.countForItem(5101), 3) << "another tutorial's items stay";
  fakes.TrimFteFakeDatas(7);
  EXPECT_EQ(items.countForItem(5101), 3) << "a second trim takes nothing more";
  fakes.TrimFteFakeDatas(8);
  EXPECT_EQ(items.countForItem(5101), 1);
}

/// Three tutorials that open on the arm menu with practice arms of their own; the player has finished the second.
constexpr const char* kArmTutorials = R"({"Datas": {
    "levelUp": {"Id": 1, "OpenConditions": {"OpenMenu": "ArmMenu"},
                "FakeDatas": {"Gears": [{"GearId": 11001, "GearCount": 2}]}},
    "done": {"Id": 2, "OpenConditions": {"OpenMenu": "ArmMenu"},
             "FakeDatas": {"Gears": [{"GearId": 11001, "GearCount": 1}]}},
    "strengthen": {"Id": 3, "OpenConditions": {"OpenMenu": "ArmMenu"},
                   "FakeDatas": {"Gears": [{"GearId": 11002, "GearCount": 1}]}}}})";

class FeatureTutorialFakeArms : public Sandbox {
 protected:
  FeatureTutorialFakeArms() {
    arms().Clear();
    NewFteMgr& manager = NewFteMgr::Instance();
    manager.InitVariables();
    manager.ReqGetFteDatasOk(json(R"({"steps": {"t1": 0, "t2": 1, "t3": 0}})"));
    manager.LoadFromJson(json(kArmTutorials));
    NewFteFakeDatasMgr::Instance().InitDataTransmits();
    menu.menuName = "ArmMenu";
  }
  ~FeatureTutorialFakeArms() override {
    NewFteMgr::Instance().InitVariables();
    arms().Clear();
  }

  static Weaponry& arms() { return GearManager::Instance().GearWeaponry(); }

  /// How many practice arms of each of the three tutorials stand in the player's arms.
  static std::vector<int> practiceArms() {
    std::vector<int> counts(3);
    for (const auto& arm : arms().GetArms())
      if (arm && arm->BelongFteId() >= 1 && arm->BelongFteId() <= 3) ++counts[std::size_t(arm->BelongFteId() - 1)];
    return counts;
  }

  NuvexMenu& menu = Node::create("ArmMenu").add<NuvexMenu>();
};

TEST_F(FeatureTutorialFakeArms, EveryOpeningOfTheMenuLaysOutThePracticeArmsThatItsLastClosingTookAway) {
  NewFteMgr& manager = NewFteMgr::Instance();
  manager.OnMenuOnPushPrev(&menu);
  EXPECT_EQ(practiceArms(), (std::vector<int>{2, 0, 1})) << "a finished tutorial gets none";
  manager.OnMenuOnPushPrev(&menu);
  EXPECT_EQ(practiceArms(), (std::vector<int>{2, 0, 1})) << "arms that still stand are not laid out twice";
  manager.OnMenuOnPopOver(&menu);
  EXPECT_EQ(practiceArms(), (std::vector<int>{0, 0, 0}));
  // The player played one tutorial, closed the menu and comes back for the other.
  manager.OnMenuOnPushPrev(&menu);
  EXPECT_EQ(practiceArms(), (std::vector<int>{2, 0, 1}));
  NewFteFakeDatasMgr::Instance().TrimFteFakeDatas(3);
  manager.OnMenuOnPushPrev(&menu);
  EXPECT_EQ(practiceArms(), (std::vector<int>{2, 0, 1})) << "a trim of one tutorial leaves the others as they stand";
}

}  // namespace
}  // namespace vellgard
