#pragma once

#include "net/http/Request.h"

namespace vellgard {

/// Server actions of the gamble and the wheel game. Reached through `LoomNet`.
class MinigameActions {
 public:
  static void GetAdvancedGambleInfo(const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: advanced, advancedGambleAmount.
  static void reqChooseMmbCard(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void reqMultiBonusShootGame(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: iid.
  static void reqGetToken(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: iid, amount.
  static void reqGetTokens(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void ActivateWheelGame(const std::string& wheelId, bool useToken, int cost, const OkFunc& okFunc = {},
                                const ErrorFunc& errorFunc = {});
  static void RetrieveWheelGameReward(const std::string& wheelId, const OkFunc& okFunc = {},
                                      const ErrorFunc& errorFunc = {});
  static void RetrieveWheelGameMultiReward(const std::string& wheelId, std::int64_t amount, const OkFunc& okFunc = {},
                                           const ErrorFunc& errorFunc = {});
  static void ClaimBonusReward(const std::string& wheelId, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void GetSpinInfo(const std::string& wheelId, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void GetBuyToken(int itemId, int amount, int wheelId, const OkFunc& okFunc = {},
                          const ErrorFunc& errorFunc = {});
  static void GetExchangeSpin(int amount, int wheelId, const std::string& exchangeId, const OkFunc& okFunc = {},
                              const ErrorFunc& errorFunc = {});
};

}  // namespace vellgard
