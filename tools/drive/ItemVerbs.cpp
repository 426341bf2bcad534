#include "Views/Common/VistaMenuPaneName.h"
#include "items/BuyPanes.h"
#include "items/MyItems.h"
#include "tools/drive/Verb.h"
#include "ui/menus/MenuMgr.h"

namespace drive {

VG_VERB(use, "use ITEM [COUNT]: uses an owned item, as its row in the inventory would") {
  using vellgard::MyItems;
  const int id = int(step.number(0)), count = step.size() > 1 ? int(step.number(1)) : 1;
  if (count == 1 || MyItems::IsOtherBatchCategory(id))
    MyItems::instance().Use(id, true, count, {});
  else
    MyItems::instance().UseBulk(id, count);
  driver.settle();
}

VG_VERB(offer, "offer ITEM COST OWNED LIMIT: the pane that buys a quantity; buying only shows the order as a toast") {
  using vellgard::MenuMgr;
  const auto pane = MenuMgr::Instance().PushVistaMenuPane(MenuMgr::PaneName::BuyItemPop);
  const engine::Ref popUp = pane->get<vellgard::Views::Common::BuyItemPop>();
  popUp->InitData(int(step.number(0)), int(step.number(1)), int(step.number(2)), int(step.number(3)));
  popUp->buy = [](int item, int cost, int count) {
    MenuMgr::Instance().PushMessage(fmt::format("{} of {} at {}", count, item, cost));
  };
  driver.settle();
}

}  // namespace drive
