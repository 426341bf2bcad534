/*
 * Decodes a pushed notice and routes it by type: three types each overwrite one red-dot number
 * with the "tips" of their JSON, and the others are announced through onNotice.
 */
#include "net/socket/MsgNotifyController.h"

#include "core/Global.h"
#include "core/JSONParse.h"
#include "core/Singleton.h"
#include "net/proto/PBMsgNotify.pb.h"

namespace vellgard {
namespace {

enum NoticeType { kRallyTeam = 0, kSpecialOffer = 2, kWebShop = 3 };

int tipsOf(const PBMsgNotify::PBMsgNotify& notice) {
  // For {"data":{"tips":1}} this returns 1. Unlike dataOf, it lets a syntax error through to the
  // caller.
  const Hash data = JSONParse::Parse(notice.data()).child("data");
  if (!data.has("tips")) throw SocketError("A notice lacks data.tips.");
  return data["tips"].toInt();
}

/// What a notice of another kind tells: nothing when its data cannot be read, which does not stop the packets after it.
Hash dataOf(const PBMsgNotify::PBMsgNotify& notice) {
  try {
    return JSONParse::Parse(notice.data()).child("data");
  } catch (const JsonSyntaxError&) {
    return {};
  }
}

}  // namespace

MsgNotifyController& MsgNotifyController::instance() { return PerSession<MsgNotifyController>::get(); }

void MsgNotifyController::OkMsgNotifyList(const Payload& result) {
  if (!result) return;
  const auto notice = Global::DeserializePBMsgFromBytes<PBMsgNotify::PBMsgNotify>(result);
  // tipsOf runs before the assignment, so when it throws the old flag value stays.
  if (notice.type() == kRallyTeam)
    newRed_RallyTeamNotify = tipsOf(notice);
  else if (notice.type() == kSpecialOffer)
    newRed_SpecialNotify = tipsOf(notice);
  else if (notice.type() == kWebShop)
    newRed_WebShopNotify = tipsOf(notice);
  else
    onNotice(notice.type(), dataOf(notice));
}

}  // namespace vellgard
