/*
 * Holds the player's mounts and souls in a model and changes them as answers come from the server.
 * A request goes out through NetRequester; its answer is merged into the model first and then told
 * to the registered listeners, so a listener that reads the model back finds the new state. Riders
 * are also reported to a second part, JSPart, which keeps its own record of who rides what. A
 * revision string marks the list last read, and a different one makes the manager read the whole
 * list again and drop what is no longer on it.
 */
#include "mount/MountManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "mount/MountNet.h"
#include "mount/MountTables.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

constexpr float kToastSeconds = 2;

void toast(const std::string& text) { MenuMgr::Instance().PushMessage(text, kToastSeconds); }

}  // namespace

// The model.

MountManagerModel::Mount MountManagerModel::MountServToMountItem(const MountServ& serv) const {
  auto mount = makeShared<MountItem>();
  mount->uniqueId = serv.uniqueId;
  mount->mountId = serv.mountId;
  mount->level = serv.lv;
  mount->exp = serv.exp;
  mount->star = serv.star;
  const auto row = MountGDS::Instance().GetMountGDS(serv.mountId, serv.lv);
  // The rarity comes from the table row for this mount and level, and is 1 when there is no such
  // row, so the mount can still be filed under a rarity.
  mount->rareLv = row ? row->rare : 1;
  mount->SetFullDegreeEndTime(serv.fullDegreeTime);
  mount->ownKnightId = serv.equipKnightId;
  // Converting a record has an effect: the rider is reported here, before the new item has gone
  // into the model.
  if (serv.equipKnightId > 0 && onNotifyMountEquip) onNotifyMountEquip(serv.equipKnightId, serv.uniqueId);
  mount->SetMountGearItem(serv.MountGear);
  return mount;
}

void MountManagerModel::InitMountList(const std::vector<MountServ>& list) {
  // This merges and removes nothing: a mount missing from the list stays. TakeWholeList drops such
  // mounts itself before it calls here.
  for (const MountServ& record : list) AddOrUpdateMount(MountServToMountItem(record));
}

// Two maps must agree: mMounts by unique id, and the lists of ids by rarity. A mount already held
// is updated in place rather than replaced, so pointers handed out earlier go on showing its
// current values.
void MountManagerModel::AddOrUpdateMount(const Mount& mount) {
  const auto held = mMounts.find(mount->uniqueId);
  if (held == mMounts.end()) {
    mMounts[mount->uniqueId] = mount;
    return AddRareLv2UniqueId(mount->rareLv, mount->uniqueId);
  }
  // Done before CopyData, while the held mount still tells its old rarity: for a change from 2 to
  // 3 the id must leave list 2, or it would be found under both.
  if (held->second->rareLv != mount->rareLv) {
    RemoveRareLv2UniqueId(held->second->rareLv, mount->uniqueId);
    AddRareLv2UniqueId(mount->rareLv, mount->uniqueId);
  }
  // A new mount's gear list is whole; a held one keeps its slots and takes their levels.
  if (held->second->mountGearItem.empty()) held->second->mountGearItem = mount->mountGearItem;
  held->second->CopyData(*mount);
}

void MountManagerModel::AddRareLv2UniqueId(int rareLv, int uniqueId) {
  auto& ids = mRareLv2UniqueId[rareLv];
  // Adding an id twice leaves one entry, so a mount is not listed twice under its rarity.
  if (std::ranges::find(ids, uniqueId) == ids.end()) ids.push_back(uniqueId);
}

// Gives the place that the id had in its list: taking 9 out of {7, 9, 4} returns 1. A 0 means
// either the first place or that nothing was found, so it does not prove a removal.
int MountManagerModel::RemoveRareLv2UniqueId(int rareLv, int uniqueId) {
  const auto list = mRareLv2UniqueId.find(rareLv);
  if (list == mRareLv2UniqueId.end()) return 0;
  const auto at = std::ranges::find(list->second, uniqueId);
  if (at == list->second.end()) return 0;
  const int position = int(at - list->second.begin());
  list->second.erase(at);
  return position;
}

