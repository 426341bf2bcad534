/*
 * Gathers what the pop-up of one knight skill shows and writes it into the pane.
 * BuildeSkillInfoObject collects the texts, the rarity and the effect in a view object, and
 * InitWithObj copies them into the labels, so the pane does not query the skill table itself.
 */
#include "knights/SkillInfoPop.h"

#include "app/Datas.h"
#include "core/Constant.h"
#include "engine/panes/PaneControls.h"
#include "engine/panes/PaneWidget.h"
#include "knights/GeneralSkillManager.h"
#include "knights/KnightSkillGDS.h"

namespace vellgard {
namespace {

constexpr int kEmptySlot = 20000000;

}  // namespace

VG_DESCRIBE(SkillInfoPop) { VG_FIELDS(title, levelText, description, effect, closeBtn, okBtn); }

Shared<SkillInfoPopViewObject> SkillLearningController::BuildeSkillInfoObject(int skillId, int level, int star) {
  auto obj = std::make_shared<SkillInfoPopViewObject>();
  // Both forms of an empty slot give an object whose skillId stays 0, so callers get an empty
  // object and not a null pointer.
  if (skillId == 0 || skillId == kEmptySlot) return obj;
  obj->skillId = skillId;
  obj->level = level;
  obj->star = star;
  obj->skillRare = KnightSkillGDS::Instance().rarityOf(skillId);
  obj->name = Datas::getArString("KSkill.SkillName_" + std::to_string(skillId));
  obj->description = Datas::getArString("KSkill.SkillDesc_" + std::to_string(skillId));
  obj->effect = GeneralSkillManager::EffectText(skillId, level, star);
  return obj;
}

void SkillInfoPop::Init() {
  Super::Init();
  for (PaneButton* button : {closeBtn.get(), okBtn.get()})
    if (button) button->onClick.set([this] { CloseMenu(); });
  if (okBtn) okBtn->text = Datas::getArString("Common.OK_Button");
}

void SkillInfoPop::InitWithObj(const Shared<SkillInfoPopViewObject>& obj) {
  // Returns before any label is touched, so the pane keeps the texts it had.
  if (!obj || obj->IsEmpty()) return;
  title->text = obj->name;
  title->setTextColor(GeneralSkillManager::InkOf(obj->skillRare));
  levelText->text = Datas::getArString("Common.Lv") + " " + std::to_string(obj->level);
  description->text = obj->description;
  effect->text = obj->effect;
}

}  // namespace vellgard
