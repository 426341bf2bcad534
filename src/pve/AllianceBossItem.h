// The row of one alliance boss of the campaign.
#pragma once

#include "core/Unbuilt.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class AllianceBossItem : public ListItem {
 public:
  int bossTrueID = 0;
  /// Shows the selection mark.
  bool bShowMsk = false;

  void SetRowData(const Value& /*data*/) override { VG_UNBUILT(); }
};

}  // namespace vellgard
