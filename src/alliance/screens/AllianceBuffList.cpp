// The buffs' sub-screen: its two tabs of categories, each a group of rows, and its own stack for a buff's page.
#include <cmath>

#include "alliance/screens/AllianceBuffs.h"
#include "app/Datas.h"
#include "core/Global.h"
#include "ui/menus/NavigatorController.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

namespace {

std::string text(std::string_view key) { return Datas::getArString(key); }

/// Above and below the line that closes a category.
constexpr float kLineGap = 6;

}  // namespace

VG_DESCRIBE(AllianceBuffGroup) { VG_FIELDS(buffItem, line); }

void AllianceBuffGroup::Init() { Super::Init(); }

void AllianceBuffGroup::SetData(const std::vector<AllianceExtInfo::Buff>& buffs) {
  for (const auto& row : buffItems) TryDestroy(row);
  buffItems.clear();
  const float rowHeight = buffItem->rect.height;
  for (const auto& buff : buffs) {
    AllianceBuffItem& row = engine::clone(*buffItem, &node());
    row.visible = true;
    row.Init();
    // The row is not in buffItems yet, so the size is its own index: the first row lies at 0.
    row.rect = {0, float(buffItems.size()) * rowHeight, buffItem->rect.width, rowHeight};
    // The row takes the handler that the group has at this moment, so ItemClick must be set before
    // SetData, as addGroups does.
    row.ItemClick = ItemClick;
    row.SetData(buff);
    buffItems.emplace_back(row);
  }
  line->rect.y = std::ceil(float(buffItems.size()) * rowHeight) + kLineGap;
  rect.height = line->rect.yMax() + kLineGap;
}

void AllianceBuffGroup::Sync() {
  for (const auto& row : buffItems) row->Sync();
}

void AllianceBuffGroup::Update() {
  for (const auto& row : buffItems) row->Update();
}

void AllianceBuffGroup::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  for (const auto& row : buffItems) row->Draw();
  line->Draw();
}

VG_DESCRIBE(Info2_Buffs) {
  VG_FIELDS(toolBar, scroll_view, buffGroup, lbltip, myPoint, pointTip, allianceIcon, btn_back, buffDetail);
}

void Info2_Buffs::Init() {
  Super::Init();
  toolBar->toolbarStrings = {text("AllianceBuff.Permanent"), text("AllianceBuff.Temporary")};
  toolBar->SelectTab(0);
  toolBar->indexChangedFunc = guard([this](int index) { indexChangedFunc(index); });
  scroll_view->hasMargin = false;
  scroll_view->Init();
  // Set here and handed on by addGroups, so Init has to run before show.
  ItemClick = guard([this](const AllianceExtInfo::Buff& buff) { pushSubMenu(buff); });
  buffDetail->Init();
  buffDetail->handleBack = guard([this] { popSubMenu(); });
  btn_back->OnClick = guard([this] {
    // With a buff's page open, back closes just that page; otherwise it leaves this screen.
    if (showSubMenu) return popSubMenu();
    if (controller) controller->pop();
  });
  pointTip->txt = text("Alliance.AlliancePoints");
  myPoint->txt.clear();
}

// Clones one group per category and stacks them downwards, each starting where the one before
// ends. SetData must run before the height is read, as it is what computes it.
void Info2_Buffs::addGroups(const AllianceExtInfo::Groups& groups, std::vector<Ref<AllianceBuffGroup>>& into) {
  float y = 0;
  for (const auto& [category, buffs] : groups) {
    AllianceBuffGroup& group = engine::clone(*buffGroup, &scroll_view->node());
    group.Init();
    group.ItemClick = ItemClick;
    group.SetData(buffs);
    group.rect.y = y;
    y += group.rect.height;
    into.emplace_back(group);
  }
}

void Info2_Buffs::show(NavigatorController& stack) {
  controller = &stack;
  destroyGroups();
  AllianceExtInfo& ext = AllianceExtInfo::instance();
  addGroups(ext.CategorizedBuffs(), permanents);
  addGroups(ext.CategorizedBuffsTemp(), temporaries);
  toolBar->SelectTab(0);
  // Cleared before indexChangedFunc, which would otherwise take it for an open page and pop the
  // controller's stack.
  showSubMenu = false;
  // Called outright, so the first tab's groups are listed without relying on the tab bar to report
  // a change.
  indexChangedFunc(0);
}

void Info2_Buffs::indexChangedFunc(int index) {
  if (index != 0 && index != 1) return;
  if (showSubMenu) popSubMenu();
  lbltip->txt = text(index == 1 ? "AllianceBuff.TemporarySheet_Headline" : "AllianceBuff.PermanentSheet_Headline");
  // The groups of both tabs live on; the scroll view only shows those of one.
  scroll_view->clearUIObject(true);
  for (const auto& group : index == 1 ? temporaries : permanents) scroll_view->addUIObject(group);
  scroll_view->AutoLayout();
  scroll_view->MoveToTop();
}

void Info2_Buffs::pushSubMenu(const AllianceExtInfo::Buff& buff) {
  // The stack arrives with show; until then a tap has nowhere to push the page and is ignored.
  if (!controller) return;
  showSubMenu = true;
  buffDetail->setData(buff);
  controller->push(buffDetail.get());
}

void Info2_Buffs::popSubMenu() {
  // Pops only while the flag says the page is open, so a repeated call does not take another
  // screen off the stack.
  if (controller && showSubMenu) controller->pop();
  showSubMenu = false;
  // The sparks of a buff just raised go with its page, and never rise over the next buff opened.
  buffDetail->OnPopOver();
}

void Info2_Buffs::Sync() {
  for (const auto& group : permanents) group->Sync();
  for (const auto& group : temporaries) group->Sync();
  if (showSubMenu) buffDetail->Sync();
}

void Info2_Buffs::Update() {
  Super::Update();
  // Read anew on each update, so points spent or gained while the screen is open show without a
  // notification.
  myPoint->txt = Global::NumFormat(AllianceExtInfo::instance().ExpendPoint);
  toolBar->Update();
  scroll_view->Update();
  for (const auto& group : permanents) group->Update();
  // The hidden tab is updated as well, which keeps its timers current when the player switches.
  for (const auto& group : temporaries) group->Update();
}

void Info2_Buffs::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  DrawFields();
}

void Info2_Buffs::destroyGroups() {
  // The scroll view lets go of the groups before they are destroyed, so it is not left listing
  // dead ones.
  scroll_view->clearUIObject(true);
  for (auto* groups : {&permanents, &temporaries}) {
    for (const auto& group : *groups) TryDestroy(group);
    groups->clear();
  }
}

void Info2_Buffs::clearUIObject(bool keepElement) {
  destroyGroups();
  showSubMenu = false;
  buffDetail->OnPopOver();
  Super::clearUIObject(keepElement);
}

}  // namespace vellgard
