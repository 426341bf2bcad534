// The rows of the war hall's pane lists: copies of a hidden prefab, added to a table that lays them out.
#pragma once

#include "engine/runtime/Node.h"
#include "engine/runtime/Templates.h"

namespace vellgard {

/// A copy of the prefab's node under `table`, shown, at the table's origin until the table lays it out.
template <class Row>
Row& addPaneRow(const Ref<Row>& prefab, engine::Node& table) {
  engine::Node& made = engine::clone(prefab->node(), &table);
  made.setActive(true);
  made.setLocalPosition({0, 0, 0});
  return *made.get<Row>();
}

}  // namespace vellgard
