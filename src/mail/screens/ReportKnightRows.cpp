/*
 * Fills and draws three kinds of report row: a skill slot, a line of buffs and a knight's heading.
 * The setters copy texts, sprites and figures into labels, and Draw paints what they left, so a
 * changed value shows only after the next setter call. A skill slot also builds the object its
 * pop-up opens with, and keeps its rarity colour as four numbers until Draw applies them. The
 * knight's setters end in SetKnightInfo, which works out his figures at that moment.
 */
#include "mail/screens/ReportKnightRows.h"

#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "gamedata/assets/TextureMgr.h"
#include "gear/GearManager.h"
#include "gear/GearSysHelpUtils.h"
#include "gear/Knights.h"
#include "items/ShopData.h"
#include "knights/General.h"
#include "knights/GeneralHelper.h"
#include "knights/GeneralIcon.h"
#include "knights/KnightSkillGDS.h"
#include "knights/SkillInfoPop.h"
#include "mail/ReportSkillInfo.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(ReportSkillItem) {
  VG_FIELDS(itemBackgroundBtn, itemSlot, itemIcon, itemColor, itemFrame, itemName, itemNameBackground, itemDes,
            enhanceLevel, enhanceLvIcon, nullItemPrompt);
}
VG_DESCRIBE(ReportBuffItem) {
  VG_FIELDS(bgLine, BuffName, BuffAtkIcon, BuffAtkName, BuffAtkNum, BuffDefIcon, BuffDefName, BuffDefNum, DeBuffAtkIcon,
            DeBuffAtkName, DeBuffAtkNum, DeBuffDefIcon, DeBuffDefName, DeBuffDefNum);
}
VG_DESCRIBE(ReportKnightInfo) {
  VG_FIELDS(knightBackground, underLineLabel, knightAvatar, knightName, knightPropLevel, knightPropAttack,
            knightPropLife, knightPropTroopLimit, knightPropTacticalLead, edgeBg, isWarReport);
}

// One skill

void ReportSkillItem::Init() {
  ListItem::Init();
  for (const auto& label : {itemIcon, itemColor, itemFrame}) label->SetVisible(false);
  color_r = color_g = color_b = color_a = 1;
  // Holds the place until BuildSkillInfo swaps in the object of a real skill.
  skillInfoObject = std::make_shared<SkillInfoPopViewObject>();
  nullItemPrompt->txt = Datas::getArString("KSkill.NoSkill");
  itemBackgroundBtn->OnClick = guard([this](const Value& param) { PopSkillInfo(param); });
  // The slot starts out empty. The colour and frame labels were hidden at the top because
  // SetNoSkill does not touch them.
  SetNoSkill();
}

void ReportSkillItem::SetUIData(const Shared<ReportSkillInfo>& info) {
  // Skill type 0 means an empty slot, just as a null info does.
  if (!info || info->skillType == 0) return SetNoSkill();
  itemBackgroundBtn->SetVisible(true);
  // The tap hands this value to PopSkillInfo, which ignores it and shows skillInfoObject; the
  // BuildSkillInfo call below keeps that object on the same skill.
  itemBackgroundBtn->clickParam = Value::box(info);
  nullItemPrompt->SetVisible(false);
  for (const auto& label : {enhanceLevel, enhanceLvIcon, itemIcon, itemColor, itemFrame}) label->SetVisible(true);
  itemIcon->SetSprite(TextureMgr::instance().GeneralSkillSpt());
  itemIcon->SetTileName(ShopData::GetItemTileName(KnightSkillGDS::Instance().GetSkillIconID(info->skillType)));
  itemIcon->useTile = true;
  // Has to come before the colour is chosen: the rarity is read from the object built here, not
  // from the info.
  BuildSkillInfo(info);
  if (skillInfoObject) {
    const Color color = Constant::GetRareColor(skillInfoObject->skillRare);
    color_r = color.r;
    color_g = color.g;
    color_b = color.b;
    color_a = color.a;
  }
  itemName->txt = Datas::getArString("KSkill.SkillName_" + std::to_string(info->skillType));
  itemDes->txt = Datas::getArString("KSkill.SkillDesc_" + std::to_string(info->skillType));
  enhanceLevel->txt = std::to_string(info->skillLV);
  // The name's backing is stronger behind a skill than behind an empty slot, where SetNoSkill
  // lowers it to 0.3.
  itemNameBackground->alpha = 0.6f;
}

