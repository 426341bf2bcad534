// The step that offers to go from the knight skill library back to the great hall once a skill is unlocked.
#pragma once

#include "core/constants/City.h"
#include "tutorial/feature/FteStepAction.h"

namespace vellgard {

class NewFte_KNSkillLib2GreatHall : public FteStepAction {
 public:
  /// The great hall, and its tab of knights' skills.
  static constexpr int kGreatHallBuilding = Constant::Building::GENERALS_QUARTERS;
  static constexpr int kSkillTab = 2;
  static constexpr char kGreatHallMenu[] = "GeneralMenu";

  using FteStepAction::FteStepAction;
  void Begin(int fteId) override;
  void OnBeginDone() override;
  bool ShowsOwnDialog() const override;

 private:
  Ref<Node> dialogPane;
};

}  // namespace vellgard
