// The knight skill library's requests answered on the device with made-up data: two skills already unlocked and a
// balance of points that each unlock spends, without asking whether it suffices.
#pragma once

#include "knights/KnightSkillLibNetRequest.h"

namespace vellgard::Controllers::KnightSkillLib {

class KnightSkillFakeNetRequest : public IKnightSkillLibNetRequest {
  VG_CLASS(KnightSkillFakeNetRequest, engine::Described)

 public:
  static constexpr std::int64_t kStartingPoints = 10'000;

  void ReqKnightSkillLibraryData(LibraryDone callBack) override;
  void ReqUnlocknightSkill(int skillType, int costPoint, UnlockDone callBack) override;
  std::int64_t TotalPoint() const { return mTotalPoint; }

 private:
  std::int64_t mTotalPoint = kStartingPoints;
};

}  // namespace vellgard::Controllers::KnightSkillLib
