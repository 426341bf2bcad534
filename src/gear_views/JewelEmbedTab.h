// The arm menu's gem tab: the jewel embedding screen for the arm that the menu shows, made anew each time the tab
// comes to the front and dropped when it leaves.
#pragma once

#include "Views/Common/VistaContainer.h"
#include "gear/screens/ArmMenu.h"

namespace vellgard {

class JewelEmbedTab : public ArmTabContent {
  VG_CLASS(JewelEmbedTab, ArmTabContent)

 public:
  Ref<Views::Common::VistaContainer> container;

  void RefreshOnShow() override;
  void OnSelect() override {}
  void SetVisible(bool show) override;
  void Draw() override;
  bool OnBackButton() override;
  void OnPop() override { unload(); }
  void OnPopOver() override { unload(); }

 private:
  /// Hidden first, so that its models are let go of at once rather than at the end of the frame.
  void unload() {
    if (!container) return;
    container->SetVisible(false);
    container->UnloadObject();
  }
};

}  // namespace vellgard
