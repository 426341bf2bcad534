#include "engine/panes/PaneLayout.h"

#include <cmath>
#include <utility>

#include "engine/text/TextFormat.h"

namespace engine {

VG_DESCRIBE(PaneListRows) {}
VG_DESCRIBE(PaneLayout) { VG_FIELDS(columns, growsToRows, onReposition); }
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
  // The box as laid out, before the rows that it was last ended under.
  for (const LaidOut& was : std::exchange(laidOut_, {}))
    if (was.node) {
      was.node->setLocalPosition(was.position);
      if (auto* widget = was.node->get<PaneWidget>()) widget->size.y = was.height;
    }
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
  if (growsToRows) endBoxUnderRows();
  onReposition.run(*this);
}

void PaneLayout::endBoxUnderRows() {
  // The box is what holds the table up to the row of a list, or to the panel, that it stands in.
  Node* box = &node();
  while (box->parent() && !box->get<PanePanel>() && !box->parent()->get<PaneLayout>()) box = box->parent();
  const auto rows = rowsExtent();
  if (box == &node() || !rows) return;
  const Mat4 toBox = spaceMatrix(node(), *box);
  const Extent table = extent().transformed(toBox);
  // How far the rows end above the table's foot; less than nothing where they need more than its height.
  float shorter = rows->transformed(toBox).min.y - table.min.y;
  // How far each widget's origin moves, in the box's space: one that frames the table keeps its top and ends under
  // the rows, one wholly below follows them, the rest stays. The box itself does not move, as its list places it,
  // so what it holds takes the move that it would have made.
  const auto moveOf = [&](const PaneWidget& widget) {
    const Extent at = widget.extent().transformed(spaceMatrix(widget.node(), *box));
    if (at.max.y >= table.max.y - 1 && at.min.y <= table.min.y + 1 && at.min.x < table.max.x && at.max.x > table.min.x)
      return std::pair(shorter * verticalShare(widget.pivot), true);
    return std::pair(at.max.y <= table.min.y + 1 ? shorter : 0.f, false);
  };
  // What stands beside the table, such as a button at the end of its lines, stays on what frames them.
  const auto inTable = [&](const Node& at) {
    for (const Node* up = &at; up; up = up->parent())
      if (up == &node()) return true;
    return false;
  };
  for (const PaneWidget* widget : box->getAllInTree<PaneWidget>())
    if (const Extent at = widget->extent().transformed(spaceMatrix(widget->node(), *box));
        shorter > 0 && !widget->isContainer() && !moveOf(*widget).second && at.max.y > table.min.y + 1 &&
        !inTable(widget->node()))
      shorter = std::min(shorter, std::max(0.f, at.min.y - table.min.y));
  if (std::abs(shorter) < 0.5f) return;
  // All is judged as laid out, before anything moves.
  struct Change {
    Node* node;
    float move;
    bool frames;
  };
  std::vector<Change> changes;
  const auto* own = box->get<PaneWidget>();
  const auto [boxMove, boxFrames] = own ? moveOf(*own) : std::pair(0.f, false);
  if (boxFrames) changes.push_back({box, 0, true});
  const auto visit = [&](const auto& self, Node& at, float moved) -> void {
    const float scale = glm::length(Vec3(spaceMatrix(at, *box)[1]));
    for (Node* child : at.children()) {
      // The table keeps its top, where its rows begin, and ends under them.
      if (child == &node()) {
        changes.push_back({child, (shorter * verticalShare(pivot) - moved) / scale, true});
        continue;
      }
      const auto* widget = child->get<PaneWidget>();
      const auto [move, frames] = widget ? moveOf(*widget) : std::pair(moved, false);
      if (frames || std::abs(move - moved) > 0.01f) changes.push_back({child, (move - moved) / scale, frames});
      // What another table holds, it places itself.
      if (!child->get<PaneLayout>()) self(self, *child, move);
    }
  };
  visit(visit, *box, boxMove);
  for (const Change& change : changes) {
    Node& at = *change.node;
    auto* widget = at.get<PaneWidget>();
    laidOut_.push_back({Ref<Node>(&at), at.localPosition(), widget ? widget->size.y : 0});
    at.setLocalPosition(at.localPosition() + Vec3(0, change.move, 0));
    const float scale = std::max(1e-3f, glm::length(Vec3(spaceMatrix(at, *box)[1])));
    if (change.frames) widget->size.y -= shorter / scale;
    // The rows, which it places anew each time, stay where they were laid out as it moves.
    if (&at == &node())
      for (Node* row : at.children())
        row->setLocalPosition(row->localPosition() - Vec3(0, shorter * verticalShare(pivot) / scale, 0));
  }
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
