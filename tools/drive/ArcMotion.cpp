// The driver waits for a gear screen's category arc to rest, as a player waits for it before his next tap.
#include "engine/runtime/Node.h"
#include "gear/screens/ArcSelectControl.h"
#include "tools/drive/Verb.h"
#include "ui/menus/MenuMgr.h"

namespace drive {
namespace {

using namespace vellgard;

/// A category arc that rises or folds takes no touch until it rests, as a player sees before he taps on.
class ArcMotion : public Extension {
  bool busy() override {
    if (!MenuMgr::exists()) return false;
    const auto menu = MenuMgr::Instance().Top();
    if (!menu) return false;
    for (ArcSelectControl* arc : menu->node().getAllInTree<ArcSelectControl>(false)) {
      const auto state = arc->GetState();
      if (arc->visible && (state == ArcSelectControl::State::Expand || state == ArcSelectControl::State::Fold))
        return true;
    }
    return false;
  }
};

}  // namespace

VG_EXTENSION(ArcMotion);

}  // namespace drive
