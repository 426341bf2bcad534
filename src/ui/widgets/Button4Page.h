// The navigators under paged lists. Prefabs/widgets/Button4Page and Input2Page are ready-made ones, 600 wide.
#pragma once

#include <algorithm>
#include <cstddef>

#include "ui/widgets/Button.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/Label.h"

namespace vellgard {

/// How many pages of `perPage` rows a list of `count` rows takes: one at least, for an empty list.
inline int pagesFor(std::size_t count, int perPage) {
  return count == 0 ? 1 : static_cast<int>((count - 1) / static_cast<std::size_t>(perPage)) + 1;
}

/// The rows of a page of `perPage`, the first page being 1; none past the last page.
template <class List>
List pageOf(const List& list, int page, int perPage) {
  const std::size_t from = static_cast<std::size_t>(std::max(page - 1, 0)) * static_cast<std::size_t>(perPage);
  const std::size_t to = std::min(list.size(), static_cast<std::size_t>(std::max(page, 1)) * perPage);
  return from < to
             ? List(list.begin() + static_cast<std::ptrdiff_t>(from), list.begin() + static_cast<std::ptrdiff_t>(to))
             : List();
}

class Button4Page : public UIObject {
  VG_CLASS(Button4Page, UIObject)

  /// Back, first, forward, last.
  Ref<Button> btn_l1, btn_l2, btn_r1, btn_r2;
  Ref<Label> l_label;
  /// Counted from 1.
  int curPage = 1, totalPage = 1;
  /// Pages per step back or forward.
  int step1 = 1;
  std::function<void(int page)> pageChangedHandler;

  void Init() override;
  void Draw() override;
  virtual void setPages(int current, int total);
  virtual void setAllButtonVisible(bool flag);
  virtual void buttonHandler(const Value& clickParam);

 protected:
  int clampPage(std::int64_t page) const;
  void goToPage(std::int64_t page);
  /// Dims the buttons that lead nowhere from the shown page: back and first on the first, forward and last on the
  /// last. A greyed-out navigator keeps them all dimmed.
  virtual void dimEnds();

  bool greyedOut = false;
};

/// Also lets the player type a page.
class Input2Page : public Button4Page {
  VG_CLASS(Input2Page, Button4Page)

  Ref<InputText> it_page;
  Ref<Button> b_go;
  /// Stands in for the field and Go while the navigator is greyed out.
  Ref<Label> grayLabel;

  /// The page that a typed text asks for: the number that its digits make, brought within 1 and `last` (a count
  /// below 1 counts as one page). Boards that lay out a page field of their own read it so too.
  static int TypedPage(std::string_view text, int last);
  /// What a page field shows of a typed text as it is typed: the page that it asks for, so that no sign, letter or
  /// page beyond the last stays in it; empty while it holds no digit.
  static std::string PageTyped(std::string_view text, int last);

  void Init() override;
  void Draw() override;
  void setPages(int current, int total) override;
  void setShowPage(int value);
  void reSet() { it_page->txt.clear(); }
  int getTotalPage() const { return totalPage; }
  void onGoClick();
  void setAllGray() { setUsable(false); }
  void setToNormal() { setUsable(true); }
  void setAllComponentVisible(bool flag);

 protected:
  /// Go dims with the ends while there is no other page to go to.
  void dimEnds() override;

 private:
  void setUsable(bool usable);

  bool showInput = true;
};

}  // namespace vellgard
