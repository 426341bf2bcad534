// Between an arm in storage and its arm menu: the arm's details, and a way to each part of its work that is open.
// Its parameter is the arm menu's: "currentarm", "arms" and "armItem".
#pragma once

#include <vector>

#include "core/HashObject.h"
#include "gear/Arm.h"
#include "ui/menus/NuvexMenu.h"

namespace vellgard {

class ArmJumpItem;
class ArmSkillButton;

class ArmJumpPage : public NuvexMenu {
  VG_CLASS(ArmJumpPage, NuvexMenu)

 public:
  static constexpr int kUpgrade = 0, kEnhance = 1, kEmbed = 2, kMount = 3;

  void Init() override;
  void OnPush(const Value& param) override;
  bool OnBackButton() override;
  /// Opens the arm menu on that tab, or tells what the tab still needs.
  void Jump(int destination);
  void menuLeftHandler();

 private:
  /// The arm's name, values and owner.
  void UpdateArmContent();
  /// Which skills the arm's experience has opened.
  void SetArmSkills(int experience);

  Ref<Label> image, armname, attackText, lifeText, trooplimitText, heroName, stars, metalLine, desc;
  std::vector<Ref<ArmSkillButton>> skills;
  std::vector<Ref<Label>> incProps;
  /// Level up, strengthen, jewels and stones, each with its button.
  std::vector<Ref<ArmJumpItem>> jumpItems;
  Ref<Button> btnUpgrade, btnEnhance, btnEmbed, btnMount;
  std::vector<int> LevelExperence;
  Shared<Arm> mArm;
  Hash passData;
};

}  // namespace vellgard
