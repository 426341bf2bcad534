// The arm menu's gem tab: jewels set into the sockets of the arm that the menu shows.
#pragma once

#include "core/Unbuilt.h"
#include "gear/screens/ArmMenu.h"

namespace vellgard {

class JewelEmbedTab : public ArmTabContent {
  VG_CLASS(JewelEmbedTab, ArmTabContent)

 public:
  void OnSelect() override { VG_UNBUILT(); }
  void Draw() override { VG_UNBUILT(); }
};

}  // namespace vellgard
