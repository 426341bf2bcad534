/*
 * Shows data of any length through a small set of row widgets that are bound to new elements as
 * the list scrolls. `AutoLayout` measures the page, makes the rows and sets the scroll range;
 * `UpdateItems` then binds rows to the elements from `m_startIndex` on, so it has to come second.
 * The offset runs from 0 at the start down to `-maxOffset()` at the end. Each `Update` first
 * follows a changed data length, then scrolls, rebinds and updates the rows, while `Draw` shifts
 * them by the offset.
 */
#include "ui/widgets/ScrollList.h"

namespace vellgard {
namespace {

int cellsToCover(float length, int cell) { return std::max(1, engine::saturate<int>(std::ceil(length / float(cell)))); }

}  // namespace

VG_DESCRIBE(ScrollList) {
  describeScroller(description);
  VG_FIELDS(rowDist, colDist, btnNextPage, btnPrevPage, drawPageNum, point, pointBig, items);
  description.field("row", &Self::m_itemTemplate);
}
VG_DESCRIBE(ComposeScrollList) {}

void ScrollList::Init(Ref<ListItem> itemTemplate) {
  // Without a template, rows already present are kept. They are passed as a copy because the other
  // `Init` assigns to `items`.
  if (!itemTemplate && !items.empty()) return Init(std::vector(items));
  Clear();
  m_itemTemplate = std::move(itemTemplate);
  m_data = makeShared<DataList>();
  InitScrollList();
}

void ScrollList::Init(const std::vector<Ref<ListItem>>& itemArray) {
  items = itemArray;
  m_data = makeShared<DataList>();
  for (const auto& item : itemArray) item->Init();
  reset();
  setUnTouchArea({});
}

void ScrollList::InitScrollList() {
  reset();
  if (btnNextPage) btnNextPage->OnClick = guard([this] { onNavigatorDown(); });
  if (btnPrevPage) btnPrevPage->OnClick = guard([this] { onNavigatorUp(); });
}

void ScrollList::reset() {
  ensureChild(scrollBar, "scrollBar").Init();
  ScrollBarFlash();
  SetScrollState(PANEL_IDL);
  SetResposeAngle(0);
  SetMaxOffset(0);
  MoveToTop();
  dataLen = m_startIndex = boundIndex_ = curPage = 0;
  measurePage();
}

// The template gives the cell size, else the first row, else the list itself. A distance already
// above 0 is kept, so measuring again does not change it. A vertical list 300 by 400 with rows 80
// high gets cells of 300 by 80, five rows and one column.
void ScrollList::measurePage() {
  const Ref<ListItem> sample = m_itemTemplate || items.empty() ? m_itemTemplate : items.front();
  const Rect row = sample ? sample->rect : rect;
  const auto whole = [](float length) { return std::max(1, engine::saturate<int>(std::ceil(length))); };
  if (rowDist <= 0) rowDist = whole(isVertical() ? row.height : rect.height);
  if (colDist <= 0) colDist = whole(isVertical() ? rect.width : row.width);
  rowPerPage = cellsToCover(rect.height, rowDist);
  colPerPage = cellsToCover(rect.width, colDist);
}

void ScrollList::createRows() {
  if (!m_itemTemplate) return;
  // One line more than fills the page: scrolled by half a row, a page of five lines shows parts of
  // six.
  const int wanted = perLine() * ((isVertical() ? rowPerPage : colPerPage) + 1);
  while (std::ssize(items) < wanted) {
    ListItem& row = engine::clone(*m_itemTemplate, &node());
    items.emplace_back(row);
    // Set before `Init`, so that the row can already use it there.
    row.handlerDelegate = itemDelegate;
    row.Init();
  }
}

void ScrollList::Clear() {
  // The list is emptied before the rows' `OnPopOver` runs, so a handler that comes back here finds
  // no rows half removed.
  const auto rows = std::exchange(items, {});
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    if (*row) (*row)->OnPopOver();
    TryDestroy(*row);
  }
}

void ScrollList::SetData(Shared<DataList> data) {
  m_data = data ? std::move(data) : makeShared<DataList>();
  // Data of the same length keeps the layout and the scroll position, and the rows are just bound
  // again.
  if (items.empty() || dataLen != count()) AutoLayout();
  UpdateItems(true);
}

