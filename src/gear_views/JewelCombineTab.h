// The blacksmith's combining tab: the jewel combining screen while the jewels are open to the player, and what opens
// them while they are not.
#pragma once

#include "Views/Common/VistaContainer.h"
#include "ui/widgets/IEventHandler.h"

namespace vellgard {

class Label;

class JewelCombineTab : public Views::Common::VistaContainer, public IEventHandler {
  VG_CLASS(JewelCombineTab, Views::Common::VistaContainer)

 public:
  static constexpr int kTabIndex = 2;

  Ref<Label> lockedPrompt;

  /// Each change of the blacksmith's tab, before the tab is shown or hidden.
  void OnMenuTabChanged(int index);
  void Draw() override;
  /// The back key closes the combining screen's pop-up first; false when none is open.
  bool OnBackButton();
  void HandleItemAction(const std::string& action, const Value& param) override {}
};

}  // namespace vellgard