bool MountManagerModel::RemoveMount(int uniqueId, int& rareLv, int& indexInRareList) {
  // The outputs are set before the lookup, so a caller that ignores the result still has rarity 1
  // and place 0 to pass on.
  rareLv = 1;
  indexInRareList = 0;
  const auto held = mMounts.find(uniqueId);
  if (held == mMounts.end()) return false;
  // Read before the erase, which may destroy the mount, and needed afterwards to find the right
  // list.
  rareLv = held->second->rareLv;
  mMounts.erase(held);
  indexInRareList = RemoveRareLv2UniqueId(rareLv, uniqueId);
  return true;
}

std::vector<MountManagerModel::Mount> MountManagerModel::GetMountItemsByRareLv(int rareLv) {
  std::vector<Mount> mounts;
  const auto list = mRareLv2UniqueId.find(rareLv);
  if (list == mRareLv2UniqueId.end()) return mounts;
  // Sorts the stored list itself, not a copy. The place that RemoveMount later returns therefore
  // counts in the order last given out here, as long as no mount was added since.
  std::ranges::sort(list->second, MountContants::MountItemSortFunc);
  for (const int id : list->second)
    if (const auto held = mMounts.find(id); held != mMounts.end()) mounts.push_back(held->second);
  return mounts;
}

std::vector<int> MountManagerModel::GetMountUIDsByRareLv(int rareLv) const {
  const auto list = mRareLv2UniqueId.find(rareLv);
  if (list == mRareLv2UniqueId.end()) return {};
  // A copy is sorted here, so the stored order, and the places counted in it, do not change.
  std::vector<int> ids = list->second;
  std::ranges::sort(ids, MountContants::MountItemSortFunc);
  return ids;
}

int MountManagerModel::GetGDSMaxRareLv() const { return MountGDS::Instance().GetMaxRareLv(); }

// The controller.

void MountManager::Init() {
  // The fresh model has no callback, so it must be set after this line; otherwise riders found in
  // the next list would not reach JSPart.
  mDataModel = {};
  mDataModel.onNotifyMountEquip = [this](int knightId, int mountUid) {
    JSPart().NotifyEquipMountToJS(false, knightId, mountUid);
  };
}

void MountManager::RegistView(IMountManagerListener& listener) {
  // The game's tick reaches the screens through the controller, once there is a game to tick.
  if (GameTimeUpdateController::HaveInstance()) GameTimeUpdateController::Instance().RegistUpdate(this);
  // A listener that registers twice is held once and hears each event once. The lifeline beside
  // its pointer lets the manager notice that the listener has gone, even if it never took leave.
  if (std::ranges::none_of(mListeners, [&](const auto& held) { return held.get() == &listener; }))
    mListeners.push_back({&listener, engine::Lifeline(&listener.life_)});
}

void MountManager::IMountManagerListener::hearMounts(bool on) {
  // The flag makes repeated calls harmless: turning on what is on, or off what is off, does
  // nothing.
  if (on == hearing_) return;
  if (on)
    Instance().RegistView(*this);
  else if (HaveInstance())
    Instance().UnRegistView(*this);
  hearing_ = on;
}

void MountManager::UnRegistView(IMountManagerListener& listener) {
  // Entries whose listener no longer exists are swept out on the same pass.
  std::erase_if(mListeners, [&](const auto& held) { return held.get() == &listener || !held.get(); });
}

template <class F>
void MountManager::notify(F each) {
  // A copy: a listener may register or leave while it hears.
  const auto listeners = mListeners;
  // Goes from the last registered to the first. Since this is a copy, a listener that joins during
  // the round waits for the next event, and one that leaves but still exists is still called in
  // this one. One destroyed meanwhile gives null and is passed over.
  for (auto at = listeners.rbegin(); at != listeners.rend(); ++at)
    if (IMountManagerListener* listener = at->get()) each(*listener);
  // Swept from the real list after the round, not from the copy.
  std::erase_if(mListeners, [](const auto& held) { return !held.get(); });
}

IMountNetRequest& MountManager::NetRequester() {
  // Made on first use, unless SetParts has supplied one.
  if (!mNetRequester) mNetRequester = std::make_unique<MountNetRequestImpl>();
  return *mNetRequester;
}

MountManager::IMountManagerJS& MountManager::JSPart() {
  if (!mJSPart) mJSPart = std::make_unique<MountManagerJSImpl>();
  return *mJSPart;
}

void MountManager::SetParts(std::unique_ptr<IMountNetRequest> requester, std::unique_ptr<IMountManagerJS> bridge) {
  // The manager takes ownership of both parts and lets go of the earlier ones. A null is allowed:
  // the next use then makes the default part.
  mNetRequester = std::move(requester);
  mJSPart = std::move(bridge);
}

