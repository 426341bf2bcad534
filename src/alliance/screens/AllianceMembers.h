// The members tab: the alliance's members a page at a time, and its officers.
#pragma once

#include "alliance/Alliance.h"
#include "alliance/screens/BaseAllianceTab.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class Button;
class Button4Page;
class Label;
class ScrollList;
class ToolBar;
class Info2_Leaders;
class ResourceSentRank;

/// Its data is a `Shared<AllianceMemberVO>`; a tap on the name reports "alliance_memb_name".
class MemberItem : public ListItem {
  VG_CLASS(MemberItem, ListItem)

 public:
  static constexpr std::int64_t kOnlineSeconds = 300;

  void Init() override;
  void SetRowData(const Value& data) override;
  void Draw() override;
  void onClick();
  /// Members away for five minutes or more are greyed.
  void DrawOnline(const Ref<Label>& label) const;
  /// "Today", "Yesterday" or so many days ago.
  static std::string lastLoginText(std::int64_t elapsed);
  /// The position's title as the row has room for it: its first 20 characters, never half of one.
  static std::string shownPosition(std::string_view title);

  Ref<Label> l_line, l_pos, l_might, l_time, l_raceIcon;
  Ref<Button> btn_name;
  bool online = false;

 private:
  Alliance::Member amvo;
};

class AllianceMembers : public BaseAllianceTab {
  VG_CLASS(AllianceMembers, BaseAllianceTab)

 public:
  /// The views of the tab's own bar; the boards come only while the alliance keeps them.
  enum View { Regulars = 0, Leaders = 1, Donations = 2, ResourcesSent = 3 };

  void Init() override;
  void Update() override;
  void Draw() override;
  void showMembers();
  void pageChangedHandler(int page);
  void pageLoaded(int current, int total, const Alliance::Members& members);
  void UpdateMemberItems() { pageChangedHandler(curPage); }
  void indexChangedFunc(int index);
  void HandleItemAction(const std::string& action, const Value& data) override;
  void Clear() override;

  Ref<Label> tl_1, tl_2, tl_3, tl_4;
  Ref<Button4Page> b4g;
  Ref<ScrollList> scroll_list;
  Ref<ComposedUIObj> memCon;
  Ref<Info2_Leaders> leadCon;
  Ref<ResourceSentRank> rankCon;
  Ref<ToolBar> tab_;
  int viewIndex = 0;
  int curPage = 1;
};

}  // namespace vellgard
