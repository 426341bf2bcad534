/*
 * Answers each request inside the call itself, so a callback runs before the request returns.
 */
#include "debug/harness/KnightSkillFakeNetRequest.h"

namespace vellgard::Controllers::KnightSkillLib {

VG_DESCRIBE(KnightSkillFakeNetRequest) {}

void KnightSkillFakeNetRequest::ReqKnightSkillLibraryData(LibraryDone callBack) {
  if (callBack) callBack({.unlockSkills = {1, 5}, .totalPoint = mTotalPoint});
}

void KnightSkillFakeNetRequest::ReqUnlocknightSkill(int skillType, int costPoint, UnlockDone callBack) {
  // Spent before the answer is built, and even without a callback: a cost of 300 from 10,000
  // answers 9,700.
  mTotalPoint -= costPoint;
  if (callBack)
    callBack({.skillType = skillType, .isUnlock = true, .unlockPoint = costPoint, .totalPoint = mTotalPoint});
}

}  // namespace vellgard::Controllers::KnightSkillLib
