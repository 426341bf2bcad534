#include "net/http/actions/MinigameActions.h"

#include "net/http/ActionForm.h"

namespace vellgard {
namespace {

constexpr std::string_view WHEEL_ACTION_ACTIVATE = "activate";
constexpr std::string_view WHEEL_ACTION_REWARD = "getreward";
constexpr std::string_view WHEEL_ACTION_CLAIMREWARD = "claimReward";
constexpr std::string_view WHEEL_ACTION_GETSPIN = "getSpin";
constexpr std::string_view WHEEL_ACTION_EXCHANGESPIN = "exchangeSpin";
constexpr std::string_view WHEEL_ACTION_BUYTOKEN = "buyToken";
constexpr std::string_view WHEEL_ACTION_MULTIREWARD = "getMultiReward";

enum WheelPayment { kWithGems = 1, kWithToken = 2 };

}  // namespace

void MinigameActions::GetAdvancedGambleInfo(const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().post("getMagicalBox.php", okFunc, errorFunc);
}

void MinigameActions::reqChooseMmbCard(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"advanced", "advancedGambleAmount"}).post("magicalboxPick.php", okFunc, errorFunc);
}

void MinigameActions::reqMultiBonusShootGame(const Params& /*param*/, const OkFunc& okFunc,
                                             const ErrorFunc& errorFunc) {
  ActionForm().post("magicalboxTenPick.php", okFunc, errorFunc);
}

void MinigameActions::reqGetToken(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"iid"}).lang().post("buyItem.php", okFunc, errorFunc);
}

void MinigameActions::reqGetTokens(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"iid", "amount"}).post("buyItem.php", okFunc, errorFunc);
}

void MinigameActions::ActivateWheelGame(const std::string& wheelId, bool useToken, int cost, const OkFunc& okFunc,
                                        const ErrorFunc& errorFunc) {
  ActionForm()
      .add("action", WHEEL_ACTION_ACTIVATE)
      .add("wheelid", wheelId)
      .add("wheeltype", useToken ? kWithToken : kWithGems)
      .add("wheelprice", cost)
      .post("wheelGameActivate.php", okFunc, errorFunc);
}

void MinigameActions::RetrieveWheelGameReward(const std::string& wheelId, const OkFunc& okFunc,
                                              const ErrorFunc& errorFunc) {
  ActionForm().add("action", WHEEL_ACTION_REWARD).add("wheelid", wheelId).post("wheelGameRoll.php", okFunc, errorFunc);
}

void MinigameActions::RetrieveWheelGameMultiReward(const std::string& wheelId, std::int64_t amount,
                                                   const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm()
      .add("action", WHEEL_ACTION_MULTIREWARD)
      .add("wheelid", wheelId)
      .add("amount", amount)
      .post("wheelGameRoll.php", okFunc, errorFunc);
}

void MinigameActions::ClaimBonusReward(const std::string& wheelId, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm()
      .add("action", WHEEL_ACTION_CLAIMREWARD)
      .add("wheelid", wheelId)
      .post("wheelGameClaimBonusReward.php", okFunc, errorFunc);
}

void MinigameActions::GetSpinInfo(const std::string& wheelId, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm()
      .add("action", WHEEL_ACTION_GETSPIN)
      .add("wheelid", wheelId)
      .post("wheelGameGetSpin.php", okFunc, errorFunc);
}

void MinigameActions::GetBuyToken(int itemId, int amount, int wheelId, const OkFunc& okFunc,
                                  const ErrorFunc& errorFunc) {
  ActionForm()
      .add("action", WHEEL_ACTION_BUYTOKEN)
      .add("wheelid", wheelId)
      .add("iid", itemId)
      .add("amount", amount)
      .post("wheelGameBuyToken.php", okFunc, errorFunc);
}

void MinigameActions::GetExchangeSpin(int amount, int wheelId, const std::string& exchangeId, const OkFunc& okFunc,
                                      const ErrorFunc& errorFunc) {
  ActionForm()
      .add("action", WHEEL_ACTION_EXCHANGESPIN)
      .add("wheelid", wheelId)
      .add("amount", amount)
      .add("exchange_id", exchangeId)
      .post("wheelGameExchangeSpin.php", okFunc, errorFunc);
}

}  // namespace vellgard
