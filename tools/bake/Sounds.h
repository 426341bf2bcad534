// Sound recipes: tracks of notes for the synthesiser's voices become WAV files.
#pragma once

#include "Sources.h"

namespace bake {

Products bakeSounds(Sources& sources, const Cache& cache);

}  // namespace bake
