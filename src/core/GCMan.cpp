/*
 * Returns free heap memory to the system with malloc_trim, on chosen frames or on a direct call.
 */
#include "core/GCMan.h"

#include <malloc.h>

#include "core/Engine.h"

namespace vellgard {
namespace {

constexpr int kFramesBetweenCollections = 15;

Ref<GCMan> current;

}  // namespace

VG_DESCRIBE(GCMan) { VG_FIELDS(enableGC); }

void GCMan::EnableGC(bool enabled) {
  if (!current) return;
  current->enableGC = enabled;
  current->setEnabled(enabled);
}

void GCMan::collect() { malloc_trim(0); }

void GCMan::Start() { current = this; }

void GCMan::Update() {
  // Frames 15 and 30 trim, frame 16 does not.
  if (enableGC && engine::clock::frameCount() % kFramesBetweenCollections == 0) collect();
}

}  // namespace vellgard
