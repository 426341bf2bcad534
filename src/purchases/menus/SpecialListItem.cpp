/*
 * Builds a special offer's card from a seed entry and keeps it current frame by frame.
 * refreshRewardItems empties both tables, fills the labels and clones a row for each content line
 * and extra chest. Update then works from the stored specialData and pe, so nothing counts down
 * until an entry has been given. Once the time is up it hides the price and the means to buy,
 * while the contents stay on view.
 */
#include "purchases/menus/SpecialListItem.h"

#include "Views/Common/VistaMenuPane.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "gamedata/assets/IconSpriteManager.h"
#include "gamedata/tables/MystryChestControl.h"
#include "purchases/offers/ChestLines.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/GUICommon.h"

namespace vellgard {
using QVR::DataTable::MystryChestControl;

namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr int kSpecialOffer = 2;

// Matches exactly, without rounding to a neighbour: 240 gives "payment_240", while 250 gives an
// empty string, on which the caller leaves the gem's sprite as it is.
std::string priceIcon(int pricePoint) {
  for (const int known : {50, 100, 240, 375, 665, 1600})
    if (pricePoint == known) return "payment_" + std::to_string(known);
  return {};
}

}  // namespace

namespace Payments {

VG_DESCRIBE(SpecialItem) { VG_FIELDS(popularTxt); }
VG_DESCRIBE(SpecialDetailsItem) { VG_FIELDS(icon, itemNameText, itemCount); }
VG_DESCRIBE(SpecialBuyEventListItem) { VG_FIELDS(chestContent); }

// The same line as the buy-event rows draw under a package.
void SpecialDetailsItem::SetData(const Hash& item) {
  const offers::ContentLook look = offers::contentLookOf(Global::INT32(item.child("itemId")), true);
  offers::showContent(*icon, look);
  itemNameText->text = look.name;
  itemCount->text = timesCount("X{}", item.child("qty").toText());
}

void SpecialBuyEventListItem::SetData(const Hash& chestId) {
  chestContent->text =
      Datas::getArString("Buyevent.Title_offer") + " " + MystryChestControl::GetChestName(Global::INT32(chestId));
}

}  // namespace Payments

VG_DESCRIBE(SpecialListItem) {
  VG_FIELDS(lbTitle, tagText, worthText, timeText, timeStr, price, limit, gem, tag, worth, hero, detailsUiTable,
            buyEventUiTable, buyButton, specialItemPrefab, specialDetailsItemPrefab, specialBuyEventListItemPrefab);
}

// Puts the text in colour markup. Zero or less gives the end text in red, 86399 seconds a time in
// red, and 86400, exactly one day, already the darker colour.
std::string SpecialListItem::countdownText(std::int64_t remaining) {
  if (remaining < 1) return "[ff0000]" + Datas::getArString("Common.End") + "[-]";
  return (remaining < kDay ? "[ff0000]" : "[780a00]") + Global::timeFormatStr(remaining) + "[-]";
}

// Clearing comes before the check, so an empty entry still removes the rows of the previous one
// and then stops without touching the labels.
void SpecialListItem::refreshRewardItems(const Hash& entry) {
  for (engine::PaneTable* table : {detailsUiTable.get(), buyEventUiTable.get()}) {
    auto children = table->node().children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) engine::destroy(*child);
  }
  if (!entry || !specialItemPrefab) return;
  specialData = entry;
  const Hash event = entry.child("event");
  lbTitle->text = MystryChestControl::GetChestName(Global::INT32(event.child("rewardChestID")));
  const std::string flag = event.child("flagString").toText(), chestWorth = event.child("chestWorth").toText();
  tag->node().setActive(!flag.empty());
  worth->node().setActive(!chestWorth.empty());
  tagText->text = flag;
  worthText->text = Global::NumFormatText(chestWorth);
  if (const std::string icon = priceIcon(Global::INT32(event.child("pricePoint"))); !icon.empty())
    IconSpriteManager::Instance().SetIconSprite(*gem, icon);
  // Kept in a member because Update tests it again on later frames: without a store price the
  // button stays hidden however much time is left.
  pe = GUICommon::Instance().GetPaymentPrice(event.child("itunes_id").toText());
  price->text = pe ? pe->price : "";
  // A package that this store does not sell cannot be bought here: the card only shows what it would give.
  buyButton->node().setActive(pe != nullptr);
  gem->node().setActive(pe != nullptr);
  timeStr->text = Datas::getArString("Buyevent.Text_Countdown");
  // An offer without an end has no countdown to head.
  timeStr->node().setActive(Global::INT64(entry.child("endTime")) >= 1);
  // A limit of zero or less means no limit line; the text is set regardless, but its node is off.
  const int purchases = Global::INT32(event.child("limit"));
  limit->node().setActive(purchases > 0);
  limit->text = Datas::getArString("Common.Maximum") + " " + event.child("limit").toText();
  if (const std::string picture = event.child("character_img").toText(); engine::Picture::find(picture)) {
    hero->setPicture(picture);
    hero->node().setActive(true);
  }
  // Takes the event from specialData, which therefore has to be assigned before this call.
  addContents();
  if (const Hash chests = event.child("buyEventRewardChestIDs"))
    for (const Hash& chestId : chests.items()) {
      auto& line = engine::clone(*specialBuyEventListItemPrefab, &buyEventUiTable->node());
      line.node().setActive(true);
      line.SetData(chestId);
    }
  // The card's own table measures it by its lines: they take their places before the card is laid out.
  detailsUiTable->reposition();
  buyEventUiTable->reposition();
}

// An empty titleKey marks an item row, filled from line.item; otherwise the key is looked up for a
// title row. Both kinds go into the same table in the order buyEventLines gives them, so titles
// stay above their items.
void SpecialListItem::addContents() {
  for (const offers::BuyEventLine& line : offers::buyEventLines(specialData.child("event"))) {
    if (line.titleKey.empty()) {
      auto& row = engine::clone(*specialDetailsItemPrefab, &detailsUiTable->node());
      row.node().setActive(true);
      row.SetData(line.item);
    } else {
      auto& row = engine::clone(*specialItemPrefab, &detailsUiTable->node());
      row.node().setActive(true);
      row.SetData(Datas::getArString(line.titleKey));
    }
  }
}

// Reads the event id from specialData, so it names the offer last given to refreshRewardItems.
void SpecialListItem::nameOffer() const {
  Datas::SetPaymentOfferType(kSpecialOffer);
  Datas::SetSpecialEventId(Global::INT32(specialData.at("event.eventId")));
}

void SpecialListItem::Update() {
  Super::Update();
  if (!specialData) return;
  const std::int64_t endTime = Global::INT64(specialData.child("endTime"));
  // An offer without an end leaves here, and the button, gem and price stay as refreshRewardItems
  // set them.
  if (endTime < 1) return;
  // With an end time of 1000, a clock at 999 leaves 1 second and the offer is still sold; at 1000
  // nothing is left and it has ended.
  const std::int64_t remaining = endTime - GameMain::unixtime();
  // An offer that has ended is no longer sold: it says so in place of its countdown, and shows no price.
  const bool sold = remaining >= 1 && pe;
  buyButton->node().setActive(sold);
  gem->node().setActive(sold);
  price->node().setActive(sold);
  // The countdown's heading goes at the end, while timeText stays to carry the end text.
  timeStr->node().setActive(remaining >= 1);
  timeText->text = countdownText(remaining);
}

}  // namespace vellgard
