// One owner's block on the input of all panes.
#pragma once

#include "core/Engine.h"

namespace vellgard::Views::Common {

class VistaInputGlobalCtrl;

/// It is lifted only from the count that it was added to, since a soft restart begins a new one.
class PaneInputBlock {
 public:
  /// Blocking twice counts once.
  void set(bool blocks);

 private:
  Ref<VistaInputGlobalCtrl> count_;
};

}  // namespace vellgard::Views::Common
