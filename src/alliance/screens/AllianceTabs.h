// The alliance page that comes later: the directory and glory tab.
#pragma once

#include "alliance/screens/AllianceReportTab.h"
#include "alliance/screens/BaseAllianceTab.h"
#include "core/Unbuilt.h"

namespace vellgard {

class AlliancesTab : public BaseAllianceTab {
  VG_CLASS(AlliancesTab, BaseAllianceTab)

 public:
  void ClearForDetail() { VG_UNBUILT(); }
  void showGloryList() { VG_UNBUILT(); }
  void showAllianceList() { VG_UNBUILT(); }
};

}  // namespace vellgard
