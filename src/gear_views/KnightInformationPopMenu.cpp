/*
 * Fills and draws a knight's card, the card of a single arm, and the pop-up that joins the
 * knight's card to two tables of troop effects. Init sets the pop-up's resting state: first tab
 * chosen, slots bare. OnPush then takes the current knight from GearData, has GearReport work out
 * what his arms do, and hands the result to the tables, the card and the experience bar. Nothing
 * is worked out again while drawing, so a change to the knight shows only after another push or
 * another call of OnKnightChanged.
 */
#include "gear_views/KnightInformationPopMenu.h"

#include <fmt/format.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "core/TexturePath.h"
#include "gear/GearManager.h"
#include "gear/GearSysHelpUtils.h"
#include "gear/screens/ArmSkillWidgets.h"
#include "gear_views/GearData.h"
#include "gear_views/GearTroopTable.h"
#include "gear_views/KnightItemIcon.h"
#include "knights/General.h"
#include "knights/GeneralHelper.h"
#include "knights/GeneralIcon.h"
#include "mail/GearReport.h"
#include "ui/widgets/FontMgr.h"
#include "ui/widgets/GestureManager.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

Picture kindIcon(int kind) { return Picture::find(TexturePath::GEAR + ItemPropertyKind::GetTextureByKind(kind)); }

}  // namespace

VG_DESCRIBE(KnightPhoto) {
  VG_FIELDS(photo, level, attack, life, troop, tactical, levelText, attackText, lifeText, troopText, tacticalText,
            title, line1, line2, line3, line4);
}
VG_DESCRIBE(KnightItemFullInfo) {
  VG_FIELDS(backgroundBtn, backgroundLabel, itemName, itemPropLife, itemPropAttack, itemPropTroopsLimit, itemIcon,
            skillProps);
}
VG_DESCRIBE(KnightInformationPopMenu) {
  VG_FIELDS(tableBuff, tableDebuff, photo, barBg, barBottom, bottomLine, LvTex, knightExpLabel, gearTypes, gearTypeBgs,
            defaultTexs, activeTexs, buffToolbar, knightExpProgress);
}

// The knight's card

void KnightPhoto::Init() {
  UIObject::Init();
  level->image = kindIcon(ItemPropertyKind::Level);
  troop->image = kindIcon(ItemPropertyKind::TroopsLimit);
  tactical->image = kindIcon(ItemPropertyKind::TacticalLeadship);
  attack->image = kindIcon(ItemPropertyKind::Attack);
  life->image = kindIcon(ItemPropertyKind::Life);
  // The lines may be missing from a layout and are tested for null; the icons above and the texts
  // filled later are used untested, so a layout must bind them.
  for (const auto& line : {line1, line2, line3, line4})
    if (line) line->mystyle.normal.background = Picture::find("Textures/UI/decoration/between line_list_small");
}

void KnightPhoto::TheKnight(const Shared<Knight>& value) {
  knight = value;
  OnKnightChanged(value);
}

// Fills the card from the knight passed in and leaves the stored one alone, so calling it directly
// does not change what TheKnight() returns.
void KnightPhoto::OnKnightChanged(const Shared<Knight>& shown) {
  // With no knight the card keeps its last picture and texts; TheKnight has stored the null by
  // then.
  if (!shown) return;
  auto& gear = GearManager::Instance();
  photo->InitKnightData(*shown);
  levelText->txt = std::to_string(GearManager::GetKnightLevel(shown));
  attackText->txt = Global::NumFormat(gear.GetKnightAttack(shown));
  lifeText->txt = Global::NumFormat(gear.GetKnightLife(shown));
  troopText->txt = Global::NumFormat(gear.GetKnightTroop(shown));
  tacticalText->txt = Global::NumFormat(General::instance().GetTacticalCapacity(shown->KnightID()));
  title->txt =
      GeneralHelper::getKnightShowName(shown->Name(), GameMain::instance().getCityOrderWithCityId(shown->CityID()));
}

void KnightPhoto::Draw() {
  // The group lives until the end of the method, so the widgets below are drawn while it is open.
  const WidgetGroup group(*this);
  drawAll(line1, line2, line3, line4, troop, photo, level, attack, life, levelText, attackText, lifeText, title,
          troopText, tactical, tacticalText);
}

// The card of one arm

