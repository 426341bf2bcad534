/*
 * Draws the gear help page, the row that pairs a skill with the troops it works on, and the medal
 * of a skill's level. The page gets its kind in OnPush, picks the help text from it and then moves
 * the two captions below that text. The row is filled by a skill id, from which GearManager gives
 * the targets and the attribute's name. The medal only swaps pictures by level.
 */
#include "gear_views/SkillInformationMenu.h"

#include <fmt/format.h>

#include "app/Datas.h"
#include "core/TexturePath.h"
#include "gear/GearManager.h"
#include "gear_views/GearSkillItem.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/GestureManager.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr float kCaptionGap = 30;

std::string subtitle(const char* key) {
  return R"(<size=25><color="#ffffff">)" + Datas::getArString(key) + "</color></size>\n\n";
}

}  // namespace

VG_DESCRIBE(SkillInformationMenu) {  // `type` is no template field: the key names the class there.
  VG_FIELDS(close, item, itemNew, attribute, benifit, description);
}
VG_DESCRIBE(SkillInformationItem) { VG_FIELDS(skillLabel, targetLabels, labels, line); }
VG_DESCRIBE(SkillLevel) { VG_FIELDS(back, num); }

// The help screen

void SkillInformationMenu::Init() {
  Super::Init();
  bodyPicture = "ui_bg_wood";
  if (menuHead) menuHead->SetLeftHandler(guard([this] { menuLeftHandler(); }));
  for (const auto& caption : {attribute, benifit, type})
    if (caption) caption->Init();
  if (attribute) attribute->txt = Datas::getArString("Gear.AttributeIcon");
  if (benifit) benifit->txt = Datas::getArString("Gear.BenefitTroops");
  SetTitle(Datas::getArString("Gear.EquipmentAttributeTitle"));
  mAbsoluteRect = {0, 0, 640, 960};
  if (description) description->Init();
  // The page stays registered until OnPopOver removes it, so the two calls must stay paired.
  GestureManager::Instance().RegistTouchable(this);
}

std::string SkillInformationMenu::HelpText(MenuType type) {
  switch (type) {
    case MenuType::Knight:
      return subtitle("IngameHelp.GearSubtitle") + Datas::getArString("IngameHelp.Gear_Text1") + "\n\n" +
             Datas::getArString("IngameHelp.Gear_Text2") + "\n\n" + Datas::getArString("IngameHelp.Gear_Text6") +
             "\n\n" + subtitle("IngameHelp.MountSubtitle") + Datas::getArString("IngameHelp.Gear_Text7");
    case MenuType::Grade:
      return Datas::getArString("IngameHelp.Gear_Text3");
    case MenuType::Strenthen:
      return Datas::getArString("IngameHelp.Gear_Text4");
  }
  // Reached only by a value outside the three kinds, which the clamp in OnPush rules out.
  return {};
}

void SkillInformationMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  // An out-of-range parameter is pulled to the nearest kind, 5 to 2 and -1 to 0, before the cast.
  // The text must be set before AutoLayout, which measures it.
  menuType = MenuType(std::clamp(param.toInt(), 0, 2));
  if (description) description->txt = HelpText(menuType);
  AutoLayout();
}

void SkillInformationMenu::AutoLayout() {
  if (!description) return;
  // With a description at y 100 whose wrapped text is 300 high, both captions move to y 430. Only
  // y changes, so each keeps its own x.
  const float y =
      description->rect.y + description->mystyle.heightOf(description->txt, description->rect.width) + kCaptionGap;
  if (attribute) attribute->rect.y = y;
  if (benifit) benifit->rect.y = y;
}

void SkillInformationMenu::Update() {
  // The base steps the title bar already; a second step would run its gem sparkle at twice its pace.
  Super::Update();
  if (description) description->Update();
}

void SkillInformationMenu::DrawBackground() {
  if (menuHead) menuHead->Draw();
  DrawMiddleBg(UIConstants::SCREEN_WIDTH, 0);
}

void SkillInformationMenu::DrawItem() {
  drawAll(description);
  if (mActivated) mActivated(this);
  if (receiverActivated) receiverActivated(this);
}

void SkillInformationMenu::SetTitle(const std::string& text) {
  if (menuHead) menuHead->setTitle(text);
}

void SkillInformationMenu::menuLeftHandler() { MenuMgr::Instance().PopMenu(); }

