#pragma once

// Now and then the leak checker's own thread dies at exit while it stops the renderer's threads ("Tracer caught
// signal"): it has then found nothing, neither leak nor failure.

#include <string_view>

namespace drive {

/// Whether a journey's output tells only that the leak checker died at exit, after every step had passed. Such a
/// journey is run once more; one whose output says anything else has failed.
bool onlyTheLeakCheckerDied(std::string_view output);

}  // namespace drive