// Dropping the requester makes the next request build the default one, whichever way the switch
// goes.
void MountManager::OnDebugEnable(bool /*isDebug*/) { mNetRequester.reset(); }

void MountManager::UpdateSeed(const Hash& seed) {
  mDataModel.mountSysSwitchOn = Global::INT32(seed["mountSwitch"]) > 0;
}

void MountManager::OnUpdateGameTime(std::int64_t gameTime) {
  notify([&](IMountManagerListener& listener) { listener.OnUpdateGameTime(gameTime); });
}

void MountManager::ReqMountListInit() {
  NetRequester().ReqMountListInit(guard([this](const MountListServ& answer) {
    if (!answer.isOk) return;
    // Kept so that FollowRevision can tell later whether the server's list has moved on from this
    // one.
    mKnownRevision = answer.revision;
    mDataModel.soulNum = answer.souls;
    mDataModel.InitMountList(answer.mountList);
    notify([](IMountManagerListener& listener) { listener.NotifyMountListInit(true); });
  }));
}

void MountManager::FollowRevision(const std::string& revision) {
  // With no known revision no list has been read yet, so there is nothing to catch up with. With
  // "a" known, another "a" does nothing and "b" reads the list again.
  if (revision.empty() || mKnownRevision.empty() || revision == mKnownRevision) return;
  AskAgain();
}

void MountManager::AskAgain() {
  // One reading at a time: calls made while an answer is pending are dropped, since that answer
  // brings the whole list.
  if (mAskingAgain) return;
  mAskingAgain = true;
  NetRequester().ReqMountListAgain(guard([this](const MountListServ& answer) {
    // Cleared for a failed answer too, or no later call could ask again. The known revision then
    // stays old, so the next differing one starts a new reading.
    mAskingAgain = false;
    // A lost answer waits for a later refresh.
    if (answer.isOk) TakeWholeList(answer);
  }));
}

namespace {

/// What the screens show of the mounts, to tell whether a list read again changed any of it.
std::string shownOf(const MountManagerModel& model) {
  // The souls come first, then each mount with its fields and gear. With 50 souls and mount 7 of
  // mountId 3, level 2, exp 10, star 1 and no rider, the text begins "50;7:3:2:10:1:0:". A field
  // that screens come to show must be added here, or a change in it alone would not reach them.
  std::string shown = fmt::format("{}", model.soulNum);
  for (const auto& [uid, mount] : model.mMounts) {
    if (!mount) continue;
    shown += fmt::format(";{}:{}:{}:{}:{}:{}:{}", uid, mount->mountId, mount->level, mount->exp, mount->star,
                         mount->ownKnightId, fmt::join(mount->mFullDegreeEndTime, ","));
    for (const MountGearItem& gear : mount->mountGearItem)
      shown += fmt::format("/{}:{}", gear.mountGearTypeId, gear.level);
  }
  return shown;
}

}  // namespace

// Replaces what is held with the server's list in a fixed order: note what is shown, unseat riders
// that changed, remove the missing mounts, then merge the rest. The listeners hear of it at the
// end, and only if something shown has changed.
void MountManager::TakeWholeList(const MountListServ& answer) {
  mKnownRevision = answer.revision;
  // Must be taken before the souls and mounts change, as it is the measure for the comparison at
  // the end.
  const std::string before = shownOf(mDataModel);
  mDataModel.soulNum = answer.souls;
  std::map<int, int> riders;
  for (const MountServ& listed : answer.mountList) riders[listed.uniqueId] = listed.equipKnightId;
  std::vector<int> gone;
  for (const auto& [uid, mount] : mDataModel.mMounts) {
    const auto listed = riders.find(uid);
    if (listed == riders.end()) gone.push_back(uid);
    // A mount missing from the list counts as having no rider, so its knight is unseated before
    // the mount goes.
    const int rider = listed == riders.end() ? 0 : listed->second;
    if (mount && mount->ownKnightId > 0 && mount->ownKnightId != rider) {
      // The unseating is reported ahead of the merge, which reports the new riders. For knight 5
      // moving from mount 7 to mount 8, JSPart hears that he left 7 and then that he took 8; the
      // other way round, the last word would be that he rides nothing.
      JSPart().NotifyEquipMountToJS(true, mount->ownKnightId, uid);
      mount->ownKnightId = 0;
    }
  }
  // Removed in a second loop, because erasing from the map while walking it would break the walk.
  for (const int uid : gone) {
    int rareLv = 0, position = 0;
    mDataModel.RemoveMount(uid, rareLv, position);
  }
  mDataModel.InitMountList(answer.mountList);
  // The list that a change of this device's own made is the one that the screens already show: they stay as the
  // player has them.
  if (shownOf(mDataModel) != before)
    notify([](IMountManagerListener& listener) { listener.NotifyMountListInit(true); });
}

