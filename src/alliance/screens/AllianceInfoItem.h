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
  Ref<Button> area_Btn;

  /// The words of a glory buff: its value and the attribute it lifts; empty for none.
  static std::string gloryBuffText(const std::string& value, int type);

 private:
  /// Moves the columns to the layout of the directory or of the glory ranking.
  void adjustUiPosition();

  Shared<AllianceVO> avo;
  bool isGloryDataFlag = false;
};

class AllianceDetail : public ComposedUIObj {
  VG_CLASS(AllianceDetail, ComposedUIObj)

 public:
  void Init() override;
  void Draw() override;
  void setAllianceInfo(const Shared<AllianceVO>& alliance);
  void setRectHeight(float height) { rect.height = height; }
  void Clear();

  Ref<Label> l_name, l_leader, l_members, l_level, l_ranking, l_might, l_des, l_reqMight, l_reqLevel;
};

}  // namespace vellgard
