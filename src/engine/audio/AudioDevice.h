// The loudspeaker. Until it is opened, and where there is none, sources keep time in silence.
#pragma once

namespace engine::audio {

/// Whether a device was found.
bool open();
void close();
bool isOpen();

}  // namespace engine::audio