void KnightItemFullInfo::Init() {
  UIObject::Init();
  // The button and the label have different types, so both are cast to their common base to share
  // one loop. They start at 0, 0 because their place is relative to the card.
  for (auto* widget : {static_cast<UIObject*>(backgroundBtn.get()), static_cast<UIObject*>(backgroundLabel.get())})
    if (widget) widget->rect = {0, 0, rect.width, rect.height};
  // The tap only hides the card; the arm stays in data.
  if (backgroundBtn) backgroundBtn->OnClick = guard([this] { SetVisible(false); });
  hasItemIconInited = false;
}

// The entry that accepts null: SetEquipItemData and SetSkillData read the arm without a test.
void KnightItemFullInfo::Data(const Shared<Arm>& arm) {
  data = arm;
  if (arm)
    SetEquipItemData(arm);
  else
    NullEquipItemData();
}

void KnightItemFullInfo::SetEquipItemData(const Shared<Arm>& arm) {
  // The icon's Init puts back the default plates and hides its highlight, so it has to run before
  // the icon gets an arm, and only once, or it would wipe what an earlier Data had set.
  if (!hasItemIconInited) {
    itemIcon->Init();
    hasItemIconInited = true;
  }
  itemIcon->Data(arm);
  // The text key is built from the arm's GDSID: 1203 gives "gearName.g1203".
  itemName->txt = Datas::getArString(fmt::format("gearName.g{}", arm->GDSID()));
  GearSysHelpUtils::SetItemProp(itemPropLife.get(), ItemPropertyKind::Life, arm->HP());
  GearSysHelpUtils::SetItemProp(itemPropAttack.get(), ItemPropertyKind::Attack, arm->Attack());
  GearSysHelpUtils::SetItemProp(itemPropTroopsLimit.get(), ItemPropertyKind::TroopsLimit, arm->TroopLimit());
  ShowBaseData(true);
  ShowSkillsData(true);
  SetSkillData(arm);
}

void KnightItemFullInfo::SetSkillData(const Shared<Arm>& arm) {
  // All rows are emptied first. Otherwise an arm with two skills, shown after one with four, would
  // keep the last two rows of the earlier arm.
  for (const auto& row : skillProps)
    if (row) row->Data(nullptr);
  std::size_t next = 0;
  // Rows are filled in the order the skills come, not by their position: skills at positions 1 and
  // 3 take rows 0 and 1. Skills beyond the last row are left out.
  for (const auto& [position, skill] : arm->ArmSkills()) {
    if (next >= skillProps.size()) break;
    if (skillProps[next]) {
      // The arm goes in before the skill, so that the row already has it when Data(skill) runs.
      skillProps[next]->ArmData(arm);
      skillProps[next]->Data(skill);
    }
    // Counted even when the row is missing, which keeps the second skill tied to the second row
    // whatever the layout leaves out.
    ++next;
  }
}

void KnightItemFullInfo::NullEquipItemData() {
  // Until the first arm arrives the icon has not had its Init from this card, so there is nothing
  // in it to empty.
  if (hasItemIconInited) {
    itemIcon->Data(nullptr);
    itemIcon->NullItemIconData();
  }
  itemName->txt.clear();
  ShowBaseData(false);
  ShowSkillsData(false);
}

void KnightItemFullInfo::ShowBaseData(bool shown) {
  for (const auto& label : {itemPropLife, itemPropAttack, itemPropTroopsLimit})
    if (label) label->SetVisible(shown);
}

void KnightItemFullInfo::ShowSkillsData(bool shown) {
  for (const auto& row : skillProps)
    if (row) row->SetVisible(shown);
}

void KnightItemFullInfo::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(backgroundBtn, backgroundLabel, itemIcon, itemName, itemPropLife, itemPropAttack, itemPropTroopsLimit);
  for (const auto& row : skillProps) drawAll(row);
}

// The pop-up

void KnightInformationPopMenu::Init() {
  Super::Init();
  tableBuff->Init();
  tableDebuff->Init();
  photo->Init();
  if (photo->line1) photo->line1->mystyle.normal.background = Picture::find(TexturePath::GEAR + "title_bg_patten_1");
  // The bar keeps the theme's tab colours: the pale blue of a second-level tab was made for a dark tab, and on our
  // blue chosen tab it could hardly be read.
  if (knightExpProgress) knightExpProgress->Init(0.5, 1);
  // The manager is given a bare pointer to this menu; OnPopOver has to take it back.
  GestureManager::Instance().RegistTouchable(this);
  InitAbsoluteRect();
  buffToolbar->Init();
  buffToolbar->indexChangedFunc = guard([this](int index) { OnTabChanged(index); });
  buffToolbar->toolbarStrings = {Datas::getArString("Gear.BuffTab"), Datas::getArString("Gear.DebuffTab")};
  buffToolbar->SetSelectedIndex(0);
  // The starting tables are set by hand to match tab 0, so the right one shows whether or not
  // SetSelectedIndex calls the handler.
  tableBuff->SetVisible(true);
  tableDebuff->SetVisible(false);
  LvTex->txt = Datas::getArString("Common.Troops");
  // Both lists come from the layout and may differ in length; the shorter one ends the loop, and
  // slots without a picture stay as they are.
  for (std::size_t i = 0; i < gearTypes.size() && i < defaultTexs.size(); ++i)
    if (gearTypes[i]) gearTypes[i]->image = defaultTexs[i];
}

