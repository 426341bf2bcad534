#include "city/GestureController.h"

namespace vellgard::Map {

VG_DESCRIBE(GestureController) {}

}  // namespace vellgard::Map
