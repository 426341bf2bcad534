// What a claimed memory game gave: each symbol won, with how many of it the player has won in the event.
#pragma once

#include <vector>

#include "Views/Common/VistaMenuPane.h"
#include "engine/panes/PaneLayout.h"
#include "minigames/cardflip/CardFlipGameController.h"

namespace vellgard::Views::CardFlipGame {

class SymbolClaimRetPane : public Common::VistaMenuPane {
  VG_CLASS(SymbolClaimRetPane, Common::VistaMenuPane)

  Ref<engine::PaneLabel> titleLab, noneLab;
  Ref<engine::Node> symbolPrefab;
  Ref<engine::PaneGrid> symbolGrid;

  void OnInitWithData(const Value& data) override;
  void OnOkBtn();

 private:
  std::vector<Ref<engine::Node>> mShown;
};

}  // namespace vellgard::Views::CardFlipGame
