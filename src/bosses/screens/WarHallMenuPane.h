// The two panes of the war hall: the hall itself, and the window of one rally team over it.
#pragma once

#include "Views/Common/VistaMenuPane.h"

namespace vellgard {
class WarHallController;
class RallyBossManagerWindow;
}  // namespace vellgard

namespace vellgard::WarHall {

class WarHallMenuPane : public Views::Common::VistaMenuPane {
  VG_CLASS(WarHallMenuPane, Views::Common::VistaMenuPane)

  Ref<WarHallController> myController;

  void Init() override;
  void OnInitWithData(const Value& obj) override;
  Ref<WarHallController> GetController() const { return myController; }
  void CloseMenu() override;
  bool OnBackButton() override;
};

class RallyBossManagerWindowMenuPane : public Views::Common::VistaMenuPane {
  VG_CLASS(RallyBossManagerWindowMenuPane, Views::Common::VistaMenuPane)

  Ref<RallyBossManagerWindow> myWindow;

  void Init() override;
  void OnInitWithData(const Value& obj) override;
};

}  // namespace vellgard::WarHall
