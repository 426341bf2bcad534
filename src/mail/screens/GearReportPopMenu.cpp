/*
 * Runs the battle report's gear pop-up and the pages for gear figures, arms and skills. The menu
 * hands what it is pushed with to its tab control, while the pages here take the two knights from
 * the shared GearReport instance, which therefore has to be loaded before the push. Scrolling
 * pages share one path: ReportScrollPage initialises its part once, then refills it and lays it
 * out again at each push. The buff views are filled in GearReportBuffs.cpp, which borrows
 * showKnights and sideTitles from here.
 */
#include "mail/screens/GearReportPopMenu.h"

#include "app/Datas.h"
#include "core/Constant.h"
#include "gear/screens/GearWidgets.h"
#include "gear/screens/StoneWidgets.h"
#include "gear_views/GearItems.h"
#include "gear_views/GearScrollViewItem.h"
#include "gear_views/GearTroopTable.h"
#include "gear_views/KnightInfoEquipItem.h"
#include "mail/GearReport.h"
#include "mail/ReportSkillInfo.h"
#include "mail/screens/ReportKnightRows.h"
#include "mount/MountManager.h"
#include "mount/views/KnightInfoMountItem.h"
#include "ui/animation/AnimatedLabels.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/FontMgr.h"
#include "ui/widgets/ScrollView.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(GearDataReport) { VG_FIELDS(myInfo, enemyInfo, tableBuff, tableDebuff, buffToolbar); }
VG_DESCRIBE(GearKnightReport) {
  VG_FIELDS(myArms, enemyArms, myMount, enemyMount, myInfo, enemyInfo, myInfoBg, enemyInfoBg, mySideTitle,
            enemySideTitle);
}
VG_DESCRIBE(ReportScrollPage) { VG_FIELDS(scrollView); }
VG_DESCRIBE(GearKnightReportPage) { VG_FIELDS(gearKnightReport); }
VG_DESCRIBE(KnightBuffSubObj) {
  VG_FIELDS(myInfo, enemyInfo, myEdgeBg, enemyEdgeBg, mySideTitle, enemySideTitle, mybuffItems, enemybuffItems);
}
VG_DESCRIBE(KnightBuffPage) { VG_FIELDS(knightBuffSubObj); }
VG_DESCRIBE(KnightBuff) {
  VG_FIELDS(myInfo, enemyInfo, myEdgeBg, enemyEdgeBg, mySideTitle, enemySideTitle, mybuffItems, enemybuffItems);
}
VG_DESCRIBE(KnightSkillReport) {
  VG_FIELDS(myInfo, enemyInfo, myInfoBg, enemyInfoBg, mySideTitle, enemySideTitle, clone_skillItem);
}
VG_DESCRIBE(KnightSkillReportPage) { VG_FIELDS(knightSkillReport); }
VG_DESCRIBE(GearReportPopMenu) {
  VG_FIELDS(item, backgroundButton, weaponImage, weaponLightImage, number, star, stoneItem, flash, tabControl);
}

namespace gear_report {

// The knights are passed on without a check, so callers that need both of them test the report
// themselves. The mode is set before the data, so that SetUIData already runs under the new mode.
void showKnights(ReportKnightInfo& mine, ReportKnightInfo& theirs, std::optional<bool> reportMode) {
  const auto& report = GearReport::Instance();
  if (reportMode) mine.isWarReport = theirs.isWarReport = *reportMode;
  mine.SetUIData(report.Self());
  theirs.SetUIData(report.Enemy());
}

void sideTitles(const Ref<Label>& mine, const Ref<Label>& theirs) {
  mine->txt = Datas::getArString("Gear.MySide");
  theirs->txt = Datas::getArString("Gear.EnemySide");
}

}  // namespace gear_report

using gear_report::showKnights;
using gear_report::sideTitles;

// The gear figures

void GearDataReport::Init() {
  TabContentUIObject::Init();
  tableBuff->Init();
  tableDebuff->Init();
  // The bar keeps the theme's tab colours: the pale blue of a second-level tab was made for a dark tab, and on our
  // blue chosen tab it could hardly be read.
  buffToolbar->Init();
  buffToolbar->indexChangedFunc = guard([this](int index) { OnTabChanged(index); });
  buffToolbar->toolbarStrings = {Datas::getArString("Gear.BuffTab"), Datas::getArString("Gear.DebuffTab")};
  buffToolbar->SetSelectedIndex(0);
  myInfo->Init();
  enemyInfo->Init();
}

