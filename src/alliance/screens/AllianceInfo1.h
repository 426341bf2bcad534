// The alliance menu's first page for a player in no alliance: join one from the directory, or found one.
#pragma once

#include "alliance/AllianceVO.h"
#include "alliance/screens/BaseAllianceTab.h"
#include "core/HashObject.h"

namespace vellgard {

class AllianceDetail;
class AllianceSearchBar;
class Button;
class Button4Page;
class ComposedUIObj;
class InputText;
class Label;
class ScrollList;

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
  Ref<Label> info_l_joinTitle, info_l_joinContent, info_l_creatTitle, info_l_creatContent, info_l_errorTip;
  Ref<Button> info_btn_join, info_btn_creat;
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
  Ref<Label> aln_l_name, aln_l_desc;
  Ref<InputText> aln_it_name, aln_it_desc;
  Ref<Button> aln_btn_creat;
  Ref<ComposedUIObj> infoCon, allianceListCon, allianceDetailCon, allianceCreatCon;

 private:
  Shared<AllianceVO> forJoinAlliance;
  std::string searchStr;
  int embassyLevel = 0;
};

}  // namespace vellgard
