/*
 * Stores at most one mark for each pair of city and slot, and passes changes on to the building
 * controller when they concern the current city. Marks of other cities are only stored, to be read
 * later through needDecration.
 */
#include "city/view/BuildingDecMgr.h"

#include "app/GameMain.h"
#include "city/IBuildingController.h"

namespace vellgard {
namespace {

/// Null unless the mark belongs on the city that is being shown.
IBuildingController* viewOf(const BuildingDecorationInfo& mark) {
  const bool isShown = GameMain::exists() && mark.slotId >= 0 && mark.cityId == GameMain::instance().getCurCityId();
  return isShown ? GameMain::instance().GetBuildingController() : nullptr;
}

}  // namespace

BuildingDecMgr& BuildingDecMgr::getInstance() {
  static BuildingDecMgr marks;
  return marks;
}

void BuildingDecMgr::addDecration(const BuildingDecorationInfo& info) {
  if (!decHash.try_emplace({info.cityId, info.slotId}, info).second) return;
  if (auto* view = viewOf(info)) view->ShowDecration(info);
}

const BuildingDecorationInfo* BuildingDecMgr::needDecration(int cityId, int slotId) const {
  const auto found = decHash.find({cityId, slotId});
  return found == decHash.end() ? nullptr : &found->second;
}

void BuildingDecMgr::delDecration(int cityId, int slotId) {
  // The mark leaves the map before the view hides it, so a lookup made meanwhile finds none, while
  // the extracted node keeps its data alive for the call.
  const auto removed = decHash.extract({cityId, slotId});
  if (!removed) return;
  if (auto* view = viewOf(removed.mapped())) view->HideDecration(removed.mapped());
}

}  // namespace vellgard
