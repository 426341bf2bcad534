/*
 * Draws the war hall: its tabs, its lists of bosses and rallies, its tips and the windows over it.
 * Each list method takes a record, destroys the old rows, builds new ones and has the table laid
 * out at the end of the frame. Taps on rows are turned into calls of the onClickItem callbacks
 * with the ids or coordinates of the row, and the countdowns of rows call the refresh callbacks.
 * The two button states decide what the tabs show and have to be set before the methods that read
 * them are called.
 */
#include "bosses/screens/WarHallMenuView.h"

#include "bosses/WarHallDataController.h"
#include "bosses/screens/BossRewardWindow.h"
#include "bosses/screens/PaneRows.h"
#include "core/CoHelper.h"
#include "core/Global.h"
#include "net/socket/MsgNotifyController.h"

namespace vellgard {
namespace {

// The chosen tab is lit as every tab of the game is, and underlined.
void showSelect(const Ref<engine::PaneButton>& button, bool selected) {
  if (!button) return;
  button->on = selected;
  // The mark is looked up by name on every call, and a button without one is still lit.
  if (engine::Node* mark = button->node().find("spSelect")) mark->setActive(selected);
}

void show(const Ref<engine::Node>& node, bool shown) {
  if (node) node->setActive(shown);
}

void show(const Ref<engine::PaneButton>& button, bool shown) {
  if (button) button->node().setActive(shown);
}

// Rows that are already null are skipped. The list is emptied afterwards, so that no reference to
// a destroyed row is left in it.
template <class Row>
void destroyRows(std::vector<Ref<Row>>& rows) {
  for (const auto& row : rows)
    if (row) engine::destroyNodeOf(row.get());
  rows.clear();
}

/// The button's handler, replacing what the template or an earlier row gave it.
void onTap(const Ref<engine::PaneButton>& button, std::function<void()> call) {
  if (button) button->onClick.set(std::move(call));
}

}  // namespace

VG_DESCRIBE(WarHallMenuView) {
  VG_FIELDS(btnChallengeList, btnMyBoss, btnRallyHall, btnPersonalBoss, btnRallyBoss, iButton, uiGrid, myBoss_UITable,
            rallyHall_UITable, summonBossItemPrefab, myBossItemPrefab, rallyHallItemPrefab, areaTips, areaScroll,
            areaMyBossScroll, areaRallyHallScroll, banner_personal, banner_rally, spLight, lbTips1, lbTips2,
            bossRewardWindow, buyAndUseWindow);
}

void WarHallMenuView::OnCreate() { show(areaTips, false); }

// The light changes at 1 and at 0; another count, such as 2, leaves it as it was.
void WarHallMenuView::Update() {
  const int count = MsgNotifyController::instance().GetNewRed_RallyTeamNotify();
  if (count == 1) show(spLight, true);
  if (count == 0) show(spLight, false);
}

// Sets all that depends on the main tab. On MyBoss, for instance, the personal and rally buttons
// show while iButton and both banners are hidden; on RallyHall those two buttons go as well.
void WarHallMenuView::ChangeButtonSelectedState() {
  const bool challenge = currentButtonState == ButtonState::ChallengeList;
  showSelect(btnChallengeList, challenge);
  showSelect(btnMyBoss, currentButtonState == ButtonState::MyBoss);
  showSelect(btnRallyHall, currentButtonState == ButtonState::RallyHall);
  show(iButton, challenge);
  const bool kinds = currentButtonState != ButtonState::RallyHall;
  show(btnPersonalBoss, kinds);
  show(btnRallyBoss, kinds);
  const bool rally = currentSecondaryButtonState == SecondaryButtonState::RallyBoss;
  show(banner_personal, challenge && !rally);
  show(banner_rally, challenge && rally);
}

// The banners depend on both states, so they are set here as well as in ChangeButtonSelectedState,
// by the same rule. A change to that rule has to be made in both.
void WarHallMenuView::ChangeSecondaryButtonSelectedState() {
  const bool rally = currentSecondaryButtonState == SecondaryButtonState::RallyBoss;
  const bool challenge = currentButtonState == ButtonState::ChallengeList;
  showSelect(btnPersonalBoss, !rally);
  showSelect(btnRallyBoss, rally);
  show(banner_personal, !rally && challenge);
  show(banner_rally, rally && challenge);
}

// The areas are told apart by the address of the member, not by the node it refers to. The caller
// has to pass the member itself; a copy of the Ref would match none and hide all four areas.
void WarHallMenuView::showOnlyArea(const Ref<engine::Node>& area) {
  for (const Ref<engine::Node>* each : {&areaTips, &areaScroll, &areaMyBossScroll, &areaRallyHallScroll})
    show(*each, each == &area);
}

void WarHallMenuView::ShowAreaTips(const std::string& desc, int type) {
  showOnlyArea(areaTips);
  // Type 1 writes to lbTips1 and hides lbTips2, type 2 the other way round. With another type the
  // area shows and both labels stay as they were.
  if (type != 1 && type != 2) return;
  const Ref<engine::PaneLabel>& shown = type == 1 ? lbTips1 : lbTips2;
  const Ref<engine::PaneLabel>& hidden = type == 1 ? lbTips2 : lbTips1;
  if (shown) {
    shown->text = desc;
    shown->node().setActive(true);
  }
  if (hidden) hidden->node().setActive(false);
}

void WarHallMenuView::ShowAreaScroll() { showOnlyArea(areaScroll); }

void WarHallMenuView::ShowMyBossScroll() { showOnlyArea(areaMyBossScroll); }

void WarHallMenuView::ShowAreaRallyHallScroll() { showOnlyArea(areaRallyHallScroll); }

// Without data, or with an empty list, it returns before anything is cleared, so the earlier rows
// stay. Showing that a list is empty is left to the caller, for instance through ShowAreaTips.
void WarHallMenuView::Personal_Initialize(std::shared_ptr<PersonalBossVO::ChallengeList_PersonalBossData> data) {
  if (!summonBossItemPrefab || !uiGrid || !data || data->challengeList_PersonalBossItemDatas.empty()) return;
  // Personal and rally challenges share bossItems and the grid, so this also removes the rows that
  // Rally_Initialize made.
  clearChallengeListGird();
  challengeList_PersonalBossData = data;
  for (const auto& record : data->challengeList_PersonalBossItemDatas) {
    SummonBossItem& row = addPaneRow(summonBossItemPrefab, uiGrid->node());
    // The handlers refer to the row component, which lives until destroyRows takes its node. The
    // vector holds references to rows, so its growth does not move them.
    onTap(row.btnHelp, guard([this, &row] { InvokeClickItem_OpenBossRewardList(row); }));
    onTap(row.btnSummon, guard([this, &row] { InvokeClickItem_SummonBoss(row); }));
    row.bossType = BossType::personal;
    row.PersonalBoss_SetData(record);
    bossItems.push_back(&row);
  }
  // Asked for once, after the last row, so the whole list is laid out together.
  RepositionGrid();
}

void WarHallMenuView::Rally_Initialize(std::shared_ptr<RallyBossVO::ChallengeList_RallyBossData> data) {
  if (!summonBossItemPrefab || !uiGrid || !data || data->challengeList_RallyBossItemDatas.empty()) return;
  clearChallengeListGird();
  challengeList_RallyBossData = data;
  for (const auto& record : data->challengeList_RallyBossItemDatas) {
    SummonBossItem& row = addPaneRow(summonBossItemPrefab, uiGrid->node());
    onTap(row.btnHelp, guard([this, &row] { InvokeClickItem_OpenBossRewardList(row); }));
    onTap(row.btnSummon, guard([this, &row] { InvokeClickItem_SummonBoss(row); }));
    row.bossType = BossType::rally;
    row.RallyBoss_SetData(record);
    bossItems.push_back(&row);
  }
  RepositionGrid();
}

void WarHallMenuView::MyBoss_Personal_Initialize(std::shared_ptr<PersonalBossVO::MyBoss_PersonalBossData> data) {
  if (!myBossItemPrefab || !myBoss_UITable || !data || data->myBoss_PersonalBossItemDatas.empty()) return;
  // Both kinds stand in the one table, myBoss_UITable, so both lists are cleared whichever is
  // filled; otherwise the rows of the other kind would stay among the new ones.
  clearMyBoss_PersonalListTable();
  clearMyBoss_RallyListTable();
  myBoss_PersonalBossData = data;
  for (const auto& record : data->myBoss_PersonalBossItemDatas) {
    MyBossItem& row = addPaneRow(myBossItemPrefab, myBoss_UITable->node());
    onTap(row.btnAttack, guard([this, &row] { InvokeClickItem_MyBossAttack(row); }));
    onTap(row.btnBossPosition, guard([this, &row] { InvokeClickItem_MyBossPosition(row); }));
    row.Personal_SetData(record);
    // refreshPersonalCallback is read when the row calls, not when the row is built, so it may be
    // set or replaced later; unset, the call does nothing.
    row.SetPersonalCallback(guard([this] {
      if (refreshPersonalCallback) refreshPersonalCallback();
    }));
    myBoss_PersonalItems.push_back(&row);
  }
  RepositionUITable(*myBoss_UITable);
}

void WarHallMenuView::MyBoss_Rally_Initialize(std::shared_ptr<RallyBossVO::MyBoss_RallyBossData> data) {
  if (!myBossItemPrefab || !myBoss_UITable || !data || data->myBoss_RallyBossItemDatas.empty()) return;
  clearMyBoss_PersonalListTable();
  clearMyBoss_RallyListTable();
  myBoss_RallyBossData = data;
  for (const auto& record : data->myBoss_RallyBossItemDatas) {
    MyBossItem& row = addPaneRow(myBossItemPrefab, myBoss_UITable->node());
    // A rally boss is managed or rallied against, where a personal one is attacked directly; the
    // position button is wired for both kinds.
    onTap(row.btnManage, guard([this, &row] { InvokeClickItem_MyBossManage(row); }));
    onTap(row.btnRally, guard([this, &row] { InvokeClickItem_MyBossRally(row); }));
    onTap(row.btnBossPosition, guard([this, &row] { InvokeClickItem_MyBossPosition(row); }));
    // The callback is looked up when a countdown ends, so it may be set after the fill starts them.
    row.RallyBoss_SetData(record);
    row.SetRallyCallback(guard([this] {
      if (refreshRallyCallback) refreshRallyCallback();
    }));
    myBoss_RallyItems.push_back(&row);
  }
  RepositionUITable(*myBoss_UITable);
}

void WarHallMenuView::RallyHall_Initialize(std::shared_ptr<RallyBossVO::RallyHall_ListData> data) {
  if (!rallyHallItemPrefab || !rallyHall_UITable || !data || data->rallyHall_ListItemDatas.empty()) return;
  // Reached when there is at least one rally to show; an empty answer leaves the former rows in
  // place, as in the other lists.
  clearRallyHallListTable();
  rallyHall_ListData = data;
  for (const auto& record : data->rallyHall_ListItemDatas) {
    RallyHallItem& row = addPaneRow(rallyHallItemPrefab, rallyHall_UITable->node());
    onTap(row.btnJoin, guard([this, &row] { InvokeClickItem_ClickJoinButton(row); }));
    onTap(row.btnManage, guard([this, &row] { InvokeClickItem_OpenRallyBossManagerWindow(row); }));
    if (row.lbBossPosition)
      row.lbBossPosition->onClick.set(guard([this, &row] { InvokeClickItem_MyRallyBossPosition(row); }));
    row.SetData(record);
    // Each row gets its own callback, but all of them ask for the same refresh of the whole hall
    // list.
    row.SetBoss_CountdownCallback(guard([this] {
      if (refreshRallyHallCallback) refreshRallyHallCallback();
    }));
    rallyHallItems.push_back(&row);
  }
  RepositionUITable(*rallyHall_UITable);
}

void WarHallMenuView::clearChallengeListGird() { destroyRows(bossItems); }
void WarHallMenuView::clearMyBoss_PersonalListTable() { destroyRows(myBoss_PersonalItems); }
void WarHallMenuView::clearMyBoss_RallyListTable() { destroyRows(myBoss_RallyItems); }
void WarHallMenuView::clearRallyHallListTable() { destroyRows(rallyHallItems); }

// The container is taken by value because the coroutine outlasts the call: RepositionUITable
// passes a temporary, and a reference to it would dangle after the first wait.
engine::Task WarHallMenuView::reposition(Ref<engine::PaneLayout> container) {
  co_await engine::endOfFrame();
  // A view that is not active in the scene is given one more frame. The wait is not repeated, so
  // the layout then runs whether or not the view has become active.
  if (!node().isActiveInScene()) co_await engine::nextFrame();
  if (container) container->reposition();
}

void WarHallMenuView::RepositionGrid() { CoHelper::Instance().StartCo(reposition(uiGrid)); }
void WarHallMenuView::RepositionUITable(engine::PaneLayout& table) {
  CoHelper::Instance().StartCo(reposition(Ref<engine::PaneLayout>(&table)));
}

void WarHallMenuView::ShowBossRewardWindow() {
  if (bossRewardWindow) bossRewardWindow->node().setActive(true);
}
// The reward rows are cleared before the window is hidden, so the next opening does not begin with
// the last boss's rewards.
void WarHallMenuView::CloseBossRewardWindow() {
  if (!bossRewardWindow) return;
  bossRewardWindow->clearTable();
  bossRewardWindow->node().setActive(false);
}
void WarHallMenuView::ShowBuyAndUseWindow() {
  if (buyAndUseWindow) buyAndUseWindow->node().setActive(true);
}
void WarHallMenuView::CloseBuyAndUseWindow() {
  if (buyAndUseWindow) buyAndUseWindow->node().setActive(false);
}

// Taps on rows.

void WarHallMenuView::InvokeClickItem_OpenBossRewardList(const SummonBossItem& row) {
  // The type passed on is 2 for rally and 1 for personal. It follows the chosen secondary tab, not
  // the row's bossType, so the tab state has to agree with the list on show.
  const int type = currentSecondaryButtonState == SecondaryButtonState::RallyBoss ? 2 : 1;
  if (onClickItem_OpenBossRewardList)
    onClickItem_OpenBossRewardList(type, std::atoi(row.bossId.c_str()), row.bossName, row.currentLevel);
}

void WarHallMenuView::InvokeClickItem_SummonBoss(const SummonBossItem& row) {
  // The row keeps its id as text; atoi turns "12" into 12, and text that does not start with a
  // number into 0.
  if (onClickItem_SummonBoss) onClickItem_SummonBoss(std::atoi(row.bossId.c_str()));
}

void WarHallMenuView::InvokeClickItem_MyBossAttack(const MyBossItem& row) {
  if (onClickItem_MyBossAttack) onClickItem_MyBossAttack(row.boss_LX, row.boss_LY);
}

void WarHallMenuView::InvokeClickItem_MyBossRally(const MyBossItem& row) {
  // The rally needs the boss's coordinates as well as its id, while managing the team below needs
  // the id alone.
  if (onClickItem_MyBossRally) onClickItem_MyBossRally(row.boss_LX, row.boss_LY, row.rallyBossId);
}

void WarHallMenuView::InvokeClickItem_MyBossManage(const MyBossItem& row) {
  if (onClickItem_MyBossManage) onClickItem_MyBossManage(row.rallyBossId);
}

void WarHallMenuView::InvokeClickItem_MyBossPosition(const MyBossItem& row) {
  if (onClickItem_MyBossPosition) onClickItem_MyBossPosition(row.boss_LX, row.boss_LY);
}

void WarHallMenuView::InvokeClickItem_ClickJoinButton(const RallyHallItem& row) {
  // The gathering place is stored before the callback runs, so that the handler can already read
  // it from WarHallDataController. In other states the stored place is left alone, and the
  // callback still runs with the state.
  if (row.itemState == RallyHallItemState::Join) {
    auto& hall = WarHallDataController::instance();
    hall.SetWarHall_CaptainX(row.XCoord);
    hall.SetWarHall_CaptainY(row.YCoord);
    Global::Log(fmt::format("The rally to join gathers at X{}", row.XCoord));
    Global::Log(fmt::format("The rally to join gathers at Y{}", row.YCoord));
  }
  if (onClickItem_ClickJoinButton) onClickItem_ClickJoinButton(row.itemState, row.rallyBossId);
}

void WarHallMenuView::InvokeClickItem_OpenRallyBossManagerWindow(const RallyHallItem& row) {
  auto& hall = WarHallDataController::instance();
  // Stored whatever the row's state, unlike in the join above, and again before the callback that
  // opens the window.
  hall.SetWarHall_CaptainX(row.XCoord);
  hall.SetWarHall_CaptainY(row.YCoord);
  if (onClickItem_OpenRallyBossManagerWindow) onClickItem_OpenRallyBossManagerWindow(row.rallyBossId);
}

void WarHallMenuView::InvokeClickItem_MyRallyBossPosition(const RallyHallItem& row) {
  // Passes the place of the boss. XCoord and YCoord, which the two methods above store, are the
  // place where the rally gathers.
  if (onClickItem_MyRallyBossPosition) onClickItem_MyRallyBossPosition(row.boss_LX, row.boss_LY);
}

}  // namespace vellgard