void SkillInformationMenu::OnPopOver() {
  // Unregistered before the base closes the page, so that no touch is sent to it afterwards.
  GestureManager::Instance().RemoveTouchable(this);
  Super::OnPopOver();
}

// A skill and its troops

void SkillInformationItem::Init() {
  ListItem::Init();
  if (line) {
    line->Init();
    line->mystyle.normal.background = Picture::find(TexturePath::DECORATION + "between line_list_small");
  }
  for (const auto& target : targetLabels)
    if (target) target->Init();
}

std::string SkillInformationItem::AttributeName(const std::string& iconSkill) {
  static const std::map<std::string, std::string, std::less<>> names = {
      {"Attack", "Gear.EquipmentAttributeAttack"},
      {"Life", "Gear.EquipmentAttributeLife"},
      {"Speed", "Gear.EquipmentAttributeSpeed"},
      {"Load", "Gear.EquipmentAttributeLoad"},
      {"TroopLimit", "Gear.EquipmentAttributeTroopLimit"}};
  // A name in the table gives its fixed key. Another one is tried twice: Abc first as
  // Gear.EquipmentAttributeAbc, then as the key Abc itself, whose text is handed over as the
  // fallback.
  const auto found = names.find(iconSkill);
  if (found != names.end()) return Datas::getArString(found->second);
  // The other attributes, the weakening and the critical ones, are named as every skill row names them; a picture
  // name that has no such text is looked up as it stands.
  return Datas::getArString("Gear.EquipmentAttribute" + iconSkill, Datas::getArString(iconSkill));
}

void SkillInformationItem::SetRowData(const Value& data) {
  // An id of 0 or below leaves the row as it was.
  if (const int id = data.toInt(); id > 0) OnSkillChanged(id);
}

void SkillInformationItem::OnSkillChanged(int id) {
  if (id < 1) return;
  skill = id;
  if (skillLabel) {
    skillLabel->Init();
    skillLabel->SkillID(id);
  }
  const auto targets = GearManager::GetTargets(id).value_or(std::vector<int>{});
  if (targets.empty()) return;
  const std::string name = AttributeName(GearManager::GetIconSkill(id));
  // Each target label pairs with the caption of the same index. With three places and two troops
  // the first two are filled, each caption repeating the one attribute name, and the third is
  // hidden; troops beyond the last place are not shown.
  for (std::size_t k = 0; k < targetLabels.size(); ++k) {
    const bool shown = k < targets.size();
    if (targetLabels[k]) {
      targetLabels[k]->SetVisible(shown);
      if (shown) {
        targetLabels[k]->DrawName(true);
        targetLabels[k]->ID(targets[k]);
      }
    }
    if (k < labels.size() && labels[k]) {
      labels[k]->SetVisible(shown);
      if (shown) labels[k]->txt = name;
    }
  }
}

void SkillInformationItem::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(skillLabel);
  for (const auto& target : targetLabels) drawAll(target);
  for (const auto& caption : labels) drawAll(caption);
  drawAll(line);
}

void SkillInformationItem::OnPopOver() {
  if (skillLabel) skillLabel->OnPopOver();
  for (const auto& target : targetLabels)
    if (target) target->OnPopOver();
  for (const auto& caption : labels)
    if (caption) caption->OnPopOver();
  // Comes last, since the row may be gone after it.
  TryDestroy(this);
}

// The medal

void SkillLevel::Level(int value) {
  // The medal knows levels 0 to 4. Level 3 takes Star_Medal as its back with the number picture
  // Star_Medalno3; level 0 takes Star_Medalno as its back and an empty number. Outside that range
  // the level is stored but the pictures stay as they were.
  level = value;
  if (value < 0 || value > 4) return;
  if (back)
    back->mystyle.normal.background = Picture::find(TexturePath::GEAR + (value == 0 ? "Star_Medalno" : "Star_Medal"));
  if (num)
    num->mystyle.normal.background =
        value == 0 ? Picture() : Picture::find(TexturePath::GEAR + fmt::format("Star_Medalno{}", value));
}

void SkillLevel::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(back, num);
}

void SkillLevel::OnPopOver() {
  if (back) back->OnPopOver();
  if (num) num->OnPopOver();
  TryDestroy(this);
}

}  // namespace vellgard
