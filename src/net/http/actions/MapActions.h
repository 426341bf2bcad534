#pragma once

#include <array>

#include "net/http/Request.h"

namespace vellgard {

/// Server actions of the world map. Reached through `LoomNet`.
class MapActions {
 public:
  /// param: blocks, changed (block names joined by ",").
  static void fetchMapTiles(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {},
                            int order = 0, bool forceNoConnectMenu = true);
  /// The hash by which the server checks a tile request; `texts` are its blocks, changed and lang.
  static std::string Getncryption(const std::array<std::string, 3>& texts);
  /// param: blocks.
  static void UpdateMineTiles(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {},
                              bool isTest = false, int order = 0);
  /// param: blocks.
  static void fetchMapTilesNew(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: blocks, changed.
  static void fetchMapTilesForPlayer(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: requestType, tileId, bookmarkName, type.
  static void reqSetBookmarkLocation(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: requestType.
  static void reqBookmarkInfo(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: requestType, bookmarkId.
  static void reqDelBookmark(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: _ac, itemId, energy, cost.
  static void reqAddMineEnergy(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid, txcoord, tycoord, instant, useitem, gems, ilist.
  static void reqScout(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: eventId, attackUserId, attackServerName, gems, cid, rank.
  static void reqLadderWarScout(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: bossId.
  static void reqUpdatePersonalBossInfo(const Params& param, const OkFunc& okFunc = {},
                                        const ErrorFunc& errorFunc = {});
  /// param: bossId.
  static void reqUpdateRallyBossInfo(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void reqWorldMergeData(const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void reqChangeSourceWorld(int targetWorldId, int sourceWorldId, const OkFunc& okFunc = {},
                                   const ErrorFunc& errorFunc = {});
};

}  // namespace vellgard