void ScrollList::pushData(Value data) {
  m_data->push_back(std::move(data));
  ResetPosTo();
}

// Does no layout itself: the next `Update` sees that the length differs from `dataLen`.
void ScrollList::shiftData() {
  if (!m_data->empty()) m_data->erase(m_data->begin());
}

// A negative index gives the first element, one past the end an empty value.
Value ScrollList::GetDataItem(int index) const {
  return index < count() && count() > 0 ? (*m_data)[std::max(index, 0)] : Value();
}

Ref<ListItem> ScrollList::GetItem(int index) const {
  return index >= 0 && index < std::ssize(items) ? items[index] : nullptr;
}

void ScrollList::UpdateData() {
  for (int i = 0; i < shownRows(); ++i)
    if (items[i]) items[i]->UpdateData();
  if (dataLen != count()) Update();
}

void ScrollList::AutoLayout() {
  measurePage();
  createRows();
  SetScrollState(PANEL_IDL);
  dataLen = count();
  // Rounds the side across the scrolling up to whole cells: 300 with columns of 120 becomes 360.
  if (isVertical())
    rect.width = float(colDist * colPerPage);
  else
    rect.height = float(rowDist * rowPerPage);

  // Must be read before the range changes: a list resting at its end then stays at the end when
  // data is added. Ten lines of 80 on a page of 400 give a range of 400.
  const bool restedAtEnd = maxOffset() > 1 && m_nOffSet <= -maxOffset();
  SetMaxOffset(float(lineCount()) * float(lineDist()) - pageSize(rect));
  if (restedAtEnd) MoveToBottom();
  m_nOffSet = maxOffset() > 1 ? std::clamp(m_nOffSet, -maxOffset(), 0.f) : 0;
  pageNum = engine::saturate<int>(maxOffset() / std::max(pageSize(rect), 1.f) + 1);
}

// At an offset of -170 with lines of 80, the first line shown is 2; with three cells to a line
// that is element 6.
int ScrollList::firstShownIndex() const {
  const int line = engine::saturate<int>(std::clamp(-m_nOffSet, 0.f, maxOffset()) / float(lineDist()));
  return perLine() * std::min(line, std::max(0, lineCount() - 1));
}

Vec2 ScrollList::placeOf(int index) const {
  const int line = index / perLine(), slot = index % perLine();
  return (isVertical() ? Vec2(slot, line) : Vec2(line, slot)) * Vec2(colDist, rowDist);
}

void ScrollList::UpdateItems(bool updateAll) {
  m_startIndex = firstShownIndex();
  const int rows = int(items.size());
  const int shift = m_startIndex - std::exchange(boundIndex_, m_startIndex);
  int first = 0, last = rows;
  // Rows that stay in view keep their binding. With 6 rows and a start moving from 10 to 12, the
  // first two rotate to the back and are bound to 16 and 17; moving back by 2 brings the last two
  // to the front. A jump of 6 or more binds all rows. With no rows the test fails, which also
  // avoids a modulo by zero.
  if (std::abs(shift) < rows) {
    std::rotate(items.begin(), items.begin() + (shift + rows) % rows, items.end());
    if (!updateAll && shift >= 0) first = rows - shift;
    if (!updateAll && shift < 0) last = -shift;
  }
  for (int i = first; i < std::min(last, shownRows()); ++i) {
    const Ref<ListItem> row = items[i];
    if (!row) continue;
    const int index = m_startIndex + i;
    row->setXY(placeOf(index).x, placeOf(index).y);
    // During this call `GetIndexInList` still gives the row's former index.
    row->SetRowData(GetDataItem(index));
    row->SetIndexInList(index);
    row->visible = true;
  }
}

// An index outside the bound rows gives the nearest one's place. The scroll vector is the one set
// by the last `drawRows`.
Rect ScrollList::GetItemLocalPosition(int index) const {
  const Ref<ListItem> row = GetItem(std::clamp(index - m_startIndex, 0, std::max(0, int(items.size()) - 1)));
  return row ? row->rect.moved(-scrollViewVector) : Rect();
}

void ScrollList::ResetPos() {
  MoveToTop();
  ResetPosTo();
}

