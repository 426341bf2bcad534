/*
 * Plays single tutorial steps through FTEDialog and checks which actions they report and when. The
 * fixture wraps a step's JSON as step 7, loads it, draws it from the owner's beforeDraw and
 * collects the reported actions in a list. Time moves only through pass, which runs an app frame
 * and then the dialog's two updates. Other tests drive a story line and two masks directly, and
 * the last one reads the step scripts from the resources without playing them.
 */
#include "app/Datas.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "engine/content/Resources.h"
#include "engine/device/Preferences.h"
#include "engine/runtime/Clock.h"
#include "tests/support/WidgetStage.h"
#include "tutorial/first_time/FTEDialog.h"
#include "tutorial/first_time/FTEElements.h"

namespace vellgard {
namespace {

class StepPlayer : public WidgetStage {
 protected:
  // The key in the wrapped script must agree with the number given to loadStep. Calling this again
  // replaces the step being played, but the actions heard so far stay in the list.
  Shared<StepVO> play(const std::string& step) {
    dialog.Init([this](const std::string& action, const Value&) { actions.push_back(action); });
    dialog.SetFTEData(JSONParse::Parse(R"({"step7":)" + step + "}"));
    owner->beforeDraw = [this] { dialog.Draw(); };
    return dialog.loadStep(7);
  }

  /// Each frame is one fixed step long.
  void pass(double seconds) {
    // Rounded rather than cut, since a quotient that lands just under a whole number would lose a
    // frame.
    for (long left = std::lround(seconds / engine::clock::fixedStep); left > 0; --left) {
      engine::App::frame(engine::clock::fixedStep);
      dialog.FixedUpdate();
      dialog.Update();
    }
  }

  // Down and up are posted with no frame between them; the frames that follow let the dialog take
  // in the whole tap.
  void touch(Vec2 point) {
    engine::Input::postFingerDown(0, point);
    engine::Input::postFingerUp(0, point);
    pass(0.1);
  }

  long heard(const char* action) const { return std::ranges::count(actions, action); }

  FTEDialog dialog;
  std::vector<std::string> actions;
};

TEST_F(StepPlayer, FillsInWhatAStepLeavesOut) {
  // Played as step 7, so the missing next step becomes 7 + 1 = 8 and the missing roll step the
  // step itself. BI names only a slice, and its step falls back to 200.
  const auto step = play(R"({"showNext":true,"showMask":true,"BI":{"slice":4},"uiElements":[{"type":"unknown"}]})");
  EXPECT_EQ(step->nextStep, 8);
  EXPECT_EQ(step->rollStep, 7);
  EXPECT_FALSE(step->showNext);
  EXPECT_EQ(step->maskAlpha, 0.5f);
  EXPECT_EQ(step->biVO->step, 200);
}

TEST_F(StepPlayer, TimedStepsReportOnceAndOnTime) {
  struct Case {
    const char *step, *action;
    double seconds;
  };
  // An effect in runs alongside the wait, so the first case reports at 3 seconds although its wipe
  // takes 5. An effect out comes after the wait: 10 + 1 = 11. The end element reports at about
  // 5.25, before its t12 + t23 = 6 seconds are over.
  for (const Case& c :
       {Case{R"({"time2Next":3,"inEffect":{"type":"wipex","fromX":640,"time":5}})", "next", 3},
        Case{R"({"type":"storycard","time2Next":10,"outEffect":{"type":"fadeout","fa":1,"time":1}})", "next", 11},
        Case{R"({"uiElements":[{"type":"end","a1":0.5,"a2":1,"a3":0,"t12":2,"t23":4}]})", "end", 5.25}}) {
    SCOPED_TRACE(c.step);
    dialog.clearStep();
    actions.clear();
    play(c.step);
    // Silence until 0.1 seconds before the due time and one report by 0.1 seconds after it; the
    // further wait would catch a repeated report.
    pass(c.seconds - 0.1);
    EXPECT_EQ(heard(c.action), 0);
    pass(0.2);
    EXPECT_EQ(heard(c.action), 1);
    pass(c.seconds);
    EXPECT_EQ(heard(c.action), 1);
  }
}

TEST_F(StepPlayer, TheFirstTapFinishesTheTextAndOnlyThenTheButtonWorks) {
  play(R"({"uiElements":[{"type":"npcview","npcPath":"character_Orvanel"},
      {"type":"typingtext","textPath":"FTE.NPC_Background_1","rect":{"width":300,"height":200}}]})");
  // The default panel spans x 20 to 630 and y 100 to 410, and its arrow ends 30 short of both far
  // edges, at (600, 380). This point therefore lies on the arrow, yet the first tap there only
  // completes the text.
  touch({560, 350});
  EXPECT_EQ(heard("next"), 0);
  touch({560, 350});
  EXPECT_EQ(heard("next"), 1);
}

