// The academy's skill library: the skills by rarity with the knowledge to unlock them, and the pop-up of one skill
// with what it waits for. Rows of both come from the pane layer's shared pool.
#pragma once

#include "Views/Common/Panes.h"
#include "Views/Common/TabViewController.h"
#include "Views/Common/VistaContainer.h"
#include "Views/Common/VistaMenuPane.h"
#include "engine/panes/PaneControls.h"
#include "engine/panes/PaneLayout.h"
#include "knights/GeneralSkillManager.h"

namespace vellgard::Views::Common {
class VistaScrollViewExt;
}

namespace vellgard::Views::KnightSkillLib {

/// One skill of the library.
class ItemKnightSkillLib : public Common::VistaItem {
  VG_CLASS(ItemKnightSkillLib, Common::VistaItem)
  static constexpr std::string_view ResPath = "Prefabs/Vista/KnightSkillLib/ItemKnightSkillLib";

  Ref<PaneImage> iconSp, frameSp, lockSp, pointsSp;
  Ref<PaneLabel> nameLab, descLab, stateLab, costLab;
  int SkillType = 0;

  void Init(int skillType, std::function<void(int)> onClick);
  void OnClickItem();

 private:
  std::function<void(int)> mOnClick;
};

/// One condition of a skill that the library has still to unlock.
class ItemKNSkillUnlockCondition : public Common::VistaItem {
  VG_CLASS(ItemKNSkillUnlockCondition, Common::VistaItem)
  static constexpr std::string_view ResPath = "Prefabs/Vista/KnightSkillLib/ItemUnlockCondition";

  Ref<PaneImage> stateSp;
  Ref<PaneLabel> conditionLab;

  void Init(const GeneralSkillManager::Condition& condition);
  static std::string TextOf(const GeneralSkillManager::Condition& condition);
};

/// The library tab of the academy.
class KnightSkillLibPane : public Common::VistaPaneBase {
  VG_CLASS(KnightSkillLibPane, Common::VistaPaneBase)

  Ref<PaneLabel> pointsLab, hintLab, waitingLab;
  std::vector<Ref<Common::TabViewBtnCtrl>> rareTabs;
  Ref<Common::VistaScrollViewExt> skillScroll;
  Ref<engine::PaneGrid> skillGrid;

  void Init() override;
  void Show() override;
  void HideAndClean() override;
  void CleanImmediately() override;
  void Update() override;

  int ShownRarity() const { return mRarity; }
  void ShowRarity(int rare);
  void Refresh();
  void OnClickSkill(int skillType);

 private:
  void RecycleRows();

  int mRarity = 1, mShownRevision = -1;
};

/// The pop-up of one skill of the library: what it does, what it waits for, and its unlocking.
class KnightSkillUnlockPane : public Common::VistaMenuPane {
  VG_CLASS(KnightSkillUnlockPane, Common::VistaMenuPane)

  Ref<PaneImage> iconSp, frameSp;
  Ref<PaneLabel> nameLab, rarityLab, effectLab, descLab, conditionTitleLab, unlockedLab, costLab;
  Ref<PaneWidget> conditionGridTf;
  Ref<engine::PaneGrid> conditionGrid;
  Ref<PaneButton> unlockBtn, closeBtn;
  Ref<PaneWidget> frameBox, conditionsBox;

  void OnInitWithData(const Value& obj) override;
  void HideAndClean() override;
  void CleanImmediately() override;
  void Fill();
  void OnClickUnlock();

  int SkillType() const { return mSkillType; }

 private:
  void RecycleRows();

  void FitToState(bool unlocked);

  int mSkillType = 0;
  bool mWaiting = false;
  FittedFrame mFrameFit, mConditionsFit;
};

}  // namespace vellgard::Views::KnightSkillLib
