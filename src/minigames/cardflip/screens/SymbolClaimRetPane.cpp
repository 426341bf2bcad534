#include "minigames/cardflip/screens/SymbolClaimRetPane.h"

#include "app/Datas.h"
#include "engine/runtime/Templates.h"
#include "items/ItemSupport.h"
#include "minigames/cardflip/screens/ItemFlipCard.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::Views::CardFlipGame {

VG_DESCRIBE(SymbolClaimRetPane) {
  VG_FIELDS(titleLab, noneLab, symbolPrefab, symbolGrid);
  VG_MESSAGES(OnOkBtn);
}

void SymbolClaimRetPane::OnInitWithData(const Value& data) {
  Super::OnInitWithData(data);
  for (Ref<engine::Node>& shown : mShown)
    if (shown) engine::destroy(shown.get());
  mShown.clear();
  titleLab->text = Datas::getArString("MemoryGame.ClaimTitle");
  const auto* init = data.find<Data::PaneInitData>();
  const auto* claimed = init ? std::any_cast<Data::ClaimSymbolsRet>(&init->data) : nullptr;
  int won = 0;
  if (claimed) {
    for (std::size_t i = 0; i + 1 < claimed->matchSymbolNums.size(); i += 2) {
      const int symbol = claimed->matchSymbolNums[i], count = claimed->matchSymbolNums[i + 1];
      if (count <= 0) continue;
      int total = 0;
      for (std::size_t j = 0; j + 1 < claimed->totalMatchNums.size(); j += 2)
        if (claimed->totalMatchNums[j] == symbol) total = claimed->totalMatchNums[j + 1];
      engine::Node& made = engine::clone(*symbolPrefab, &symbolGrid->node());
      made.setActive(true);
      if (auto* item = made.get<ItemMatchInfo>()) {
        item->Init(symbol, init->controller ? init->controller->GetSymbolOrder(symbol) : 1);
        item->SetNum(count);
      }
      for (engine::Node* child : made.children()) {
        auto* label = child->get<engine::PaneLabel>();
        if (!label) continue;
        if (child->name == "name") label->text = items::nameOf(symbol);
        if (child->name == "owned") label->text = Datas::getArString("MemoryGame.ClaimOwned", {total});
      }
      mShown.push_back(&made);
      ++won;
    }
  }
  noneLab->node().setActive(won == 0);
  noneLab->text = Datas::getArString("MemoryGame.ClaimNone");
  symbolGrid->reposition();
}

void SymbolClaimRetPane::OnOkBtn() { MenuMgr::Instance().PopVistaMenuPane(); }

}  // namespace vellgard::Views::CardFlipGame
