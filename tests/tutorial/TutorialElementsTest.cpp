/*
 * Checks the parts of a tutorial step one by one: light, character panel, hand, effects and
 * sliding picture. Elements get a small JSON record through Init and, where they move, are
 * advanced by calling FixedUpdate directly, so their positions depend only on the number of fixed
 * steps. Effects are given their elapsed and total time as arguments and write straight to their
 * target. The panel is tested through the callbacks between its text, its arrow and the step.
 */
#include "core/JSONParse.h"
#include "engine/runtime/Clock.h"
#include "tests/support/WidgetStage.h"
#include "tutorial/first_time/Effect.h"
#include "tutorial/first_time/FTEElements.h"
#include "tutorial/first_time/NPCView.h"

namespace vellgard {
namespace {

class TutorialElements : public WidgetStage {
 protected:
  static ElementVO record(std::string_view json) {
    ElementVO element;
    element.mergeDataFrom(JSONParse::Parse(std::string(json)));
    return element;
  }

  // No app frame runs here, so an element that moved in Update or while drawing would stand still.
  static void fixedSteps(UIElement& element, double seconds) {
    for (long left = std::lround(seconds / engine::clock::fixedStep); left > 0; --left) element.FixedUpdate();
  }
};

TEST_F(TutorialElements, ALightWithoutAWidthFramesTheActionButton) {
  FTELight light;
  light.Init(record(R"({"type":"light"})"));
  light.aroundRect({200, 300, 100, 50});
  // The light reaches 13 beyond the button to the left and above (200 - 13 = 187) and is 23 larger
  // each way (100 + 23 = 123). The hole starts 15 further in (187 + 15 = 202) and is 30 smaller
  // (123 - 30 = 93).
  EXPECT_EQ(light.rect, Rect(187, 287, 123, 73));
  EXPECT_EQ(light.holeRect(), Rect(202, 302, 93, 43));

  FTELight fixed;
  fixed.Init(record(R"({"type":"light","rect":{"x":10,"y":20,"width":30,"height":40}})"));
  fixed.aroundRect({200, 300, 100, 50});
  // A record with a width of its own is kept, and the action button's rect is ignored.
  EXPECT_EQ(fixed.rect, Rect(10, 20, 30, 40));
}

TEST_F(TutorialElements, ACharactersPanelStandsWhereItsRecordSays) {
  struct Case {
    const char* element;
    Rect frame;
  };
  // Without a record the top is at 100. A foot at 930 less the default height of 310 puts it at
  // 620. The last case gives all four values and is taken as it stands.
  for (const Case& c :
       {Case{R"({"npcPath":"character_Orvanel"})", {20, 100, 610, 310}},
        Case{R"({"npcPath":"character_Orvanel","bgby":930})", {20, 620, 610, 310}},
        Case{R"({"npcPath":"character_Orvanel","bgx":22,"bgy":258,"bgw":596,"bgh":298})", {22, 258, 596, 298}}}) {
    SCOPED_TRACE(c.element);
    NPCView npc;
    npc.Init(record(c.element));
    EXPECT_EQ(npc.frameRect(), c.frame);
    // Its arrow waits in the frame's lower right corner until the text has been read.
    ASSERT_TRUE(npc.nextButton);
    EXPECT_FALSE(npc.nextButton->visible);
    // In the last case the frame ends at 22 + 596 = 618, so the arrow ends at 588.
    EXPECT_EQ(npc.nextButton->rect.xMax(), c.frame.xMax() - 30);
    EXPECT_EQ(npc.nextButton->rect.yMax(), c.frame.yMax() - 30);
  }
}

TEST_F(TutorialElements, APanelWithoutButtonReportsTheEndOfItsTextAtOnce) {
  for (const bool noButton : {false, true}) {
    NPCView npc;
    npc.Init(
        record(noButton ? R"({"npcPath":"character_Orvanel","noButton":true})" : R"({"npcPath":"character_Orvanel"})"));
    TypingText text;
    text.Sys_Constructor();
    text.wholeText = "Words";
    npc.setTypingText(text);
    int told = 0;
    npc.typeEndFunc = [&] { ++told; };
    // Ending the typing at once saves waiting for the letters. The panel hears of it only because
    // it was given the text beforehand.
    text.startTyping();
    text.endTyping();
    // With an arrow, the end of the text merely shows it, and the step is told nothing until the
    // tap. Without one, the end of the text is itself the report.
    EXPECT_EQ(npc.nextButton->visible, !noButton);
    EXPECT_EQ(told, noButton ? 1 : 0);
    // The arrow's own tap slides the panel away, and that ends the text for the step.
    if (!noButton) {
      npc.nextButton->Click();
      EXPECT_EQ(told, 1);
    }
  }
}

TEST_F(TutorialElements, AHandPointingUpMovesUpAndDownOnceASecond) {
  HandView hand;
  hand.Init(record(R"({"type":"hand","pos":1,"rect":{"width":100,"height":200}})"));
  const Vec2 size = tutorialPicture("pointing_up").size();
  // The hand is centred across its rect and travels the height that its picture leaves free,
  // starting from the bottom.
  const float across = (100 - size.x) / 2, travel = 200 - size.y;
  EXPECT_EQ(hand.handPosition(), Vec2(across, travel));
  fixedSteps(hand, 0.5);
  EXPECT_NEAR(hand.handPosition().x, across, 1e-3);
  EXPECT_NEAR(hand.handPosition().y, 0, 1e-3);
  fixedSteps(hand, 0.2);
  // After 0.7 seconds the hand has been going down for 0.2 of its 0.5 seconds, which is 0.4 of the
  // way.
  EXPECT_NEAR(hand.handPosition().y, travel * 0.4f, 1e-2);
  fixedSteps(hand, 0.3);
  EXPECT_NEAR(hand.handPosition().y, travel, 1e-2);
}

TEST_F(TutorialElements, AnEffectIsClampedToItsFade) {
  const auto effect = [](std::string_view json) { return Effect::createEffect(JSONParse::Parse(std::string(json))); };
  // An unknown type and a missing one both give null, so the result has to be tested before a
  // target is set.
  EXPECT_FALSE(effect(R"({"type":"spin"})"));
  EXPECT_FALSE(effect(R"({"fromX":1})"));

  UIElement view;
  const auto wipe = effect(R"({"type":"wipex","fromX":640,"toX":0})");
  ASSERT_TRUE(wipe);
  wipe->target = &view;
  // Progress is kept between 0 and 1: 3 of 2 stays at the end, -1 of 2 at the start, and 1 of 2
  // gives 320. A total of 0 counts as finished instead of being divided by.
  for (const auto& [elapsed, total, x] :
       {std::tuple{0.f, 0.f, 0.f}, {3.f, 2.f, 0.f}, {-1.f, 2.f, 640.f}, {1.f, 2.f, 320.f}}) {
    wipe->doEffect(elapsed, total);
    EXPECT_FLOAT_EQ(view.rect.x, x) << elapsed << " of " << total;
  }

  const auto delay = effect(R"({"type":"delay"})");
  delay->target = &view;
  // The view appears slightly before the full time, at 0.99 of it, so it does not hang on the
  // elapsed time reaching the total exactly.
  delay->doEffect(0.98f, 1);
  EXPECT_FALSE(view.visible);
  delay->doEffect(0.99f, 1);
  EXPECT_TRUE(view.visible);

  // A fade that does not say where it starts starts from nothing.
  const auto fade = effect(R"({"type":"fadeout","ta":1})");
  // Despite its type this fade rises: the direction comes from the two alphas, not from the name.
  fade->target = &view;
  fade->doEffect(0, 1);
  EXPECT_FLOAT_EQ(view.alpha, 0);
  fade->doEffect(0.5f, 1);
  EXPECT_FLOAT_EQ(view.alpha, 0.5f);
}

TEST_F(TutorialElements, APictureSlidesAlongTheFootOfTheScreenBetweenItsTimes) {
  struct Case {
    const char* element;
    float halfway, end;
  };
  // Both pictures stop when endTime comes. The second waits at 640 for its first second, has
  // reached 320 by then and stays there, as the third second below confirms.
  for (const Case& c :
       {Case{R"({"texturePath":"fte_scene2","startTime":0,"endTime":2,"fromX":640,"toX":0,"height":300})", 320, 0},
        Case{R"({"texturePath":"fte_scene2","startTime":1,"endTime":2,"fromX":640,"toX":0,"height":300})", 640, 320}}) {
    SCOPED_TRACE(c.element);
    EffectTexture2D picture;
    picture.Init(record(c.element));
    // The record gives no y: on a screen 960 high, a picture of 300 standing on the foot has its
    // top at 660.
    EXPECT_EQ(picture.rect.y, 960 - 300);
    EXPECT_EQ(picture.rect.x, 640);
    picture.startEffect();
    fixedSteps(picture, 1);
    EXPECT_NEAR(picture.rect.x, c.halfway, 1e-2);
    fixedSteps(picture, 1);
    EXPECT_NEAR(picture.rect.x, c.end, 1e-2);
    fixedSteps(picture, 1);
    EXPECT_NEAR(picture.rect.x, c.end, 1e-2);
  }
}

}  // namespace
}  // namespace vellgard
