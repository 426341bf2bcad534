/*
 * Fills two pop-up panes from the data they are opened with and closes them on their OK button.
 * The rules page takes symbols and turn limits from the controller in that data and builds its
 * example pairs from real board cards, while the symbol page shows just the symbol and the owned
 * number it is handed. Data of another type leaves the labels and pictures untouched, but the base
 * class still receives it.
 */
#include "minigames/cardflip/screens/CardGameSidePanes.h"

#include "app/Datas.h"
#include "core/Global.h"
#include "engine/runtime/Templates.h"
#include "items/ItemSupport.h"
#include "minigames/cardflip/screens/ItemFlipCard.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::Views::CardFlipGame {
namespace {

using Controller = Controllers::CardFlipGame::CardFlipGameController;

/// Two example cards side by side, face up, as the board shows them.
void showPair(engine::Node& prefab, engine::Node& parent, const Controller& controller, int left, int right) {
  // Cards from an earlier filling go first, or each new one would pile two more on top.
  for (engine::Node* old : parent.children()) engine::destroy(old);
  int index = 0;
  for (const int symbol : {left, right}) {
    engine::Node& card = engine::clone(prefab, &parent);
    card.name = "card" + std::to_string(++index);
    card.setActive(true);
    card.setLocalPosition({index == 1 ? -62.f : 62.f, 0, 0});
    if (auto* item = card.get<ItemFlipCard>()) {
      // Position -1 marks a card that is on no board, and the cleared action keeps a click on an
      // example from asking for a flip.
      item->InitFaceUped(-1, symbol, controller.GetSymbolOrder(symbol), false);
      item->onFlipAction = nullptr;
    }
  }
}

}  // namespace

VG_DESCRIBE(TutorialPane) {
  VG_FIELDS(cardPrefab, matchGo, noMatchGo, turnHintLab, turnRecoHintLab);
  VG_MESSAGES(OnOkBtn);
}

void TutorialPane::OnInitWithData(const Value& data) {
  const auto* init = data.find<Data::PaneInitData>();
  if (init && init->controller) {
    const Controller& controller = *init->controller;
    const auto& symbols = controller.allSymbolEnum();
    // A missing symbol falls back to 0: with the single symbol 5, s0 is 5 and s1 is 0.
    const int s0 = symbols.size() > 0 ? symbols[0] : 0, s1 = symbols.size() > 1 ? symbols[1] : 0;
    // The same symbol twice makes the pair; the first two symbols side by side make the miss.
    showPair(*cardPrefab, *matchGo, controller, s1, s1);
    showPair(*cardPrefab, *noMatchGo, controller, s0, s1);
    // The free turn limit goes into both hints, so the two texts cannot disagree.
    const std::string most = std::to_string(controller.MAX_FREE_TURN());
    turnHintLab->text = Datas::getArString("MemoryGame.TextTutorialPageBottom", {most});
    turnRecoHintLab->text = Datas::getArString("MemoryGame.TextTutorialPageBottomRestore",
                                               {most, Global::timeFormatStrPlus(controller.TURN_REFILL_INTERVAL())});
  }
  Super::OnInitWithData(data);
}

void TutorialPane::OnOkBtn() { MenuMgr::Instance().PopVistaMenuPane(); }

VG_DESCRIBE(CardGameSymbolPopPane) {
  VG_FIELDS(symbolSp, titleLab, symbolDescLab, ownLab);
  VG_MESSAGES(OnOkBtn);
}

void CardGameSymbolPopPane::OnInitWithData(const Value& data) {
  if (const auto* detail = data.find<Data::SymDetailPaneData>()) {
    symbolSp->setPicture(Controller::SymbolIcon(detail->symbol));
    titleLab->text = items::nameOf(detail->symbol);
    symbolDescLab->text = items::descriptionOf(detail->symbol);
    ownLab->text = Datas::getArString("MemoryGame.TextItemDescOwned", {Global::NumSimlify(detail->ownNum)});
  }
  Super::OnInitWithData(data);
}

void CardGameSymbolPopPane::OnOkBtn() { MenuMgr::Instance().PopVistaMenuPane(); }

}  // namespace vellgard::Views::CardFlipGame
