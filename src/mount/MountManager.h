// The player's mounts and souls: the model, every mount request and the screens that follow them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/GameTimeUpdateController.h"
#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "mount/MountRecords.h"

namespace vellgard {

/// Posts the mount requests and turns each answer into its record.
class IMountNetRequest {
 public:
  template <class Record>
  using Callback = std::function<void(const Record&)>;
  virtual ~IMountNetRequest() = default;
  virtual void ReqMountListInit(Callback<MountListServ> callBack) = 0;
  /// The same list, asked for again while the player does something else: a lost answer tells nobody but the
  /// callback, which hears a record that is not ok.
  virtual void ReqMountListAgain(Callback<MountListServ> callBack) { ReqMountListInit(std::move(callBack)); }
  virtual void ReqEquipMount(bool isUnEquip, int knightId, int mountUid, Callback<ReqEquipMountServ> callBack) = 0;
  virtual void ReqFeedMount(int mountUid, Callback<ReqFeedMountServ> callBack) = 0;
  virtual void ReqFeedMountAll(Callback<ReqFeedMountAllServ> callBack) = 0;
  virtual void ReqUseMountItem(int itemId, Callback<ReqUseMountItemServ> callBack) = 0;
  virtual void ReqSellMount(int mountUid, Callback<ReqSellMountServ> callBack) = 0;
  virtual void ReqShapeMount(int mountUid, Callback<ReqShapeMountServ> callBack) = 0;
  virtual void ReqPurchaseShapeMount(int mountUid, Callback<ReqPurchaseShapeMountServ> callBack) = 0;
  virtual void ReqSellTroop(const std::vector<std::int64_t>& troops, Callback<ReqTroopsToSoulServ> callBack) = 0;
  virtual void UseMountExpAddItem(int mountUid, int itemId, int itemNum, Callback<UseMountExpAddItemServ> callBack) = 0;
  virtual void UseMountAdvanceAddItem(int mountUid, int itemId, int itemNum,
                                      Callback<UseMountAdvanceAddItemServ> callBack) = 0;
  virtual void UpgradeMountGearItem(int mountId, int mountGearId, Callback<UseMountGearItemServ> callBack) = 0;
};

class MountManagerModel {
 public:
  using Mount = Shared<MountItem>;

  bool mountSysSwitchOn = true;
  std::int64_t soulNum = 0;
  std::function<void(int knightId, int mountUid)> onNotifyMountEquip;
  std::map<int, Mount> mMounts;
  std::map<int, std::vector<int>> mRareLv2UniqueId;

  Mount MountServToMountItem(const MountServ& serv) const;
  void InitMountList(const std::vector<MountServ>& list);
  void AddOrUpdateMount(const MountServ& mountServ) { AddOrUpdateMount(MountServToMountItem(mountServ)); }
  void AddOrUpdateMount(const Mount& mount);
  void AddRareLv2UniqueId(int rareLv, int uniqueId);
  int RemoveRareLv2UniqueId(int rareLv, int uniqueId);
  bool RemoveMount(int uniqueId, int& rareLv, int& indexInRareList);
  std::vector<Mount> GetMountItemsByRareLv(int rareLv);
  std::vector<int> GetMountUIDsByRareLv(int rareLv) const;
  int GetGDSMaxRareLv() const;
};

class MountManager : public engine::Tracked, public IGameTimeUpdate {
 public:
  /// What the mount screens hear. Every notice goes from the last registered to the first.
  class IMountManagerListener {
   public:
    virtual ~IMountManagerListener() = default;
    virtual void NotifyMountListInit(bool /*isSuccess*/) {}
    virtual void NotifyEquipMount(bool /*isSuccess*/, bool /*isUnEquip*/, int /*knightId*/, int /*uniqueId*/) {}
    virtual void NotifyFeedMount(bool /*isSuccess*/, int /*uniqueId*/, std::int64_t /*soulReduce*/) {}
    virtual void NotifyFeedMountAll(bool /*isSuccess*/, std::int64_t /*soulReduce*/) {}
    virtual void NotifyAddMountExp(bool /*isSuccess*/, int /*uniqueId*/) {}
    virtual void NotifyAddMountAdvance(bool /*isSuccess*/, int /*uniqueId*/) {}
    virtual void NotifyUpgradeMountGear(bool /*isSuccess*/, int /*uniqueId*/, int /*mountGearId*/, int /*gearLv*/) {}
    virtual void NotifySellMount(bool /*isSuccess*/, int /*uniqueId*/, int /*rareLv*/, int /*indexInRareList*/,
                                 std::int64_t /*curSouls*/) {}
    virtual void NotifyReshapeMount(bool /*isSuccess*/, int /*uniqueId*/, int /*rareLv*/, int /*indexInRareList*/) {}
    virtual void NotifySellTroop(bool /*isSuccess*/, std::int64_t /*getSoulNum*/) {}
    virtual void OnUpdateGameTime(std::int64_t /*gameTime*/) {}

