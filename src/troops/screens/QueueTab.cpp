/*
 * Shows a slot queue as a list that follows it live. The tab keeps a pointer to the queue and a
 * copy of the items it last showed, and compares the two at each update. The rows read their times
 * from the shared order and compare its start with the game clock to tell waiting from running.
 * Subclasses supply the title, the picture and the cancel request. A finished cancel is announced
 * as a notification, which the open menu can act on.
 */
#include "troops/screens/QueueTab.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "troops/Barracks.h"
#include "troops/Walls.h"
#include "troops/screens/UnitIcon.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {
namespace {

// The returned callback keeps the bare pointer until the server has answered, so the type has to
// be a string literal.
auto notify(const char* type) {
  return [type] { MenuMgr::Instance().sendNotification(type); };
}

std::string counted(std::string_view captionKey, int count) { return captioned(captionKey, Global::NumFormat(count)); }

}  // namespace

VG_DESCRIBE(QueueTab) { VG_FIELDS(list, emptyNotice); }

void QueueTab::Init() { list->Init(); }

// Only the address is kept, so the queue must outlive the tab's use of it or `Clear` must come
// first.
void QueueTab::setData(const SlotQueue& followed) {
  queue = &followed;
  showOrders();
  list->ResetPos();
}

void QueueTab::showOrders() {
  shown = queue->items();
  list->SetData(shown);
}

void QueueTab::Update() {
  // Rebuilds on a difference alone and leaves the scroll position as it is, unlike `setData`.
  // After `Clear` the pointer is null and the comparison is skipped.
  if (queue && queue->items() != shown) showOrders();
  list->Update();
}

void QueueTab::Draw() {
  const WidgetGroup group(*this);
  list->Draw();
  if (shown.empty()) emptyNotice->DrawDecor();
}

void QueueTab::Clear() {
  queue = nullptr;
  shown.clear();
  list->ClearData();
  list->Clear();
}

VG_DESCRIBE(QueueRow) { VG_FIELDS(owned, unitIcon, wait_, progress, btnCancel); }

void QueueRow::SetRowData(const Value& data) {
  order = data.as<Shared<SlotItem>>();
  btnCancel->OnClick = guard([this] {
    // An order that has just been sped up to its end is no longer the realm's to cancel; the next tick removes it.
    if (order->endTime > GameMain::unixtime()) cancel();
  });
  // The shared order itself is handed over, and the subclass names the pop-up that suits it.
  btnSelect->OnClick = guard([this] { MenuMgr::Instance().PushMenu(speedUpMenu(), order, "trans_pop"); });
  showOrder();
  Update();
}

// An order that starts at 100 waits at 99 and runs from 100 on.
bool QueueRow::isWaiting() const { return GameMain::unixtime() < order->startTime; }

void QueueRow::Update() {
  if (!order) return;
  const bool waits = isWaiting();
  // `exchange` stores the new state and returns the old one, so `showOrder` runs once when an
  // order passes from waiting to running. The treatment row needs this, as its title differs
  // between the two.
  if (std::exchange(wait_->visible, waits) != waits) showOrder();
  description->visible = waits;
  btnSelect->visible = progress->visible = !waits;
  description->txt = Global::timeFormatStr(order->needed);
  progress->txt = Global::timeFormatStr(order->timeRemaining);
  // The bar shows the time gone by: of 600 seconds needed with 450 remaining, 150 of 600.
  progress->Init(double(order->needed - order->timeRemaining), double(order->needed));
}

VG_DESCRIBE(TrainItem) {}

void TrainItem::showOrder() {
  title->txt = order->itemName;
  owned->txt = counted("Common.Train", order->quant);
  unitIcon->ID(order->itemType);
}

void TrainItem::cancel() { Barracks::instance().removeTraining(*order, notify("cancel_trian")); }

VG_DESCRIBE(WallTrainItem) {}

void WallTrainItem::showOrder() {
  Super::showOrder();
  // Must follow the base call, which has just set the picture as if the id were a troop's.
  unitIcon->showFort(*Walls::instance().GetTroopInfo(order->itemType));
}

void WallTrainItem::cancel() { Walls::instance().removeFortifications(*order, notify("cancel_trian")); }

VG_DESCRIBE(TreatingItem) { VG_FIELDS(btnGoto); }

void TreatingItem::showOrder() {
  title->txt = Datas::getArString(isWaiting() ? "Common.WaitTreating" : "OpenHospital.Treating");
  owned->txt = counted("Common.Spirit", order->quant);
  btnGoto->OnClick = guard([this] {
    // The page of patients belongs to the hospital's menu, so the row asks that menu by message,
    // and nothing happens if it is not found.
    if (const auto altar = MenuMgr::Instance().getMenu("AltarMenu")) altar->SendMenuMessage("OpenTreatQueue", order);
  });
}

void TreatingItem::cancel() { Barracks::instance().removeTreating(*order, notify("cancel_treat")); }

}  // namespace vellgard