void MountManager::ReqEquipMount(int knightId, int uniqueId, bool isUnEquip) {
  // Nothing changes in the model until the answer arrives in OnReqEquipMount.
  NetRequester().ReqEquipMount(isUnEquip, knightId, uniqueId,
                               guard([this](const ReqEquipMountServ& answer) { OnReqEquipMount(answer); }));
}

void MountManager::OnReqEquipMount(const ReqEquipMountServ& answer) {
  if (!answer.isOk) return;
  // For a mount that the model does not hold, the model and JSPart are left alone, but the
  // listeners are still told of the answer.
  if (const auto mount = GetMountByUniqueId(answer.mountUid)) {
    if (answer.isUnequip) {
      mount->ownKnightId = 0;
    } else {
      // The mount that the knight rode before, by his record or, when that lags, by the model. Equipping the mount
      // that he already rides unseats nothing.
      int prev = JSPart().GetKnightMountUID(answer.knightId);
      // If knight 5 changes from mount 7 to mount 8 and his record already says 8, it no longer
      // tells what he left. The search then finds 7, which still names him in the model.
      if (prev <= 0 || prev == answer.mountUid) {
        prev = 0;
        for (const auto& [id, other] : mDataModel.mMounts)
          if (id != answer.mountUid && other->ownKnightId == answer.knightId) prev = id;
      }
      mount->ownKnightId = answer.knightId;
      if (prev > 0 && prev != answer.mountUid)
        if (const auto old = GetMountByUniqueId(prev)) {
          // Cleared before the listeners are told, so they find the old mount free. They hear of
          // it as an unequip with knight 0, ahead of the new mount's own event below.
          old->ownKnightId = 0;
          notify([prev](IMountManagerListener& listener) { listener.NotifyEquipMount(true, true, 0, prev); });
        }
    }
    JSPart().NotifyEquipMountToJS(answer.isUnequip, answer.knightId, answer.mountUid);
  }
  notify([&answer](IMountManagerListener& listener) {
    listener.NotifyEquipMount(true, answer.isUnequip, answer.knightId, answer.mountUid);
  });
}

void MountManager::ReqFeedMount(int uniqueId) {
  NetRequester().ReqFeedMount(uniqueId, guard([this](const ReqFeedMountServ& answer) {
                                // A refused feeding may mean that the model is out of step with
                                // the server, so the list is read again. The two item uses and the
                                // gear upgrade below do the same.
                                if (!answer.isOk) return AskAgain();
                                // Saved before it is overwritten: the listeners get the souls
                                // spent, so going from 500 to 420 tells them 80.
                                const std::int64_t old = mDataModel.soulNum;
                                mDataModel.soulNum = answer.curSoul;
                                mDataModel.AddOrUpdateMount(answer.mount);
                                notify([&](IMountManagerListener& listener) {
                                  listener.NotifyFeedMount(true, answer.mount.uniqueId, old - answer.curSoul);
                                });
                              }));
}

void MountManager::ReqFeedMountAll() {
  NetRequester().ReqFeedMountAll(guard([this](const ReqFeedMountAllServ& answer) {
    // Loads the list the way the first load does, so the listeners are told even when nothing in
    // it has changed.
    if (!answer.isOk) return ReqMountListInit();
    const std::int64_t old = mDataModel.soulNum;
    mDataModel.soulNum = answer.curSoul;
    mDataModel.InitMountList(answer.mountList);
    notify([&](IMountManagerListener& listener) { listener.NotifyFeedMountAll(true, old - answer.curSoul); });
  }));
}

