// The alliance menu's reports tab: the wall, and the alliance's battle reports page by page.
#pragma once

#include "alliance/screens/AllianceWall.h"
#include "alliance/screens/BaseAllianceTab.h"

namespace vellgard {

class Button4Page;
class ScrollList;
class ToggleButton;
class ToolBar;

/// A report of the alliance: its date, its title and whether the alliance won.
class AllianceReportItem : public ListItem {
  VG_CLASS(AllianceReportItem, ListItem)

 public:
  void SetRowData(const Value& data) override;
  void Draw() override;

  Ref<Label> l_date, l_type, l_line;
};

/// The report list; its filter is 0 all, 1 in, 2 out.
class AllianceReportCon : public ComposedUIObj {
  VG_CLASS(AllianceReportCon, ComposedUIObj)

 public:
  void Init() override;
  void Update() override;
  void Draw() override;
  void showPage(int page);
  void clearUIObject(bool keepElement = false) override;

  Ref<Label> tl_date, tl_type, l_empty;
  Ref<ToggleButton> tg_all, tg_in, tg_out;
  Ref<Label> l_all, l_in, l_out;
  Ref<ScrollList> scroll_list;
  Ref<Button4Page> b4g;
  int filterType = 0;

 private:
  void choose(int filter);
};

class AllianceReportTab : public BaseAllianceTab {
  VG_CLASS(AllianceReportTab, BaseAllianceTab)

 public:
  void Init() override;
  void Draw() override;
  void Update() override;
  void updateTitle() override;
  bool OnBackButton() override;
  void Clear() override;

  /// The wall, with its input reset and its entries loaded again.
  void showWall();
  void showView(int index);
  /// 0 while the wall shows.
  int viewIndex() const { return viewIndex_; }

  Ref<ToolBar> tab_;
  Ref<AllianceWallCon> wallCon;
  Ref<AllianceReportCon> reportCon;

 private:
  int viewIndex_ = 1;
};

}  // namespace vellgard
