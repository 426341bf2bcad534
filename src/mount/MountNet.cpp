/*
 * Turns mount actions into posts to PHP endpoints and their answers into typed records, and
 * carries equipment changes and troop lists between the mount feature, the knights and the
 * barracks. Apart from the repeated list read, requests share one helper, which checks the
 * answer's ok flag, lets a small reader fill the record and then runs the caller's callback. Some
 * readers also change the player's items, gems or city troops, so those are up to date when the
 * callback runs. The mount model itself is not written here; that is left to the callback.
 */
#include "mount/MountNet.h"

#include "app/GameMain.h"
#include "core/Global.h"
#include "gamedata/assets/TextureMgr.h"
#include "gear/GearManager.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "troops/Barracks.h"
#include "ui/menus/ErrorMgr.h"

namespace vellgard {
namespace {

/// The refusal in words: a text whose gaps the answer does not fill reads as a general sentence.
void showError(const std::string& code) { ErrorMgr::instance().PushError("", LoomNet::localError(code)); }

/// Posts and reads the answer; `read` fills the record of a good answer.
template <class Record, class Read>
void post(const std::string& endpoint, const FieldTable& fields, IMountNetRequest::Callback<Record> callBack, Read read,
          bool withErrorCallback = false, bool hearsRefusal = false) {
  // Stays empty when neither flag is set, so that callBack is then reached only through the answer
  // below. withErrorCallback wins if both are set.
  ErrorFunc onError;
  // The refusal is told here; a lost answer is retried, as the realm may have carried the request out.
  if (withErrorCallback)
    onError = [callBack](const std::string& /*message*/, const std::string& code) {
      showError(code);
      if (callBack) callBack(Record{});
    };
  // Or the standard dialog tells it, and the caller then hears of it as of an answer that failed.
  else if (hearsRefusal)
    onError = afterRefusalDialog([callBack](const std::string&, const std::string&) {
      if (callBack) callBack(Record{});
    });
  LoomNet::reqWWW(
      endpoint, fields,
      [callBack, read](const Hash& answer) {
        Record record;
        record.isOk = _Global::GetBoolean(answer["ok"]);
        // An answer that is not ok skips the reader, so ids and totals keep their defaults:
        // callers must test isOk before they use them.
        if (record.isOk) read(answer, record);
        // Comes after read, since a reader may adjust the stock or even clear isOk, as the one in
        // ReqSellTroop does, and the callback must get the final record.
        if (callBack) callBack(record);
      },
      onError);
}

}  // namespace

std::vector<MountServ> MountNetRequestImpl::mountsOf(const Hash& list) {
  std::vector<MountServ> mounts;
  for (const Hash& mount : Global::GetObjectValues(list)) mounts.push_back(MountServ::fromHash(mount));
  return mounts;
}

void MountNetRequestImpl::ReqMountListInit(Callback<MountListServ> callBack) {
  post<MountListServ>("knightMounts.php", {}, callBack, readList);
}

// Goes around post, which has no way to pass the last argument of reqWWW or this error handler.
// callBack must be set: unlike in post, it is called without a check.
void MountNetRequestImpl::ReqMountListAgain(Callback<MountListServ> callBack) {
  LoomNet::reqWWW(
      "knightMounts.php", {},
      [callBack](const Hash& answer) {
        MountListServ record;
        record.isOk = _Global::GetBoolean(answer["ok"]);
        if (record.isOk) readList(answer, record);
        callBack(record);
      },
      // Nothing waits on the list: the next refresh asks again.
      hearingLostAnswers([callBack](const std::string&, const std::string&) { callBack(MountListServ{}); }), true);
}

void MountNetRequestImpl::readList(const Hash& answer, MountListServ& record) {
  record.souls = Global::INT64(answer["souls"]);
  record.mountList = mountsOf(answer.child("mountList"));
  // Kept as text because MountManager::FollowRevision takes the revision as a string.
  record.revision = answer.child("mountRevision").toText();
}

void MountNetRequestImpl::ReqEquipMount(bool isUnEquip, int knightId, int mountUid,
                                        Callback<ReqEquipMountServ> callBack) {
  // The answer is read for its ok flag alone. The record repeats the request's own values, which
  // tell the callback which knight and mount the answer belongs to.
  post<ReqEquipMountServ>(isUnEquip ? "mountUnequip.php" : "mountEquip.php",
                          {{"knightId", knightId}, {"mountUniqueId", mountUid}}, callBack,
                          [=](const Hash&, ReqEquipMountServ& record) {
                            record.isUnequip = isUnEquip;
                            record.knightId = knightId;
                            record.mountUid = mountUid;
                          });
}

void MountNetRequestImpl::ReqFeedMount(int mountUid, Callback<ReqFeedMountServ> callBack) {
  post<ReqFeedMountServ>(
      "mountFeed.php", {{"mountUniqueId", mountUid}}, callBack,
      [](const Hash& answer, ReqFeedMountServ& record) {
        record.curSoul = Global::INT64(answer["souls"]);
        record.mount = MountServ::fromHash(answer.child("mount"));
      },
      false, true);
}

void MountNetRequestImpl::ReqFeedMountAll(Callback<ReqFeedMountAllServ> callBack) {
  post<ReqFeedMountAllServ>(
      "mountFeedAll.php", {}, callBack,
      [](const Hash& answer, ReqFeedMountAllServ& record) {
        record.curSoul = Global::INT64(answer["souls"]);
        record.mountList = mountsOf(answer.child("mountList"));
      },
      true);
}

void MountNetRequestImpl::ReqUseMountItem(int itemId, Callback<ReqUseMountItemServ> callBack) {
  post<ReqUseMountItemServ>("mountAdd.php", {{"itemId", itemId}}, callBack,
                            [itemId](const Hash& answer, ReqUseMountItemServ& record) {
                              // The stock falls only after an ok answer, so a refused use costs no
                              // item locally.
                              MyItems::instance().subtractItem(itemId);
                              record.mountList = mountsOf(answer.child("mountList"));
                            });
}

void MountNetRequestImpl::ReqSellMount(int mountUid, Callback<ReqSellMountServ> callBack) {
  post<ReqSellMountServ>("mountRemove.php", {{"mountUniqueId", mountUid}}, callBack,
                         [mountUid](const Hash& answer, ReqSellMountServ& record) {
                           record.mountUid = mountUid;
                           record.soulNum = Global::INT64(answer["souls"]);
                         });
}

void MountNetRequestImpl::ReqShapeMount(int mountUid, Callback<ReqShapeMountServ> callBack) {
  // Both reshape requests post to the same endpoint and differ by type. This one only reports
  // gems, cool time and the item with its number; ReqPurchaseShapeMount also books them.
  post<ReqShapeMountServ>("mountBacktrace.php", {{"type", "reshapeConfig"}, {"mountUniqueId", mountUid}}, callBack,
                          [mountUid](const Hash& answer, ReqShapeMountServ& record) {
                            record.gems = Global::INT32(answer["gems"]);
                            record.coolTime = Global::INT64(answer["coolTime"]);
                            record.mountUid = mountUid;
                            record.itemId = Global::INT32(answer["itemId"]);
                            record.num = Global::INT32(answer["num"]);
                          });
}

void MountNetRequestImpl::ReqPurchaseShapeMount(int mountUid, Callback<ReqPurchaseShapeMountServ> callBack) {
  post<ReqPurchaseShapeMountServ>("mountBacktrace.php", {{"type", "reshape"}, {"mountUniqueId", mountUid}}, callBack,
                                  [mountUid](const Hash& answer, ReqPurchaseShapeMountServ& record) {
                                    record.itemId = Global::INT32(answer["itemId"]);
                                    record.num = Global::INT32(answer["num"]);
                                    record.mountUid = mountUid;
                                    const int gems = Global::INT32(answer["gems"]);
                                    // A reshape answered with 0 gems leaves the balance alone,
                                    // while the item is added either way.
                                    if (gems > 0) Payment::instance().SubtractGems(gems);
                                    MyItems::instance().AddItem(record.itemId, record.num);
                                  });
}

void MountNetRequestImpl::ReqSellTroop(const std::vector<std::int64_t>& troops,
                                       Callback<ReqTroopsToSoulServ> callBack) {
  FieldTable fields{{"cid", GameMain::instance().getCurCityId()}};
  // Pairs become one field per troop: {101, 50, 102, 20} gives u101=50 and u102=20. Testing i + 1
  // drops a last id that has no count and posts no troops for an empty list, where size() - 1
  // would wrap around. If an id comes twice, its later count stands.
  for (std::size_t i = 0; i + 1 < troops.size(); i += 2) fields[fmt::format("u{}", troops[i])] = troops[i + 1];
  post<ReqTroopsToSoulServ>(
      "soulsChange.php", fields, callBack,
      [](const Hash& answer, ReqTroopsToSoulServ& record) {
        // Done before the error code is looked at, so troop counts sent along with a refusal still
        // reach the barracks. A missing or empty table changes nothing there.
        if (const Hash units = answer.child("city_unit_count"); units && units.size() > 0)
          Barracks::instance().update_cityUnits(units);
        const int errCode = Global::INT32(answer["errCode"]);
        // An answer can be ok and still carry a refusal in errCode. Clearing isOk makes the
        // callback treat it as failed, and curSoul gets the total already held, so that showing it
        // changes nothing.
        if (errCode >= 1) {
          showError(std::to_string(errCode));
          record.isOk = false;
          record.curSoul = MountManager::Instance().SoulNum();
          return;
        }
        record.curSoul = Global::INT64(answer["souls"]);
      },
      true);
}

void MountNetRequestImpl::UseMountExpAddItem(int mountUid, int itemId, int itemNum,
                                             Callback<UseMountExpAddItemServ> callBack) {
  post<UseMountExpAddItemServ>(
      "mountUpgrade.php", {{"mountUniqueId", mountUid}, {"itemId", itemId}, {"itemNum", itemNum}}, callBack,
      [=](const Hash& answer, UseMountExpAddItemServ& record) {
        // The number comes from the request, as the answer is not asked how many were used;
        // UpgradeMountGearItem takes it from the answer instead.
        MyItems::instance().subtractItem(itemId, itemNum);
        record.mount = MountServ::fromHash(answer.child("mount"));
      },
      false, true);
}

void MountNetRequestImpl::UseMountAdvanceAddItem(int mountUid, int itemId, int itemNum,
                                                 Callback<UseMountAdvanceAddItemServ> callBack) {
  post<UseMountAdvanceAddItemServ>(
      "mountAdvance.php", {{"mountUniqueId", mountUid}, {"itemId", itemId}, {"itemNum", itemNum}}, callBack,
      [=](const Hash& answer, UseMountAdvanceAddItemServ& record) {
        MyItems::instance().subtractItem(itemId, itemNum);
        record.mount = MountServ::fromHash(answer.child("mount"));
      },
      false, true);
}

void MountNetRequestImpl::UpgradeMountGearItem(int mountId, int mountGearId, Callback<UseMountGearItemServ> callBack) {
  post<UseMountGearItemServ>(
      "mountgearUpgrade.php", {{"MountId", mountId}, {"MountGearId", mountGearId}}, callBack,
      [mountGearId](const Hash& answer, UseMountGearItemServ& record) {
        // The gear id serves as the item id too: upgrading a gear uses up items of that same id.
        MyItems::instance().subtractItem(mountGearId, Global::INT32(answer["gearNum"]));
        const auto mounts = mountsOf(answer.child("mountList"));
        // Only the first mount is taken; with an empty list the record stays ok and its mount
        // keeps the defaults.
        if (!mounts.empty()) record.mount = mounts.front();
      },
      false, true);
}

// Does nothing for a knight that is not found. mountUid matters only when putting a mount on, as a
// knight gets off whatever he rides.
void MountManagerJSImpl::NotifyEquipMountToJS(bool isUnEquip, int knightId, int mountUid) {
  const auto knight = GearManager::Instance().GearKnights().GetKnight(knightId);
  if (!knight) return;
  if (isUnEquip)
    knight->UnEquipMount();
  else
    knight->EquipMount(mountUid);
}

int MountManagerJSImpl::GetKnightMountUID(int knightId) {
  const auto knight = GearManager::Instance().GearKnights().GetKnight(knightId);
  return knight ? knight->GetEquipMountUid() : 0;
}

std::vector<TroopToConvert> MountManagerJSImpl::GetTroopListConvertSoul() {
  std::vector<TroopToConvert> troops;
  for (const auto& troop : Barracks::instance().GetTroopListWithOutZero()) {
    TroopToConvert row{troop->typeId,
                       TextureMgr::instance().LoadTileNameFromSetting(troop->troopTexturePath, TextureType::ICON_UNIT),
                       troop->troopName, troop->owned, troop->soul};
    // A repeated troop id replaces the earlier row but keeps its place: ids 5, 7, 5 give two rows,
    // 5 first, with the data of the last 5.
    const auto held = std::ranges::find(troops, row.troopId, &TroopToConvert::troopId);
    if (held != troops.end())
      *held = row;
    else
      troops.push_back(row);
  }
  return troops;
}

}  // namespace vellgard
