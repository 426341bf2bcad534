// A row of the alliance directory, and the block that describes one alliance.
#pragma once

#include "alliance/AllianceVO.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class Button;
class Label;

/// Its data is a `Shared<AllianceVO>`; a tap reports "alliance_item_next" with it.
class AllianceInfoItem : public ListItem {
  VG_CLASS(AllianceInfoItem, ListItem)

 public:
  void Init() override;
  void SetRowData(const Value& data) override;
  void Draw() override;

  Ref<Label> l_rank, l_name, l_leader, l_members, l_might, l_bg, l_icon, l_castle, l_level, l_buff;
  /// The whole row answers a tap; the arrow shows on iOS only, where players look for one.
  Ref<Button> area_Btn, btn_select;

  /// The words of a glory buff: its value and the attribute it lifts; empty for none.
  static std::string gloryBuffText(const std::string& value, int type);

 private:
  /// Moves the columns to the layout of the directory or of the glory ranking.
  void adjustUiPosition();

  Shared<AllianceVO> avo;
  bool isGloryDataFlag = false;
};

/// One alliance described: its name, chancellor, members, level, rank or glory badge, might, description, and what it
/// asks of those who would join, each line red where the player falls short.
class AllianceDetail : public ComposedUIObj {
  VG_CLASS(AllianceDetail, ComposedUIObj)

 public:
  void Init() override;
  void Draw() override;
  void setAllianceInfo(const Shared<AllianceVO>& alliance);
  /// The block's height; the description takes what the lines above and the requirements below leave.
  void setRectHeight(float height);
  void Clear();

  Ref<Label> l_paper, l_bg2;
  Ref<Label> c_name, c_leader, c_members, c_level, c_ranking, c_might, c_des, c_reqs;
  Ref<Label> l_name, l_leader, l_members, l_level, l_ranking, l_gloryIcon, l_might, l_des, l_reqMight, l_reqLevel;
  Ref<Label> l_ruleDes, l_ruleReqs;

 private:
  void showGloryOrRanking(const AllianceVO& alliance);
};

class NavigatorController;
class NavigatorHead;

/// The detail page of the alliances tab: the block under a page head, with a button to write to the alliance's leader
/// and one to find its castle on the map, both bound by the tab.
class AllianceDetailCon2 : public ComposedUIObj {
  VG_CLASS(AllianceDetailCon2, ComposedUIObj)

 public:
  void Init() override;
  /// The page lies on the tab's own ground.
  void DrawBackGround() override {}
  void clearUIObject(bool keepElement = false) override;
  void setNavigator(NavigatorController* stack);
  /// The back button shows while the page stack holds a page to go back to.
  void updateBackButton();

  Ref<NavigatorHead> head;
  Ref<AllianceDetail> detail;
  Ref<Button> btn_send, btn_GotoMap;
  Ref<Label> l_bottom;
};

}  // namespace vellgard
