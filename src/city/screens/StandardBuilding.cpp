#include "city/screens/StandardBuilding.h"

#include "alliance/AllianceExtInfo.h"
#include "city/GDS_Building.h"
#include "core/constants/Screens.h"
#include "economy/Resource.h"
#include "knights/General.h"
#include "ui/menus/MenuHead.h"

namespace vellgard {

void showBuildingTitle(MenuHead& head, const BuildingInfo& info) {
  const PrestigeData shown = GDS_Building::instance().getPrestigeDataFromRealLv(info.typeId, info.curLevel);
  head.setTitle(info.buildName, shown.level, shown.prestige);
}

bool changesDurations(const std::string& notice) {
  return notice == General::kChanged || notice == Constant::Notice::RESEARCH_COMPLETE ||
         notice == AllianceExtInfo::kEffectsChanged;
}

void followConstruction(NuvexMenu& menu, const Shared<BuildingInfo>& shown, const std::string& type,
                        const Value& body) {
  // What shortens the next level changed, here or on the ruler's other device or by another of the alliance, and so
  // did its price in gems: the realm takes only the price of the time as it now stands.
  if (changesDurations(type)) return menu.UpdateData();
  // So did the goods at hand, if the next level now lacks what it had, or has what it lacked: whether gems buy them.
  if (type == Resource::kCountsTaken) {
    if (shown && shown->requirementsMoved()) menu.UpdateData();
    return;
  }
  const auto ended = body.as<BuildingQueueMgr::Element>();
  if (type != BuildingQueueMgr::kCompleteNotice || !ended || !shown) return;
  const bool isGone = ended->level == 0 && ended->cityId == shown->cityId && ended->slotId == shown->slotId;
  isGone ? menu.close() : menu.UpdateData();
}

VG_DESCRIBE(StandardBuilding) { VG_FIELDS(buildingContent); }

void StandardBuilding::Init() {
  Super::Init();
  buildingContent->Init();
}

void StandardBuilding::OnPush(const Value& param) {
  Super::OnPush(param);
  menuHead->updateGold();
  UpdateData(param.as<Shared<BuildingInfo>>());
}

void StandardBuilding::Update() {
  Super::Update();
  buildingContent->Update();
}

void StandardBuilding::OnPopOver() {
  buildingContent->Clear();
  buildInfo = nullptr;
}

void StandardBuilding::UpdateData() {
  if (buildInfo) UpdateData(Building::instance().buildingInfo(buildInfo->slotId, buildInfo->typeId));
}

void StandardBuilding::UpdateData(Shared<BuildingInfo> info) {
  buildInfo = std::move(info);
  buildingContent->UpdateData(buildInfo);
  showBuildingTitle(*menuHead, *buildInfo);
}

void StandardBuilding::handleNotification(const std::string& type, const Value& body) {
  followConstruction(*this, buildInfo, type, body);
}

}  // namespace vellgard
