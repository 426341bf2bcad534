/*
 * Builds the requests for events, cross-world events, the sign-up calendar, tower rewards and moon
 * rewards. Several methods share one endpoint, and a type or action field, or the set of fields
 * sent, then tells the requests apart. Params lists are named by position, while methods with
 * typed arguments add each field by name. Claims that use up gear meet in one helper, which
 * completes a form the caller may have begun.
 */
#include "net/http/actions/EventActions.h"

#include "core/Global.h"
#include "events/SignUpCalendar.h"
#include "net/http/ActionForm.h"

namespace vellgard {
namespace {

// Values of the second argument of ClaimMoonReward; they decide which arguments must follow it.
enum MoonType { kTimedReward = 1, kItemReward = 2 };

// Takes the form by value, so fields added beforehand, such as the artifact type, are kept and
// sent along. Each map entry becomes a field of its own, in ascending order of requirement: {1:
// "12,15", 2: "20"} gives consumeGear_1 = "12,15" and consumeGear_2 = "20". An empty map adds no
// gear fields.
void claimWithGear(ActionForm form, int eventId, const std::map<int, std::string>& gear, const OkFunc& okFunc,
                   const ErrorFunc& errorFunc) {
  form.add("eventId", eventId);
  for (const auto& [requirement, gearIds] : gear) form.add(fmt::format("consumeGear_{}", requirement), gearIds);
  form.post("claimEventReward.php", okFunc, errorFunc);
}

}  // namespace

void EventActions::reqGetEventList(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"type", "lang"}).post("eventcenter.php", okFunc, errorFunc);
}

void EventActions::reqGetEventDetailInfo(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"type", "lang", "eventId"}).post("eventcenter.php", okFunc, errorFunc);
}

void EventActions::reqGetEventPrize(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"type", "eventId"}).post("eventcenter.php", okFunc, errorFunc);
}

void EventActions::reqSpendNGetEventPrize(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"type", "eventId", "rewardIndex"}).post("eventcenter.php", okFunc, errorFunc);
}

void EventActions::reqGetEventPageOfRanking(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm form(param);
  // The arguments are named only when there are three or four of them, the fourth being whichPage.
  // With any other count the request is still posted, but without these fields.
  if (param.size() == 3 || param.size() == 4) form.take({"type", "eventId", "page"}).takeIfPresent("whichPage");
  form.post("eventcenter.php", okFunc, errorFunc);
}

void EventActions::reqGetCrossWorldList(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"type", "lang"}).post("crossworld.php", okFunc, errorFunc);
}

void EventActions::reqGetCrossWorldDetailInfo(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"type", "lang", "eventId"}).post("crossworld.php", okFunc, errorFunc);
}

void EventActions::reqGetCrossWorldBossRankDesc(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"type", "eventId", "page", "desc"}).post("crossworld.php", okFunc, errorFunc);
}

void EventActions::reqGetCrossWorldBossPrizeRankDesc(const Params& param, const OkFunc& okFunc,
                                                     const ErrorFunc& errorFunc) {
  // The log line reads all four arguments by index, so they must be present before the call is
  // passed on. The request itself is the same as that of reqGetCrossWorldBossRankDesc.
  Global::Log(fmt::format("crossworld.php: type {}, eventId {}, page {}, desc {}", param.at(0).toString(),
                          param.at(1).toString(), param.at(2).toString(), param.at(3).toString()));
  reqGetCrossWorldBossRankDesc(param, okFunc, errorFunc);
}

void EventActions::ReqSignupConfig(const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  Global::Log("Requesting signUpCalendar.php");
  ActionForm().gameLang().add("action", "getCalendar").post("signUpCalendar.php", okFunc, errorFunc);
}

void EventActions::UserCheckIn(const OkFunc& okFunc, const ErrorFunc& errorFunc, int day) {
  // Year and month come from SignUpCalendar at the moment of the call and only the day comes from
  // the caller, so day has to belong to the month the calendar reports.
  ActionForm()
      .gameLang()
      .add("action", "signupDaily")
      .add("year", SignUpCalendar::Year())
      .add("month", SignUpCalendar::MonthInt())
      .add("day", day)
      .post("signUpCalendar.php", okFunc, errorFunc);
}

void EventActions::ClaimUserSignupRewoards(const OkFunc& okFunc, const ErrorFunc& errorFunc, int rewards) {
  ActionForm()
      .gameLang()
      .add("action", "claimChest")
      .add("chestSignedUpTotal", rewards)
      .post("signUpCalendar.php", okFunc, errorFunc);
}

void EventActions::reqEventDetail(int towerType, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().add("towerType", towerType).post("getRoundTowerEvents.php", okFunc, errorFunc);
}

void EventActions::reqArtifactDetail(int towerType, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // Asks the same endpoint as reqEventDetail; the added type field selects artifacts.
  ActionForm().add("type", "artifact").add("towerType", towerType).post("getRoundTowerEvents.php", okFunc, errorFunc);
}

void EventActions::reqClaimEvent(int eventId, int batchCount, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm()
      .add("eventId", eventId)
      .add("batchCount", batchCount)
      .post("batchClaimEventReward.php", okFunc, errorFunc);
}

void EventActions::ClaimArtifact(int artifactId, int batchCount, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // The artifact's id travels under the key eventId, as in reqClaimEvent, so without type the two
  // claims could not be told apart.
  ActionForm()
      .add("type", "artifact")
      .add("eventId", artifactId)
      .add("batchCount", batchCount)
      .post("batchClaimEventReward.php", okFunc, errorFunc);
}

void EventActions::reqClaimEventWithGear(int eventId, const std::map<int, std::string>& gear, const OkFunc& okFunc,
                                         const ErrorFunc& errorFunc) {
  claimWithGear(ActionForm(), eventId, gear, okFunc, errorFunc);
}

void EventActions::ClaimArtifactWithGear(int artifactId, const std::map<int, std::string>& gear, const OkFunc& okFunc,
                                         const ErrorFunc& errorFunc) {
  // The type is set first because the helper posts the form itself and nothing can be added
  // afterwards.
  claimWithGear(ActionForm().add("type", "artifact"), artifactId, gear, okFunc, errorFunc);
}

void EventActions::ClaimMoonReward(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm form(param);
  form.take({"_ac", "moonType"});
  // moonType is already in the form; it is read again here to choose the rest. A list of _ac, 1
  // goes on with tierId, taskId, ptId, and _ac, 2 with eventId, itemType. Any other value posts
  // just the first two fields.
  const int moonType = Global::INT32(param.at(1));
  if (moonType == kTimedReward)
    form.take({"tierId", "taskId", "ptId"});
  else if (moonType == kItemReward)
    form.take({"eventId", "itemType"});
  form.post("claimMoonReward.php", okFunc, errorFunc);
}

void EventActions::ReqJoinWarDay(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"eventId"}).post("joinWarDayEvent.php", okFunc, errorFunc);
}

}  // namespace vellgard
