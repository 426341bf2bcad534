#include "hud/ProgressList.h"

#include "core/Engine.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

VG_DESCRIBE(ProgressList) {}

void ProgressList::Init() {
  // It may have grown since it was first set up.
  rect = {rect.x, rect.yMax(), rect.width, 0};
  Super::Init();
  mode = Mode::Part;
}

void ProgressList::Add(const Ref<UIObject>& row) {
  if (!Holds(row)) items.push_back(row);
  show(mode);
}

void ProgressList::UpdateData() {
  const auto hasFinished = [](const Ref<UIObject>& item) {
    const auto row = item.as<ListItem>();
    return row && row->willBeRemoved();
  };
  if (std::erase_if(items, hasFinished) > 0) show(mode);
  Super::UpdateData();
}

void ProgressList::show(Mode wanted) {
  mode = wanted;
  RefreshPos();
  if (mode == Mode::Hidden) rect = rectFixed;
  if (mode != Mode::Newest || GetItemsCnt() <= kBoxRows) return;

  // The older rows move out of the box, which clips them.
  const float excess = items[items.size() - kBoxRows]->rect.y;
  for (const auto& item : items) item->rect.y -= excess;
  rect.y += excess;
  rect.height -= excess;
}

}  // namespace vellgard