// With either knight missing the method leaves before touching a widget, and mData stays as it
// was.
void GearDataReport::OnPush(const Value&) {
  auto& report = GearReport::Instance();
  if (!report.Self() || !report.Enemy()) return;
  showKnights(*myInfo, *enemyInfo, true);
  // Both sides go through the same Calculate and Format steps, so that like is subtracted from
  // like. The own figures come first in Minus; swapping the two would turn every gain into a loss.
  const auto own = GearReport::Format(
      report.Calculate(report.Self()->Arms(), report.Self()->Name(), true, report.Self().get(), report.SelfMount()));
  const auto enemy = GearReport::Format(report.Calculate(report.Enemy()->Arms(), report.Enemy()->Name(), true,
                                                         report.Enemy().get(), report.EnemyMount()));
  mData = GearReport::Minus(own, enemy);
  GearTroopTable::ShowPair(*tableBuff, *tableDebuff, mData);
  OnTabChanged(0);
}

// Index 0 shows the bonuses and 1 the debuffs; with another index both tables are hidden.
void GearDataReport::OnTabChanged(int index) {
  tableBuff->SetVisible(index == 0);
  tableDebuff->SetVisible(index == 1);
}

void GearDataReport::Update() { (buffToolbar->selectedIndex() != 0 ? tableDebuff : tableBuff)->Update(); }

void GearDataReport::Draw() {
  if (!visible) return;
  // The group has a name so that it lives until the method returns; an unnamed temporary would end
  // before the first widget is drawn.
  const WidgetGroup group(*this);
  drawAll(buffToolbar, enemyInfo, myInfo, tableBuff, tableDebuff);
}

void GearDataReport::OnPopOver() {
  tableBuff->DestroyResource();
  tableDebuff->DestroyResource();
}

// The knights' equipment

void GearKnightReport::Init() {
  UIObject::Init();
  for (auto* rows : {&myArms, &enemyArms})
    for (std::size_t i = 0; i < rows->size(); ++i) {
      (*rows)[i]->Init();
      (*rows)[i]->IndexInList(int(i));
      (*rows)[i]->Data(nullptr);
    }
  myInfo->Init();
  enemyInfo->Init();
  myMount->Init();
  enemyMount->Init();
  sideTitles(mySideTitle, enemySideTitle);
}

// Puts each arm in the row of its category, then empties the rows that got none, so that no arm of
// an earlier report stays behind. The knight must not be null. When two arms share a category, the
// later one in the list is shown.
void GearKnightReport::fillArms(const Shared<Knight>& knight, std::vector<Ref<KnightInfoEquipItem>>& rows) {
  std::vector<bool> filled(rows.size(), false);
  const auto put = [&](std::size_t index, const Shared<Arm>& arm) {
    rows[index]->SetWarReport(true, knight);
    rows[index]->SetUIData(Value::box(KnightInfoEquipItem::UIData{arm, KnightInfoEquipItem::VisitSourceType::Mail}));
    filled[index] = true;
  };
  for (const auto& arm : knight->Arms())
    if (arm) {
      // Categories count from 1 and rows from 0: category 3 goes to row 2. Category 0 gives -1 and
      // is skipped, as is category 6 when there are five rows.
      const int index = arm->Category() - 1;
      if (index >= 0 && std::size_t(index) < rows.size()) put(std::size_t(index), arm);
    }
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (!filled[i]) put(i, nullptr);
}

// The knight rows are refreshed before the check, so they follow the report even when the method
// stops there. Arms, mounts and heights then keep their former state.
void GearKnightReport::setData(const Value&) {
  const auto& report = GearReport::Instance();
  showKnights(*myInfo, *enemyInfo, true);
  if (!report.Self() || !report.Enemy() || !report.Enemy()->IsIDValid()) return;
  fillArms(report.Self(), myArms);
  fillArms(report.Enemy(), enemyArms);
  // HaveInstance is asked first, so Instance is not called when there is no mount manager.
  const bool mounts = MountManager::HaveInstance() && MountManager::Instance().MountSysSwitchOn();
  myMount->SetVisible(mounts);
  enemyMount->SetVisible(mounts);
  if (mounts) {
    myMount->SetUIData(report.SelfMount());
    enemyMount->SetUIData(report.EnemyMount());
  }
  // The arms follow the mount, when there is one, and the frames behind both sides end under the last arm.
  constexpr float kGap = 6;
  // Both columns start from the own mount's place. With the mount at y 100 and 80 high, the arms
  // start at 186, or at 100 when mounts are off. Five arms of height 60 then take 66 each and
  // bring bottom to 516, one gap below the last arm's end at 510.
  const float top = myMount->rect.y + (mounts ? myMount->rect.height + kGap : 0);
  float bottom = top;
  for (auto* rows : {&myArms, &enemyArms}) {
    float y = top;
    for (const auto& row : *rows) {
      row->rect.y = y;
      y += row->rect.height + kGap;
    }
    bottom = std::max(bottom, y);
  }
  // Both frames get a height measured from the own frame's top, so they end level only if the
  // template starts them at the same y.
  myInfoBg->rect.height = enemyInfoBg->rect.height = bottom - myInfoBg->rect.y;
  // The part's own height has to be settled here, because ReportScrollPage::OnPush lays out the
  // scroll view right after the fill.
  rect.height = bottom + kGap;
}

