#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include "engine/audio/AudioDevice.h"
#include "engine/content/Resources.h"

namespace engine {
namespace {

double lengthOf(const std::string& wav) {
  constexpr std::size_t kHeaderSize = 44, kByteRateAt = 28;
  if (wav.size() <= kHeaderSize) return 0;
  std::uint32_t bytesPerSecond = 0;
  std::memcpy(&bytesPerSecond, wav.data() + kByteRateAt, sizeof bytesPerSecond);
  return bytesPerSecond ? double(wav.size() - kHeaderSize) / bytesPerSecond : 0;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::string wav)
    : name_(std::move(name)), wav_(std::move(wav)), seconds_(lengthOf(wav_)) {}

AudioClip::~AudioClip() { Mix_FreeChunk(samples_); }

Shared<AudioClip> AudioClip::load(std::string_view path) {
  static std::map<std::string, std::weak_ptr<AudioClip>> inUse;
  auto& known = inUse[resources::foldCase(path)];
  if (auto clip = known.lock()) return clip;
  auto wav = resources::read(path, ".wav");
  if (!wav) return nullptr;
  auto clip = makeShared<AudioClip>(std::string(path.substr(path.rfind('/') + 1)), std::move(*wav));
  known = clip;
  return clip;
}

Mix_Chunk* AudioClip::samples() {
  if (!wav_.empty() && audio::isOpen()) {
    const std::string wav = std::exchange(wav_, {});
    samples_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), SDL_TRUE);
  }
  return samples_;
}

}  // namespace engine
