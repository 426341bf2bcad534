/*
 * Opens and closes the loudspeaker through SDL and its mixer library, keeping one flag that
 * `isOpen` reports. A failed `open` is logged and leaves the flag false, so that a later call
 * tries again.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include "engine/audio/Mixer.h"
#include "engine/runtime/Log.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 32000;  // that of the baked sounds, which then need no resampling here
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 24;

bool opened = false;

}  // namespace

const Mixer& mixer() {
  static const Mixer library;
  return library;
}

bool open() {
  if (opened) return true;
  if (!mixer().library.opened()) {
    log::info("No sound: {}", mixer().library.failure());
    return false;
  }
  opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           mixer().openAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
  if (opened)
    mixer().allocateChannels(kVoices);
  else
    log::info("No sound: {}", SDL_GetError());
  return opened;
}

void close() {
  // Without an `open` that worked there is nothing to close. The mixer goes before the SDL
  // subsystem that it plays through.
  if (!std::exchange(opened, false)) return;
  mixer().closeAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool isOpen() { return opened; }

}  // namespace engine::audio
