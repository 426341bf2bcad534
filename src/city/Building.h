// The buildings of the player's cities, and the actions that raise and remove them. The records themselves live in
// the seed, as arrays of type, level, slot and id.
#pragma once

#include <functional>

#include "city/BuildingQueueMgr.h"
#include "city/Utility.h"
#include "economy/SpeedUp.h"
#include "engine/render/Picture.h"

namespace vellgard {

/// What the screens show of one slot of the current city. Menus get it as a `Shared<BuildingInfo>`.
struct BuildingInfo : engine::Record {
  /// Works out `req_ok` and `locked` from the requirements.
  void syncReq();
  /// Whether the next level's requirements are met otherwise now than when they were read, as once goods were spent
  /// on the ruler's other device, which changes what the level is offered for.
  bool requirementsMoved() const;

  int typeId = 0;
  int curLevel = 0;
  int buildingRank = 1;
  int cityId = 0;
  int slotId = -1;
  std::string buildName, description, curLevel_description, nextLevel_description, buildingTexturePath;
  bool isTopLevel = false;
  bool canbeDestoryed = true;

  // The next level.
  int buildtime = 0;
  Requirements requirements;
  bool req_ok = true;
  bool locked = false;

  // The city's running construction, by whether it is on this slot.
  BuildingQueueMgr::Element queueStatus, otherQueueStatus;
  bool isOtherUpgrade = false;
  bool isDestorying = false;

  /// Free for the screens.
  std::function<void(Shared<BuildingInfo>)> callBack;
};

class Building : public engine::Tracked {
 public:
  using BuildingInfo = vellgard::BuildingInfo;
  using Action = std::function<void()>;
  /// The places in a record.
  enum Field { Type, Level, Slot, Id };

  /// Above any level of the game, and low enough for sums over levels to stay in range.
  static constexpr int kLevelLimit = 1000;
  /// Removes a building at once.
  static constexpr int kDemolishItem = 9;
  /// Of the discount on instant builds, for `SpeedUp::rateOf`.
  static constexpr char kGemRateKey[] = "buy_upgrade_rate_building";

  static Building& instance() { return PerSession<Building>::get(); }
  void init(const Hash& playerSeed) { seed = playerSeed; }

  // Records. Without a city, the current one is meant. A building whose first level is unfinished counts only for
  // `getAll` and `hasBuildingbyType`.
  std::vector<Hash> getAll(int cityId) const;
  std::vector<Hash> getAllOfType(int type, int cityId) const;
  int getCountForType(int type, int cityId) const;
  int getMaxLevelForType(int type, int cityId) const;
  /// Over all cities.
  int getMaxLevelForType(int type) const;
  int getLevelsSumForType(int type, int cityId) const;
  /// Positions are -1 when there is no such building.
  int getPositionForType(int type) const;
  int getPositionForType(int type, int cityId) const;
  int getPositionOfMaxLevelForType(int type) const;
  bool hasBuildingbyType(int cityId, int type) const;
  Hash getBuildingObjById(std::string_view cityKey, int buildingId) const;
  /// 0 for no record.
  static int levelOf(const Hash& record);
  /// Empty for an empty slot.
  Hash recordAt(int slot, int cityId) const;
  void writeRecord(int cityId, int slot, int type, int level, int buildingId);
  void changeBuildingLevel(int slot, int type, int level, int buildingId);
  /// Removes the record, and with it the building's workers or dwellings.
  void BuildDestroyed(int slot, int cityId);
  /// Takes a city's buildings as the realm's records have them, with what another device of the ruler's bought,
  /// raised or demolished, and shows each change in the city; plots under construction are the queue's. A city that
  /// this device does not know yet is left for its next sign-in. True when a building changed.
  bool takeRealms(int cityId, const Hash& records);

  // Slots of the current city.
  bool isEmptySlot(int slot) const;
  bool IsCreateBoat(int slot) const;
  bool IsCreateAuralite(int slot) const;
  bool IsGroundLocked(int slot) const;
  std::string unlockGroundMessage(int slot) const;
  void AddLevelUpDecoration(int slot);
  void DelLevelUpDecoration(int slot);

