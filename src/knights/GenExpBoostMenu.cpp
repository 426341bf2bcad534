#include "knights/GenExpBoostMenu.h"

#include "items/ItemIds.h"
#include "items/MyItems.h"
#include "items/Shop.h"
#include "knights/KnightRows.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {

VG_DESCRIBE(GenExpBoostMenu) { VG_FIELDS(knight, items); }

void GenExpBoostMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  knightId = param.as<Hash>().child("kid").toInt();
  items->itemDelegate = this;
  items->Init();
  show();
  items->ResetPos();
}

void GenExpBoostMenu::show() {
  const auto record = General::instance().knight(knightId);
  knight->SetVisible(record != nullptr);
  if (record) knight->SetRowData(record);

  std::vector<int> usable;
  for (const int id : ItemIds::GenExpBoost) {
    const bool obtainable = MyItems::instance().countForItem(id) > 0 || Shop::instance().IsItemExistInShop(id);
    if (record && obtainable && record->level < ItemIds::MaxLevelOfGenExpBoostItem(id)) usable.push_back(id);
  }
  items->SetData(usable);
}

void GenExpBoostMenu::Update() {
  Super::Update();
  items->Update();
}

void GenExpBoostMenu::HandleItemAction(const std::string& /*action*/, const Value& param) {
  const int itemId = param.toInt();
  const auto use = guard(
      [this, itemId, id = knightId] { General::instance().useExperienceItem(itemId, id, guard([this] { show(); })); });
  if (MyItems::instance().countForItem(itemId) > 0)
    use();
  else
    Shop::instance().swiftBuy(itemId, use);
}

}  // namespace vellgard