void GearKnightReport::Update() {
  for (auto* rows : {&myArms, &enemyArms})
    for (const auto& row : *rows) {
      row->Update();
      // Star mode is switched off after the row's own update, so it is off whatever that update
      // did.
      row->SetStarMode(false);
    }
}

void GearKnightReport::Draw() {
  const WidgetGroup group(*this);
  // The frames are drawn before the arms and knights, which would otherwise be covered by them.
  drawAll(mySideTitle, enemySideTitle, enemyInfoBg, myInfoBg);
  for (auto* rows : {&myArms, &enemyArms})
    for (const auto& row : *rows) row->Draw();
  drawAll(myInfo, enemyInfo, myMount, enemyMount);
}

// The part comes from the subclass, whose field must be set by the time this runs. It is added to
// the scroll view just once, and later pushes refill the same object.
void ReportScrollPage::Init() {
  TabContentUIObject::Init();
  part()->Init();
  scrollView->addUIObject(part());
}

// The order matters: filling can change the part's height, the layout needs the new height, and
// only then is the view moved to its top.
void ReportScrollPage::OnPush(const Value& param) {
  fill(param);
  scrollView->AutoLayout();
  scrollView->MoveToTop();
}

void ReportScrollPage::Update() {
  part()->Update();
  scrollView->Update();
}

void ReportScrollPage::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  scrollView->Draw();
}

// The skills

void KnightSkillReport::Init() {
  // Builds both columns of rows from one template row. With the template at x 30, y 100 and 50
  // high, and the knights at x 20 and 340, the fourth pair stands at y 250, the own row at x 30
  // and the enemy's at 350. The rows are appended, so the lists must be empty when this starts.
  UIObject::Init();
  const Rect& row = clone_skillItem->rect;
  // The enemy's rows stand in the enemy's column, as far right of the own rows as the template sets the enemy's
  // knight right of the own one, so that they line up with the other pages' columns.
  const float enemyColumn = enemyInfo->rect.x - myInfo->rect.x;
  for (int i = 0; i < kRows; ++i) {
    Ref<ReportSkillItem> mine(&engine::clone(*clone_skillItem));
    mine->rect = {row.x, row.y + float(i) * row.height, row.width, row.height};
    Ref<ReportSkillItem> theirs(&engine::clone(*clone_skillItem));
    theirs->rect = {row.x + enemyColumn, mine->rect.y, row.width, row.height};
    mine->node().name = "mySkill" + std::to_string(i);
    theirs->node().name = "enemySkill" + std::to_string(i);
    mySkills.push_back(mine);
    enemySkills.push_back(theirs);
  }
  // The template is hidden only after the copying, so that the copies do not start out hidden.
  clone_skillItem->SetVisible(false);
  for (auto* rows : {&mySkills, &enemySkills})
    for (const auto& skill : *rows) skill->Init();
  myInfo->Init();
  enemyInfo->Init();
  sideTitles(mySideTitle, enemySideTitle);
}

bool KnightSkillReport::IsNewHero(const Knight& knight) {
  // A knight of the newer kind holds one of their special skills, on either side alike.
  return std::ranges::any_of(knight.SkillList(), [](const auto& skill) {
    return skill && Constant::IsGeneralSpecialSkillState(skill->skillType);
  });
}

// Slots A to F give F, A, B, C, D, E for a special knight and A to E for another. The skill list
// must hold six slots in the first case and at least five in the second, since the indexing is
// unchecked. Empty slots stay in the order as nulls, which keeps the later skills in their rows.
std::vector<Shared<ReportSkillInfo>> KnightSkillReport::SkillOrder(const Knight& knight, bool special) {
  const auto& slots = knight.SkillList();
  std::vector<Shared<ReportSkillInfo>> order;
  if (special) order.push_back(slots[kRows - 1]);
  for (int i = 0; i < kRows - 1; ++i) order.push_back(slots[std::size_t(i)]);
  return order;
}

