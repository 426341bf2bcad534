/*
 * Loads the container's content afresh on each selection. Going inactive unloads it at once, while
 * clearing hides it and waits 0.1 first, a call that a new selection cancels.
 */
#include "Views/Common/VistaTabContent.h"

namespace vellgard::Views::Common {

VG_DESCRIBE(VistaTabContent) { VG_FIELDS(container); }

void VistaTabContent::OnSelect() {
  // Selected again before the last instance has gone.
  cancelCall("clear");
  container->UnloadObject();
  container->Init();
  container->SetVisible(true);
}

void VistaTabContent::OnInActive() {
  container->SetVisible(false);
  container->UnloadObject();
}

void VistaTabContent::OnClear() {
  constexpr double unloadDelay = 0.1;
  container->SetVisible(false);
  callAfter("clear", unloadDelay, [this] { container->OnClear(); });
}

}  // namespace vellgard::Views::Common