void MountManager::ReqUseMountItem(int itemId) {
  NetRequester().ReqUseMountItem(itemId, guard([this](const ReqUseMountItemServ& answer) {
                                   if (!answer.isOk) return;
                                   toast(Datas::getArString("ToastMsg.UseItem"));
                                   // The answer's mounts are added to those held or update them;
                                   // the others stay.
                                   mDataModel.InitMountList(answer.mountList);
                                   // The stables hear of the new mount as of a reloaded list.
                                   notify([](IMountManagerListener& listener) { listener.NotifyMountListInit(true); });
                                 }));
}

void MountManager::ReqSellMount(int uniqueId) {
  const auto mount = GetMountByUniqueId(uniqueId);
  // A mount that a knight rides is not sold: no request goes out and the caller gets no word of
  // it. Both reshape requests below hold to the same rule.
  if (!mount || mount->ownKnightId >= 1) return;
  NetRequester().ReqSellMount(uniqueId, guard([this](const ReqSellMountServ& answer) {
                                if (!answer.isOk) return;
                                const std::int64_t old = mDataModel.soulNum;
                                mDataModel.soulNum = answer.soulNum;
                                int rareLv = 1, position = 0;
                                mDataModel.RemoveMount(answer.mountUid, rareLv, position);
                                // The toast names the gain, while the listeners below receive the
                                // new total: from 300 to 450 souls the toast says 150 and
                                // NotifySellMount carries 450.
                                toast(countPhrase("Mount.ConvertToaster", answer.soulNum - old));
                                notify([&](IMountManagerListener& listener) {
                                  // The mount has left the model by now, so its rarity and place
                                  // are passed along; a listener could no longer look them up.
                                  listener.NotifySellMount(true, answer.mountUid, rareLv, position, answer.soulNum);
                                });
                              }));
}

void MountManager::ReqShapeMount(int uniqueId) {
  const auto mount = GetMountByUniqueId(uniqueId);
  if (!mount || mount->ownKnightId >= 1) return;
  NetRequester().ReqShapeMount(uniqueId, guard([](const ReqShapeMountServ& answer) {
                                 if (!answer.isOk) return;
                                 // This step asks for the terms and changes nothing in the model.
                                 // They go to the pane under these names, which are the keys it
                                 // must read; the mount itself goes in ReqPurchaseShapeMount.
                                 const Hash values{{"gems", answer.gems},
                                                   {"coolTime", answer.coolTime},
                                                   {"mMountUid", answer.mountUid},
                                                   {"itemId", answer.itemId},
                                                   {"num", answer.num}};
                                 MenuMgr::Instance().PushVistaMenuPane(MenuMgr::PaneName::MountReshapeMenu,
                                                                       values.toValue());
                               }));
}

void MountManager::ReqPurchaseShapeMount(int uniqueId) {
  const auto mount = GetMountByUniqueId(uniqueId);
  if (!mount || mount->ownKnightId >= 1) return;
  NetRequester().ReqPurchaseShapeMount(
      uniqueId, guard([this](const ReqPurchaseShapeMountServ& answer) {
        if (!answer.isOk) return;
        // The pane closes before the mount is removed and the listeners hear of it, so it is not
        // left open over a mount that is gone.
        MenuMgr::Instance().PopVistaMenuPane();
        int rareLv = 1, position = 0;
        mDataModel.RemoveMount(answer.mountUid, rareLv, position);
        toast(Datas::getArString("Reshape.Tips_success", {Datas::getItemName(answer.itemId)}));
        notify([&](IMountManagerListener& listener) {
          listener.NotifyReshapeMount(true, answer.mountUid, rareLv, position);
        });
      }));
}

void MountManager::ReqSellTroop(const std::vector<std::int64_t>& troops) {
  NetRequester().ReqSellTroop(
      troops, guard([this](const ReqTroopsToSoulServ& answer) {
        // Unlike the other requests here, a failure is told to the listeners too, with a gain of
        // 0, so a screen waiting for the answer can go on.
        if (!answer.isOk) return notify([](IMountManagerListener& listener) { listener.NotifySellTroop(false, 0); });
        const std::int64_t old = mDataModel.soulNum;
        mDataModel.soulNum = answer.curSoul;
        toast(countPhrase("Mount.ConvertToaster", answer.curSoul - old));
        notify([&](IMountManagerListener& listener) { listener.NotifySellTroop(true, answer.curSoul - old); });
      }));
}

