// The instruments of the synthesiser. Each renders one note.
#pragma once

#include <string>
#include <vector>

namespace bake {

constexpr int kSampleRate = 32000;
using Samples = std::vector<float>;

struct Note {
  float frequency = 440;
  float seconds = 1;  ///< how long it is held; it may ring on
};

using Voice = Samples (*)(const Note&);

/// Throws for a name that is no instrument.
Voice voiceNamed(const std::string& name);

}  // namespace bake