// Lays out and binds everything again but keeps the offset as far as the new range allows;
// `ResetPos` is the one that returns to the top.
void ScrollList::ResetPosTo() {
  AutoLayout();
  UpdateItems(true);
}

void ScrollList::SetToPage(int page) {
  m_nOffSet = std::clamp(-float(page) * pageSize(rect), -maxOffset(), 0.f);
  UpdateItems(true);
}

void ScrollList::SetToLine(int line) {
  AutoLayout();
  m_nOffSet = std::clamp(-float(line) * float(lineDist()), -maxOffset(), 0.f);
  UpdateItems(true);
}

void ScrollList::MoveToNextPage() {
  const float size = std::max(pageSize(rect), 1.f);
  // Goes to the start of the next whole page: from -500 with pages of 400, the target is -800.
  slideTo(-size * std::trunc(1 - m_nOffSet / size));
}

void ScrollList::MoveToPrevPage() {
  const float size = std::max(pageSize(rect), 1.f);
  slideTo(-size * std::trunc(-1 - m_nOffSet / size));
}

void ScrollList::onNavigatorDown() {
  // Taps during a slide or drag are ignored, so page moves do not pile up.
  if (scrollState() == PANEL_IDL) MoveToNextPage();
}

void ScrollList::onNavigatorUp() {
  if (scrollState() == PANEL_IDL) MoveToPrevPage();
}

void ScrollList::followDataLength() {
  if (dataLen != count())
    ResetPosTo();
  else if (std::exchange(bForceUpdate, false))
    UpdateItems(true);
}

void ScrollList::Update() {
  if (!updateable) return;
  // Comes before the check for empty data, so that a list that has just lost its last element is
  // laid out again too.
  followDataLength();
  if (count() == 0) return;
  stepScrolling({.mayPassStart = m_enableBlank || m_startIndex != 0,
                 .mayPassEnd = m_enableBlank || m_startIndex < count() - 1,
                 .catchable = isVertical()},
                rect, visible && !disabled);
  // Follows the scroll step, so the rows updated below are already bound for the new offset.
  UpdateItems(false);
  for (int i = 0; i < shownRows(); ++i)
    if (items[i]) items[i]->Update();
  curPage = engine::saturate<int>(-m_nOffSet / std::max(pageSize(rect), 1.f));
}

void ScrollList::Draw() {
  if (!handlesEvent() || !beginDraw(rect)) return;
  DrawInterface();
  prot_calcScreenRect();
  Gui::mark(this, rect);
  const WidgetGroup group(*this);
  drawRows();
  if (shownRows() > 0) drawBar();
  if (maxOffset() > 1 && m_nOffSet > -maxOffset()) drawAll(btnNextPage);
  if (m_nOffSet < -1) drawAll(btnPrevPage);
  if (drawPageNum && IsPaint()) drawPageDots();
}

void ScrollList::drawRows() {
  scrollViewVector = isVertical() ? Vec2(0, -m_nOffSet) : Vec2(-m_nOffSet, 0);
  const GuiGroup region({0, 0, rect.width, rect.height}, scrollViewVector);
  const ListColumns columns(this);
  // A row's handler may rebind or clear the list, so the bounds are read afresh for every row.
  for (int i = 0; i < shownRows(); ++i) {
    const Ref<ListItem> row = items[i];
    if (!row) continue;
    if (IsPaint()) row->SetScrollPos(scrollViewVector.y, rect.height);
    row->Draw();
  }
}

void ScrollList::drawPageDots() const {
  constexpr float kGapBelow = 2;
  // `point` marks the current page and `pointBig` the others.
  const Picture current = point ? point : Picture::load("page_dot_current");
  const Picture other = pointBig ? pointBig : Picture::load("page_dot");
  const float size = std::max(current.width(), other.width());
  // Centres the row of dots: five dots 10 apart in a width of 300 have their middles from 130 to
  // 170. Those past the right edge are left out.
  Vec2 middle((rect.width - size * float(pageNum - 1)) / 2, rect.height - size / 2 - kGapBelow);
  for (int page = 0; page < pageNum && middle.x < rect.width; ++page, middle.x += size) {
    const Picture& dot = page == curPage ? current : other;
    drawTexture(dot, middle.x - dot.width() / 2, middle.y - dot.height() / 2);
  }
}

}  // namespace vellgard