TEST_F(StepPlayer, AStoryLineRunsThroughItsAlphas) {
  ElementVO record;
  record.mergeDataFrom(JSONParse::Parse(R"({"timeArr":[0,2,4,6],"alphaArr":[0,1,1,0]})"));
  FTEStoryText line;
  line.Init(record);
  // Times and alphas pair up by index. At 1 second the line is halfway from 0 to 1; at 5.5 it is
  // three quarters down the fall between 4 and 6, so 0.25; past the last time it keeps the last
  // alpha.
  for (const auto& [seconds, alpha] : std::map<float, float>{{0, 0}, {1, 0.5f}, {3, 1}, {5.5f, 0.25f}, {9, 0}})
    EXPECT_FLOAT_EQ(line.alphaAt(seconds), alpha) << seconds;
}

TEST_F(StepPlayer, AMaskGoesOnFromTheOneBefore) {
  // The alpha is static and shared by all masks, so it is reset here to keep an earlier fade from
  // shortening this one.
  FTEMask::globalAlpha = FTEMask::kUsualAlpha;
  FTEMask first, second;
  first.startFadeOut();
  for (int step = 0; step < 4; ++step) first.FixedUpdate();
  second.startFadeOut();
  // The first mask's four steps and six of the second bring the shared alpha to nothing. The
  // second is thus still visible after five steps and gone after the sixth.
  for (int step = 0; step < 5; ++step) second.FixedUpdate();
  EXPECT_TRUE(second.visible);
  second.FixedUpdate();
  EXPECT_FALSE(second.visible);
}

TEST_F(StepPlayer, AStepThatWasLeftDoesNotAskForTheNext) {
  play(R"({"time2Next":1,"outEffect":{"time":3}})");
  pass(0.5);
  play("{}");
  pass(2);
  EXPECT_EQ(heard("next"), 0);
}

TEST_F(StepPlayer, ACardsSkipIsForThoseWhoHaveSeenTheTutorial) {
  const char* card = R"({"type":"storycard","time2Next":1,
      "uiElements":[{"type":"button","action":"skip_to_end","rect":{"width":100,"height":100}}]})";
  play(card);
  touch({50, 50});
  EXPECT_EQ(heard("skip_to_end"), 0);

  // Stored per player and written before the card is loaded again, so the check holds whether the
  // flag is read at loading or at the tap.
  engine::preferences::setInt(fmt::format("FTE_DONE_{}", Datas::Instance().tvuid()), 1);
  dialog.clearStep();
  play(card);
  touch({50, 50});
  // Runs past the card's own wait of 1 second: once skipped, it must not ask for the next step as
  // well.
  pass(2);
  EXPECT_EQ(heard("skip_to_end"), 1);
  EXPECT_EQ(heard("next"), 0);
}

// The level-up stands open while the keeper speaks of it: his panel keeps below its Claim button, on every screen.
TEST(FirstTimeSteps, TheLevelUpPanelLeavesTheClaimButtonWhole) {
  for (const char* script : {"Data/fteSteps", "Data/fteSteps_iphoneX"}) {
    const Hash step = JSONParse::Parse(engine::resources::read(script).value()).child("step1101");
    // Optional, so that a script lacking the panel or the button fails the assertion instead of
    // comparing zeros.
    std::optional<float> panelTop, buttonBottom;
    for (const Hash& element : step.child("uiElements").items()) {
      const std::string type = element.child("type").toText();
      // Placed by its top, or by its foot and its height, which is 310 unless given.
      const float height = element.child("bgh") ? Global::FLOAT(element.child("bgh")) : 310;
      if (type == "npcview")
        panelTop =
            element.child("bgby") ? Global::FLOAT(element.child("bgby")) - height : Global::FLOAT(element.child("bgy"));
      if (type == "button")
        buttonBottom =
            Global::FLOAT(element.child("rect").child("y")) + Global::FLOAT(element.child("rect").child("height"));
    }
    ASSERT_TRUE(panelTop && buttonBottom) << script;
    // The y axis grows downwards, so the panel is below the button when its top is the larger
    // number; touching edges are allowed.
    EXPECT_GE(*panelTop, *buttonBottom) << script;
  }
}

}  // namespace
}  // namespace vellgard
