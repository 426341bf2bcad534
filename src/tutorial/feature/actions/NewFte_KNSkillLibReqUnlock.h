// The step in which the player unlocks a knight skill in the skill library: it ends when the realm says yes.
#pragma once

#include "tutorial/feature/actions/GuideControlValueChangedVista.h"

namespace vellgard {

class NewFte_KNSkillLibReqUnlock : public GuideControlValueChangedVista {
 public:
  static constexpr std::string_view kUnlockPhp = "knightSkillUnlock.php";

  using GuideControlValueChangedVista::GuideControlValueChangedVista;
  void OnBeginDone() override;
  /// The forwarded tap is not the end: the answer is.
  void Done() override {}

 private:
  int PaneSkill() const;
  engine::Task DoneOnceShown();
};

}  // namespace vellgard
