// How the knight skill library reaches the server: what the library holds for the player, and the unlocking of a skill
// with library points. Each answer comes back through the callback of its request.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/HashObject.h"
#include "engine/runtime/Class.h"

namespace vellgard {

struct KNSkillLibNetReqData {
  std::vector<int> unlockSkills;
  std::int64_t totalPoint = 0;
  /// The item that the library's tutorial hands over; empty when there is none.
  Hash fteItem;
};

struct KNSkillUnlockNetReqData {
  int skillType = 0;
  bool isUnlock = false;
  int unlockPoint = 0;
  std::int64_t totalPoint = 0;
};

class IKnightSkillLibNetRequest : public engine::Described {
 public:
  using LibraryDone = std::function<void(const KNSkillLibNetReqData&)>;
  using UnlockDone = std::function<void(const KNSkillUnlockNetReqData&)>;

  virtual void ReqKnightSkillLibraryData(LibraryDone callBack) = 0;
  virtual void ReqUnlocknightSkill(int skillType, int costPoint, UnlockDone callBack) = 0;
};

/// The requests as the server answers them. A refusal is shown as the server words it and calls back nothing.
class KnightSkillLibNetRequest : public IKnightSkillLibNetRequest {
  VG_CLASS(KnightSkillLibNetRequest, engine::Described)

 public:
  void ReqKnightSkillLibraryData(LibraryDone callBack) override;
  void ReqUnlocknightSkill(int skillType, int costPoint, UnlockDone callBack) override;

  static KNSkillLibNetReqData ParseLibrary(const Hash& answer);
  static KNSkillUnlockNetReqData ParseUnlock(const Hash& answer);
};

namespace Controllers::KnightSkillLib {

/// Makes the library's request object, by the name of its class, when it is first needed.
class KnightSkillLibController {
 public:
  static KnightSkillLibController& Instance();

  bool IsNetDebug() const { return mIsNetDebug; }
  /// While it is on, the tester's stand-in answers on the device; either way the object is made anew.
  void SetIsNetDebug(bool on);
  /// Empty only when neither class is known.
  IKnightSkillLibNetRequest* NetRequest();

 private:
  bool mIsNetDebug = false;
  std::unique_ptr<IKnightSkillLibNetRequest> mNetRequest;
};

}  // namespace Controllers::KnightSkillLib

}  // namespace vellgard