  // Pictures.
  static bool IsShowInFileds(int type);
  static std::string getPrefixOfBuildingImgName(int type) { return IsShowInFileds(type) ? "f1_" : "c1_"; }
  static std::string getBuildingImgName(int type, int level);
  static std::string getWallPrestigeImgName(int type);
  static std::string getWallImgName(int level);
  static std::string getWallImgNameInBuilding() { return "wall05"; }
  static std::string getCastleImgNameForField(int level);
  static engine::Picture getBuildingImgTexture(int type, int level);
  static std::vector<engine::Picture> getBuildingWallImgTexture(int type, int level);
  /// The level whose pictures menus show for a level: the nearest that the building table has.
  static int shownLevelOf(int type, int level);
  /// The name of the picture that menus show, in the look of the current city.
  static std::string iconOf(int type, int level);
  /// How a city draws its buildings: the later kinds of city in a look of their own ("rq", "qh"), the first ones in
  /// the race's ("1", "2").
  static std::string townLookOf(int cityOrder);
  /// What a city of that look draws for a building of that type at that tier of drawing: the template that it clones
  /// and the picture in it. A tier that borrows another's drawing has a template that points to that one, and no
  /// picture of its own.
  struct TownDrawing {
    std::string templateName, picture;
  };
  static TownDrawing townDrawingOf(int type, std::string_view tier, std::string_view look);
  /// The same for a level, at the tier that the building table gives it in a city of that order.
  static TownDrawing townDrawingOf(int type, int level, int cityOrder);

  // Actions on the current city. They check nothing, and change nothing before the answer. `level` is the present one.
  void buildAction(int type, int level, int slot);
  void upgradeAction(int type, int level, int slot) { buildAction(type, level, slot); }
  /// Asks first, unless the player has turned that off. A price of 0 is worked out.
  void instantBuild(int type, int level, int slot, int resourceGems = 0, int price = 0, Action close = {});
  /// False, with the store opened, when the gems do not suffice.
  bool purchaseBuild(int type, int level, int slot, int resourceGems, int price, const Action& close);
  /// Tears the whole building down, over time, for half the cost of its last level.
  void deleteAction(int type, int level, int slot);
  void cancelAction(int slot);
  /// With the demolition item.
  void destructAction(int slot);
  /// The price of a level, resources and items, as a build pays it once the work has begun.
  void pay(int type, int targetLevel, int cityId);
  void refundHalf(int type, int level, int cityId);
  void subtractBuildingLevleUpItem(int type, int targetLevel);
  void refundBuildingLevleUpItem(int type, int targetLevel);

  int getBuildTimeForLevel(int type, int targetLevel) const;
  static int shortenedTime(int baseSeconds, float politicsBonus, float researchBonus, float allianceBonus);
  /// What Build now, or Buy and finish while goods are lacking, costs for the level after the one shown.
  static GemPrice instantPrice(const BuildingInfo& info);
  int getInstantBuildGem(int type, int targetLevel) const;
  int getInstantBuildGemDiscount(int type, int targetLevel) const;

  /// Whether the wounded in care would not fit into the other hospitals.
  bool checkAltarCapacity(int type, int slot) const;
  std::int64_t getCurAltarCapacityForType(int type, int slot) const;
  std::int64_t getAllAltarCapacityForType(int type) const;

  // Screens.
  /// `type` counts for a slot without a building.
  Shared<BuildingInfo> buildingInfo(int slot, int type) const;
  std::string getNextLevelDescription(int type, int level) const;
  std::vector<Shared<BuildingInfo>> getCreatBuildingList(int cityId, int slot) const;
  bool CanBuildInThisCity(int type, int level, int cityOrder) const;
  void openCreatBuilding(int slot);
  void openStandardBuilding(int type, int slot, const std::string& transition = "default_transition", int tabIndex = 0);

 private:
  Hash recordsOf(int cityId) const;
  bool isOffered(int type, int cityId) const;

  Hash seed;
};

}  // namespace vellgard
