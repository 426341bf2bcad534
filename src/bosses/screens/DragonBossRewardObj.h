// A reward of a boss: the picture of one item, whose id is the row's data.
#pragma once

#include "ui/widgets/ListItem.h"

namespace vellgard {

class DragonBossRewardObj : public ListItem {
  VG_CLASS(DragonBossRewardObj, ListItem)

  void SetRowData(const Value& data) override;
};

}  // namespace vellgard
