// What a claimed memory game gave: every symbol of the game, the pairs of it found in this game, and the player's
// total of it in the event.
#pragma once

#include "Views/Common/VistaMenuPane.h"
#include "engine/panes/PaneLayout.h"
#include "minigames/cardflip/CardFlipGameController.h"

namespace vellgard::Views::CardFlipGame {

class SymbolClaimRetPane : public Common::VistaMenuPane {
  VG_CLASS(SymbolClaimRetPane, Common::VistaMenuPane)

  Ref<engine::Node> flipCardPrefab, symGridGo, symNumProtype, numGridGo, totalNumGridGo;
  Ref<engine::PaneGrid> symGrid, numGrid, totalNumGrid;

  void OnInitWithData(const Value& data) override;
  void Show() override;
  void OnOkBtn();

 private:
  /// One label a symbol under `parent`, named `prefix` and its place; each symbol's figure from `pairs`.
  void FillRow(engine::Node& parent, engine::PaneGrid& grid, const char* prefix,
               const DataClasses::CardFlipGame::PairList& pairs);

  Controllers::CardFlipGame::CardFlipGameController* mController = nullptr;
};

}  // namespace vellgard::Views::CardFlipGame
