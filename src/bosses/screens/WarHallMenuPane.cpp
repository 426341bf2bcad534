/*
 * Ties the war hall's two panes to the objects that fill them. The hall pane registers its
 * controller's refresh with WarHallDataController while it is open and takes it out on closing;
 * both panes pass their opening data on.
 */
#include "bosses/screens/WarHallMenuPane.h"

#include "app/Datas.h"
#include "bosses/WarHallController.h"
#include "bosses/WarHallDataController.h"
#include "bosses/screens/RallyBossManagerWindow.h"
#include "core/Global.h"

namespace vellgard::WarHall {
namespace {

/// The window stands this much higher than the pane layer would put it.
constexpr float kWindowLift = 200;

}  // namespace

VG_DESCRIBE(WarHallMenuPane) { VG_FIELDS(myController); }
VG_DESCRIBE(RallyBossManagerWindowMenuPane) { VG_FIELDS(myWindow); }

void WarHallMenuPane::Init() {
  Super::Init();
  InitMenuHeadInfo(Datas::getArString("WarHall.Title_Text1"));
  Global::Log("The war hall opens");
  auto& hall = WarHallDataController::instance();
  if (myController) {
    // The old registration goes first, so a repeated Init does not leave two refreshes behind.
    hall.removeAction(myController->refreshAction);
    myController->refreshAction = hall.addAction(guard([this] {
      if (myController) myController->RefreshFromManagerWindow();
    }));
  }
  // Run after the registration, so that the hall's own refresh is among the actions.
  hall.RunDelegateActions();
}

void WarHallMenuPane::OnInitWithData(const Value& obj) {
  if (myController) myController->InitWithObject(obj);
}

void WarHallMenuPane::CloseMenu() {
  Super::CloseMenu();
  Global::Log("The war hall closes");
  auto& hall = WarHallDataController::instance();
  if (myController) {
    hall.removeAction(myController->refreshAction);
    // 0 marks that nothing is registered any more.
    myController->refreshAction = 0;
  }
  hall.RunDelegateActions();
}

bool WarHallMenuPane::OnBackButton() {
  CloseMenu();
  return true;
}

void RallyBossManagerWindowMenuPane::Init() {
  Super::Init();
  Vec3 at = node().localPosition();
  at.y += kWindowLift;
  node().setLocalPosition(at);
}

void RallyBossManagerWindowMenuPane::OnInitWithData(const Value& obj) {
  if (myWindow) myWindow->InitWithObject(obj);
}

}  // namespace vellgard::WarHall
