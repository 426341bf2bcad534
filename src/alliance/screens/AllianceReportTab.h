// The alliance menu's reports tab: the wall, and the alliance's battle reports page by page.
#pragma once

#include "alliance/screens/AllianceWall.h"
#include "alliance/screens/BaseAllianceTab.h"
#include "ui/widgets/ToggleButton.h"

namespace vellgard {

class Button4Page;
class ScrollList;
class ToggleButton;
class ToolBar;

class ReportObj;
class AndroidChat;

/// A report of the alliance: when, what kind, who attacked whom and how it went. A tap reports
/// "alliance_report_next" with the report's header.
class AllianceReportItem : public ListItem {
  VG_CLASS(AllianceReportItem, ListItem)

 public:
  void Init() override;
  void SetRowData(const Value& data) override;
  void Draw() override;

  Ref<Label> l_line, l_date, l_typeIcon, l_from, l_atk, l_to, l_def, l_result;
  Ref<Button> btn_next, area_Btn;

 private:
  Hash mdata;
};

/// The list of the alliance's reports, with its filter, or the word that there are none.
class AllianceReportCon : public ComposedUIObj {
  VG_CLASS(AllianceReportCon, ComposedUIObj)

 public:
  /// What the realm is asked for: every report, the alliance's attacks, or the attacks on it.
  enum Filter { All = 0, Out = 1, In = 2 };

  void Update() override;
  void Draw() override;
  void clearUIObject(bool keepElement = false) override;
  /// The rows of a page; none shows the empty page.
  void list_loaded(int current, int total, const std::vector<Hash>& rows);

  Ref<Label> tl_date, tl_type, tl_view, l_time, l_empty;
  Ref<ToggleButton> tb_all, tb_in, tb_out;
  Ref<ScrollList> scroll_list;
  Ref<Button4Page> b4g;
};

/// A report opened from the list, on a page of its own inside the tab.
class AllianceReportDetailCon : public ComposedUIObj {
  VG_CLASS(AllianceReportDetailCon, ComposedUIObj)

 public:
  void Init() override;
  void Update() override;
  void Draw() override;
  void clearUIObject(bool keepElement = false) override;
  void showReportDetail(const Hash& header);
  void ShowContent(bool show);

  Ref<Button> btn_back;
  Ref<Label> l_title;
  Ref<ReportObj> clone_reportObj;
  float txtColor_r = 0.25f, txtColor_g = 0.18f, txtColor_b = 0.1f, txtColor_a = 1;

 private:
  Ref<ReportObj> rpt_content;
};

class AllianceReportTab : public BaseAllianceTab {
  VG_CLASS(AllianceReportTab, BaseAllianceTab)

 public:
  void Init() override;
  void Draw() override;
  void Update() override;
  void FixedUpdate() override;
  void updateTitle() override;
  void pushedFunc(NavigatorController& stack) override;
  bool OnBackButton() override;
  void HandleItemAction(const std::string& action, const Value& data) override;
  void Clear() override;

  /// The wall, with its input reset and its entries loaded again.
  void showWall();
  void idxChgFunc(int index);
  void alrt_gotoPage(int page);
  void list_loaded2(const Hash& answer, const std::vector<Hash>& headers);
  /// The phone's own chat bar, which stands in for the wall's line there.
  void SetAndroidChat(AndroidChat* chat);
  bool CanShowChatBar() const { return viewIndex_ == 0; }
  /// 0 while the wall shows.
  int viewIndex() const { return viewIndex_; }
  int filterType() const;

  Ref<ToolBar> tab_;
  Ref<AllianceWallCon> wallCon;
  Ref<AllianceReportCon> reportCon;
  Ref<AllianceReportDetailCon> detailCon;

 private:
  void showReport();
  void menuLeftHandler();

  RadioGroup btn_group;
  Hash conData;
  AndroidChat* androidChat = nullptr;
  int viewIndex_ = 1;
  int curPage = 1, go2Page = 1;
  bool leftFlag = false;
};

}  // namespace vellgard
