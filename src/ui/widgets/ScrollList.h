// A scrolling list or grid of equal rows. However long its data, it keeps one page and one line of rows and reuses
// them.
//
//   list: {rect: [20, 200, 600, 700], row: Prefabs/rows/TroopRow}      list->Init();  list->SetData(troops);
#pragma once

#include "ui/widgets/ListItem.h"
#include "ui/widgets/Scroller.h"

namespace vellgard {

class ScrollList : public UIObject, public Scroller {
  VG_CLASS(ScrollList, UIObject)

  /// Line height and column width. Left at 0, they are the row's length along the list and the list's breadth.
  int rowDist = 0, colDist = 0;
  int rowPerPage = 1, colPerPage = 1;
  /// In display order: the first shows the element `m_startIndex`.
  std::vector<Ref<ListItem>> items;
  int m_startIndex = 0;
  /// Becomes the `handlerDelegate` of every row.
  InterfaceRef<IEventHandler> itemDelegate;
  /// While false, `Update` does nothing.
  bool updateable = true;
  Ref<Button> btnNextPage, btnPrevPage;
  bool drawPageNum = false;
  /// The dots of the current page and of the others.
  Picture point, pointBig;

  /// With the rows that the template names under `row`.
  void Init() override { Init(m_itemTemplate); }
  void Init(Ref<ListItem> itemTemplate);
  /// With rows that exist already.
  void Init(const std::vector<Ref<ListItem>>& itemArray);
  void InitScrollList();
  void Update() override;
  void Draw() override;
  /// Destroys the rows and keeps the data.
  void Clear();

  /// Shares the caller's list: a change of its length is noticed at the next `Update`.
  void SetData(Shared<DataList> data);
  /// Copies any range.
  template <std::ranges::range Range>
  void SetData(const Range& data) {
    SetData(makeShared<DataList>(toDataList(data)));
  }
  /// Rows made anew for other data, scrolled back to the top: what a list shows for a new page or search.
  template <std::ranges::range Range>
  void ShowAnew(const Range& data) {
    Clear();
    SetData(data);
    ResetPos();
  }
  void pushData(Value data);
  void shiftData();
  void ClearData() { m_data->clear(); }
  /// Nothing past the end; a negative index gives the first element.
  Value GetDataItem(int index) const;
  int GetDataLength() const { return dataLen; }
  const Shared<DataList>& Datas() const { return m_data; }
  /// Asks the rows to refresh themselves in place.
  void UpdateData();
  /// Hands every row its data again at the next `Update`.
  void setForceUpdate(bool force) { bForceUpdate = force; }

  const std::vector<Ref<ListItem>>& Items() const { return items; }
  Ref<ListItem> GetItem(int index) const;
  void AddItem(Ref<ListItem> item) { items.push_back(std::move(item)); }
  /// Where the row of a data element is, from the list's corner.
  Rect GetItemLocalPosition(int index) const;
  int GetListHeight() const { return lineCount() * rowDist; }

  void AutoLayout();
  /// Places the rows for the current offset; those that show another element than before, or all, get their data.
  void UpdateItems(bool updateAll);
  void ResetPos();
  void ResetPosTo();
  void SetToPage(int page);
  /// Scrolls so that the line of that number comes first, as far as the list reaches.
  void SetToLine(int line);
  void MoveToNextPage();
  void MoveToPrevPage();
  void onNavigatorDown();
  void onNavigatorUp();
  int GetCurentPage() const { return curPage; }
  int GetPageCount() const { return pageNum; }
  /// Whether the content can be pulled beyond its first and last element.
  void SeBlankEnable(bool enable) { m_enableBlank = enable; }
  bool IsTouched() const { return m_bTouch && !disabled; }

  Rect GetAbsoluteRect() override { return {mAbsoluteVector.x, mAbsoluteVector.y, rect.width, rect.height}; }
  bool IsVisible() override { return visible; }

 private:
  int count() const { return int(m_data->size()); }
  /// A line runs across the list: a row of a vertical list, a column of a horizontal one.
  int perLine() const { return std::max(1, isVertical() ? colPerPage : rowPerPage); }
  int lineDist() const { return std::max(1, isVertical() ? rowDist : colDist); }
  int lineCount() const { return (count() + perLine() - 1) / perLine(); }
  int shownRows() const { return std::clamp(count() - m_startIndex, 0, int(items.size())); }
  int firstShownIndex() const;
  Vec2 placeOf(int index) const;
  void reset();
  void measurePage();
  void createRows();
  void followDataLength();
  void drawRows();
  void drawPageDots() const;

  Ref<ListItem> m_itemTemplate;
  Shared<DataList> m_data = makeShared<DataList>();
  /// The number of elements at the last layout.
  int dataLen = 0;
  /// The element that the first row was last given.
  int boundIndex_ = 0;
  int pageNum = 0, curPage = 0;
  bool m_enableBlank = true;
  bool bForceUpdate = false;
};

class ComposeScrollList : public ScrollList {
  VG_CLASS(ComposeScrollList, ScrollList)
};

}  // namespace vellgard
