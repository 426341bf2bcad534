/*
 * Turns taps on the four buttons into page requests. A tap changes nothing here by itself: the
 * label and buttons follow once the owner answers with `SetPageInfo`.
 */
#include "ui/menus/PageBarControl.h"
#include "app/Datas.h"

namespace vellgard {

VG_DESCRIBE(PageBarControl) {
  description.key("size", readPaneSize);
  VG_FIELDS(pageNumLab, frontPageBtn, endPageBtn, prePageBtn, nextPageBtn);
}

void PageBarControl::OnCreate() {
  frontPageBtn->onClick.add(guard([this] { showPage(1); }));
  prePageBtn->onClick.add(guard([this] { showPage(mCurPage - 1); }));
  nextPageBtn->onClick.add(guard([this] { showPage(mCurPage + 1); }));
  endPageBtn->onClick.add(guard([this] { showPage(MaxPage); }));
}

void PageBarControl::SetPageInfo(int curPage, int maxPage) {
  // Goes first, as `SetCurPage` reads it for the label and the forward buttons.
  MaxPage = maxPage;
  SetCurPage(curPage);
}

void PageBarControl::SetCurPage(int page) {
  mCurPage = page;
  pageNumLab->text = Datas::getArString("Common.PagesOf", {mCurPage, MaxPage});
  for (const auto& button : {frontPageBtn, prePageBtn}) button->setIsEnabled(mCurPage > 1);
  for (const auto& button : {nextPageBtn, endPageBtn}) button->setIsEnabled(mCurPage != MaxPage);
}

void PageBarControl::showPage(int page) const {
  // With 7 pages, requests for 0 or 8 are dropped.
  if (page >= 1 && page <= MaxPage && ShowPageCallBack) ShowPageCallBack(page);
}

}  // namespace vellgard
