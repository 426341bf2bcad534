/*
 * Shows a skill as a layered picture, as a slot to tap and as a line with its value. ArmSkillLabel
 * stores two sets of image names, lit and unlit: a new skill fills both, and Active puts one of
 * them on the parts. ArmSkillButton wraps such a label and passes skill, state and style on to it.
 * ItemSkillProperty works alone and needs its arm before its skill, as the value is read from
 * both.
 */
#include "gear/screens/ArmSkillWidgets.h"

#include "app/Datas.h"
#include "core/TexturePath.h"
#include "core/constants/Gear.h"
#include "gear/GearManager.h"
#include "gear/GearSysHelpUtils.h"
#include "gear/GearTables.h"

namespace vellgard {
namespace {

constexpr int kNullSkill = Constant::Gear::NullSkillID;

void picture(const Ref<Label>& label, const std::string& name) {
  if (label) GearManager::SetImage(label.get(), name);
}

}  // namespace

VG_DESCRIBE(ArmSkillLabel) { VG_FIELDS(level, target, back, attrName, useNewUI); }
VG_DESCRIBE(ArmSkillButton) { VG_FIELDS(back, hilight, useNewUI); }
VG_DESCRIBE(ItemSkillProperty) { VG_FIELDS(apertureStarLabel, propLabel, jobLabel, valLabel, useNewUI); }

// The picture of a skill

void ArmSkillLabel::Init() {
  UIObject::Init();
  Alpha(1);
  // The names are emptied before Active applies them, so a reused label does not show its former
  // skill.
  backActive = levelActive = targetActive = backInactive = levelInactive = targetInactive = {};
  Active(true);
}

// Null leaves the former skill in place. The id kNullSkill hides the back and target pictures and
// leaves a default level picture.
void ArmSkillLabel::Skill(const Shared<ArmSkill>& shown) {
  if (!shown) return;
  skill = shown;
  if (!useNewUI) {
    // The parts are shares of the label's size, so the rectangle must be set before the skill. At
    // a width of 115 the level picture starts at 5 and is 105 wide, the back starts at 22.5 and is
    // 70 wide, and the target starts at 80 and is 38 wide, 3 pixels past the edge.
    const float w = rect.width, h = rect.height;
    if (level) level->rect = {0.04348f * w, 0.04348f * h, 0.913043f * w, 0.913043f * h};
    if (back) back->rect = {0.19565f * w, 0.19565f * h, 0.6087f * w, 0.6087f * h};
    if (target) target->rect = {0.69565f * w, 0.6087f * h, 0.33043f * w, 0.33043f * h};
  }
  names(shown->ID());
  const bool real = shown->ID() != kNullSkill;
  if (back) back->SetVisible(real);
  if (target) target->SetVisible(real);
  // Replaces what names() has just stored, and must precede Active, which turns the stored names
  // into pictures.
  if (!real) levelActive = levelInactive = "skillbg_default";
  Active(isActive);
}

// Changes the images only: the parts' places, their visibility and the attribute's text stay with
// the skill held.
void ArmSkillLabel::SkillID(int id) {
  names(id);
  Active(isActive);
}

void ArmSkillLabel::names(int id) {
  if (back) {
    backActive = useNewUI ? GearManager::GetSkillNewImageName(id, true) : GearManager::GetSkillImageName(id, true);
    backInactive = useNewUI ? GearManager::GetSkillNewImageName(id, false) : GearManager::GetSkillImageName(id, false);
  }
  attributeName();
  if (level) {
    levelActive = GearManager::GetSkillLevelImage(id, true);
    levelInactive = GearManager::GetSkillLevelImage(id, false);
  }
  if (target) {
    targetActive = GearManager::GetSkillTargetImage(id, true);
    targetInactive = GearManager::GetSkillTargetImage(id, false);
  }
  // Comes last so that it overrides the lookups above; the level names are left for the caller to
  // settle.
  if (id == kNullSkill) backActive = backInactive = targetActive = targetInactive = {};
}

void ArmSkillLabel::attributeName() {
  if (!attrName || !skill) return;
  const int id = skill->ID();
  attrName->txt = GearManager::SkillAttributeName(id);
}

void ArmSkillLabel::Active(bool active) {
  // Remembered so that a later Skill or SkillID can put the new images on in the same state.
  isActive = active;
  picture(back, active ? backActive : backInactive);
  picture(level, active ? levelActive : levelInactive);
  picture(target, active ? targetActive : targetInactive);
}

void ArmSkillLabel::Alpha(float value) {
  for (const Ref<Label>* part : {&back, &level, &target}) {
    if (!*part) continue;
    (*part)->alpha = value;
    (*part)->alphaEnable = value != 1;
  }
}

void ArmSkillLabel::Draw() {
  if (!visible) return;
  const GuiGroup group(rect);
  // The old style paints the back over level and target; the new one leaves those two out.
  if (!useNewUI) drawAll(level, target);
  drawAll(back, attrName);
}

void ArmSkillLabel::OnPopOver() {
  for (const Ref<Label>* part : {&level, &target, &back})
    if (*part) (*part)->OnPopOver();
  TryDestroy(this);
}

// A slot to tap

void ArmSkillButton::Init() {
  Button::Init();
  // The button's own background is blanked, as the inner label draws the picture.
  mystyle.normal.background = mystyle.active.background = Picture();
  Active(false);
  // The skill's picture stays hidden until isShowSkill is turned on, even if a skill has been set.
  isShowSkill = isDefault = false;
  if (back) back->Init();
  if (hilight) {
    hilight->Init();
    hilight->rect = {0, 0, rect.width, rect.height};
    GearManager::SetImage(hilight.get(), "Round_CheckBox");
    hilight->mystyle.border = engine::Insets{0, 8, 0, 8};
    hilight->SetVisible(false);
    hilight->from = hilight->to = 1;
    hilight->SetTimes(0);
  }
  enableSound = false;
}

void ArmSkillButton::Skill(const Shared<ArmSkill>& shown) {
  skill = shown;
  // Null is stored as the slot's skill but does not reach the label, which keeps its former
  // picture.
  if (back && shown) back->Skill(shown);
}

void ArmSkillButton::Active(bool active) {
  isActive = active;
  if (back) back->Active(active);
}

void ArmSkillButton::UseNewUI(bool flag) {
  useNewUI = flag;
  if (back) back->UseNewUI(flag);
}

void ArmSkillButton::Hilighten() {
  if (hilight) hilight->SetVisible(true);
}

void ArmSkillButton::Darken() {
  if (hilight) hilight->SetVisible(false);
}

void ArmSkillButton::Update() {
  if (hilight) hilight->Update();
}

void ArmSkillButton::Draw() {
  if (!visible) return;
  Button::Draw();
  // A default slot ends here: it draws the plain button, and neither its touch area nor its
  // highlight is handled.
  if (isDefault) return;
  UpdateTouchArea();
  DrawInterface();
  const GuiKeepsShapeOf kept(*this);
  const GuiGroup group(rect);
  if (back && isShowSkill) back->Draw();
  drawAll(hilight);
}

void ArmSkillButton::OnPopOver() {
  if (back) back->OnPopOver();
  TryDestroy(this);
}

// One line of values

void ItemSkillProperty::Init() {
  UIObject::Init();
  if (valLabel) valLabel->SetTextColor(Color::rgb(0xD1C0A5));
}

void ItemSkillProperty::Data(const Shared<ArmSkill>& shown) {
  armSkillData = shown;
  // Null is tested before the id is read, and both cases hide the icon and empty the value.
  const bool real = shown && shown->ID() != kNullSkill;
  if (propLabel) propLabel->SetVisible(false);
  if (jobLabel) jobLabel->SetVisible(false);
  if (apertureStarLabel) {
    apertureStarLabel->SetVisible(real);
    if (real) {
      apertureStarLabel->rect = {2, 3, 45, 52};
      GearSysHelpUtils::SetLabelTexture(apertureStarLabel.get(), GearManager::GetSkillNewImageName(shown, false),
                                        TexturePath::GEAR);
    }
  }
  if (valLabel) valLabel->txt = real && armData ? GearManager::GetSkillData(armData, shown) : std::string();
}

// Reads the skill stored by Data, so Data must come first. showIcon overrides the visibility that
// Data chose for the icon.
void ItemSkillProperty::SetPropLabelLight(bool light, bool showIcon) {
  if (apertureStarLabel) {
    apertureStarLabel->SetVisible(showIcon);
    GearSysHelpUtils::SetLabelTexture(apertureStarLabel.get(), GearManager::GetSkillNewImageName(armSkillData, light),
                                      TexturePath::GEAR);
  }
  if (valLabel) valLabel->SetTextColor(light ? Color::rgb(0xCD9A00) : Color::rgb(0x764F2F));
}

void ItemSkillProperty::ShowValLabel(bool show) {
  if (valLabel) valLabel->SetVisible(show);
}

void ItemSkillProperty::Draw() {
  if (!visible) return;
  {
    const GuiGroup group(rect);
    drawAll(apertureStarLabel, propLabel, jobLabel);
  }
  // Drawn outside the group, so the value's rectangle is not relative to this widget's, unlike
  // those of the other three labels.
  drawAll(valLabel);
}

}  // namespace vellgard
