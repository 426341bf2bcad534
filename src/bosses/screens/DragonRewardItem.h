// A reward of a boss fight in its report: the item, its name and how many, on alternating shades like a mine's finds.
#pragma once

#include "mail/screens/ReportRows.h"

namespace vellgard {

class DragonRewardItem : public MiningRewardItem {
  VG_CLASS(DragonRewardItem, MiningRewardItem)
};

}  // namespace vellgard
