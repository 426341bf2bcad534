/*
 * Init activates the clone whatever state the template was in, and later calls return it; GetClone
 * creates nothing.
 */
#include "Views/Common/VistaAutoClonePrefab.h"

#include "engine/runtime/Templates.h"

namespace vellgard::Views::Common {

VG_DESCRIBE(VistaAutoClonePrefab) { VG_FIELDS(prefab); }

Node* VistaAutoClonePrefab::Init() {
  if (cloned_ || !prefab) return cloned_.get();
  cloned_ = &engine::clone(*prefab, &node());
  cloned_->setActive(true);
  return cloned_.get();
}

}  // namespace vellgard::Views::Common
