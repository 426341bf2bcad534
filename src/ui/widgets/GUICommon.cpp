/*
 * Creates the game's services by class name at the first call and keeps them, so that this code
 * needs only their interface.
 */
#include "ui/widgets/GUICommon.h"

#include "tutorial/feature/NewFteDisplayMgrVista.h"

namespace vellgard {

VG_DESCRIBE(GUICommon) {}

GUICommon::IGUICommonJS& GUICommon::GUICommonJS() {
  if (!mGUICommonJS) {
    if (const auto* type = engine::ClassInfo::find("GUICommonJSImpl")) mGUICommonJS = type->createAs<IGUICommonJS>();
    // Reached both when the name is unknown and when creation gave nothing.
    if (!mGUICommonJS) throw std::logic_error("No described class GUICommonJSImpl implements the game's services");
  }
  return *mGUICommonJS;
}

void GUICommon::ForceCompleteCurFte() {
  NewFteDisplayMgrVista::Free();
  GUICommonJS().ForceCompleteCurFte();
}

}  // namespace vellgard
