/*
 * These verbs reach the game's item code directly, without tapping through the inventory. Two of
 * them act on what the player owns, one fills item rows with made-up figures, and one opens the
 * purchase pane with a harmless handler. Numbers come from the step's words, and each verb settles
 * the driver last, so the next step meets a screen at rest.
 */
#include "Views/Common/VistaMenuPaneName.h"
#include "economy/GloryEventReward.h"
#include "engine/runtime/Scene.h"
#include "items/BuyPanes.h"
#include "items/InventoryObj.h"
#include "items/ItemSupport.h"
#include "items/MyItems.h"
#include "items/PieceItemDetail.h"
#include "items/SubItem.h"
#include "tools/drive/Verb.h"
#include "troops/screens/UnitIcon.h"
#include "ui/menus/MenuMgr.h"

namespace drive {

VG_VERB(use, "use ITEM [COUNT]: uses an owned item, as its row in the inventory would") {
  using vellgard::MyItems;
  const int id = int(step.number(0)), count = step.size() > 1 ? int(step.number(1)) : 1;
  // A bulk use needs a count above one and an item outside the other batch category: `use 7 3`
  // goes to UseBulk unless item 7 is in that category, and `use 7` to Use with a count of 1.
  if (count == 1 || MyItems::IsOtherBatchCategory(id))
    MyItems::instance().Use(id, true, count, {});
  else
    MyItems::instance().UseBulk(id, count);
  driver.settle();
}

VG_VERB(rename, "rename NAME [buy]: changes the player's name with an owned writ, or with one that is bought first") {
  if (step.size() > 1)
    vellgard::MyItems::instance().changeNameBuyAndDo(step.word(0));
  else
    vellgard::MyItems::instance().changeNameDo(step.word(0));
  driver.settle();
}

VG_VERB(stock, "stock ITEM UNIT: fills the rows that `show` has drawn, as the screens that borrow them would") {
  using namespace vellgard;
  const int itemId = int(step.number(0));
  const auto piece = makeShared<Piece>();
  piece->id = itemId;
  piece->name = items::nameOf(itemId);
  piece->own = MyItems::instance().countForItem(itemId);
  piece->need = 20;
  const auto glory = makeShared<GloryEventReward>();
  glory->gloryCount = 1500;
  const auto forPoints = makeShared<QVR::DataTable::AllianceShopItemData>(itemId, 250, 1, 0);

  // A kind of row that is not in the scene is passed over, so the step succeeds even if it fills
  // nothing.
  for (auto* row : engine::scene::findAll<PieceItemDetail>()) row->SetData(piece);
  for (auto* row : engine::scene::findAll<NewSubItem>()) row->SetRowData(glory);
  for (auto* row : engine::scene::findAll<InventoryObj>()) row->SetRowData(forPoints);
  for (auto* row : engine::scene::findAll<TroopUnitItem>()) row->SetData(int(step.number(1)));
  driver.settle();
}

VG_VERB(offer, "offer ITEM COST OWNED LIMIT: the pane that buys a quantity; buying only shows the order as a toast") {
  using vellgard::MenuMgr;
  const auto pane = MenuMgr::Instance().PushVistaMenuPane(MenuMgr::PaneName::BuyItemPop);
  const engine::Ref popUp = pane->get<vellgard::Views::Common::BuyItemPop>();
  popUp->InitData(int(step.number(0)), int(step.number(1)), int(step.number(2)), int(step.number(3)));
  // The handler captures nothing, so it can outlive this verb while the pane stays open.
  popUp->buy = [](int item, int cost, int count) {
    MenuMgr::Instance().PushMessage(fmt::format("{} of {} at {}", count, item, cost));
  };
  driver.settle();
}

}  // namespace drive
