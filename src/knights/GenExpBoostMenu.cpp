/*
 * Lists the experience items that one knight can still use and applies the chosen one. OnPush
 * stores the knight's id, and show rebuilds the row and the list from it. A row's use goes through
 * its delegate to HandleItemAction, which asks General to spend the item and then calls show
 * again.
 */
#include "knights/GenExpBoostMenu.h"

#include "Views/Common/VistaMenuPaneName.h"
#include "items/ItemIds.h"
#include "items/MyItems.h"
#include "items/Shop.h"
#include "knights/KnightRows.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {

VG_DESCRIBE(ExperienceItemRow) {}

void ExperienceItemRow::use(int itemId) {
  if (handlerDelegate) handlerDelegate->HandleItemAction("use", itemId);
}

VG_DESCRIBE(GenExpBoostMenu) { VG_FIELDS(knight, items, nothingLeft); }

void GenExpBoostMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  knightId = param.as<Hash>().child("kid").toInt();
  // The knight's row stands alone, outside a list: its Skills button tells this menu itself.
  knight->handlerDelegate = this;
  items->itemDelegate = this;
  items->Init();
  // Fills the menu at once from what is known; the call after the shop data adds items that can be
  // bought. The scroll position is reset just once, between the two.
  show();
  items->ResetPos();
  Shop::instance().getShopData(guard([this] { show(); }));
}

void GenExpBoostMenu::show() {
  const auto record = General::instance().knight(knightId);
  knight->SetVisible(record != nullptr);
  if (record) knight->SetRowData(record);

  std::vector<int> usable;
  for (const int id : ItemIds::GenExpBoost) {
    // An item the player does not hold is still listed while the shop offers it.
    const bool obtainable = MyItems::instance().countForItem(id) > 0 || Shop::instance().IsItemExistInShop(id);
    // The limit itself is excluded: an item with a maximum level of 50 is listed for a knight at
    // 49 but not at 50.
    if (record && obtainable && record->level < ItemIds::MaxLevelOfGenExpBoostItem(id)) usable.push_back(id);
  }
  items->SetData(usable);
  // Needs a record, so a knight that cannot be found does not bring up the message.
  nothingLeft->SetVisible(record && usable.empty());
}

void GenExpBoostMenu::Update() {
  Super::Update();
  items->Update();
}

void GenExpBoostMenu::HandleItemAction(const std::string& action, const Value& param) {
  // After an item is used the list is rebuilt, since the knight may have outgrown some items or
  // the last one may be spent.
  if (action == KnightRow::kSkills)
    MenuMgr::Instance().PushVistaMenuPane(Views::Common::VistaMenuPaneName::SkillLearningMenu, knightId);
  else if (action == "use")
    General::instance().useExperienceItem(param.toInt(), knightId, guard([this] { show(); }));
}

}  // namespace vellgard