    /// Hears the manager from now on, or no more; asked twice, it does it once. Leaving does nothing once the
    /// session has let the manager go.
    void hearMounts(bool on);

   private:
    friend class MountManager;
    engine::Tracked life_;  ///< So that a screen which is gone without unregistering is simply skipped.
    bool hearing_ = false;
  };

  /// How the mount feature reaches the knights and the troops.
  class IMountManagerJS {
   public:
    virtual ~IMountManagerJS() = default;
    virtual void NotifyEquipMountToJS(bool isUnEquip, int knightId, int mountUid) = 0;
    virtual int GetKnightMountUID(int knightId) = 0;
    virtual std::vector<TroopToConvert> GetTroopListConvertSoul() = 0;
  };

  static MountManager& Instance() { return PerSession<MountManager>::get(); }
  static bool HaveInstance() { return PerSession<MountManager>::exists(); }
  MountManager() { Init(); }

  void Init();
  void RegistView(IMountManagerListener& listener);
  void UnRegistView(IMountManagerListener& listener);
  IMountNetRequest& NetRequester();
  IMountManagerJS& JSPart();
  /// For tests: another requester or bridge, kept for the controller's lifetime.
  void SetParts(std::unique_ptr<IMountNetRequest> requester, std::unique_ptr<IMountManagerJS> bridge);
  void OnDebugEnable(bool isDebug);
  void UpdateSeed(const Hash& seed);
  /// Passes the game's once-a-second tick to the screens.
  void OnUpdateGameTime(std::int64_t gameTime) override;

  bool MountSysSwitchOn() const { return mDataModel.mountSysSwitchOn; }
  std::int64_t SoulNum() const { return mDataModel.soulNum; }
  void SetSoulNum(std::int64_t souls) { mDataModel.soulNum = souls; }
  MountManagerModel& model() { return mDataModel; }

  // Requests.
  void ReqMountListInit();
  /// The realm's revision of the mounts, as a refresh tells it. One other than the list's was made on another device
  /// of the ruler's (or by this one since): the list is asked for once more, and taken whole.
  void FollowRevision(const std::string& revision);
  /// Reads the whole list again, as after a refusal that another device of the ruler's may explain.
  void AskAgain();
  void ReqEquipMount(int knightId, int uniqueId, bool isUnEquip);
  void ReqFeedMount(int uniqueId);
  void ReqFeedMountAll();
  void ReqUseMountItem(int itemId);
  void ReqSellMount(int uniqueId);
  void ReqShapeMount(int uniqueId);
  void ReqPurchaseShapeMount(int uniqueId);
  /// Troop id, count, troop id, count, …
  void ReqSellTroop(const std::vector<std::int64_t>& troops);
  void UseMountExpAddItem(int mountUid, int itemId, int itemNum);
  void UseMountAdvanceItem(int mountUid, int itemId, int itemNum);
  /// `mountId` is the mount's unique id, as the server reads it.
  void UpgradeMountGearItem(int mountId, int mountGearId);

  // Queries.
  MountManagerModel::Mount GetMountByUniqueId(int uniqueId) const;
  bool TryGetMountByUniqueId(int uniqueId, MountManagerModel::Mount& mount) const;
  std::vector<MountManagerModel::Mount> GetMountsEnum() const;
  std::vector<MountManagerModel::Mount> GetMountItemsByRareLv(int rareLv) {
    return mDataModel.GetMountItemsByRareLv(rareLv);
  }
  std::vector<int> GetMountUIDsByRareLv(int rareLv) const { return mDataModel.GetMountUIDsByRareLv(rareLv); }
  int GetGDSMaxRareLv() const { return mDataModel.GetGDSMaxRareLv(); }
  /// The mount that a knight rides, by the model; 0 for none.
  int MountOfKnight(int knightId) const;
  static int GetFeedMountCost(MountItem& mount);
  void GetFeedAllCost(int& soulCost, int& feedMountNum);
  int SellMountGetSoul(int mountUid) const;
  std::vector<TroopToConvert> GetTroopListConvertSoul() { return JSPart().GetTroopListConvertSoul(); }

 private:
  template <class F>
  void notify(F each);
  void OnReqEquipMount(const ReqEquipMountServ& answer);
  /// Mounts that the list lacks were sold or reshaped, and riders that it does not name got off.
  void TakeWholeList(const MountListServ& answer);

  MountManagerModel mDataModel;
  std::unique_ptr<IMountNetRequest> mNetRequester;
  std::unique_ptr<IMountManagerJS> mJSPart;
  struct Listener {
    IMountManagerListener* listener;
    engine::Lifeline life;
    IMountManagerListener* get() const { return life.object() ? listener : nullptr; }
  };
  std::vector<Listener> mListeners;
  /// The revision of the list last read; empty before the first.
  std::string mKnownRevision;
  bool mAskingAgain = false;
};

}  // namespace vellgard
