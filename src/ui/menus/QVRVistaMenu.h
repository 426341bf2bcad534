// A menu whose whole body is one pane.
#pragma once

#include "ui/menus/NuvexMenu.h"

namespace vellgard {

namespace Views::Common {
class VistaMenuContainer;
}

class QVRVistaMenu : public NuvexMenu {
  VG_CLASS(QVRVistaMenu, NuvexMenu)

  void Init() override;
  void OnPush(const Value& param) override;
  /// Starts the pane's hide animation.
  void OnPop() override;
  void OnPopOver() override;
  /// Passed on to the pane; the menu's own flag stays.
  void SetDisabled(bool disable) override;
  void Draw() override;
  /// A pane that keeps the back key, as a replay does, keeps its menu open too.
  bool OnBackButton() override;

  bool hasPane() const;
  /// Runs when the pane has hidden itself.
  void RegistHideOverEvt(std::function<void()> callback);

  Ref<Views::Common::VistaMenuContainer> container;
};

}  // namespace vellgard
