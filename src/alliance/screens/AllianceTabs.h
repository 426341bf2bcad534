// The alliance pages that come later: the directory and glory tab, the reports and the wall, and the diplomacy view.
#pragma once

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

class AllianceReportTab : public BaseAllianceTab {
  VG_CLASS(AllianceReportTab, BaseAllianceTab)

 public:
  void showWall() { VG_UNBUILT(); }
  /// 0 while the wall shows.
  int viewIndex() const {
    VG_UNBUILT();
    return -1;
  }
};

/// Where the officers set the alliance's standing towards others.
class Info2_DipSet {
 public:
  static void show(NavigatorController& /*stack*/) { VG_UNBUILT(); }
};

/// The alliances that stand friendly or hostile to the player's.
class Info2_DipView {
 public:
  static void showDipList(NavigatorController& /*stack*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
