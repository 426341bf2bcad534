// The memory game's rules page, with a pair and a miss drawn from the game's own symbols, and the detail of a symbol.
#pragma once

#include "Views/Common/VistaMenuPane.h"
#include "minigames/cardflip/CardFlipGameController.h"

namespace vellgard::Views::CardFlipGame {

class TutorialPane : public Common::VistaMenuPane {
  VG_CLASS(TutorialPane, Common::VistaMenuPane)

  Ref<engine::Node> cardPrefab, matchGo, noMatchGo;
  Ref<engine::PaneLabel> turnHintLab, turnRecoHintLab;

  void OnInitWithData(const Value& data) override;
  void OnOkBtn();
};

class CardGameSymbolPopPane : public Common::VistaMenuPane {
  VG_CLASS(CardGameSymbolPopPane, Common::VistaMenuPane)

  Ref<engine::PaneImage> symbolSp;
  Ref<engine::PaneLabel> titleLab, symbolDescLab, ownLab;

  void OnInitWithData(const Value& data) override;
  void OnOkBtn();
};

}  // namespace vellgard::Views::CardFlipGame
