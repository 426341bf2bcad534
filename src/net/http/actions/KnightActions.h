#pragma once

#include <vector>

#include "net/http/Request.h"

namespace vellgard {

class Knight;

/// Server actions of knights and their gear. Reached through `LoomNet`.
class KnightActions {
 public:
  /// param: iid, cid, kid, g.
  static void reqGeneralExpBoost(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: iid.
  static void reqAddEnergy(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: iid, cid, kid.
  static void reqUpgradeGeneral(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid, kid, pos.
  static void reqGeneralAssignJob(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: kid, cid.
  static void reqUnassignKnight(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void UnlockGeneral(int itemId, int cityId, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// Saves what the knight wears; sends nothing without a knight.
  static void KnightGearSave(Knight* knight, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// The same, with the unique ids that his slots held when the realm last told this game ("was1".."was5", 0 for an
  /// empty one): the realm then changes only the slots changed here, and keeps what another device did to the others.
  static void KnightGearSave(Knight* knight, const std::vector<int>& read, const OkFunc& okFunc,
                             const ErrorFunc& errorFunc);
  static void knightGearList(const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void requestJewelOnGearList(const OkFunc& okFunc = {});
  /// param: uniqId.
  static void reqGearStarStatus(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: uniqId, stoneItermId.
  static void reqGearSkills(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: uniqId, i, lockItermId.
  static void reqGearSkillsLock(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void ReqGearStrengthen(const FieldTable& fields, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void ReqGearSellEquip(const FieldTable& fields, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void ReqGearLockEquip(const FieldTable& fields, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void ReqGearSellEquipBatch(const std::string& uniqId, int cid, const OkFunc& okFunc = {},
                                    const ErrorFunc& errorFunc = {});
  /// Enhances a gear with others as material; sends nothing without material.
  static void knightGearUnlockSkill(int uniqId, const std::vector<std::string>& idArr, int cid,
                                    const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// Sets stones into a gear's sockets, by index; sends nothing for an empty list. A save made in the background
  /// passes `forceNoConnectMenu`, so that it never covers the screen under the player's finger.
  /// `read`, when given, is what each socket held when the realm last told this game ("was_0".."): the realm then
  /// changes only the sockets changed here, and keeps what another device set in the others.
  static void knightGearMount(int uniqId, const std::vector<int>& stones, const OkFunc& okFunc = {},
                              const ErrorFunc& errorFunc = {}, bool forceNoConnectMenu = false,
                              const std::vector<int>& read = {});
};

}  // namespace vellgard
