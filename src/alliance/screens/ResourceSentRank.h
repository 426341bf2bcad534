// The members tab's boards: what each member sent to his allies' cities, or what each donated, a page at a time.
#pragma once

#include <string>
#include <vector>

#include "alliance/screens/AllianceRankItem.h"
#include "ui/widgets/ComposedUIObj.h"

namespace vellgard {

class Input2Page;
class Label;
class ScrollList;

class ResourceSentRank : public ComposedUIObj {
  VG_CLASS(ResourceSentRank, ComposedUIObj)

 public:
  static constexpr const char* kHelp = "help";
  static constexpr const char* kDonate = "donate";

  void Init() override;
  void Update() override;
  void Draw() override;
  void clearUIObject(bool keepElement = false) override;

  /// The resources sent, net and gross.
  void SetHelpUI();
  /// The points donated, and those the member still has.
  void SetDonateUI();
  void showMembers() { pageChangedHandler(curPage); }
  void UpdateMemberItems() { pageChangedHandler(curPage); }
  void pageChangedHandler(int page);
  void ok(const Hash& result);
  /// A board without pages greys the page buttons and keeps the rows that it showed.
  void pageLoaded(int cur, int total, const std::vector<AllianceRankObj>& list);
  const std::string& boardType() const { return type; }

  Ref<Label> l_bg1, l_bg2, l_bg3, tl_1, tl_2, tl_3, tl_4;
  Ref<Input2Page> b4g;
  Ref<ComposedUIObj> rankCon;
  Ref<ScrollList> rank_scroll;
  int curPage = 1;

 private:
  void setTitles(const char* third, const char* fourth);

  std::vector<AllianceRankObj> showList;
  std::string type;
};

}  // namespace vellgard
