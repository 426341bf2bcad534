/*
 * Checks which tune or effect can be heard after calls to the one shared SoundMgr, as settings
 * change, the scene is cleared or the game is paused. Music and effects have players of their own,
 * and the tests read these directly.
 */
#include "ui/sound/SoundMgr.h"

#include "engine/audio/AudioSource.h"
#include "tests/support/Sandbox.h"
#include "ui/components/StateActions.h"

namespace vellgard {
namespace {

struct SoundMgrTest : Sandbox {
  static SoundMgr& sound() { return SoundMgr::instance(); }
  // The clip's name while it can be heard. Stopped and muted both give an empty string, so tests
  // that must tell what clip is loaded ask the player itself.
  static std::string heard(const engine::AudioSource* source) {
    return source->isPlaying() && !source->muted() ? source->clip()->name() : "";
  }
};

TEST_F(SoundMgrTest, MusicSwitchedOffStaysOffAndComesBackWithTheWantedTune) {
  sound().PlaySplashMusic();
  frames(20);
  EXPECT_EQ(heard(sound().musicPlayer), "Tamsko_Splash_Loop");
  sound().SetMusicEnable(false);
  EXPECT_EQ(engine::preferences::getInt("GAME_MUSIC", 1), 0);

  engine::scene::clear();
  sound().PlayPVEMusic();
  sound().PlayPeopleMusic();
  frames(20);
  EXPECT_EQ(heard(sound().musicPlayer), "");
  EXPECT_EQ(heard(sound().qandorPeoplePlayer), "");
  // Both tunes were asked for while music was off. The request was kept, so switching on starts
  // the tune with no new call.
  sound().SetMusicEnable(true);
  EXPECT_EQ(heard(sound().musicPlayer), "QvR_Prestige_Music");

  engine::scene::notifyPause(true);
  EXPECT_EQ(heard(sound().musicPlayer), "");
  engine::scene::notifyPause(false);
  EXPECT_EQ(heard(sound().musicPlayer), "QvR_Prestige_Music");
  sound().PlayOTAMusic("Reedmere.loom3d", "Quillow_ReedmereMIX_Loop", true);
  EXPECT_EQ(heard(sound().musicPlayer), "") << "its bundle has not come";
}

TEST_F(SoundMgrTest, ANamedEffectCutsOffTheLastButATapDoesNot) {
  sound().PlayEffect("start_march", true);
  sound().PlayEffect("toast", true);
  sound().PlayEffect("on_tap");
  EXPECT_EQ(heard(sound().effectPlayer), "toast");
  // The tap has a second player, which is why the named effect sounds on.
  EXPECT_EQ(sound().effectPlayer2->clip()->name(), "on_tap");
  sound().SetEffectEnable(false);
  sound().PlayEffect("rare_drop", true);
  EXPECT_EQ(heard(sound().effectPlayer), "");
  // With effects off the new clip is not even loaded.
  EXPECT_EQ(sound().effectPlayer->clip()->name(), "toast");
}

TEST_F(SoundMgrTest, AStateMachineEffectSoundsOverTheNamedOneUnlessItLoops) {
  sound().PlayEffect("start_march", true);
  QVRPlaySound::Play("toast", false, false);
  EXPECT_EQ(heard(sound().effectPlayer), "start_march") << "a one-shot cuts nothing off";
  // The looping effect takes over the named effect's player.
  QVRPlaySound::Play("rare_drop", true, false);
  EXPECT_EQ(heard(sound().effectPlayer), "rare_drop");
  sound().SetEffectEnable(false);
  QVRPlaySound::Play("toast", true, false);
  EXPECT_EQ(sound().effectPlayer->clip()->name(), "rare_drop");
}

}  // namespace
}  // namespace vellgard
