// Polishing an arm: runes roll its skills anew, except those that the player sealed for this polish and those that
// never change. Pushed by name with a table whose "armItem" is the arm; without one, the gear screens' current arm.
#pragma once

#include "core/HashObject.h"
#include "gear/Arm.h"
#include "gear/screens/GearWidgets.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {

class GearSkillItem;

class ArmPolishMenu : public NuvexMenu {
  VG_CLASS(ArmPolishMenu, NuvexMenu)

 public:
  static constexpr int kRune = 5151, kLockCostAfterPolish = 10;

  void Init() override;
  void OnPush(const Value& param) override;
  void OnPopOver() override;
  void Update() override;
  bool OnBackButton() override;

  const Shared<Arm>& TheArm() const { return arm; }
  void TheArm(const Shared<Arm>& value);
  /// The polish answer, once its result has been shown.
  void updatePolish(const Value& answer);
  /// The 0-based position of the sealed skill and the seal's answer.
  void updatePolishMenu(const Value& param);

  Ref<Label> image, armname, magicRundImage, magicRundText, magicRundOwn, magicRundNeed, enhanceLevel, enhanceLvIcon,
      scrollBg, btnPolishTimesText;
  Ref<ScrollView> scrollView;
  Ref<GearSkillItem> skillItem;
  Ref<Button> btnPolish;
  Ref<StarLevel> star;

 protected:
  void DrawItem() override;

 private:
  void refresh();
  void release();
  void polish();
  void askPolish(const Hash& status);
  void polished(const Hash& answer);
  /// False where the answer lacks a key that it must hold.
  bool applySkills(const Hash& answer);
  void applyCounters(const Hash& answer);
  void back();
  static std::int64_t runesOwned();

  Shared<Arm> arm;
  Ref<LegendaryLevel> legendary;
};

}  // namespace vellgard
