// First, previous, next and last buttons around "3 of 7", for panes that show a long list page by page.
#pragma once

#include "Views/Common/VistaInputWidgets.h"

namespace vellgard {

class PageBarControl : public Component {
  VG_CLASS(PageBarControl, Component)

  void OnCreate() override;
  void SetPageInfo(int curPage, int maxPage);
  int CurPage() const { return mCurPage; }
  void SetCurPage(int page);

  int MaxPage = 1;
  /// The owner loads that page, and then calls `SetPageInfo`.
  std::function<void(int page)> ShowPageCallBack;

 private:
  void showPage(int page) const;

  Ref<PaneLabel> pageNumLab;
  Ref<Views::Common::VistaTextureButton> frontPageBtn, endPageBtn, prePageBtn, nextPageBtn;
  int mCurPage = 1;
};

}  // namespace vellgard
