// Small ready-made rows. Their templates are in Prefabs/widgets.
#pragma once

#include "ui/widgets/ScrollList.h"
#include "ui/widgets/ToggleButton.h"

namespace vellgard {

class AllianceBossItem;
struct AllianceMemberVO;

/// One page of the alliance-boss choice, holding a list of its own.
class PageItem : public ListItem {
  VG_CLASS(PageItem, ListItem)

  /// What `SetRowData` takes, boxed; the bosses are a boxed `DataList` under "list".
  using Page = std::map<std::string, Value>;

  Ref<ScrollList> itemList;
  Ref<AllianceBossItem> bossItem;

  void Init() override;
  void SetRowData(const Value& data) override;
  void Update() override { itemList->Update(); }
  void Clear();
  Ref<AllianceBossItem> GetSelectBoss(int bossID) const;
  /// Marks the rows of that boss, and only those.
  Ref<AllianceBossItem> SelectBoss(int bossID);
};

/// An applicant to the alliance. A tap anywhere ticks it, and reports "PENDING" with the applicant.
class PendingItem : public ListItem {
  VG_CLASS(PendingItem, ListItem)

  Ref<Label> line_bg, l_name, l_cn, l_might;
  Ref<ToggleButton> checkBox;
  SimpleButton area_Btn;

  void Init() override;
  void SetRowData(const Value& data) override;
  void Draw() override;

 protected:
  void selectChange(bool selected);

  Shared<AllianceMemberVO> amvo;
};

/// A reward for reaching a player level.
class RewardItem : public ListItem {
  VG_CLASS(RewardItem, ListItem)

  Ref<Label> backLabel, frame;

  void SetRowData(const Value& data) override;
  void Draw() override;
};

/// A caption with a switch, for the sound settings.
class SoundItem : public UIObject {
  VG_CLASS(SoundItem, UIObject)

  Ref<Label> l_text;
  Ref<SwitchButton> b_switch;
  SimpleLabel line;

  void Draw() override;
};

}  // namespace vellgard
