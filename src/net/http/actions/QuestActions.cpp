#include "net/http/actions/QuestActions.h"

#include "core/Global.h"
#include "net/http/ActionForm.h"

namespace vellgard {

void QuestActions::reqQuestRewards(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"cid", "rcid", "qid"}).lang().post("quest.php", okFunc, errorFunc);
}

void QuestActions::reqClaimLevelUp(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"cid", "rcid", "qid"}).post("quest.php", okFunc, errorFunc);
}

void QuestActions::reqLeaderboardInfo(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  constexpr int kBrowse = 1;
  ActionForm form(param);
  form.take({"action", "page"});
  if (Global::INT32(param.at(0)) == kBrowse)
    form.skip();
  else
    form.take({"keyword"});
  form.take({"type", "date"}).post("getLeaderboard.php", okFunc, errorFunc);
}

void QuestActions::reqLadderWarLeaderboard(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param)
      .take({"action", "keyword", "page", "type", "userId", "cid", "eventId"})
      .post("ladderPalyerInfo.php", okFunc, errorFunc);
}

void QuestActions::reqLadderWarTroops(const FieldTable& fields, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().addAll(fields).post("ladderPalyerInfo.php", okFunc, errorFunc);
}

void QuestActions::GetLadderWarUserInfo(int userId, int serverId, const OkFunc& okFunc, const ErrorFunc& errorFunc,
                                        bool forceNoConnectMenu) {
  ActionForm()
      .add("uid", userId)
      .add("serverId", serverId)
      .post("getLadderWarPlayerInfo.php", okFunc, errorFunc, forceNoConnectMenu);
}

void QuestActions::BuyLadderWarCoolingTime(const OkFunc& okFunc, const ErrorFunc& errorFunc, int eventId, int gems) {
  ActionForm().add("eventId", eventId).add("gems", gems).post("costLadderWarCoolingTimeGem.php", okFunc, errorFunc);
}

}  // namespace vellgard
