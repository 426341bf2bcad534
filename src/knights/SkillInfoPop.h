// What the pop-up of one knight skill shows, and the pop-up itself.
#pragma once

#include <string>

#include "Views/Common/VistaMenuPane.h"
#include "core/Engine.h"
#include "engine/panes/PaneControls.h"

namespace vellgard {

/// One knight skill as its pop-up reads it: what the skill table and the localized texts say of it.
struct SkillInfoPopViewObject {
  int skillId = 0, level = 0, star = 0;
  /// The rarity of the skill, 0 for none.
  int skillRare = 0;
  std::string name, description, effect;

  bool IsEmpty() const { return skillId == 0; }
};

class SkillLearningController {
 public:
  /// The skill of this id at this level on a knight of this star; empty for no skill (0) and for the empty slot.
  static Shared<SkillInfoPopViewObject> BuildeSkillInfoObject(int skillId, int level, int star);
};

/// The pane that tells of one knight skill: its name in its rarity's colour, its level and what it does.
class SkillInfoPop : public Views::Common::VistaMenuPane {
  VG_CLASS(SkillInfoPop, Views::Common::VistaMenuPane)

 public:
  void Init() override;
  void InitWithObj(const Shared<SkillInfoPopViewObject>& obj);

  Ref<PaneLabel> title, levelText, description, effect;
  Ref<PaneButton> closeBtn, okBtn;
};

}  // namespace vellgard
