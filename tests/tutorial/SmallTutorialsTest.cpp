/*
 * Checks three small parts of the first-time tutorial: the moon rune hint and explanation, the tip
 * that belongs to a step, and the canned answers to the tutorial's own requests. The moon tests
 * set the shared phase-one data first, because what Init and startFTE do depends on it and on a
 * preference stored for the player. The tip is driven through SetStep alone, before and after
 * Init. Answers are asked for by request name, with a filled form only where the reply repeats
 * what was sent.
 */
#include "app/Datas.h"
#include "engine/device/Preferences.h"
#include "engine/net/WebForm.h"
#include "events/MoonDataPhase1.h"
#include "march/MarchMenuUIData.h"
#include "tests/support/WidgetStage.h"
#include "troops/Barracks.h"
#include "tutorial/first_time/FTELocalServer.h"
#include "tutorial/first_time/MoonRuneFTEMgr.h"
#include "tutorial/first_time/TipFTEMgr.h"

namespace vellgard {
namespace {

class SmallTutorials : public WidgetStage {
 protected:
  // The key carries the player's tvuid, so one player's finished explanation does not count for
  // another.
  static std::string moonKey() { return fmt::format("FTE_MOONRUNE_{}", Datas::Instance().tvuid()); }

  // Writes to the shared instance that the tutorial looks at, so it has to run before Init. Both
  // fields are set on each call, which keeps a lock from an earlier call from lingering.
  void phaseOne(int progress, bool locked = false) {
    MoonDataPhase1::instance().InProc = progress;
    MoonDataPhase1::instance().SystemLock = locked;
  }
};

TEST_F(SmallTutorials, TheMoonHintWaitsForTheEndOfTheFirstPhase) {
  phaseOne(MoonDataPhase1::Running);
  MoonRuneFTEMgrImpl tutorial;
  tutorial.Init();
  EXPECT_FALSE(tutorial.isStarted());
  EXPECT_TRUE(tutorial.isAllowContentTouch());
  tutorial.startFTE();
  EXPECT_TRUE(tutorial.isRunning());
  EXPECT_FALSE(tutorial.isAllowContentTouch());
  // An explanation cut short is never stored, so it comes again from the hint.
  EXPECT_FALSE(engine::preferences::has(moonKey()));
}

TEST_F(SmallTutorials, TheMoonExplanationIsDoneOnceForGood) {
  phaseOne(MoonDataPhase1::Complete);
  MoonRuneFTEMgrImpl tutorial;
  tutorial.Init();
  tutorial.startFTE();
  EXPECT_EQ(tutorial.Status(), MoonRuneFTEMgrImpl::kExplanation);
  tutorial.HandleItemAction("next", {});
  EXPECT_TRUE(tutorial.isFinished());
  EXPECT_EQ(engine::preferences::getInt(moonKey(), 0), MoonRuneFTEMgrImpl::kDone);

  // The second manager shares no member with the first. It ends up finished without running
  // because of the stored kDone, not because of anything the first object remembers.
  MoonRuneFTEMgrImpl again;
  again.Init();
  again.startFTE();
  EXPECT_TRUE(again.isFinished());
  EXPECT_FALSE(again.isRunning());
}

TEST_F(SmallTutorials, TheMoonTablesFollowTheScreen) {
  // A notch makes the light 15 lower in height (96 to 81) and puts the hand 30 higher (340 to
  // 310); the explanation's step is the same on both screens.
  for (const auto& [notched, lightHeight, handY] : {std::tuple{false, 96, 340}, std::tuple{true, 81, 310}}) {
    const Hash steps = MoonRuneFTEMgrImpl::steps(notched);
    EXPECT_EQ(steps.at("step0.uiElements.a0.rect.height").toInt(), lightHeight);
    EXPECT_EQ(steps.at("step0.uiElements.a1.rect.y").toInt(), handY);
    EXPECT_EQ(steps.at("step2001.BI.slice").toInt(), 2001);
    EXPECT_EQ(steps.at("step2001.uiElements.a1.textPath").toText(), "Academy.MoonRunesTutorial");
  }
}

TEST_F(SmallTutorials, ATipShowsOnlyForItsStep) {
  TipFTEMgr tips;
  // Before the tutorial's end there is nothing to show it with: the step is only noted.
  tips.SetStep(1, 120, 340);
  EXPECT_TRUE(tips.isVisible({1}));
  tips.SetStep(0);
  tips.Init();
  EXPECT_FALSE(tips.isVisible({1}));
  tips.SetStep(1, 120, 340);
  EXPECT_TRUE(tips.isVisible({1}));
  // An empty list of steps matches nothing, even while step 1 is set.
  EXPECT_FALSE(tips.isVisible({}));
  tips.SetStep(0);
  EXPECT_FALSE(tips.isVisible({1}));
}

TEST_F(SmallTutorials, TheTutorialAnswersItsOwnRequests) {
  const engine::WebForm form;
  const auto answer = [&](std::string_view name) { return FTELocalServer::handlerSeedByStep(0, name, form); };
  EXPECT_EQ(answer("construct.php")["timeNeeded"].toInt(), 5);
  EXPECT_EQ(answer("research.php")["timeNeeded"].toInt(), 30);
  for (const char* name : {"quest.php", "speedupResearch.php", "speedupUseGems.php"})
    EXPECT_TRUE(answer(name)["ok"].toBool()) << name;
  EXPECT_EQ(answer("itemChest.php").at("items.i1").toInt(), 2);
  // A refusal is still an answer: the Hash is there with ok false and a code, unlike the empty
  // result for a name that is not known.
  EXPECT_FALSE(answer("updateSeed.php")["ok"].toBool());
  EXPECT_EQ(answer("updateSeed.php")["error_code"].toText(), "0");
  const Hash shop = answer("showShop.php")["data"];
  EXPECT_EQ(shop["shopOrder"].size(), 56);
  // Entries are keyed from a0, so a55 is the last of the 56.
  EXPECT_EQ(shop.at("shopOrder.a55.itemId").toInt(), 10002);
  EXPECT_EQ(shop.at("featureInfo.i599.price").toInt(), 3);
  // The first troops' order keeps the slot that it asked for, and their march goes where it was sent.
  engine::WebForm order;
  // One form serves both requests below. Training takes its slot from tid; the march takes its
  // target from xcoord, its knight from kid and its count of unit 2 from u2.
  order.add("tid", 3).add("xcoord", 413).add("ycoord", 412).add("kid", 101).add("u2", 50);
  const Hash trained = FTELocalServer::handlerSeedByStep(0, "train.php", order);
  EXPECT_EQ(trained["trainingId"].toInt(), 3);
  EXPECT_EQ(trained["timeNeeded"].toInt(), 5);
  const Hash march = FTELocalServer::handlerSeedByStep(0, "march.php", order)["march"];
  EXPECT_EQ(march["marchType"].toInt(), 4);
  EXPECT_EQ(march["toXCoord"].toInt(), 413);
  EXPECT_EQ(march["knightId"].toInt(), 101);
  EXPECT_EQ(march["unit2Count"].toInt(), 50);
  // Nothing else is answered, and the name must be whole.
  for (const char* name : {"attack.php", "xconstruct.php", ""}) EXPECT_FALSE(answer(name)) << name;
}

}  // namespace
}  // namespace vellgard
