// The race choice lets go of its art when it closes, so the pictures that only it shows leave memory with it; and on
// every shape of screen its figures keep their shape and follow the finger.
#include <gtest/gtest.h>

#include "account/ChooseRaceBehaviour.h"
#include "engine/input/Input.h"
#include "engine/panes/PaneCamera.h"
#include "engine/render/Picture.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

class ChooseRaceTest : public Sandbox {};

TEST_F(ChooseRaceTest, ClosingTheScreenLetsItsArtGoAndItComesBackWhenShownAgain) {
  std::weak_ptr<engine::Texture> cards;
  {
    Node& screen = engine::templates::instantiate("Prefabs/ChooseRace");
    ASSERT_NE(screen.get<ChooseRaceBehaviour>(), nullptr);
    frames(1);
    cards = engine::Picture::find("race_card_1").texture();
    ASSERT_FALSE(cards.expired());
    engine::destroy(&screen);
    frames(1);
  }
  // The cached template still shows the cards until it is let go of, which takes to the end of a frame.
  engine::templates::forgetUnheld();
  frames(1);
  EXPECT_TRUE(cards.expired()) << "the sheet of the race cards is still held after the screen closed";

  Node& again = engine::templates::instantiate("Prefabs/ChooseRace");
  frames(1);
  const engine::Picture card = engine::Picture::find("race_card_1");
  ASSERT_TRUE(card);
  EXPECT_EQ(card.size(), Vec2(280, 420));
  EXPECT_NE(card.texture(), nullptr);
  engine::destroy(&again);
  frames(1);
}

TEST_F(ChooseRaceTest, AFigureKeepsItsShapeAndFollowsTheFingerOnEveryScreen) {
  for (const Vec2 screen : {Vec2(640, 960), Vec2(1536, 2048), Vec2(1080, 2340)}) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    engine::Screen::setSize(int(screen.x), int(screen.y));
    Node& scene = engine::templates::instantiate("Prefabs/ChooseRace");
    frames(2);
    const engine::PaneCamera& camera = *scene.get<engine::PaneCamera>();
    const Node& card = *scene.findDescendant("dwarfCard");
    const std::optional<Rect> before = camera.shownPixels(card);
    ASSERT_TRUE(before);
    EXPECT_NEAR(before->width / before->height, 280.f / 420.f, 0.01f) << "the card is stretched";

    // The finger comes down on the card and moves left by a fifth of the screen, and stays down.
    const Vec2 finger(before->x + before->width / 2, before->y + before->height / 2), moved(-screen.x / 5, 0);
    engine::Input::postFingerDown(0, finger);
    frames(2);
    engine::Input::postFingerMove(0, finger + moved);
    frames(2);
    const std::optional<Rect> dragged = camera.shownPixels(card);
    ASSERT_TRUE(dragged);
    EXPECT_NEAR(dragged->x - before->x, moved.x, 1.5f) << "the card does not keep under the finger";
    engine::Input::postFingerUp(0, finger + moved);
    frames(2);
    engine::destroy(&scene);
    frames(1);
  }
  engine::Screen::setSize(640, 960);
}

}  // namespace
}  // namespace vellgard
