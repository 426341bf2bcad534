/*
 * Scrolls through a long list while only the rows near the view exist. Init checks the parts,
 * measures one row and fills the list; after that each clip move runs WrapContent, which parks
 * rows that left a band round the view's centre and brings in those that entered it, reusing
 * parked ones. mChildren holds the shown rows in ascending index order without gaps, and row i
 * stands at i times itemSize, so index and position can be derived from each other. Changes in the
 * count refill the shown rows from the changed index on.
 */
#include "Views/Common/VistaEndLessScrollView.h"

#include "engine/panes/PaneLayout.h"

namespace vellgard::Views::Common {

VG_DESCRIBE(ItemVistaEndLessScroll) { description.key("size", readPaneSize); }
VG_DESCRIBE(VistaEndLessScrollView) {
  VG_FIELDS(scrollExt, listParentTf, itemListTemplate, itemSize, showScrollBars, horizontalScrollBar,
            verticalScrollBar);
}

void VistaEndLessScrollView::Init(int dataCount, OnInitializeItem itemInitAction) {
  // The setup runs until it succeeds once. After a failure the list stays unbuilt, and the next
  // Init tries again.
  if (!mSelfInited && !(mSelfInited = InitSelf())) return;
  mDataSourceCnt = dataCount;
  mItemInitAction = std::move(itemInitAction);
  InitContent();
  UpScrollbarsShowCondition();
}

bool VistaEndLessScrollView::InitSelf() {
  const auto refuse = [](std::string_view reason) { return engine::log::error("{}", reason), false; };
  if (!scrollExt) scrollExt = node().getInTree<VistaScrollViewExt>();
  if (!listParentTf && scrollExt && !scrollExt->node().children().empty())
    listParentTf = scrollExt->node().children()[0];
  if (!listParentTf) return refuse("Scroll view must have a StageObject as item list parent!");
  if (!itemListTemplate) return refuse("ItemListPrefab is null!!!");
  if (!itemListTemplate->get<Row>()) return refuse("Item component must inherit from ItemVistaEndLessScroll!!!");

  listParentTf->setLocalScale(Vec3(1));
  // The names of the rows that stand in the list read at one size down each column.
  if (!listParentTf->get<engine::PaneListRows>()) listParentTf->add<engine::PaneListRows>();
  // At least 1, because row positions are divided by it.
  itemSize = std::max(itemSize, 1);
  mHorizontal = scrollExt->movement == engine::Movement::Horizontal;
  // Rows needed to cover twice the view, rounded up: a view of 500 with rows of 120 gives
  // ceil(8.33), so 9.
  mMaxItemNum = engine::saturate<int>(std::ceil(2 * viewLength() / float(itemSize)));
  scrollExt->onClipMoved = guard([this] { WrapContent(); });

  // One row is spawned just to measure how far it reaches ahead of its own origin: 60 for a row
  // 120 high that is centred on it. It then goes to the pool and becomes the first row shown.
  Row& probe = SpawnItemFromPool(0);
  const engine::Extent reach = PaneWidget::boundsOf(probe.node(), probe.node()).value_or(engine::Extent{});
  mLeadingOffset = std::abs(mHorizontal ? reach.min.x : reach.max.y);
  RecycleItemToPool(probe);
  return true;
}

float VistaEndLessScrollView::centre() const {
  // The view's middle in the list's own space. Rows run down towards negative y, so the sign is
  // turned to make the result grow with the index. With the extent centred on 0 and the list at y
  // 240, the result is 240, the place of row 2 for rows of 120.
  const Vec2 middle = scrollExt->extent().center() - Vec2(listParentTf->localPosition());
  return mHorizontal ? middle.x : -middle.y;
}

VistaEndLessScrollView::Row& VistaEndLessScrollView::SpawnItemFromPool(int index) {
  // Clones only when no parked row is left, so the number of clones follows the rows needed at
  // once and not the data count.
  if (mItemPool.empty()) mItemPool.emplace_back(engine::clone(*itemListTemplate, listParentTf).get<Row>());
  Row& row = *mItemPool.front();
  mItemPool.pop_front();
  placeUnder(row.node(), listParentTf);
  // The index is set before activation, so the row knows it by the time it becomes active.
  row.InitConfig(index);
  row.node().setActive(true);
  return row;
}

// The pool lies outside the scroll view, so that parked rows never count as content.
void VistaEndLessScrollView::RecycleItemToPool(Row& row) {
  if (!mItemPoolTf) mItemPoolTf = Node::create("ItemPool", scrollExt->node().parent());
  row.node().setActive(false);
  row.node().setParent(mItemPoolTf);
  mItemPool.emplace_back(row);
}

Ref<VistaEndLessScrollView::Row> VistaEndLessScrollView::showRow(int index) {
  Row& row = SpawnItemFromPool(index);
  const float offset = float(index) * float(itemSize);
  row.node().setLocalPosition(mHorizontal ? Vec3(offset, 0, 0) : Vec3(0, -offset, 0));
  // Runs last, when the row is already active and in place.
  mItemInitAction(*this, row, index);
  return row;
}

void VistaEndLessScrollView::parkFirst() {
  RecycleItemToPool(*mChildren.front());
  mChildren.pop_front();
}

void VistaEndLessScrollView::parkLast() {
  RecycleItemToPool(*mChildren.back());
  mChildren.pop_back();
}

void VistaEndLessScrollView::InitContent() {
  while (!mChildren.empty()) parkLast();
  // The old rows are parked by now, so an Init without an action leaves an empty list.
  if (!mItemInitAction) return;
  for (int index = 0; index < mDataSourceCnt; ++index) {
    mChildren.push_back(showRow(index));
    // The first row past the half band is still kept; filling stops after it.
    if (aheadOfCentre(index) > halfBand()) break;
  }
  if (fitsInView()) VistaScrollViewContentRestrict::RestrictContent(*scrollExt);
  // A list built while it is already shown opens on its first row, wherever its rows hang from.
  RestrictWithinBounds();
}

// The band is worked out from the view, so that even a step that leaves every shown row behind finds the right ones.
void VistaEndLessScrollView::WrapContent() {
  if (!mItemInitAction || mDataSourceCnt <= 0) return;
  // Saturated before clamping, so a huge scroll offset cannot overflow int, and the result is a
  // valid index even when scrolled past either end.
  const auto indexAt = [&](float rows) { return std::clamp(engine::saturate<int>(rows), 0, mDataSourceCnt - 1); };
  // With a centre of 1200, a half band of 500 and rows of 120, first is ceil(5.83) = 6 and last is
  // floor(14.17) = 14.
  const int first = indexAt(std::ceil((centre() - halfBand()) / float(itemSize)));
  const int last = indexAt(std::floor((centre() + halfBand()) / float(itemSize)));

  while (!mChildren.empty() && mChildren.front()->GetDataIndex() < first) parkFirst();
  while (!mChildren.empty() && mChildren.back()->GetDataIndex() > last) parkLast();
  // After a jump that left all rows behind, this one seeds the list; the loops below need a front
  // and a back to grow from.
  if (mChildren.empty()) mChildren.push_back(showRow(first));
  // Both loops grow outwards from the ends, which keeps the indices in order and without gaps.
  // Parking came first, so they can reuse those rows.
  for (int index = mChildren.front()->GetDataIndex() - 1; index >= first; --index) mChildren.push_front(showRow(index));
  for (int index = mChildren.back()->GetDataIndex() + 1; index <= last; ++index) mChildren.push_back(showRow(index));
}

Ref<VistaEndLessScrollView::Row> VistaEndLessScrollView::GetItemComByDataIndex(int dataIndex) const {
  for (const Ref<Row>& row : mChildren)
    if (row->GetDataIndex() == dataIndex) return row;
  return {};
}

void VistaEndLessScrollView::UpdateItemData(int dataIndex) {
  // A row outside the list needs no update: it gets its data when it is next shown.
  if (const Ref<Row> row = GetItemComByDataIndex(dataIndex)) mItemInitAction(*this, *row, dataIndex);
}

void VistaEndLessScrollView::rebindFrom(int dataIndex) {
  for (const Ref<Row>& row : GetAllItemsInList())
    if (row->GetDataIndex() >= dataIndex) mItemInitAction(*this, *row, row->GetDataIndex());
}

void VistaEndLessScrollView::AddItem(int dataIndex) {
  // The caller's data must already hold the new entry, since the action runs during this call.
  // Rows keep their places and are refilled: with rows 3 to 9 shown and an insertion at 5, rows 5
  // to 9 take new data.
  ++mDataSourceCnt;
  rebindFrom(dataIndex);
  afterCountChanged();
}

void VistaEndLessScrollView::RemoveItem(int dataIndex) {
  mDataSourceCnt = std::max(mDataSourceCnt - 1, 0);
  // Parked before the refill, or the action would be asked for an index past the end. One row is
  // enough, as the count drops by one at most.
  if (!mChildren.empty() && mChildren.back()->GetDataIndex() >= mDataSourceCnt) parkLast();
  rebindFrom(dataIndex);
  afterCountChanged();
}

void VistaEndLessScrollView::afterCountChanged() {
  if (!mSelfInited) return;
  WrapContent();
  // A short list is held where its rows were measured; with a row more or less, they are measured again, or the
  // next touch would pull the rows back to where the old count had them.
  const auto* restrict = scrollExt->node().get<VistaScrollViewContentRestrict>();
  if (fitsInView() || (restrict&& restrict->NeedRestrict()))
    VistaScrollViewContentRestrict::RestrictContent(*scrollExt);
  RestrictWithinBounds();
  UpScrollbarsShowCondition();
}

std::pair<int, int> VistaEndLessScrollView::GetShowingItemDataIndex() const {
  int firstIndex = mChildren.empty() ? -1 : std::numeric_limits<int>::max(), endIndex = -1;
  for (const Ref<Row>& row : mChildren) {
    // Rows in the band but half a view or more from the centre do not count as showing.
    if (std::abs(aheadOfCentre(row->GetDataIndex())) >= viewLength() / 2) continue;
    firstIndex = std::min(firstIndex, row->GetDataIndex());
    endIndex = row->GetDataIndex();
  }
  return {firstIndex, endIndex};
}

bool VistaEndLessScrollView::RestrictWithinBounds(bool, bool horizontal, bool vertical) {
  const auto content = scrollExt->contentBounds();
  // A flag that is false zeroes its axis, so the list is not pulled along it.
  const Vec2 offset = content ? scrollExt->offsetToConstrain(*content) * Vec2(horizontal, vertical) : Vec2(0);
  // Compares the squared length, so offsets up to about 0.32 are left alone.
  if (glm::dot(offset, offset) > 0.1f) MoveRelative(offset);
  return true;
}

void VistaEndLessScrollView::RestrictWithinBounds() {
  RestrictWithinBounds(false, mHorizontal, !mHorizontal);
  if (scrollExt->contentBounds().value_or(engine::Extent{}).size()[axis()] < viewLength()) scrollExt->ResetPosition();
}

void VistaEndLessScrollView::OnEnable() {
  if (mSelfInited) RestrictWithinBounds();
}

bool VistaEndLessScrollView::canMoveAlong(int alongAxis) const {
  // Counted from the data, since most rows do not exist. Ten rows of 50 with a softness of 4 need
  // 508, so a view of 500 can scroll; an excess that rounds to 0 does not count.
  const float content = float(itemSize) * float(mDataSourceCnt) + 2 * scrollExt->clipSoftness[alongAxis];
  return std::nearbyint(content - scrollExt->size[alongAxis]) > 0;
}

void VistaEndLessScrollView::UpScrollbarsShowCondition() {
  const bool always = showScrollBars == ShowCondition::Always;
  // Only the opacity changes; the bars stay active.
  if (horizontalScrollBar) horizontalScrollBar->tint.a = always || shouldMoveHorizontally() ? 1 : 0;
  if (verticalScrollBar) verticalScrollBar->tint.a = always || shouldMoveVertically() ? 1 : 0;
}

// The bar is worked out from the number of rows, since most of them do not exist.
void VistaEndLessScrollView::UpdateScrollbars() {
  const Ref<PaneBar> bar = mHorizontal ? horizontalScrollBar : verticalScrollBar;
  if (!mSelfInited || !bar || mDataSourceCnt <= 0) return;
  const float content = float(itemSize) * float(mDataSourceCnt);
  const float view = viewLength() - 2 * scrollExt->clipSoftness[axis()];
  // The content begins mLeadingOffset before the first row's origin. With an offset of 60 and a
  // view of 400, the start of the list has its centre at 140, and 140 - 200 + 60 gives 0.
  const float scrolled = centre() - view / 2 + mLeadingOffset;
  const float before = std::clamp(scrolled / content, 0.f, 1.f);
  // The share hidden before the view plus the share after it. Content of 1000, a view of 400 and a
  // scroll of 300 give 0.3 + 0.3 = 0.6, so the bar's value is 0.5 and its size 0.4.
  const float hidden = before + std::clamp((content - view - scrolled) / content, 0.f, 1.f);
  // When next to nothing is hidden the bar rests at 0, which avoids a division by zero.
  bar->setValue(hidden > 0.001f ? before / hidden : 0);
  if (const auto scrollBar = bar.as<engine::PaneScrollBar>()) scrollBar->barSize = 1 - hidden;
}

}  // namespace vellgard::Views::Common
