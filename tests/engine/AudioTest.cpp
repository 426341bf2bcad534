/*
 * Checks that an audio source keeps its state without a device and controls no channel but its
 * own.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "tests/support/Sandbox.h"

namespace engine {
namespace {

struct AudioTest : Sandbox {
  static bool openWith(const char* driver) {
    // SDL reads the driver's name when audio is opened, so it is set before that.
    setenv("SDL_AUDIODRIVER", driver, true);
    return audio::open();
  }
  ~AudioTest() override { audio::close(); }

  AudioSource& source = *build("{type: AudioSource, clip: Audio/thunder, loop: true, volume: 0.5}").get<AudioSource>();
};

TEST_F(AudioTest, WithoutADeviceASourceKeepsItsState) {
  EXPECT_FALSE(openWith("none-such"));
  source.play();
  EXPECT_TRUE(source.isPlaying());
  source.pause();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, ASourceTouchesOnlyItsOwnChannel) {
  ASSERT_TRUE(openWith("dummy"));
  source.play();
  EXPECT_EQ(audio::mixer().playing(-1), 1);
  EXPECT_EQ(audio::mixer().volume(0, -1), MIX_MAX_VOLUME / 2);

  // The successor takes over the freed channel 0. Muting or stopping the old source must not reach
  // it, so one channel still plays at half volume until the successor's own node is switched off.
  audio::mixer().haltChannel(0);  // as when a clip ends
  AudioSource& successor = clone(source);
  successor.play();
  source.setMuted(true);
  source.stop();
  EXPECT_EQ(audio::mixer().playing(-1), 1);
  EXPECT_EQ(audio::mixer().volume(0, -1), MIX_MAX_VOLUME / 2);
  successor.node().setActive(false);
  EXPECT_EQ(audio::mixer().playing(-1), 0);
}

}  // namespace
}  // namespace engine
