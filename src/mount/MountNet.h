// The mount requests as the server takes them, and the bridge to the knights and the troops.
#pragma once

#include "mount/MountManager.h"

namespace vellgard {

// Implements the requests without state of its own. The answer handlers hold copies of the
// callback and ids, not a pointer to this object.
class MountNetRequestImpl : public IMountNetRequest, public engine::Tracked {
 public:
  void ReqMountListInit(Callback<MountListServ> callBack) override;
  // Replaces the default, which would simply forward to ReqMountListInit and its error handling.
  void ReqMountListAgain(Callback<MountListServ> callBack) override;
  void ReqEquipMount(bool isUnEquip, int knightId, int mountUid, Callback<ReqEquipMountServ> callBack) override;
  void ReqFeedMount(int mountUid, Callback<ReqFeedMountServ> callBack) override;
  void ReqFeedMountAll(Callback<ReqFeedMountAllServ> callBack) override;
  void ReqUseMountItem(int itemId, Callback<ReqUseMountItemServ> callBack) override;
  void ReqSellMount(int mountUid, Callback<ReqSellMountServ> callBack) override;
  void ReqShapeMount(int mountUid, Callback<ReqShapeMountServ> callBack) override;
  void ReqPurchaseShapeMount(int mountUid, Callback<ReqPurchaseShapeMountServ> callBack) override;
  void ReqSellTroop(const std::vector<std::int64_t>& troops, Callback<ReqTroopsToSoulServ> callBack) override;
  void UseMountExpAddItem(int mountUid, int itemId, int itemNum, Callback<UseMountExpAddItemServ> callBack) override;
  void UseMountAdvanceAddItem(int mountUid, int itemId, int itemNum,
                              Callback<UseMountAdvanceAddItemServ> callBack) override;
  void UpgradeMountGearItem(int mountId, int mountGearId, Callback<UseMountGearItemServ> callBack) override;

  static MountServ MountHashObjToMountServ(const Hash& node) { return MountServ::fromHash(node); }
  // Reads each object of a list node into a record; an empty list gives an empty vector.
  static std::vector<MountServ> mountsOf(const Hash& list);

 private:
  // Shared by both list requests, so that a first read and a repeated one fill the record alike.
  // Call it only for an ok answer.
  static void readList(const Hash& answer, MountListServ& record);
};

class MountManagerJSImpl : public MountManager::IMountManagerJS {
 public:
  void NotifyEquipMountToJS(bool isUnEquip, int knightId, int mountUid) override;
  // 0 when the knight is not found.
  int GetKnightMountUID(int knightId) override;
  // Leaves out troops of which the player has none, and holds one row per troop id.
  std::vector<TroopToConvert> GetTroopListConvertSoul() override;
};

}  // namespace vellgard
