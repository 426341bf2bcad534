// The costs, requirements, effects and pictures of every building level, for the player's race. Whatever is missing
// reads as 0 or empty. Levels are real ones, counted across the prestige stages.
#pragma once

#include "city/Utility.h"
#include "core/Singleton.h"
#include "gamedata/GDS.h"

namespace vellgard {

/// A real level as players see it.
struct PrestigeData {
  int prestige = 0;
  int level = 0;  ///< Within the stage.
};

class GDS_Building : public GDS {
 public:
  struct NeedItem {
    int itemId;
    int num;
  };

  static constexpr char BUILDING_FILE_NAME[] = "building";
  static constexpr int kPrestigeSteps = 3;

  static GDS_Building& instance() { return PerSession<GDS_Building>::get(); }
  static void free() { PerSession<GDS_Building>::drop(); }

  GDS_Building() : GDS(BUILDING_FILE_NAME) {}

  void LoadBuildingDataFromLocal() { loadDataFromLocal(nameOfRace()); }
  bool SetBuildingData(std::string_view bytes, bool load2RAM, bool bReload) {
    return setData(bytes, BUILDING_FILE_NAME, load2RAM, bReload);
  }

  // The Hollowpeaks city has costs and requirements of its own; without an order, the current city decides.
  int getCostResource(int type, int level, int resourceId, std::optional<int> cityOrder = {}) const;
  int getBuildBaseTimeForLevel(int type, int level) const;
  std::vector<NeedItem> getBuildNeedItems(int type, int level) const;
  std::vector<int> getNeedCityOrder(int type, int level) const;
  /// `kind` is one of `Constant::BuildingEffectType`.
  float getBuildingEffect(int type, int level, std::string_view kind) const;
  int getBuildingTopLevel(int type) const;

  std::string getBuildingIconName(int type, int level) const { return levelRow(type, level).child("ico").toText(); }
  std::string getBuildingImgName(int type, int level) const { return levelRow(type, level).child("img").toText(); }
  std::string getReedmereBuildingImgIndex(int type, int level) const { return imageIndex(type, level, "img_rq"); }
  std::string getHollowpeaksBuildingImgIndex(int type, int level) const {
    return imageIndex(type, level, "img_qandor");
  }

  /// The last level before that step (1 to 3); 0 for none.
  int getPrestigeLevel(int type, int step) const;
  int getMaxLevelOfThisPrestige(int type, int stage) const;
  PrestigeData getPrestigeDataFromRealLv(int type, int level) const;
  /// Whether the next upgrade begins a new stage.
  bool isPrestigeLevel(int type, int level) const { return static_cast<bool>(stepEndingAt(type, level)); }
  std::string getPrestigeImgName(int type, int level) const { return stepEndingAt(type, level).child("img").toText(); }

  /// Everything that the level asks of the current city, in the order in which it is shown.
  Requirements getBuildCheckReqs(int type, int level) const;
  std::optional<Requirement> getBuildPlayerLvReq(int type, int level) const;
  Requirements getBuildBuildingReq(int type, int level) const;
  Requirements getBuildTechReq(int type, int level) const;
  Requirements getBuildCostReq(int type, int level) const;
  std::optional<Requirement> getPopulationReq(int type, int level) const;
  Requirements getBuildItemsReq(int type, int level) const;
  static Requirement getRequirementModel(int resourceId, std::int64_t amount);

 private:
  Hash typeRow(int type) const;
  Hash levelRow(int type, int level) const;
  Hash costs(int type, int level, std::optional<int> cityOrder = {}) const;
  Hash conditions(int type, int level) const;
  Hash prestigeStep(int type, int step) const;
  Hash stepEndingAt(int type, int level) const;
  std::string imageIndex(int type, int level, std::string_view key) const;
};

}  // namespace vellgard
