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
  /// The colour of a skill's value under its slot: lit once the arm's experience opens the slot, violet for a skill
  /// that takes from the foe.
  static Color SkillValueColour(bool open, bool debuff);
  /// The values under the four skill slots.
  const std::vector<Ref<Label>>& IncProps() const { return incProps; }

 private:
  /// The arm's name, values, owner, suit and the knights it is made for.
  void UpdateArmContent();
  /// The suit's tiers and what it takes from the foe.
  void UpdateSuit();
  /// Which skills the arm's experience has opened.
  void SetArmSkills(int experience);

  Ref<Label> image, armname, attackText, lifeText, trooplimitText, itemOwner, stars, metalLine, desc;
  /// What a worn suit takes from the foe's attack and life, beside their icons.
  Ref<Label> deAttack, deAttackText, deLife, deLifeText;
  /// The knights a legendary arm is made for; `hero` is the caption before their names.
  Ref<Label> hero, heroName;
  /// A suit's two tiers, lit as the wearer's pieces of it reach three and five.
  Ref<Label> t1Icon, t2Icon;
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
