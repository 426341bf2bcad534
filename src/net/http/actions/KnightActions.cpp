/*
 * Turns each knight or gear action into one form and posts it to that action's endpoint, handing
 * the caller's callbacks on. Input comes in three ways: a `Params` list whose values are named by
 * `take`, a `FieldTable` added whole, or typed arguments added one by one. For `take`, the names
 * stand in the order that the header gives for `param`, so the two must change together. The saves
 * of gear and stones can also send what was there before, in fields numbered like the new values.
 */
#include "net/http/actions/KnightActions.h"

#include "gear/Arm.h"
#include "gear/GearManager.h"
#include "gear/Knight.h"
#include "net/http/ActionForm.h"

namespace vellgard {

void KnightActions::reqGeneralExpBoost(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"iid", "cid", "kid", "g"}).post("experienceKnight.php", okFunc, errorFunc);
}

void KnightActions::reqAddEnergy(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"iid"}).post("fillmarchEnergy.php", okFunc, errorFunc);
}

void KnightActions::reqUpgradeGeneral(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"iid", "cid", "kid"}).post("upgradeKnight.php", okFunc, errorFunc);
}

void KnightActions::reqGeneralAssignJob(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"cid", "kid", "pos"}).post("assignknight.php", okFunc, errorFunc);
}

void KnightActions::reqUnassignKnight(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"kid", "cid"}).post("unassignKnight.php", okFunc, errorFunc);
}

// The city id is accepted but not sent; the form holds only the item id.
void KnightActions::UnlockGeneral(int itemId, int /*cityId*/, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().add("iid", itemId).post("unlockKnight.php", okFunc, errorFunc);
}

void KnightActions::KnightGearSave(Knight* knight, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // Four arguments can only match the overload below, since this one takes three at most, so this
  // is no recursion. The empty list means that no "was" fields are sent.
  KnightGearSave(knight, {}, okFunc, errorFunc);
}

void KnightActions::KnightGearSave(Knight* knight, const std::vector<int>& read, const OkFunc& okFunc,
                                   const ErrorFunc& errorFunc) {
  // Returns before a form exists, so neither callback runs. A caller must not wait for an answer
  // in this case.
  if (!knight) return;
  ActionForm form;
  form.add("knight", knight->KnightID());
  int slot = 0;
  // An empty slot is sent as 0 and not skipped, so the number in the name stays the slot's
  // position. Arms with ids 41, none and 57 give p1=41, p2=0, p3=57.
  for (const auto& arm : knight->Arms()) form.add(fmt::format("p{}", ++slot), arm ? arm->PlayerID() : 0);
  // Adding 1 to the index makes "was1" pair with "p1", so `read` must follow the order of
  // `Arms()`. An empty list adds nothing.
  for (std::size_t index = 0; index < read.size(); ++index) form.add(fmt::format("was{}", index + 1), read[index]);
  form.post("knightGearSave.php", okFunc, errorFunc);
}

void KnightActions::knightGearList(const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().post("knightGears.php", okFunc, errorFunc);
}

void KnightActions::requestJewelOnGearList(const OkFunc& okFunc) {
  // The action name is fixed to "list", and no error callback is passed on.
  ActionForm().add("_ac", "list").post("gearJewel.php", okFunc);
}

void KnightActions::reqGearStarStatus(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"uniqId"}).post("gearStarStatus.php", okFunc, errorFunc);
}

void KnightActions::reqGearSkills(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // The names in these lists are the field names as sent, spelling included; changing one here
  // changes the request.
  ActionForm(param).take({"uniqId", "stoneItermId"}).post("gearSkills.php", okFunc, errorFunc);
}

void KnightActions::reqGearSkillsLock(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"uniqId", "i", "lockItermId"}).post("gearSkillsLock.php", okFunc, errorFunc);
}

// The caller chooses the field names as well as the values, as in the two calls below; they are
// added as given.
void KnightActions::ReqGearStrengthen(const FieldTable& fields, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().addAll(fields).post("gear2Upgrade.php", okFunc, errorFunc);
}

void KnightActions::ReqGearSellEquip(const FieldTable& fields, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().addAll(fields).post("knightGearSale.php", okFunc, errorFunc);
}

void KnightActions::ReqGearLockEquip(const FieldTable& fields, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().addAll(fields).post("knightGearLock.php", okFunc, errorFunc);
}

void KnightActions::ReqGearSellEquipBatch(const std::string& uniqId, int cid, const OkFunc& okFunc,
                                          const ErrorFunc& errorFunc) {
  // The ids travel as the one string that the caller built; it isn't split or reformatted here.
  ActionForm().add("uniqId", uniqId).add("cid", cid).post("gearSale.php", okFunc, errorFunc);
}

void KnightActions::knightGearUnlockSkill(int uniqId, const std::vector<std::string>& idArr, int cid,
                                          const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // With no material there is no request, and neither callback is called.
  if (idArr.empty()) return;
  // The material ids are joined by commas into one field: "12" and "15" become "12,15".
  ActionForm()
      .add("upUniqId", uniqId)
      .add("sacUniqIdList", fmt::format("{}", fmt::join(idArr, ",")))
      .add("cid", cid)
      .post("gear2Enhance.php", okFunc, errorFunc);
}

void KnightActions::knightGearMount(int uniqId, const std::vector<int>& stones, const OkFunc& okFunc,
                                    const ErrorFunc& errorFunc, bool forceNoConnectMenu, const std::vector<int>& read) {
  // Only `stones` decides whether anything is sent; a filled `read` alone doesn't cause a request.
  if (stones.empty()) return;
  ActionForm form;
  form.add("uniqId", uniqId);
  // Sockets count from 0, unlike the slots of a knight. A stone id that isn't legal leaves its
  // field out, but the others keep their numbers: if the middle one of three is not legal, slot_0
  // and slot_2 are sent.
  for (std::size_t socket = 0; socket < stones.size(); ++socket)
    if (GearManager::Instance().IsStoneIDLegal(stones[socket]))
      form.add(fmt::format("slot_{}", socket), stones[socket]);
  // Here an id that isn't legal is sent as 0 instead of being left out, so each socket in `read`
  // has a "was_" field, even an empty one.
  for (std::size_t socket = 0; socket < read.size(); ++socket)
    form.add(fmt::format("was_{}", socket), GearManager::Instance().IsStoneIDLegal(read[socket]) ? read[socket] : 0);
  form.post("knightGearMount.php", okFunc, errorFunc, forceNoConnectMenu);
}

}  // namespace vellgard