// Leaves skillInfoObject and the stored colour as they were; hiding the button and clearing the
// texts is what marks the slot as empty.
void ReportSkillItem::SetNoSkill() {
  for (const auto& widget :
       {static_cast<UIObject*>(itemBackgroundBtn.get()), static_cast<UIObject*>(enhanceLevel.get()),
        static_cast<UIObject*>(enhanceLvIcon.get()), static_cast<UIObject*>(itemIcon.get())})
    widget->SetVisible(false);
  nullItemPrompt->SetVisible(true);
  itemName->txt.clear();
  itemDes->txt.clear();
  itemNameBackground->alpha = 0.3f;
}

// A null info keeps the object built before. The general's star goes in beside type and level, so
// the pop-up is built for this knight's skill and not for the skill in general.
void ReportSkillItem::BuildSkillInfo(const Shared<ReportSkillInfo>& info) {
  if (info)
    skillInfoObject = SkillLearningController::BuildeSkillInfoObject(info->skillType, info->skillLV, info->generalStar);
}

// The pane is pushed first because the SkillInfoPop to fill is fetched from the pane that the push
// returns.
void ReportSkillItem::PopSkillInfo(const Value&) {
  const auto pane = MenuMgr::Instance().PushVistaMenuPane(MenuMgr::PaneName::SkillInfoPop);
  if (!pane || !skillInfoObject) return;
  if (const Ref pop = pane->get<SkillInfoPop>()) pop->InitWithObj(skillInfoObject);
}

// Showing turns on the level and the empty-slot prompt alike, whatever the slot holds, so set the
// slot's content after this call and not before it. The button is disabled rather than hidden,
// which leaves its own visible flag to SetUIData and SetNoSkill.
void ReportSkillItem::SetVisible(bool enable) {
  for (const auto& label : {itemSlot, itemIcon, itemColor, itemFrame, itemName, itemNameBackground, itemDes,
                            enhanceLevel, enhanceLvIcon, nullItemPrompt})
    label->SetVisible(enable);
  itemBackgroundBtn->SetDisabled(!enable);
}

void ReportSkillItem::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(itemNameBackground, itemBackgroundBtn, itemSlot, itemIcon);
  // The colour is applied on each draw, to the tint and the name together, so the two cannot drift
  // apart.
  const Color color{color_r, color_g, color_b, color_a};
  itemColor->Col = color;
  itemName->SetTextColor(color);
  drawAll(itemColor, itemName, itemFrame, itemDes, enhanceLevel, enhanceLvIcon, nullItemPrompt);
}

// One line of buffs

void ReportBuffItem::SetData(const Value& param) {
  // A value that is no Hash leaves the line showing what it showed before.
  const Hash data = param.as<Hash>();
  if (!data) return;
  const auto text = [&data](const char* key) { return Global::GetString(data.child(key).value()); };
  // Only the line's name is a key to be looked up; the names of the figures below are shown just
  // as the data gives them.
  BuffName->txt = Datas::getArString(text("nameKey"));
  auto& textures = TextureMgr::instance();
  const int iconType = Global::INT32(data.child("iconType").value());
  // Fills one debuff. The picture called whole is a file of its own, while other names are tiles
  // of the item sheet: "buff_292" as debuffupimage loads Textures/UI/icon/buff_292 with tiling
  // off, and a different name turns tiling on. Without an icon label the name and number are
  // skipped too.
  const auto debuff = [&](const Ref<Label>& icon, const Ref<Label>& name, const Ref<Label>& num, const char* imageKey,
                          const char* nameKey, const char* numKey, const char* whole) {
    if (!icon) return;
    if (text(imageKey) == whole) {
      icon->useTile = false;
      icon->image = Picture::find(std::string("Textures/UI/icon/") + whole);
    } else {
      icon->useTile = true;
      icon->SetSprite(textures.ItemSpt());
      icon->SetTileName(text(imageKey));
    }
    if (name) name->txt = text(nameKey);
    if (num) num->txt = text(numKey);
  };
  // The type picks the sheet that upimage and downimage are looked up in, so it must be settled
  // before the tile names are set below. Type 0 alone fills the debuffs. An unlisted type keeps
  // the sheet the icons already have, yet still gets new names and figures.
  switch (iconType) {
    case 0:
      for (const auto& icon : {BuffAtkIcon, BuffDefIcon})
        if (icon) icon->SetSprite(textures.ItemSpt());
      debuff(DeBuffAtkIcon, DeBuffAtkName, DeBuffAtkNum, "debuffupimage", "debuffupname", "debuffupnum", "buff_292");
      debuff(DeBuffDefIcon, DeBuffDefName, DeBuffDefNum, "debuffdownimage", "debuffdownname", "debuffdownnum",
             "buff_312");
      break;
    case 1:
      for (const auto& icon : {BuffAtkIcon, BuffDefIcon}) icon->SetSprite(textures.ResearchSpt());
      break;
    case 2:
      for (const auto& icon : {BuffAtkIcon, BuffDefIcon}) icon->SetSprite(textures.ElseIconSpt());
      break;
    default:
      break;
  }
  for (const auto& icon : {BuffAtkIcon, BuffDefIcon}) icon->useTile = true;
  BuffAtkIcon->SetTileName(text("upimage"));
  BuffAtkName->txt = text("upname");
  BuffAtkNum->txt = text("upnum");
  BuffDefIcon->SetTileName(text("downimage"));
  BuffDefName->txt = text("downname");
  BuffDefNum->txt = text("downnum");
}

