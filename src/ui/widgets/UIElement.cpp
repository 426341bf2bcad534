/*
 * Registers the common widget fields for one base and the text fields for the other.
 */
#include "ui/widgets/UIElement.h"

namespace vellgard {

VG_DESCRIBE(UIElement) { describeWidget(description); }
VG_DESCRIBE(SimpleUIElement) { describeText(description); }

}  // namespace vellgard
