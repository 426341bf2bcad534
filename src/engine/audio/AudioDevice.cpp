#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/runtime/Log.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 32000;  // that of the baked sounds, which then need no resampling here
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 24;

bool opened = false;

}  // namespace

bool open() {
  if (opened) return true;
  opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
  if (opened)
    Mix_AllocateChannels(kVoices);
  else
    log::info("No sound: {}", SDL_GetError());
  return opened;
}

void close() {
  if (!std::exchange(opened, false)) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool isOpen() { return opened; }

}  // namespace engine::audio
