/*
 * Describes the component to the engine and lists OnClick among its messages.
 */
#include "tests/support/ClickCounter.h"

namespace engine {

VG_DESCRIBE(ClickCounter) { VG_MESSAGES(OnClick); }

}  // namespace engine
