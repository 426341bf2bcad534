// How the player's gems divide into those bought and those bound to this world.
#pragma once

#include "Views/Common/Panes.h"
#include "Views/Common/VistaMenuPane.h"

namespace vellgard::ShadowStarsilver {

class ShadowStarsilver : public Views::Common::VistaMenuPane {
  VG_CLASS(ShadowStarsilver, Views::Common::VistaMenuPane)
 public:
  void OnInitWithData(const Value& obj) override;
  void CloseWindow();

 private:
  Ref<engine::PaneLabel> gemBalance, normal, Shadow;
};

}  // namespace vellgard::ShadowStarsilver
