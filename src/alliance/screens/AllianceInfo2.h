// The alliance menu's first page for a member: the alliance at a glance, the links to its pages, and leaving it.
#pragma once

#include "alliance/Alliance.h"
#include "alliance/screens/AllianceBuffs.h"
#include "alliance/screens/AllianceDiplomacy.h"
#include "alliance/screens/AllianceShop.h"
#include "alliance/screens/BaseAllianceTab.h"
#include "ui/widgets/ComposedUIObj.h"

namespace vellgard {

class Button;
class Button4Page;
class Label;
class PercentBar;
class ScrollList;
class ScrollView;
class ToggleButton;

/// The page of those who asked to join, ten at a time, each with a tick.
class Info2_Pending : public ComposedUIObj, public IEventHandler {
  VG_CLASS(Info2_Pending, ComposedUIObj)

 public:
  static constexpr int PAGE_NUM = 10;

  void Init() override;
  void Update() override;
  void Draw() override;
  void HandleItemAction(const std::string& /*action*/, const Value& /*data*/) override { calclNums(); }
  void showMemberList();
  /// Shows the requests again when the alliance's answer lists others than the page does; the ticks stay otherwise.
  void refresh();
  void pageChangedHandler(int page);
  void checkChange(bool ticked);
  void calclNums();
  std::vector<int> getSelectedIDs() const;
  void clearUIObject(bool keepElement = false) override;

  Ref<Label> l_title, tb_l1, tb_l2, tb_l3, bottom_l;
  Ref<ScrollList> scroll_list;
  Ref<ToggleButton> check_all;
  Ref<Button4Page> b4g;
  Ref<Button> btn_refuse, btn_accept, btn_back;

 private:
  Alliance::Members all_list, show_list;
};

class Info2_Main : public ComposedUIObj {
  VG_CLASS(Info2_Main, ComposedUIObj)

 public:
  void Init() override;
  void showAllianceInfo(const Shared<AllianceVO>& avo);
  void Donate();
  void DonateItem();
  void DonateRules();
  void Update() override;
  void FixedUpdate() override;
  void Draw() override;

  Ref<Label> l_bg1, ld_name, sv_l_leader, ld_leader, sv_l_members, ld_members, sv_l_ranking, ld_ranking, glory_icon,
      sv_l_might, ld_might, sv_l_des, ld_des, sv_l_join, lv, percent, apNew;
  Ref<PercentBar> percentBar;
  Ref<Button> btnDonateRules, btnDonate, btnDonateItem, btn_des, btn_joinMatch, btnRename, btnHelp;
  Ref<ScrollView> scroll_view;
  Ref<Info_Button> sv_b_ib1, sv_b_ib2, sv_b_ib3, sv_b_ib4, sv_b_ib5, sv_b_ib6, sv_b_ib8;
  Ref<Button> btn_message, btn_leave;

 private:
  /// The level, its points and the claim button, while the alliance keeps points.
  void showLevel();
  /// The alliance's glory badge where the realm runs glory, its place among the alliances otherwise.
  void showGloryOrRanking(const AllianceVO& avo);
  /// Without the level block the details close up under the might, and the link rows rise with them.
  void fitDetails(bool withLevel);

  /// Where the template places what moves, as it stands with the level block.
  std::vector<std::pair<UIObject*, Rect>> tallLayout;
};

class AllianceInfo2 : public BaseAllianceTab {
  VG_CLASS(AllianceInfo2, BaseAllianceTab)

 public:
  void Init() override;
  void showAllianceInfo(const Shared<AllianceVO>& alliance);
  void buttonHandler(const std::string& parameter);
  void updateTitle() override;
  bool OnBackButton() override;
  /// Leaves a page that fills the menu (diplomacy, buffs, shop) for the alliance's page.
  void menuLeftHandler();
  void LeftHandler() { menuLeftHandler(); }
  void SyncAllianceBuffInfo();
  void Clear() override;

  Ref<Info2_Main> info2_main;
  Ref<Info2_Pending> info2_pend;
  Ref<Info2_DipSet> info2_dipSet;
  Ref<Info2_DipView> info2_dipView;
  Ref<Info2_Buffs> info2_buffs;
  Ref<Info2_Shop> info2_shop;

 private:
  void IM_leaveAlliance();
  static void IM_leaveResult();
  void pendingDecision(bool approve);
  /// Whether the page on top fills the menu, and then the key of its title.
  const char* fullScreenTitle() const;
  void setFullScreen(bool full);
  /// Whether the tab's page stack holds the page, on top or below another.
  bool holds(const UIObject* page);

  Shared<AllianceVO> avo;
  /// Where the page stands below the tab bar.
  std::optional<float> tabbedTop;
};

}  // namespace vellgard
