#include "minigames/cardflip/screens/SymbolClaimRetPane.h"

#include <algorithm>

#include "app/Phrases.h"
#include "core/Global.h"
#include "engine/runtime/Templates.h"
#include "minigames/cardflip/screens/ItemFlipCard.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::Views::CardFlipGame {

VG_DESCRIBE(SymbolClaimRetPane) {
  VG_FIELDS(flipCardPrefab, symGridGo, symNumProtype, numGridGo, totalNumGridGo, symGrid, numGrid, totalNumGrid);
  VG_MESSAGES(OnOkBtn);
}

void SymbolClaimRetPane::OnInitWithData(const Value& data) {
  const auto* init = data.find<Data::PaneInitData>();
  if (init && init->controller) {
    mController = init->controller;
    for (engine::PaneGrid* grid : {symGrid.get(), numGrid.get(), totalNumGrid.get()})
      FitSymbolRow(*grid, mController->AllSymbolCnt());
    int k = 0;
    for (const int symbol : mController->allSymbolEnum()) {
      engine::Node& card = engine::clone(*flipCardPrefab, symGridGo.get());
      card.name = "symbol" + std::to_string(++k);
      card.setActive(true);
      card.setLocalScale({0.8f, 0.8f, 1});
      if (auto* item = card.get<ItemFlipCard>())
        item->InitFaceUped(-1, symbol, mController->GetSymbolOrder(symbol), false);
    }
    symGrid->reposition();
    symNumProtype->setActive(true);
    if (const auto* claimed = std::any_cast<Data::ClaimSymbolsRet>(&init->data)) {
      FillRow(*numGridGo, *numGrid, "num", claimed->matchSymbolNums);
      FillRow(*totalNumGridGo, *totalNumGrid, "totalNum", claimed->totalMatchNums);
    }
    symNumProtype->setActive(false);
  }
  Super::OnInitWithData(data);
}

void SymbolClaimRetPane::FillRow(engine::Node& parent, engine::PaneGrid& grid, const char* prefix,
                                 const DataClasses::CardFlipGame::PairList& pairs) {
  std::vector<engine::PaneLabel*> labels;
  for (int k = 1; k <= mController->AllSymbolCnt(); ++k) {
    engine::Node& made = engine::clone(*symNumProtype, &parent);
    made.name = prefix + std::to_string(k);
    labels.push_back(made.get<engine::PaneLabel>());
    // A symbol that the answer leaves out was found none of, and counts so in the game's language.
    if (labels.back()) labels.back()->text = timesCount("x{}", Global::NumSimlify(0));
  }
  grid.reposition();
  // A count stands under its symbol's card: the symbol's place in the game's list, which is its order but for a list
  // that named a symbol twice, where the orders after it skip a number.
  const auto& symbols = mController->allSymbolEnum();
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
    const auto index = std::size_t(std::ranges::find(symbols, pairs[i]) - symbols.begin());
    if (index < labels.size() && labels[index])
      labels[index]->text = timesCount("x{}", Global::NumSimlify(pairs[i + 1]));
  }
}

void SymbolClaimRetPane::Show() {
  Super::Show();
  symGrid->reposition();
  numGrid->reposition();
  totalNumGrid->reposition();
}

void SymbolClaimRetPane::OnOkBtn() { MenuMgr::Instance().PopVistaMenuPane(); }

}  // namespace vellgard::Views::CardFlipGame
