/*
 * Registers the touch area, which describes no fields of its own.
 */
#include "engine/panes/PaneTouchArea.h"

namespace engine {

VG_DESCRIBE(PaneTouchArea) {}

}  // namespace engine