void ReportBuffItem::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(bgLine, BuffName, BuffAtkIcon, BuffAtkName, BuffAtkNum, BuffDefIcon, BuffDefName, BuffDefNum);
  // The debuff labels are optional, so a row laid out without them still draws.
  for (const auto& label : {DeBuffAtkIcon, DeBuffAtkName, DeBuffAtkNum, DeBuffDefIcon, DeBuffDefName, DeBuffDefNum})
    if (label) label->Draw();
}

// The knight

void ReportKnightInfo::SetUIData(const Value& value) { SetUIData(value.as<Shared<Knight>>()); }

void ReportKnightInfo::SetUIData(const Shared<Knight>& knight) {
  // Stored even when null, so Data() then returns null while the labels keep the last knight.
  data = knight;
  if (knight) SetKnightInfo(knight);
}

void ReportKnightInfo::Data(const Shared<Knight>& knight) { SetUIData(knight); }

void ReportKnightInfo::SetRowData(const Value& knightId) {
  SetUIData(GearManager::Instance().GearKnights().GetKnight(Global::INT32(knightId)));
}

// Fills the labels without storing the knight; called directly, it leaves Data() on the knight set
// before.
void ReportKnightInfo::SetKnightInfo(const Shared<Knight>& knight) {
  if (!knight) return;
  knightAvatar->InitKnightData(knight->Name(), knight->CityID(), knight->Race(), knight->Degree());
  knightName->txt = GeneralHelper::getKnightShowName(knight->Name(), knight->CityID(), knight->Race());
  GearSysHelpUtils::SetPropIcon(knightPropLevel.get(), ItemPropertyKind::Level,
                                Datas::getArString("Common.Lv") + " " + std::to_string(knight->Level()));
  auto& gear = GearManager::Instance();
  // Pairs a label with its property kind and value. Attack, life and troop limit depend on
  // isWarReport, which is read here and not in Draw, so set that flag before handing over the
  // knight.
  const std::pair<Label*, std::pair<int, int>> figures[] = {
      {knightPropAttack.get(), {ItemPropertyKind::Attack, gear.GetKnightAttack(knight, isWarReport)}},
      {knightPropLife.get(), {ItemPropertyKind::Life, gear.GetKnightLife(knight, isWarReport)}},
      {knightPropTroopLimit.get(), {ItemPropertyKind::TroopsLimit, gear.GetKnightTroop(knight, false, isWarReport)}},
      {knightPropTacticalLead.get(),
       {ItemPropertyKind::TacticalLeadship,
        General::instance().GetTacticalCapacity(knight->Degree(), knight->Level())}},
  };
  for (const auto& [label, figure] : figures) {
    // A figure below 1 hides its label: a life of 0 vanishes, a life of 1 is shown. Setting
    // visibility both ways brings a label back when the next knight does have the figure.
    label->SetVisible(figure.second >= 1);
    if (figure.second >= 1) GearSysHelpUtils::SetPropIcon(label, figure.first, Global::NumFormat(figure.second));
  }
}

void ReportKnightInfo::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(edgeBg, knightBackground, underLineLabel, knightAvatar, knightName, knightPropLevel, knightPropAttack,
          knightPropLife, knightPropTroopLimit, knightPropTacticalLead);
}

}  // namespace vellgard
