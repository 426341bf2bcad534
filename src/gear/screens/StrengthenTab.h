// The arm menu's strengthen tab: hammers and ore raise the arm's strengthen level, with the odds the realm rolls.
#pragma once

#include "core/Unbuilt.h"
#include "gear/screens/ArmMenu.h"

namespace vellgard {

class StrengthenTab : public ArmTabContent {
  VG_CLASS(StrengthenTab, ArmTabContent)

 public:
  void Init() override { Super::Init(); }
  void OnPush(const Value& param) override { VG_UNBUILT(); }
  void OnSelect() override { VG_UNBUILT(); }
  void RefreshOnShow() override { VG_UNBUILT(); }
  /// "top_menu_change" and "UpdateEnhanceTab".
  void handleNotification(const std::string& type, const Value& body) override { VG_UNBUILT(); }
  void Draw() override { VG_UNBUILT(); }
};

}  // namespace vellgard
