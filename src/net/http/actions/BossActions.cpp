/*
 * Builds the requests for the war hall and the boss events and posts them with the caller's
 * callbacks; no state is kept. Most methods take a fixed list of names from param, and the script
 * path then separates personal from rally bosses. Methods that share a script depend on the action
 * in param to say what is asked. The encouragement calls all meet in one helper, which varies only
 * the action and the paid or free mark.
 */
#include "net/http/actions/BossActions.h"

#include "core/Global.h"
#include "net/http/ActionForm.h"

namespace vellgard {
namespace {

// These numbers go out as wheeltype, so they belong to the request format and must not be
// renumbered.
enum Encouragement { kPaid = 1, kFree = 2 };

// Common path of the four encouragement calls, which post to the wheel script. The event id is
// sent as wheelid: a free world boss call for event 7 becomes action=getworldBossBuy, wheelid=7,
// wheeltype=2.
void encourage(std::string_view action, int eventId, Encouragement kind, const OkFunc& okFunc,
               const ErrorFunc& errorFunc) {
  ActionForm form;
  form.add("action", action).add("wheelid", eventId).add("wheeltype", kind);
  form.post("wheelGameRoll.php", okFunc, errorFunc);
}

}  // namespace

void BossActions::reqWarHall(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"action", "type"}).post("warHall/warHall.php", okFunc, errorFunc);
}

// The same script as reqWarHall with iid added; action has to name the reward request, as nothing
// here sets it.
void BossActions::reqWarHall_ShowReward(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"action", "type", "iid"}).post("warHall/warHall.php", okFunc, errorFunc);
}

void BossActions::reqWarHall_RallyHall(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"action", "cid"}).post("warHall/warHall.php", okFunc, errorFunc);
}

// Shares rallyBoss/manage.php with the two methods below but passes cid where they pass bossId, so
// action and fields have to match.
void BossActions::reqRallyBossManage_GetRallyTimeList(const Params& param, const OkFunc& okFunc,
                                                      const ErrorFunc& errorFunc) {
  ActionForm(param).take({"action", "cid"}).post("rallyBoss/manage.php", okFunc, errorFunc);
}

void BossActions::reqRallyBossManage_GetRallyBossManagerWindowData(const Params& param, const OkFunc& okFunc,
                                                                   const ErrorFunc& errorFunc) {
  ActionForm(param).take({"action", "bossId"}).post("rallyBoss/manage.php", okFunc, errorFunc);
}

void BossActions::reqRallyBossManage_DeleteTeam(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"action", "bossId", "marchId"}).post("rallyBoss/manage.php", okFunc, errorFunc);
}

// Takes the same five entries as reqSummonRallyBoss; only the folder of the script decides which
// kind of boss is summoned.
void BossActions::reqSummonPersonalBoss(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"cid", "iid", "sellv", "buyItem", "gems"}).post("personalBoss/summon.php", okFunc, errorFunc);
}

void BossActions::reqSummonRallyBoss(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"cid", "iid", "sellv", "buyItem", "gems"}).post("rallyBoss/summon.php", okFunc, errorFunc);
}

void BossActions::reqPersonalBossSummonTips(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"cid", "iid"}).post("personalBoss/summonTips.php", okFunc, errorFunc);
}

void BossActions::reqRallyBossSummonTips(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"cid", "iid"}).post("rallyBoss/summonTips.php", okFunc, errorFunc);
}

// Sends the same cid and iid as the summon tips, so the script name alone makes this a use and not
// a question.
void BossActions::reqPersonalBossItemUse(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"cid", "iid"}).post("personalBoss/useItems.php", okFunc, errorFunc);
}

void BossActions::reqRallyBossItemUse(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"cid", "iid"}).post("rallyBoss/useItems.php", okFunc, errorFunc);
}

void BossActions::RequestWorldBossEncourage_Paid(const OkFunc& okFunc, const ErrorFunc& errorFunc, int eventId) {
  encourage("getworldBossBuy", eventId, kPaid, okFunc, errorFunc);
}

void BossActions::RequestWorldBossEncourage_Free(const OkFunc& okFunc, const ErrorFunc& errorFunc, int eventId) {
  encourage("getworldBossBuy", eventId, kFree, okFunc, errorFunc);
}

// Differs from the world boss calls only in the action string, whose spelling and capitals are
// part of the request.
void BossActions::RequestDragonBossEncourage_Paid(const OkFunc& okFunc, const ErrorFunc& errorFunc, int eventId) {
  encourage("getDragonBossBuy", eventId, kPaid, okFunc, errorFunc);
}

void BossActions::RequestDragonBossEncourage_Free(const OkFunc& okFunc, const ErrorFunc& errorFunc, int eventId) {
  encourage("getDragonBossBuy", eventId, kFree, okFunc, errorFunc);
}

// Here the event id travels as eventId, not as wheelid as in the encouragement calls.
void BossActions::RequestWorldBossBuyChance(const OkFunc& okFunc, const ErrorFunc& errorFunc, int eventId) {
  ActionForm().add("eventId", eventId).post("fillupWorldBossAttack.php", okFunc, errorFunc);
}

// The ids and ctype pass through Global::INT32 before they are added, while comment is added as it
// was read. Only these four entries of fields are used; others are left behind.
void BossActions::SendMessageOfWorldBoss(const OkFunc& okFunc, const ErrorFunc& errorFunc, const FieldTable& fields) {
  ActionForm()
      .add("eventId", Global::INT32(fields.get("eventId")))
      .add("sid", Global::INT32(fields.get("sid")))
      .add("comment", fields.get("comment"))
      .add("ctype", Global::INT32(fields.get("ctype")))
      .post("sendWorldBossChat.php", okFunc, errorFunc);
}

// Reads eventId and sid in the same way as SendMessageOfWorldBoss, so one table can serve both
// calls.
void BossActions::ReceiveWorldBossMessages(const OkFunc& okFunc, const ErrorFunc& errorFunc, const FieldTable& fields) {
  ActionForm()
      .add("eventId", Global::INT32(fields.get("eventId")))
      .add("sid", Global::INT32(fields.get("sid")))
      .post("getWorldBossChat.php", okFunc, errorFunc);
}

void BossActions::getWorldBossList(int type, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().add("type", type).post("getWorldBossList.php", okFunc, errorFunc);
}

}  // namespace vellgard
