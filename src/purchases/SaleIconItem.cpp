#include "purchases/SaleIconItem.h"

#include "engine/runtime/Codecs.h"

namespace vellgard {

VG_DESCRIBE(SaleIconItem) {}

}  // namespace vellgard
