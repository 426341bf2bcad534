/*
 * Builds the foldable reward list from prefabs, one row for each level in the answer.
 * RefreshByBossRewardDatas sorts the levels, adds the rows, ties their controls to the window's
 * fold methods and lets each row fill its own table of items. Whether a row is open is held only
 * in the active flags of its nodes, which fold sets and ToggleItem reads. A fold or a refill
 * changes the height of a row, so each is followed by a new layout at the end of the frame.
 */
#include "bosses/screens/BossRewardWindow.h"

#include <algorithm>

#include "app/Datas.h"
#include "bosses/screens/PaneRows.h"
#include "core/CoHelper.h"
#include "core/Global.h"
#include "gamedata/assets/IconSpriteManager.h"
#include "gamedata/tables/CustomChestControl.h"
#include "gamedata/tables/MystryChestControl.h"

namespace vellgard {
namespace {

/// Lays a table out again once the frame's changes are in.
engine::Task relayOut(Ref<engine::PaneLayout> table) {
  co_await engine::endOfFrame();
  // The coroutine holds its own copy of the reference and tests it after the wait, as the table
  // may be gone by then.
  if (table) table->reposition();
}

engine::Task scrollToStart(Ref<engine::PaneScrollView> view) {
  co_await engine::endOfFrame();
  if (view) view->resetPosition();
}

void fold(engine::Node& row, bool open) {
  // The two buttons are never left showing together: an open row offers btnHide, a folded one
  // btnOpen. Parts that the row lacks are skipped.
  if (engine::Node* part = row.find("HideItem")) part->setActive(open);
  if (engine::Node* button = row.find("btnOpen")) button->setActive(!open);
  if (engine::Node* button = row.find("btnHide")) button->setActive(open);
}

std::string iconOf(int id) {
  std::string name = Datas::Instance().getImageName(id);
  auto& custom = QVR::DataTable::CustomChestControl::Instance();
  auto& mystery = QVR::DataTable::MystryChestControl::Instance();
  // A chest's image takes the place of the item's own name, tried in this order: custom chest,
  // mystery chest, level chest.
  if (custom.IsCustomChest(id))
    name = custom.GetChestImage(id);
  else if (mystery.IsMystryChest(id))
    name = mystery.GetChestImage(id);
  else if (const std::string level = mystery.GetLevelChestImage(id); !level.empty())
    name = level;
  // With no image name at all the id makes one, so item 205 asks for "i205".
  return name.empty() ? fmt::format("i{}", id) : name;
}

}  // namespace

VG_DESCRIBE(BossRewardItem) { VG_FIELDS(spItem, lbItemName, lbItemNum); }
VG_DESCRIBE(BossRewardListItem) { VG_FIELDS(lbTitle, head, uiTable, btnOpen, btnHide, hideItem, bossRewardItemPrefab); }
VG_DESCRIBE(BossRewardWindow) { VG_FIELDS(lbTitle, uiScrollView, uiTable, bossRewardListItemPrefab); }

void BossRewardItem::SetData(const Hash& data) {
  const int id = data.child("itemId").toInt();
  if (spItem) IconSpriteManager::Instance().SetIconSprite(*spItem, iconOf(id));
  if (lbItemName) lbItemName->text = Datas::getItemName(id);
  if (lbItemNum) lbItemNum->text = data.child("number").toText();
}

void BossRewardListItem::refreshRewardItems(const Hash& data) {
  if (!data || !bossRewardItemPrefab || !uiTable) return;
  // The old items go first, so a refill replaces them instead of adding to them. Missing data
  // returns above and leaves them standing.
  clearTable();
  if (lbTitle) lbTitle->text = Datas::getArString("WarHall.RewardList_Show", {data.child("level").toText()});
  for (const Hash& reward : data.child("killReward").values()) {
    BossRewardItem& item = addPaneRow(bossRewardItemPrefab, uiTable->node());
    item.SetData(reward);
    bossRewardItems.push_back(&item);
  }
  RepositionTable();
}

void BossRewardListItem::clearTable() {
  for (const auto& item : bossRewardItems)
    if (item) engine::destroyNodeOf(item.get());
  bossRewardItems.clear();
}

void BossRewardListItem::RepositionTable() { CoHelper::Instance().StartCo(relayOut(uiTable)); }

void BossRewardWindow::RefreshByBossRewardDatas(const Hash& data, const std::string& bossName, int currentLevel) {
  if (lbTitle) lbTitle->text = Datas::getArString("WarHall.RewardList_Tilte", {bossName});
  if (!data || !bossRewardListItemPrefab || !uiTable) return;
  std::vector<Hash> levels = data.child("list").values();
  // Sorted by number, so level 10 comes after level 9 and not after level 1; entries of equal
  // level keep the answer's order.
  std::ranges::stable_sort(levels, {}, [](const Hash& level) { return level.child("level").toInt(); });
  for (const Hash& level : levels) {
    Global::Log("level == " + level.child("level").toText());
    BossRewardListItem* row = &addPaneRow(bossRewardListItemPrefab, uiTable->node());
    engine::Node& made = row->node();
    // The handlers capture the row's node itself, not the loop's row pointer, so they stay usable
    // after this pass for as long as the node lives.
    if (row->btnOpen) row->btnOpen->onClick.set(guard([this, &made] { OpenItem(made); }));
    if (row->btnHide) row->btnHide->onClick.set(guard([this, &made] { CloseItem(made); }));
    if (row->head) row->head->onClick.set(guard([this, &made] { ToggleItem(made); }));
    row->refreshRewardItems(level);
    // Only a row of the current level starts open: with currentLevel 3, levels 1, 2 and 4 start
    // folded. If no level matches, every row does.
    fold(made, level.child("level").toInt() == currentLevel);
    bossRewardListItems.push_back(row);
  }
  RepositionTable();
  ResetPositionScrollView();
}

void BossRewardWindow::clearTable() {
  for (const auto& row : bossRewardListItems) {
    if (!row) continue;
    // The handlers refer to the row's node, so they are taken off before that node is destroyed.
    if (row->btnOpen) row->btnOpen->onClick.clear();
    if (row->btnHide) row->btnHide->onClick.clear();
    if (row->head) row->head->onClick.clear();
    engine::destroyNodeOf(row.get());
  }
  bossRewardListItems.clear();
}

void BossRewardWindow::OpenItem(engine::Node& row) {
  fold(row, true);
  RepositionTable();
}

void BossRewardWindow::CloseItem(engine::Node& row) {
  fold(row, false);
  RepositionTable();
}

void BossRewardWindow::ToggleItem(engine::Node& row) {
  const engine::Node* part = row.find("HideItem");
  // A row without a "HideItem" part counts as folded and goes to OpenItem.
  part && part->active() ? CloseItem(row) : OpenItem(row);
}

void BossRewardWindow::RepositionTable() { CoHelper::Instance().StartCo(relayOut(uiTable)); }
void BossRewardWindow::ResetPositionScrollView() { CoHelper::Instance().StartCo(scrollToStart(uiScrollView)); }

}  // namespace vellgard
