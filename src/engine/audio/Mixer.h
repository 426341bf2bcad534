// The sound mixer's library, opened with the loudspeaker: a game that plays no sound never loads it, nor the dozen
// decoders that it links.
#pragma once

#include <SDL_mixer.h>

#include "engine/device/Library.h"

namespace engine::audio {

struct Mixer {
  Library library{"libSDL2_mixer-2.0.so.0"};
  VG_LIBRARY_FUNCTION(library, openAudioDevice, Mix_OpenAudioDevice);
  VG_LIBRARY_FUNCTION(library, allocateChannels, Mix_AllocateChannels);
  VG_LIBRARY_FUNCTION(library, closeAudio, Mix_CloseAudio);
  VG_LIBRARY_FUNCTION(library, loadWav, Mix_LoadWAV_RW);
  VG_LIBRARY_FUNCTION(library, freeChunk, Mix_FreeChunk);
  VG_LIBRARY_FUNCTION(library, groupAvailable, Mix_GroupAvailable);
  VG_LIBRARY_FUNCTION(library, groupChannel, Mix_GroupChannel);
  VG_LIBRARY_FUNCTION(library, groupCount, Mix_GroupCount);
  VG_LIBRARY_FUNCTION(library, playChannel, Mix_PlayChannel);
  VG_LIBRARY_FUNCTION(library, haltChannel, Mix_HaltChannel);
  VG_LIBRARY_FUNCTION(library, playing, Mix_Playing);
  VG_LIBRARY_FUNCTION(library, volume, Mix_Volume);
  VG_LIBRARY_FUNCTION(library, pause, Mix_Pause);
  VG_LIBRARY_FUNCTION(library, resume, Mix_Resume);
};

/// Opened by the first call. Its functions are null where the library did not open, and `open` then fails: every
/// other use of them follows an `open` that worked.
const Mixer& mixer();

}  // namespace engine::audio
