/*
 * Builds the store's row for a buy event from a data entry and cloned templates. AddTo puts a row
 * into the scroll list and refreshRewardItems fills it: the chest's name, one time and limit row,
 * then title and content rows in the order that buyEventLines gives them. Those rows become
 * children of one table, which is laid out at the end of the frame.
 */
#include "purchases/offers/PaymentPaneOffers.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "engine/panes/PaneLayout.h"
#include "engine/runtime/Templates.h"
#include "gamedata/tables/MystryChestControl.h"
#include "purchases/offers/ChestLines.h"

namespace vellgard::Payments {
namespace {

using QVR::DataTable::MystryChestControl;
constexpr char kRowTemplate[] = "Prefabs/Vista/Payments/BuyEventListItem";

std::string text(std::string_view key) { return Datas::getArString(key); }

}  // namespace

VG_DESCRIBE(BuyEventTimeAndLimit) { VG_FIELDS(timeTxt, limitTxt); }
VG_DESCRIBE(BuyEventItem) { VG_FIELDS(popularTxt); }
VG_DESCRIBE(BuyEventDetailsItem) { VG_FIELDS(icon, itemNameText, itemCount); }
VG_DESCRIBE(BuyEventListItem) {
  VG_FIELDS(chestContent, uiTable, btnOpen, btnHide, hideItem, buyEventTitleItemPrefab, buyEventDetailsItemPrefab,
            buyEventTimeAndLimitPrefab);
}

void BuyEventTimeAndLimit::SetData(std::int64_t endTime, int limit) {
  // A limit of zero or less counts as no limit: the label is hidden and its text is left as it
  // was.
  limitTxt->node().setActive(limit > 0);
  if (limit > 0) limitTxt->text = text("Common.Maximum") + " " + std::to_string(limit);
  endTimeValue = endTime;
}

void BuyEventTimeAndLimit::FormatTimeLeft() {
  // Update calls this every frame; when countdownTo gives nothing, the label keeps its last text.
  const auto countdown = offers::countdownTo(endTimeValue);
  if (!countdown) return;
  timeTxt->text = countdown->text;
}

void BuyEventDetailsItem::SetData(const Hash& data) {
  const offers::ContentLook look = offers::contentLookOf(Global::INT32(data.child("itemId")), true);
  offers::showContent(*icon, look);
  itemNameText->text = look.name;
  itemCount->text = timesCount("X{}", data.child("qty").toText());
}

BuyEventListItem& BuyEventListItem::AddTo(Views::Common::VistaScrollView& list, const Hash& entry) {
  const engine::templates::Held prototype = engine::templates::hold(kRowTemplate);
  // The template and its BuyEventListItem are both checked before the list makes a row from them,
  // because the next line dereferences both.
  if (!prototype || !prototype->get<BuyEventListItem>()) engine::templates::throwWrongType(kRowTemplate);
  BuyEventListItem& row = *list.AddItemOf(*prototype->get<BuyEventListItem>(), entry).get<BuyEventListItem>();
  list.Reposition();
  row.refreshRewardItems(entry);
  row.node().setActive(true);
  return row;
}

template <class Row>
Row& BuyEventListItem::addRow(const Ref<Row>& prefab) {
  Row& row = engine::clone(*prefab, &uiTable->node());
  row.node().setActive(true);
  return row;
}

void BuyEventListItem::AddBuyEventTimeAndLimitItemChild(std::int64_t endTime, int limit) {
  addRow(buyEventTimeAndLimitPrefab).SetData(endTime, limit);
}

void BuyEventListItem::AddBuyEventTitleChild(const std::string& title) {
  BuyEventItem& row = addRow(buyEventTitleItemPrefab);
  row.SetData(title);
  buyEventTitleItems.emplace_back(row);
}

void BuyEventListItem::AddBuyEventDetailsItemChild(const Hash& itemInfo) {
  addRow(buyEventDetailsItemPrefab).SetData(itemInfo);
}

void BuyEventListItem::clearTable() {
  for (const auto& row : std::exchange(buyEventTitleItems, {}))
    if (row) engine::destroyNodeOf(row.get());
}

void BuyEventListItem::refreshRewardItems(const Hash& data) {
  // Without the title template nothing is filled, not even the time row, which has a template of
  // its own.
  if (!data || !buyEventTitleItemPrefab) return;
  const Hash event = data.child("event");
  chestContent->text = text("Buyevent.Title_offer") + " " +
                       MystryChestControl::GetChestName(Global::INT32(event.child("rewardChestID")));
  AddBuyEventTimeAndLimitItemChild(Global::INT64(data.child("endTime")), Global::INT32(event.child("limit")));
  // The titleKey decides the kind of row: an empty one marks an item line, any other is looked up
  // as the phrase of a group title.
  for (const offers::BuyEventLine& line : offers::buyEventLines(event)) {
    if (line.titleKey.empty())
      AddBuyEventDetailsItemChild(line.item);
    else
      AddBuyEventTitleChild(text(line.titleKey));
  }
  startTask(RepositionTable());
}

engine::Task BuyEventListItem::RepositionTable() {
  co_await engine::endOfFrame();
  // The table is tested after the wait rather than before it, because it can be gone by the time
  // the frame ends.
  if (uiTable) uiTable->reposition();
}

}  // namespace vellgard::Payments
