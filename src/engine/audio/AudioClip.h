// A sound, as the bytes of a WAV file. It is converted for the device when first heard.
#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/Ref.h"

struct Mix_Chunk;

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string name, std::string wav);
  AudioClip(const AudioClip&) = delete;
  ~AudioClip();

  /// By resource path; null when there is none. A clip that somebody holds is not read again.
  static Shared<AudioClip> load(std::string_view path);

  /// The last part of its path.
  const std::string& name() const { return name_; }
  double seconds() const { return seconds_; }
  /// Null without a device, and for a damaged file.
  Mix_Chunk* samples();

 private:
  std::string name_, wav_;
  std::string path_;  ///< Where to read the bytes again, for a clip loaded while no loudspeaker was open.
  double seconds_ = 0;
  Mix_Chunk* samples_ = nullptr;
};

}  // namespace engine
