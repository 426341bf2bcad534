// The knight's side of riding: what his panel opens for his mount, played without the panel.
#include "Views/Common/VistaMenuPaneName.h"
#include "knights/General.h"
#include "mount/MountManager.h"
#include "tools/drive/Verb.h"
#include "ui/menus/MenuMgr.h"

namespace drive {
namespace {

using namespace vellgard;

// The id of the first knight whose shown name is exactly this one. Where none matches, the names
// passed over on the way make up the message, so that a journey's writer sees what could be typed.
int knightNamed(const std::string& name) {
  std::string known;
  for (const auto& knight : General::instance().knights()) {
    if (knight->showName() == name) return knight->knightId;
    known += " " + knight->showName();
  }
  throw UsageFailure("no knight named " + name + "; there are" + known);
}

}  // namespace

VG_VERB(rider, "rider choose|mount \"KNIGHT\": the knight's mount choice, or the pop-up of the mount he rides") {
  const std::string& kind = step.word(0);
  // Looked up before the kind is checked, so an unknown knight is reported first.
  const int knightId = knightNamed(step.word(1));
  auto& menus = MenuMgr::Instance();
  if (kind == "choose") {
    menus.PushVistaMenuPane(MenuMgr::PaneName::MountEquipMenu, Value(knightId));
  } else if (kind == "mount") {
    // This pane takes a data object, not a bare id: it is about the mount, which is looked up from
    // the knight at this moment.
    auto data = makeShared<MountDetailPopMenuData>();
    data->mountUid = MountManager::Instance().MountOfKnight(knightId);
    data->unEquipWillPopMenu = true;
    menus.PushVistaMenuPane(MenuMgr::PaneName::MountDetailPopMenu, Value(data));
  } else {
    throw UsageFailure("no such kind: " + kind);
  }
  driver.settle();
}

}  // namespace drive
