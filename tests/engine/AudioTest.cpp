#include <SDL_mixer.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/Sandbox.h"

namespace engine {
namespace {

struct AudioTest : Sandbox {
  static bool openWith(const char* driver) {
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
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);

  Mix_HaltChannel(0);  // as when a clip ends
  AudioSource& successor = clone(source);
  successor.play();
  source.setMuted(true);
  source.stop();
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
  successor.node().setActive(false);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace engine
