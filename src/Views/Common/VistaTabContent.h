// A page of the immediate-mode tab control whose content is a pane; it is loaded only while selected.
#pragma once

#include "Views/Common/VistaContainer.h"
#include "ui/menus/TabControl.h"

namespace vellgard::Views::Common {

class VistaTabContent : public TabContentUIObject {
  VG_CLASS(VistaTabContent, TabContentUIObject)

  Ref<VistaContainer> container;

  void OnSelect() override;
  void OnInActive() override;
  void OnPop() override { container->SetVisible(false); }
  void OnClear() override;
  void Draw() override { container->Draw(); }
};

}  // namespace vellgard::Views::Common