// The knight comes from GearData; param only goes on to the base class.
void KnightInformationPopMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  const auto knight = GearData::Instance().CurrentKnight();
  auto& report = GearReport::Instance();
  // Two cases end without a value here: no current knight, or a report that Format gives nothing
  // for. Both fall back to the zero data below, so the tables always have something to show.
  const auto formatted = knight ? GearReport::Format(report.Calculate(knight->Arms(), knight->Name(), false,
                                                                      knight.get(), nullptr, false, knight->KnightID()))
                                : std::nullopt;
  // Slots go back to bare before the worn ones are lit, or a slot dressed on the last knight would
  // stay lit for this one.
  for (std::size_t i = 0; i < gearTypes.size() && i < defaultTexs.size(); ++i)
    if (gearTypes[i]) gearTypes[i]->image = defaultTexs[i];
  if (knight)
    for (const auto& arm : knight->Arms())
      if (arm) {
        // Categories 1 to 5 become slots 0 to 4, so category 3 lights slot 2. The clamp comes
        // before the cast because 0 - 1 would turn into a huge unsigned index; a category of 0
        // lands in slot 0 and one of 7 in slot 4.
        const std::size_t slot = std::size_t(std::clamp(arm->Category(), 1, 5) - 1);
        if (slot < gearTypes.size() && slot < activeTexs.size() && gearTypes[slot])
          gearTypes[slot]->image = activeTexs[slot];
      }
  // Kept in a member because TroopData() hands out a reference to it after the push.
  mData = formatted ? *formatted : report.GetZeroData();
  GearTroopTable::ShowPair(*tableBuff, *tableDebuff, mData);
  photo->TheKnight(knight);
  if (knight && knightExpProgress) {
    const auto progress = General::instance().calcExpLvl(knight->KnightID());
    // The bar takes a share of 1: 300 of 1200 gives 0.25. The casts keep the division from being
    // cut to a whole number, and a need of 0 gives an empty bar instead of a division by zero.
    knightExpProgress->Init(progress.needed > 0 ? double(progress.experience) / double(progress.needed) : 0, 1);
    knightExpLabel->txt =
        fmt::format("{}/{}", Global::NumFormat(progress.experience), Global::NumFormat(progress.needed));
  }
}

// The indexes follow the order of toolbarStrings in Init, buff first; changing one means changing
// the other. An index other than 0 or 1 hides both tables.
void KnightInformationPopMenu::OnTabChanged(int index) {
  tableBuff->SetVisible(index == 0);
  tableDebuff->SetVisible(index == 1);
}

// Only the table on show is updated, so the hidden one does not move on until its tab is chosen.
void KnightInformationPopMenu::Update() {
  Super::Update();
  (tableBuff->visible ? tableBuff : tableDebuff)->Update();
  photo->Update();
}

void KnightInformationPopMenu::DrawItem() {
  drawAll(barBg, buffToolbar, barBottom, bottomLine, LvTex, knightExpProgress, knightExpLabel, tableBuff, tableDebuff,
          photo);
  // A slot's background is drawn before its picture so that the picture lies on top. There may be
  // fewer backgrounds than slots.
  for (std::size_t i = 0; i < gearTypes.size(); ++i) {
    if (i < gearTypeBgs.size()) drawAll(gearTypeBgs[i]);
    drawAll(gearTypes[i]);
  }
}

void KnightInformationPopMenu::Draw() {
  Super::Draw();
  // Reports the menu through the callback after each draw, once SetTouchableActiveFunction has
  // provided one.
  if (mActivated) mActivated(this);
}

// Undoes Init before the base class pops the menu: the tables let go of their resources, and the
// gesture manager drops its pointer, which would otherwise outlive the menu.
void KnightInformationPopMenu::OnPopOver() {
  tableBuff->DestroyResource();
  tableDebuff->DestroyResource();
  GestureManager::Instance().RemoveTouchable(this);
  Super::OnPopOver();
}

}  // namespace vellgard
