/*
 * Loads WAV files and shares each clip among its users for as long as one holds it. `load` reads
 * the bytes and works out the length; `samples` decodes them at the first call with an open audio
 * device and then drops them.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/content/Resources.h"

namespace engine {
namespace {

// Counts on a plain 44-byte header: 176444 bytes at 88200 per second give 2 s. A file without
// sound data, or with a rate of 0, has length 0.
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

AudioClip::~AudioClip() {
  if (samples_) audio::mixer().freeChunk(samples_);
}

Shared<AudioClip> AudioClip::load(std::string_view path) {
  // Weak pointers, so the table keeps no clip alive; one that has gone is read again.
  static std::map<std::string, std::weak_ptr<AudioClip>> inUse;
  auto& known = inUse[resources::foldCase(path)];
  if (auto clip = known.lock()) return clip;
  auto wav = resources::read(path, ".wav");
  if (!wav) return nullptr;
  auto clip = makeShared<AudioClip>(std::string(path.substr(path.rfind('/') + 1)), std::move(*wav));
  // Without a loudspeaker nothing is heard: the clip keeps only its length, and reads its file again if one opens.
  if (!audio::isOpen()) {
    // Swapping gives the memory back, which `clear` need not do.
    std::string().swap(clip->wav_);
    clip->path_ = std::string(path);
  }
  known = clip;
  return clip;
}

Mix_Chunk* AudioClip::samples() {
  if (!samples_ && audio::isOpen()) {
    // Both sources are emptied as they are taken, so a file that fails to decode is not tried
    // again and the result stays null.
    std::string wav = std::exchange(wav_, {});
    if (wav.empty() && !path_.empty()) wav = resources::read(std::exchange(path_, {}), ".wav").value_or("");
    if (!wav.empty()) samples_ = audio::mixer().loadWav(SDL_RWFromConstMem(wav.data(), int(wav.size())), SDL_TRUE);
  }
  return samples_;
}

}  // namespace engine
