// Containers that arrange their active children from their own top left.
#pragma once

#include <vector>

#include "engine/panes/PaneWidget.h"
#include "engine/runtime/Ref.h"

namespace engine {

/// On a node whose children are the rows of a list that places them itself, as a list that shows only the rows near
/// its window does: its rows' names read at one size down each column, as a layout's rows do.
class PaneListRows : public Component {
  VG_CLASS(PaneListRows, Component)
};

class PaneLayout : public PaneWidget {
  VG_CLASS(PaneLayout, PaneWidget)

  /// Children to a row; 0 puts them all in one.
  int columns = 1;
  /// Negative, zero or positive. It need not be a consistent order.
  std::function<int(Node&, Node&)> compare;
  /// A table of a few lines within a box that a template lays out once, such as a row of a list or a card, takes the
  /// height that its lines need rather than its own: what frames it ends under them, what stands below it in the box
  /// follows their end, and the box, measured by its widgets, is only as tall as they need. An empty table keeps its
  /// room.
  bool growsToRows = false;
  Actions onReposition;

  /// The active children, in the order in which they are laid out.
  std::vector<Node*> sortedChildren() const;
  /// The room that the active children take where they were laid out, in this node's space; none without any.
  std::optional<Extent> rowsExtent() const;
  void reposition();
  /// Lays out in the next update, or before the next paint, whichever comes first.
  void requestReposition() { due_ = true; }
  /// Lays out the running layouts at or below `node` that are due, the innermost first, as an outer one measures
  /// what the inner ones hold.
  static void settleDue(Node& node);

  bool isContainer() const override { return true; }
  void Update() override;

 protected:
  /// The room that a child takes, about its own origin.
  virtual Extent cellOf(Node& child) const = 0;

 private:
  /// Moves what stands below the table within its box to the end of its rows, and ends what frames it there.
  void endBoxUnderRows();

  bool due_ = true;
  /// What `endBoxUnderRows` moved or shortened, as laid out: it starts from there each time the rows change.
  struct LaidOut {
    Ref<Node> node;
    Vec3 position;
    float height;
  };
  std::vector<LaidOut> laidOut_;
};

/// Cells of one size, with each child's origin in the middle of its cell.
class PaneGrid : public PaneLayout {
  VG_CLASS(PaneGrid, PaneLayout)
  Vec2 cell{100, 100};

 protected:
  Extent cellOf(Node&) const override { return {-cell / 2.f, cell / 2.f}; }
};

/// Each child takes the room of its widgets.
class PaneTable : public PaneLayout {
  VG_CLASS(PaneTable, PaneLayout)
  Vec2 padding{0};

 protected:
  Extent cellOf(Node& child) const override;
};

}  // namespace engine
