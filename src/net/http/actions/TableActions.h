#pragma once

#include "net/http/Request.h"

namespace vellgard {

/// Byte downloads of the game data tables and the world map. Reached through `LoomNet`.
class TableActions {
 public:
  /// param: (not read), version, gzip.
  static void checkData(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc = {});
  /// param: version, gzip; likewise for the elite and the epic campaign.
  static void checkPVEData(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc = {});
  static void checkPVEData_Elite(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc = {});
  static void checkPVEData_Epic(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc = {});
  /// param: language, version, gzip; likewise for the custom chests.
  static void checkMystryChest(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc = {});
  static void checkCustomChest(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc = {});
  /// param: type, language, version, racestring, gzip, range, otherVersion, thirdVersion.
  static void checkString(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc = {});
  /// param: language, version.
  static void checkPVEString(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc = {});
  /// param: type, version, gzip, [format].
  static void checkGDS(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc = {});
  static void checkAllianceBoss(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc = {});
  static void checkKnightSkillGDS(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc = {});
  static void checkMountGDS(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc = {});
  static void checkMountGearGDS(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc = {});
  static void checkMountAdvanceGDS(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc = {});
  static void checkGDS_Gear(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc = {});
  static void checkDragonGDS(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc = {});
  static void checkSuitGDS(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc = {});
  static void checkPersonalBossConfigGDS(const Params& param, const DownloadFunc& okFunc,
                                         const ErrorFunc& errorFunc = {});
  static void checkPersonalBossLevelGDS(const Params& param, const DownloadFunc& okFunc,
                                        const ErrorFunc& errorFunc = {});
  static void checkRallyBossConfigGDS(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc = {});
  static void checkRallyBossLevelGDS(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc = {});
  /// param: type, version, gzip.
  static void checkGDS_Building(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc = {});
  /// param: type, version, gzip.
  static void checkGDS_Troop(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc = {});
  static void getWorldMap(const Params& param, const DownloadFunc& okFunc, const ErrorFunc& errorFunc = {});
  /// param: building, troop, gear, gearLevelUp, sysConfig, gearItemChest, gearSkill.
  static void checkGDSVersion(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
};

}  // namespace vellgard
