// A knight's skills: his six slots with what each holds, the raising of a skill with its books, and the choice of a
// skill of the library to learn into an empty slot.
#pragma once

#include <optional>

#include "Views/Common/VistaMenuPane.h"
#include "engine/panes/PaneControls.h"
#include "engine/panes/PaneLayout.h"
#include "knights/GeneralSkillManager.h"

namespace vellgard::Views::KnightSkillLib {

/// One slot of a knight: closed, empty, or holding a skill at its level.
class ItemSkillSlot : public Common::VistaItem {
  VG_CLASS(ItemSkillSlot, Common::VistaItem)
  static constexpr std::string_view ResPath = "Prefabs/Vista/GeneralSkill/ItemSkillSlot";

  Ref<PaneImage> iconSp, frameSp;
  Ref<PaneLabel> nameLab, effectLab, booksLab;
  Ref<PaneButton> actionBtn;

  /// `onAction` hears the slot when its button is tapped.
  void Init(int slot, const GeneralSkillManager::Slot& held, int star, std::function<void(int)> onAction);
  void OnClickAction();
  void OnClickIcon();

 private:
  /// A slot that holds no skill has only its caption, which stands in the middle of the card, not at its top.
  void PlaceName(bool alone);

  int mSlot = 0, mSkillType = 0, mLevel = 0, mStar = 0;
  std::function<void(int)> mOnAction;
  /// The caption's height on its node as the template laid it out.
  std::optional<float> mNameLaidY;
};

/// The skills of one knight. Its parameter is the knight's id.
class SkillLearningMenu : public Common::VistaMenuPane {
  VG_CLASS(SkillLearningMenu, Common::VistaMenuPane)

  Ref<PaneLabel> titleLab, hintLab;
  Ref<PaneWidget> slotGridTf;
  Ref<engine::PaneGrid> slotGrid;
  Ref<PaneButton> libraryBtn, closeBtn, helpBtn;

  void OnInitWithData(const Value& obj) override;
  void Update() override;
  void Fill();
  void OnClickSlot(int slot);
  void OnClickLibrary();
  /// The help on knight skills.
  void OnClickHelp();

  int KnightId() const { return mKnightId; }

 private:
  void raise(int slot);
  std::string shownState() const;

  int mKnightId = 0;
  std::string mShown;
};

/// One skill of the library that a knight may learn.
class ItemLearnSkill : public Common::VistaItem {
  VG_CLASS(ItemLearnSkill, Common::VistaItem)
  static constexpr std::string_view ResPath = "Prefabs/Vista/GeneralSkill/ItemLearnSkill";

  Ref<PaneImage> iconSp, frameSp;
  Ref<PaneLabel> nameLab, effectLab, reasonLab;
  Ref<PaneButton> learnBtn;

  void Init(int skillType, int star, GeneralSkillManager::Refusal refusal, std::function<void(int)> onLearn);
  void OnClickLearn();

 private:
  int mSkillType = 0;
  std::function<void(int)> mOnLearn;
};

/// The skills of the library that a knight may learn into a slot. Its parameter holds "kid" and "slot".
class LearnSkillMenu : public Common::VistaMenuPane {
  VG_CLASS(LearnSkillMenu, Common::VistaMenuPane)

  Ref<PaneLabel> titleLab, noneLab;
  Ref<PaneWidget> skillGridTf;
  Ref<engine::PaneGrid> skillGrid;
  Ref<PaneButton> closeBtn;

  void OnInitWithData(const Value& obj) override;
  void Fill();
  void OnClickLearn(int skillType);

 private:
  int mKnightId = 0, mSlot = 0;
};

/// The knight's refusal in words; empty for none.
std::string refusalText(GeneralSkillManager::Refusal refusal);
/// The picture of a skill's book in the skill atlas, and the frame of its rarity.
std::string skillPicture(int skillType);
std::string rarityFrame(int rare);

}  // namespace vellgard::Views::KnightSkillLib
