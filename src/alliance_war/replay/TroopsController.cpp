/*
 * Seats one side's troops in a table of cells and closes the gaps later. InitUITable must run once
 * the troops stand in their container, and before TeleportTroops, which does nothing without a
 * table. The same cells are held twice: cells goes row by row for the grid, while sortList keeps
 * the order of placing, which is also the order in which gaps are filled.
 */
#include "alliance_war/replay/TroopsController.h"

#include "alliance_war/replay/ReplayView.h"
#include "engine/runtime/Templates.h"
#include "engine/tween/StateMachine.h"

namespace vellgard::Views::AllianceWar::Replay {

VG_DESCRIBE(TroopsController) {
  VG_FIELDS(parent, uiTable, isAttacker, cellWidget);
  VG_MESSAGES(InitUITable, TeleportTroops);
}

// The table.

void CenterTableElementsAlgorithm::UpdateCoordinateByDirection(SearchDirection dir, int& row, int& col) {
  switch (dir) {
    case SearchDirection::Leftward:
      --col;
      break;
    case SearchDirection::Rightward:
      ++col;
      break;
    case SearchDirection::Upward:
      --row;
      break;
    case SearchDirection::Downward:
      ++row;
      break;
  }
}

// Fills the given cell from the nearest filled one in that direction. False means that none is
// left that way, so Apply stops searching that side of the row.
bool CenterTableElementsAlgorithm::MoveElement(int row, int column, SearchDirection dir) {
  int r = row, c = column;
  for (UpdateCoordinateByDirection(dir, r, c); CheckInBound(r, c); UpdateCoordinateByDirection(dir, r, c)) {
    if (isCellEmpty(r, c)) continue;
    moveCell(r, c, row, column);
    return true;
  }
  return false;
}

void CenterTableElementsAlgorithm::Apply() {
  if (columns < 1 || rows < 1) return;
  for (int row = 0; row < rows; ++row) {
    // Five columns start with both at 2, four with 1 and 2. With only columns 0 and 4 filled out
    // of five, 0 moves to 2 and then 4 to 3.
    int left = (columns - 1) / 2, right = columns - 1 - left;
    bool leftActive = true, rightActive = true;
    do {
      if (leftActive && isCellEmpty(row, left)) leftActive = MoveElement(row, left, SearchDirection::Leftward);
      if (rightActive && isCellEmpty(row, right)) rightActive = MoveElement(row, right, SearchDirection::Rightward);
      if (left == 0) break;
      --left;
      ++right;
    } while (leftActive || rightActive);
  }
  // Runs after the rows are gathered; searching downward pulls troops towards row 0, searching
  // upward towards the last row.
  for (int column = 0; column < columns; ++column)
    for (int row = 0; row < rows; ++row)
      if (isCellEmpty(row, column))
        MoveElement(row, column, upwards ? SearchDirection::Downward : SearchDirection::Upward);
}

// The side's troops.

void TroopsController::InitUITable() {
  if (parent && uiTable) DoInitUITable(*parent, *uiTable);
}

void TroopsController::DoInitUITable(Node& widgetsContainer, engine::PaneGrid& table) {
  // Collected first, because seating a troop takes it out of the children being walked. The last
  // child is seated first, and troops beyond the number of cells stay in the container.
  std::vector<Node*> stack;
  for (Node* child : widgetsContainer.children())
    if (child->get<EntityWidget>()) stack.push_back(child);
  const auto next = [&]() -> Node* {
    if (stack.empty()) return nullptr;
    Node* widget = stack.back();
    stack.pop_back();
    return widget;
  };
  columns = std::max(1, table.columns);
  rows = TROOP_ROWS;
  cells.assign(std::size_t(columns) * rows, nullptr);
  sortList.clear();
  for (int placed = 0; placed < rows; ++placed) {
    // Attackers fill row 0 first, defenders the last row. In five columns the order is 2, 1, 3, 0,
    // 4; the test on m keeps the middle cell from being made twice.
    const int row = isAttacker ? placed : rows - 1 - placed;
    for (int c = (columns - 1) / 2; c >= 0; --c) {
      AddCellToTable(row, c, table.node(), next());
      if (const int m = columns - 1 - c; m != c) AddCellToTable(row, m, table.node(), next());
    }
  }
  // The grid lays its children out in the order of the tree: cells go there row by row.
  for (int index = 0; index < int(cells.size()); ++index)
    if (cells[index]) cells[index]->setSiblingIndex(index);
  table.reposition();
  // Takes a copy of sortList, so every cell must be in it by now; the places it passes to MoveCell
  // are read from sortList again.
  centerTable.emplace(sortList);
  centerTable->isEmpty = [](const Ref<Node>& cell) { return IsCellEmpty(cell); };
  centerTable->move = [this](int from, int to) { MoveCell(from, to); };
}

Node& TroopsController::AddCellToTable(int row, int column, Node& tableNode, Node* child) {
  Node& cell = cellWidget ? engine::clone(*cellWidget, &tableNode) : Node::create({}, &tableNode);
  cell.setActive(true);
  cell.name = std::to_string(row) + "_" + std::to_string(column);
  cells[std::size_t(column + row * columns)] = &cell;
  sortList.push_back(&cell);
  if (child) {
    child->setParent(&cell);
    child->setLocalPosition({0, 0, 0});
    child->setLocalRotation({1, 0, 0, 0});
    child->setLocalScale({1, 1, 1});
  }
  return cell;
}

Node* TroopsController::GetCell(int row, int col) const { return cells.at(std::size_t(col + row * columns)).get(); }

// With places 0, 2 and 4 filled out of six, the troop at 4 moves to 1 and the others stay.
void TroopsController::TeleportTroops() {
  if (centerTable) centerTable->Apply();
}

// Any child fills a cell, so a cellWidget template must have none of its own.
bool TroopsController::IsCellEmpty(const Ref<Node>& cell) { return !cell || cell->children().empty(); }

// Both numbers are places in sortList, not in cells. The local position is not reset here, unlike
// in AddCellToTable; the troop's state machine hears OnTeleport instead.
void TroopsController::MoveCell(int from, int to) {
  const auto troops = sortList.at(from)->children();
  if (troops.empty()) return;
  Node* troop = troops.front();
  troop->setParent(sortList.at(to).get(), true);
  if (auto* machine = troop->get<engine::StateMachine>()) machine->sendEvent("OnTeleport");
}

}  // namespace vellgard::Views::AllianceWar::Replay
