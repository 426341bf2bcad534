// The game's answers to the city view. Only the scenes name this class.
#include "app/Datas.h"
#include "city/Building.h"
#include "city/BuildingQueueMgr.h"
#include "city/GDS_Building.h"
#include "city/view/BuildingDecMgr.h"
#include "city/view/BuildingLogicFacadeBase.h"
#include "core/Constant.h"

namespace vellgard::Map {

// Adds no data of its own: the answers are read from the game's singletons at the time of the
// call, for whichever city is then current. The city's order picks the rules of its kind, while
// its id finds its records.
class BuildingLogicFacade : public BuildingLogicFacadeBase {
  VG_CLASS(BuildingLogicFacade, BuildingLogicFacadeBase)

  int GetRace() const override { return Datas::Instance().getRaceId(); }
  int GetCurrentCity() const override { return GameMain::instance().getCurCityOrder(); }
  // The path is built from the id, so a city with id 7 is read from "buildings.city7".
  Hash GetBuildingConfig() const override { return GameMain::getSeed().at(fmt::format("buildings.city{}", cityId())); }
  bool IsGroundLocked(int slotId) const override { return Building::instance().IsGroundLocked(slotId); }

  int GetCityLockIndex() const override {
    using namespace Constant::BuildingSlotRange;
    if (GetCurrentCity() == GameMain::HOLLOWPEAKS_CITY_ORDER) return CITY_LOCK_END_HOLLOWPEAKS;
    if (GetCurrentCity() == GameMain::REEDMERE_CITY_ORDER) return CITY_LOCK_END_REEDMERE;
    // The result is an exclusive end, so the added one brings CITY_LOCK_END itself into the range.
    // Without extra ground the count stops just before the first lockable slot.
    return HasExtraGround() ? CITY_LOCK_END + 1 : CITY_LOCK_START;
  }

  ShownLevel GetPrestigeDataFromRealLv(int buildingTypeId, int level) const override {
    const auto shown = GDS_Building::instance().getPrestigeDataFromRealLv(buildingTypeId, level);
    return {shown.prestige, shown.level};
  }

  int GetMaxLevelForType(int buildingTypeId) const override {
    return Building::instance().getMaxLevelForType(buildingTypeId, cityId());
  }

  const BuildingDecorationInfo* GetSlotDecorationInfo(int slot) const override {
    return BuildingDecMgr::getInstance().needDecration(cityId(), slot);
  }

  int GetBuildingQueueSlot() const override {
    // Only the first work of the city's queue counts. With no work the answer is -1, which matches
    // no real slot when the slots are compared with it.
    const auto work = BuildingQueueMgr::instance().first(cityId());
    return work ? work->slotId : -1;
  }

  bool HasExtraGround() const override { return GetCurrentCity() == 3 || GetCurrentCity() == 4; }

  /// Compared with the game root's own state, which a visit to the world map changes behind the view's back.
  void SetViewState(ViewState view) override {
    // The check for the game root comes first because instance() is used right after it, and a
    // state that is already set is not set again.
    if (GameMain::exists() && view != GameMain::instance().GetViewState()) GameMain::instance().SetViewState(view);
  }

  void OnHitSlot(int slotId) override { GameMain::instance().onHitSlot(slotId); }

 private:
  static int cityId() { return GameMain::instance().getCurCityId(); }
};

VG_DESCRIBE(BuildingLogicFacadeBase) {}
VG_DESCRIBE(BuildingLogicFacade) {}

}  // namespace vellgard::Map
