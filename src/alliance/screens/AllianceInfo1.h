// The alliance menu's first page for a player in no alliance: join one from the directory, or found one.
#pragma once

#include "alliance/AllianceVO.h"
#include "alliance/screens/BaseAllianceTab.h"
#include "core/HashObject.h"
#include "ui/widgets/ComposedUIObj.h"

namespace vellgard {

class AllianceDetail;
class AllianceJoinObj;
class AllianceSearchBar;
class Button;
class Button4Page;
class ComposedUIObj;
class InputText;
class Label;
class ScrollList;
class TouchAreaButton;

/// The first page: what an alliance gives, and the blocks that lead to joining and to founding one, each closed by a
/// line.
class Info1_Main : public ComposedUIObj {
  VG_CLASS(Info1_Main, ComposedUIObj)

 public:
  void DrawBackGround() override;

  Ref<Label> texture_line;
  /// The first line and the step to the next ones.
  float TL_Y = 360, TL_V = 100;
};

class AllianceInfo1 : public BaseAllianceTab {
  VG_CLASS(AllianceInfo1, BaseAllianceTab)

 public:
  void Init() override;
  void Update() override;
  void initData();
  void setEmbassLevel(int level);
  /// 100 opens the directory, 101 the form that founds an alliance.
  void PopBtnHandler(int value);
  void buttonHandler(const std::string& parameter);
  void HandleItemAction(const std::string& action, const Value& data) override;
  void gotoAllianceDetail(const Shared<AllianceVO>& alliance);
  void alc_gotoPage(int page);
  void alc_listload(const Hash& answer, const std::vector<Shared<AllianceVO>>& alliances);
  void alc_callback_search();
  void alc_callback_x();
  void goBack() { nc.pop(); }
  void pushedFunc(NavigatorController& stack) override;
  void updateTitle() override;
  void Clear() override;
  void Draw() override;

  // The first page.
  Ref<Label> info_l_joinTitle, info_l_joinContent, info_l_creatTitle, info_l_creatContent, info_l_errorTip, info_title,
      info_pic;
  Ref<Button> info_btn_join, info_btn_creat;
  /// Each block answers a tap anywhere on it.
  Ref<TouchAreaButton> info_tb_join, info_tb_creat;
  Ref<AllianceJoinObj> info_alliancejoinObj;
  // The directory.
  Ref<Button> alc_btn_back;
  Ref<Label> alc_l_title, alc_l_t1, alc_l_t2, alc_l_t4, alc_l_t5, alc_l_warning;
  Ref<ScrollList> alc_sv_scroll;
  Ref<Button4Page> alc_sv_b4g;
  Ref<AllianceSearchBar> alc_as_bar;
  // One alliance.
  Ref<AllianceDetail> ald_detail;
  Ref<Button> ald_btn_join;
  // Founding.
  Ref<Label> aln_l_name, aln_l_desc, aln_l_rules;
  Ref<InputText> aln_it_name, aln_it_desc;
  Ref<Button> aln_btn_creat;
  Ref<Info1_Main> infoCon;
  Ref<ComposedUIObj> allianceListCon, allianceDetailCon, allianceCreatCon;

 private:
  Shared<AllianceVO> forJoinAlliance;
  std::string searchStr;
  int embassyLevel = 0;
};

}  // namespace vellgard
