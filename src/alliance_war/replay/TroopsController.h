// Each side's troops stand in a table of two rows: placed from the middle column outwards at the start, and moved
// forward into the front cells when some have fallen.
#pragma once

#include <functional>
#include <vector>

#include "core/Engine.h"
#include "engine/panes/PaneLayout.h"

namespace vellgard::Views::AllianceWar::Replay {

/// Brings every filled item into the first places of a list, keeping those already there where they are.
template <class T>
class FillEmptyAlgorithm {
 public:
  explicit FillEmptyAlgorithm(std::vector<T> items) : allItems(std::move(items)) {}

  std::function<bool(const T&)> isEmpty;
  std::function<void(int from, int to)> move;

  void Apply() {
    const int count = static_cast<int>(allItems.size());
    int filled = 0;
    for (const T& item : allItems) filled += isEmpty(item) ? 0 : 1;
    int next = filled - 1;
    for (int index = 0; index < count; ++index) {
      if (!isEmpty(allItems[index])) continue;
      do ++next;
      while (next < count && isEmpty(allItems[next]));
      if (next >= count) return;
      move(next, index);
    }
  }

 private:
  std::vector<T> allItems;
};

/// Gathers the filled cells of a table about its middle columns, and then towards one edge of each column.
class CenterTableElementsAlgorithm {
 public:
  enum class SearchDirection : int { Leftward = 0, Rightward = 1, Upward = 2, Downward = 3 };

  CenterTableElementsAlgorithm(int rows, int columns, bool upwards) : columns(columns), rows(rows), upwards(upwards) {}

  int columns = 0, rows = 0;
  bool upwards = false;
  std::function<bool(int row, int col)> isCellEmpty;
  std::function<void(int fromRow, int fromCol, int toRow, int toCol)> moveCell;

  void Apply();

 private:
  bool MoveElement(int row, int column, SearchDirection dir);
  static void UpdateCoordinateByDirection(SearchDirection dir, int& row, int& col);
  bool CheckInBound(int row, int col) const { return row >= 0 && row < rows && col >= 0 && col < columns; }
};

class TroopsController : public Component {
  VG_CLASS(TroopsController, Component)

 public:
  static constexpr int TROOP_ROWS = 2;

  /// The side's container, whose troops the table takes.
  Ref<Node> parent;
  Ref<engine::PaneGrid> uiTable;
  bool isAttacker = false;
  Ref<Node> cellWidget;

  void InitUITable();
  void DoInitUITable(Node& widgetsContainer, engine::PaneGrid& table);
  Node& AddCellToTable(int row, int column, Node& tableNode, Node* child);
  Node* GetCell(int row, int col) const;
  void TeleportTroops();
  static bool IsCellEmpty(const Ref<Node>& cell);
  void MoveCell(int from, int to);

  int columnCount() const { return columns; }
  const std::vector<Ref<Node>>& placement() const { return sortList; }

 private:
  std::vector<Ref<Node>> cells, sortList;
  int columns = 0, rows = 0;
  std::optional<FillEmptyAlgorithm<Ref<Node>>> centerTable;
};

}  // namespace vellgard::Views::AllianceWar::Replay
