// A reward that one of the alliance's fallen campaign bosses left for the player: the item, the boss that dropped it,
// and the time left to claim it, counted down with the game's clock.
#pragma once

#include "core/HashObject.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class ItemPic;
class Label;

class AllianceRewardItem : public ListItem {
  VG_CLASS(AllianceRewardItem, ListItem)

  void SetRowData(const Value& data) override;
  void Update() override;
  void FollowClock() override { Update(); }  // it steps only what the clock moves
  void Draw() override;

 private:
  Ref<Label> itemMask, fromLabelBack, iconDesc, fromLabelTitle, bossIcon, remainTimeTitle, remainTime;
  Ref<ItemPic> iconReward;
  Hash m_data;
  std::int64_t m_time = 0, createTime = 0;
  int _CurRewardId = 0;
};

}  // namespace vellgard
