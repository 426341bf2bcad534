// A list of any length that has rows only for a band of about two panel lengths around the view.
#pragma once

#include <deque>

#include "Views/Common/VistaScrollViewExt.h"

namespace vellgard::Views::Common {

class ItemVistaEndLessScroll : public Component {
  VG_CLASS(ItemVistaEndLessScroll, Component)

  int GetDataIndex() const { return mDataIndex; }
  void InitConfig(int dataIndex) { mDataIndex = dataIndex; }

 private:
  int mDataIndex = 0;
};

/// The caller owns the data, and reports each insertion and removal after making it.
class VistaEndLessScrollView : public Component {
  VG_CLASS(VistaEndLessScrollView, Component)
  using Row = ItemVistaEndLessScroll;
  using OnInitializeItem = std::function<void(VistaEndLessScrollView&, Row&, int dataIndex)>;
  enum class ShowCondition { Always, OnlyIfNeeded, WhenDragging };

  /// When empty: the first scroll view on or below this node, and that one's first child.
  Ref<VistaScrollViewExt> scrollExt;
  Ref<Node> listParentTf;
  Ref<Node> itemListTemplate;
  /// From one row to the next.
  int itemSize = 100;
  ShowCondition showScrollBars = ShowCondition::OnlyIfNeeded;
  Ref<PaneBar> horizontalScrollBar, verticalScrollBar;

  /// Builds the list from its first row; may be called again.
  void Init(int dataCount, OnInitializeItem itemInitAction);
  void UpdateItemData(int dataIndex);
  void UpdateAllItemData() { rebindFrom(0); }
  void AddItem(int dataIndex);
  void RemoveItem(int dataIndex);
  /// The first and last index in view; -1 for both when the list shows no row.
  std::pair<int, int> GetShowingItemDataIndex() const;
  Ref<Row> GetItemComByDataIndex(int dataIndex) const;
  std::vector<Ref<Row>> GetAllItemsInList() const { return {mChildren.begin(), mChildren.end()}; }

  void RestrictWithinBounds();
  bool RestrictWithinBounds(bool instant, bool horizontal = true, bool vertical = true);
  /// Parks the rows that have left the band and shows those that have entered it.
  void WrapContent();

  virtual void MoveRelative(Vec2 relative) { scrollExt->shift(relative); }
  virtual bool shouldMoveHorizontally() const { return canMoveAlong(0); }
  virtual bool shouldMoveVertically() const { return canMoveAlong(1); }
  virtual void UpdateScrollbars();

  void OnEnable() override;
  void Update() override { UpdateScrollbars(); }

 private:
  bool InitSelf();
  void InitContent();
  Row& SpawnItemFromPool(int index);
  void RecycleItemToPool(Row& row);
  Ref<Row> showRow(int index);
  void parkFirst();
  void parkLast();
  void rebindFrom(int dataIndex);
  void afterCountChanged();
  void UpScrollbarsShowCondition();

  int axis() const { return mHorizontal ? 0 : 1; }
  bool canMoveAlong(int alongAxis) const;
  float viewLength() const { return scrollExt->size[axis()]; }
  bool fitsInView() const { return float(mDataSourceCnt) * float(itemSize) < viewLength(); }
  /// How far into the list the middle of the view lies.
  float centre() const;
  float aheadOfCentre(int index) const { return float(index) * float(itemSize) - centre(); }
  float halfBand() const { return float(itemSize) * float(mMaxItemNum) / 2; }

  OnInitializeItem mItemInitAction;
  /// The shown rows, in order and without gaps.
  std::deque<Ref<Row>> mChildren;
  std::deque<Ref<Row>> mItemPool;
  Ref<Node> mItemPoolTf;
  int mDataSourceCnt = 0, mMaxItemNum = 30;
  /// How far a row reaches from its origin toward the start of the list.
  float mLeadingOffset = 0;
  bool mHorizontal = false, mSelfInited = false;
};

VG_ENUM(VistaEndLessScrollView::ShowCondition, Always, OnlyIfNeeded, WhenDragging);

}  // namespace vellgard::Views::Common
