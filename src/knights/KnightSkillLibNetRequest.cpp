#include "knights/KnightSkillLibNetRequest.h"

#include "core/Global.h"
#include "core/Singleton.h"
#include "engine/render/Screen.h"
#include "net/http/LoomNet.h"

namespace vellgard {
namespace {

constexpr char kListPhp[] = "knightSkillList.php", kUnlockPhp[] = "knightSkillUnlock.php";

}  // namespace

VG_DESCRIBE(KnightSkillLibNetRequest) {}

KNSkillLibNetReqData KnightSkillLibNetRequest::ParseLibrary(const Hash& answer) {
  KNSkillLibNetReqData data;
  // The keys of the answer are ignored; the values are the skill ids, taken in the order given and
  // with any duplicates.
  for (const auto& [key, id] : answer.child("unlockSkills")) data.unlockSkills.push_back(id.toInt());
  data.totalPoint = answer.child("totalPoint").toLong();
  // An item without entries is treated like a missing one, so a reader has to test only for
  // emptiness.
  if (const Hash item = answer.child("fteItem"); item && item.size() > 0) data.fteItem = item;
  return data;
}

KNSkillUnlockNetReqData KnightSkillLibNetRequest::ParseUnlock(const Hash& answer) {
  KNSkillUnlockNetReqData data;
  data.skillType = answer.child("skillType").toInt();
  data.isUnlock = answer.child("isUnlock").toBool();
  data.unlockPoint = answer.child("unlockPoint").toInt();
  data.totalPoint = answer.child("totalPoint").toLong();
  return data;
}

void KnightSkillLibNetRequest::ReqKnightSkillLibraryData(LibraryDone callBack) {
  LoomNet::reqWWW(kListPhp, {}, [callBack = std::move(callBack)](const Hash& answer) {
    if (callBack) callBack(ParseLibrary(answer));
  });
}

void KnightSkillLibNetRequest::ReqUnlocknightSkill(int skillType, int costPoint, UnlockDone callBack) {
  // A refusal is shown as the server words it, and the caller hears that nothing was unlocked. A lost answer is
  // retried, as the realm may have unlocked the skill and taken the knowledge.
  const auto refused = [callBack, skillType](const std::string& message, const std::string& code) {
    LoomNet::normalErrorDlg(kUnlockPhp, code, message, {});
    // Only the skill is filled in: isUnlock stays false and the points stay 0. A caller must check
    // isUnlock before taking over totalPoint, or a refusal would wipe the player's points.
    KNSkillUnlockNetReqData data;
    data.skillType = skillType;
    if (callBack) callBack(data);
  };
  LoomNet::reqWWW(
      kUnlockPhp, {{"skillType", skillType}, {"costPoint", costPoint}},
      [callBack](const Hash& answer) {
        if (callBack) callBack(ParseUnlock(answer));
      },
      refused);
}

namespace Controllers::KnightSkillLib {
namespace {

constexpr int kDebugFrameRate = 20, kFrameRate = 50;
constexpr char kRequestType[] = "KnightSkillLibNetRequest", kFakeRequestType[] = "KnightSkillFakeNetRequest";

}  // namespace

KnightSkillLibController& KnightSkillLibController::Instance() { return PerSession<KnightSkillLibController>::get(); }

void KnightSkillLibController::SetIsNetDebug(bool on) {
  mIsNetDebug = on;
  // This destroys the current object, so a pointer obtained earlier from NetRequest must not be
  // used afterwards.
  mNetRequest.reset();
  engine::Screen::setFrameRate(on ? kDebugFrameRate : kFrameRate);
}

// The controller keeps ownership of the object. If the class name is unknown nothing is stored,
// and the next call looks it up again.
IKnightSkillLibNetRequest* KnightSkillLibController::NetRequest() {
  if (!mNetRequest)
    if (const auto* type = Global::GetType(mIsNetDebug ? kFakeRequestType : kRequestType))
      mNetRequest = type->createAs<IKnightSkillLibNetRequest>();
  return mNetRequest.get();
}

}  // namespace Controllers::KnightSkillLib
}  // namespace vellgard
