/*
 * Places rows in lines and grows the list's box by each line's height. Init records the starting
 * rectangle and has to run before rows are added, since every full layout starts again from it
 * with no height.
 */
#include "ui/widgets/UIList.h"

#include "ui/widgets/ListItem.h"

namespace vellgard {

VG_DESCRIBE(UIList) { VG_FIELDS(growDown, colPerPage, colDist); }

void UIList::Init() {
  rectFixed = rect;
  Clear();
}

void UIList::Clear() {
  items.clear();
  RefreshPos();
}

void UIList::AddItem(Ref<UIObject> item) {
  // An empty handle calls for a full layout, as place reads the row before and counts columns by
  // index.
  const bool lostRows = std::ranges::any_of(items, [](const auto& row) { return !row; });
  items.push_back(std::move(item));
  lostRows ? RefreshPos() : place(items.size() - 1);
}

void UIList::RefreshPos() {
  std::erase_if(items, [](const auto& item) { return !item; });
  rect = {rectFixed.x, rectFixed.y, rectFixed.width, 0};
  for (std::size_t index = 0; index < items.size(); ++index) place(index);
}

void UIList::place(std::size_t index) {
  Rect& area = items[index]->rect;
  // With 2 per line, indices 0 and 2 start lines; with 0, all rows share the first.
  const bool startsLine = colPerPage > 0 ? index % colPerPage == 0 : index == 0;
  if (!startsLine) {
    const Rect& before = items[index - 1]->rect;
    area.x = before.xMax() + float(colDist);
    area.y = before.y;
    return;
  }
  // A line is as tall as its first row.
  area.y = rect.height;
  rect.height += area.height;
  if (growDown)
    area.x = 0;
  else
    rect.y -= area.height;
}

void UIList::Draw() {
  if (IsPaint()) prot_calcScreenRect();
  const WidgetGroup group(*this);
  const ListColumns columns(this);
  // A copy is walked, so that a row may change the list while it draws.
  for (const auto& item : std::vector(items)) drawAll(item);
}

void UIList::UpdateData() {
  for (const auto& item : std::vector(items))
    if (const auto row = item.as<ListItem>()) row->UpdateData();
}

}  // namespace vellgard