// Needs the rows that Init makes, because back() on an empty list is undefined. Without a special
// skill the order has five entries, so the last row gets no data and is hidden instead.
void KnightSkillReport::fill(const Shared<Knight>& knight, bool special, std::vector<Ref<ReportSkillItem>>& rows) {
  const auto order = SkillOrder(*knight, special);
  rows.back()->SetVisible(special);
  for (std::size_t i = 0; i < order.size() && i < rows.size(); ++i) {
    // The star is written into the skill object that the knight's list shares, and before the row
    // receives it.
    if (order[i]) order[i]->generalStar = knight->Degree();
    rows[i]->SetUIData(order[i]);
  }
}

void KnightSkillReport::setData(const Value&) {
  const auto& report = GearReport::Instance();
  showKnights(*myInfo, *enemyInfo, true);
  // A knight ID below 1 counts as no enemy; the skill rows and the two flags are then left alone.
  if (!report.Self() || !report.Enemy() || report.Enemy()->KnightID() < 1) return;
  isMyNewHero = IsNewHero(*report.Self());
  isEnemyNewHero = IsNewHero(*report.Enemy());
  fill(report.Self(), isMyNewHero, mySkills);
  fill(report.Enemy(), isEnemyNewHero, enemySkills);
}

void KnightSkillReport::Update() {
  for (auto* rows : {&mySkills, &enemySkills})
    for (const auto& row : *rows) row->Update();
}

void KnightSkillReport::Draw() {
  const WidgetGroup group(*this);
  drawAll(mySideTitle, enemySideTitle, enemyInfoBg, myInfoBg);
  for (auto* rows : {&mySkills, &enemySkills})
    for (const auto& row : *rows) row->Draw();
  drawAll(myInfo, enemyInfo);
}

// The rows are destroyed before the lists are cleared, since clearing drops the references needed
// to reach them. A second call finds empty lists and does nothing, and Init must run again before
// the next setData.
void KnightSkillReport::OnPopOver() {
  for (auto* rows : {&mySkills, &enemySkills}) {
    for (const auto& row : *rows) UIObject::TryDestroy(row.get());
    rows->clear();
  }
}

void KnightSkillReportPage::OnPopOver() { knightSkillReport->OnPopOver(); }

// The menu

void GearReportPopMenu::Init() {
  NuvexMenu::Init();
  // The templates are registered before the tab control is initialised, because the arm rows
  // borrow them from the registry.
  InitGearItems();
  bodyPicture = "ui_paper_bottom";
  if (menuHead) menuHead->SetLeftHandler(guard([this] { menuLeftHandler(); }));
  SetTitle(Datas::getArString("Gear.BattleReportMenuTitle"));
  InitTabControl();
}

void GearReportPopMenu::InitGearItems() {
  GearItems::Instance().Init(item, backgroundButton, weaponImage, weaponLightImage, star, stoneItem, number, flash);
}

void GearReportPopMenu::InitTabControl() {
  tabControl->Init();
  // The titles go by position, so their order has to match that of the tab control's pages.
  tabControl->SetToolBarNames(
      {Datas::getArString("Gear.BattleReportOurGeneral"), Datas::getArString("Gear.BattleReportEnemyGeneral"),
       Datas::getArString("Gear.BattleReportBuff"), Datas::getArString("Gear.BattleReportSkill")});
}

void GearReportPopMenu::SetTitle(const std::string& title) {
  if (menuHead) menuHead->setTitle(title);
}

void GearReportPopMenu::menuLeftHandler() { MenuMgr::Instance().PopMenu(); }

void GearReportPopMenu::OnPush(const Value& param) {
  NuvexMenu::OnPush(param);
  tabControl->OnPush(param);
}

void GearReportPopMenu::OnPop() {
  NuvexMenu::OnPop();
  tabControl->OnPop();
}

void GearReportPopMenu::OnPopOver() {
  NuvexMenu::OnPopOver();
  tabControl->OnPopOver();
  // The registry is told last, after the pages that borrow its templates have closed.
  GearItems::Instance().OnPopOver();
}

void GearReportPopMenu::Update() {
  NuvexMenu::Update();
  tabControl->Update();
}

void GearReportPopMenu::DrawItem() {
  tabControl->DrawToolBar();
  tabControl->DrawItems();
}

}  // namespace vellgard
