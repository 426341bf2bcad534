// The race choice lets go of its art when it closes, so the pictures that only it shows leave memory with it.
#include <gtest/gtest.h>

#include "account/ChooseRaceBehaviour.h"
#include "engine/render/Picture.h"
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

}  // namespace
}  // namespace vellgard