void MountManager::UseMountExpAddItem(int mountUid, int itemId, int itemNum) {
  NetRequester().UseMountExpAddItem(
      mountUid, itemId, itemNum, guard([this](const UseMountExpAddItemServ& answer) {
        if (!answer.isOk) return AskAgain();
        // The answer carries the mount as it now stands, so its level and experience are taken
        // over, not worked out here.
        mDataModel.AddOrUpdateMount(answer.mount);
        notify([&](IMountManagerListener& listener) { listener.NotifyAddMountExp(true, answer.mount.uniqueId); });
      }));
}

void MountManager::UseMountAdvanceItem(int mountUid, int itemId, int itemNum) {
  NetRequester().UseMountAdvanceAddItem(
      mountUid, itemId, itemNum, guard([this](const UseMountAdvanceAddItemServ& answer) {
        if (!answer.isOk) return AskAgain();
        mDataModel.AddOrUpdateMount(answer.mount);
        notify([&](IMountManagerListener& listener) { listener.NotifyAddMountAdvance(true, answer.mount.uniqueId); });
      }));
}

void MountManager::UpgradeMountGearItem(int mountId, int mountGearId) {
  NetRequester().UpgradeMountGearItem(
      mountId, mountGearId, guard([this](const UseMountGearItemServ& answer) {
        if (!answer.isOk) return AskAgain();
        mDataModel.AddOrUpdateMount(answer.mount);
        // The listeners are told of the first gear in the answer, not of the id that was asked
        // for. An answer without gear gives a default entry, so an empty list is never indexed.
        const MountGearServ first = answer.mount.MountGear.empty() ? MountGearServ{} : answer.mount.MountGear[0];
        notify([&](IMountManagerListener& listener) {
          listener.NotifyUpgradeMountGear(true, answer.mount.uniqueId, first.mountGearTypeId, first.level);
        });
      }));
}

MountManagerModel::Mount MountManager::GetMountByUniqueId(int uniqueId) const {
  const auto held = mDataModel.mMounts.find(uniqueId);
  // An unknown id gives null, which callers must check before use.
  return held == mDataModel.mMounts.end() ? nullptr : held->second;
}

bool MountManager::TryGetMountByUniqueId(int uniqueId, MountManagerModel::Mount& mount) const {
  mount = GetMountByUniqueId(uniqueId);
  return bool(mount);
}

std::vector<MountManagerModel::Mount> MountManager::GetMountsEnum() const {
  std::vector<MountManagerModel::Mount> mounts;
  for (const auto& [id, mount] : mDataModel.mMounts) mounts.push_back(mount);
  return mounts;
}

int MountManager::MountOfKnight(int knightId) const {
  // A mount without a rider carries knight 0, so without this check a search for knight 0 would
  // return some free mount.
  if (knightId <= 0) return 0;
  for (const auto& [id, mount] : mDataModel.mMounts)
    if (mount->ownKnightId == knightId) return id;
  return 0;
}

// The price is the missing share of the row's feed, rounded up: at fullness 35 and a feed of 50,
// 65 hundredths make 32.5, so 33 souls. A mount above 99, or one without a table row, costs 0.
int MountManager::GetFeedMountCost(MountItem& mount) {
  const int fullDegree = mount.GetFullDegree();
  const auto row = MountGDS::Instance().GetMountGDS(mount.mountId, mount.level);
  if (fullDegree > 99 || !row) return 0;
  return int(std::ceil(float(100 - fullDegree) / 100.0f * float(row->feed)));
}

void MountManager::GetFeedAllCost(int& soulCost, int& feedMountNum) {
  // Both outputs start from 0 here, so what the caller had in them does not count.
  soulCost = feedMountNum = 0;
  for (const auto& [id, mount] : mDataModel.mMounts)
    if (mount->GetFullDegree() <= 99) {
      ++feedMountNum;
      // Each mount is rounded up on its own before adding: two that come to 32.5 cost 66 together,
      // not 65. A hungry mount without a table row is counted but adds 0.
      soulCost += GetFeedMountCost(*mount);
    }
}

int MountManager::SellMountGetSoul(int mountUid) const {
  const auto mount = GetMountByUniqueId(mountUid);
  if (!mount) return 0;
  // The yield depends on the mount's present level, so it must be asked for again after an
  // upgrade. An unknown mount or a missing row gives 0.
  const auto row = MountGDS::Instance().GetMountGDS(mount->mountId, mount->level);
  return row ? row->restore : 0;
}

}  // namespace vellgard
