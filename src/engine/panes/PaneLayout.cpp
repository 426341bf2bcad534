#include "engine/panes/PaneLayout.h"

namespace engine {

VG_DESCRIBE(PaneListRows) {}
VG_DESCRIBE(PaneLayout) { VG_FIELDS(columns, onReposition); }
VG_DESCRIBE(PaneGrid) { VG_FIELDS(cell); }
VG_DESCRIBE(PaneTable) { VG_FIELDS(padding); }

// An insertion sort: stable, linear on rows that are already in order, and safe whatever the comparison answers.
std::vector<Node*> PaneLayout::sortedChildren() const {
  std::vector<Node*> sorted;
  for (Node* child : node().children()) {
    if (!child->active()) continue;
    auto place = sorted.end();
    while (compare && place != sorted.begin() && compare(**(place - 1), *child) > 0) --place;
    sorted.insert(place, child);
  }
  return sorted;
}

void PaneLayout::reposition() {
  due_ = false;
  const Extent frame = extent();
  Vec2 corner{frame.min.x, frame.max.y};
  float rowHeight = 0;
  int column = 0;
  for (Node* child : sortedChildren()) {
    const Extent cell = cellOf(*child);
    child->setLocalPosition({corner.x - cell.min.x, corner.y - cell.max.y, 0});
    corner.x += cell.size().x;
    rowHeight = std::max(rowHeight, cell.size().y);
    if (++column != columns) continue;
    corner = {frame.min.x, corner.y - std::exchange(rowHeight, 0.f)};
    column = 0;
  }
  onReposition.run(*this);
}

std::optional<Extent> PaneLayout::rowsExtent() const {
  std::optional<Extent> rows;
  for (Node* child : node().children()) {
    if (!child->active()) continue;
    const Vec2 at(child->localPosition());
    const Extent cell = cellOf(*child);
    const Extent placed{cell.min + at, cell.max + at};
    rows = rows ? Extent{glm::min(rows->min, placed.min), glm::max(rows->max, placed.max)} : placed;
  }
  return rows;
}

void PaneLayout::Update() {
  if (due_) reposition();
}

// A layout waits for its Start, where its owner may still choose its order; until then its first update lays it out.
void PaneLayout::settleDue(Node& node) {
  if (!node.active()) return;
  for (Node* child : node.children()) settleDue(*child);
  if (auto* layout = node.get<PaneLayout>(); layout && layout->due_ && layout->isRunning() && layout->hasStarted())
    layout->reposition();
}

Extent PaneTable::cellOf(Node& child) const {
  const Extent bounds = boundsOf(child, child).value_or(Extent{});
  return {bounds.min - padding, bounds.max + padding};
}

}  // namespace engine
