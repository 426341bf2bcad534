/*
 * Lists chest offers, sells their chests for gems and opens panes that show what a chest holds. An
 * offer node is flattened into one ChestInfo for each box, and that record travels from list to
 * row to detail pane, so the detail needs no request of its own. The offers count down on each
 * update and switch off their buy buttons once ended. A row's limit label doubles as its state:
 * buying reads the number from it, and a purchase or a refused one writes it back.
 */
#include "purchases/offers/ChestOffers.h"

#include "Views/Common/VistaDialogs.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "app/QVRPlayer.h"
#include "app/UpdateSeed.h"
#include "core/Global.h"
#include "gamedata/assets/IconSpriteManager.h"
#include "gamedata/tables/CustomChestControl.h"
#include "gamedata/tables/MystryChestControl.h"
#include "gear/GearGDSCS.h"
#include "gear/GearTables.h"
#include "purchases/offers/ChestLines.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/GUICommon.h"

namespace vellgard::OfferTool {
namespace {

using QVR::DataTable::CustomChestControl;
using QVR::DataTable::MystryChestControl;
using Views::Common::VistaMenuPaneName;

// Offers of this type hold CustomChestOfferItem rows; the countdown uses it to choose which rows
// to switch off.
constexpr int kChoosersOffer = 4;
constexpr int kFromOffer = 0;
constexpr std::int64_t kDay = 24 * 3600;
constexpr float kEvenLineAlpha = 0.03f;

std::string text(std::string_view key) { return Datas::getArString(key); }

std::string nameOf(int id) { return Datas::getItemName(id); }

// A widget that is null is passed over, as is a null node in the overload below.
void show(engine::PaneWidget* widget, bool shown) {
  if (widget) widget->node().setActive(shown);
}

void show(Node* node, bool shown) {
  if (node) node->setActive(shown);
}

}  // namespace

// Expects a row with "offer", "endTime" and "offerId", the shape that MysteryOfferMenu builds. The
// end time is kept for FormatTimeLeft, which runs on later updates.
void OfferChests::fillOffer(const Hash& row, engine::PaneImage& bg, engine::PaneLabel& title,
                            Views::Common::VistaScrollView& list) {
  endTimeValue = Global::INT64(row.child("endTime"));
  const Hash offer = row.child("offer");
  // Only a text id is taken; an absent one or one of another kind becomes an empty string.
  const std::string offerId = row.child("offerId").value().isText() ? row.child("offerId").toText() : std::string();
  offers::showOfferSprite(bg, offer.child("bg").toText(), "default_mystery_bg");
  title.text = text("PaymentOffer.Title" + offer.child("stringId").toText());
  list.Clear();
  const Hash boxes = offer.child("box");
  for (int i = 0; i < boxes.size(); ++i) {
    // Boxes are read by the names "a0", "a1" and so on, which keeps the rows in the realm's order.
    const Hash box = boxes.child(fmt::format("a{}", i));
    // Each chest carries the offer's id with it, because the purchase request is sent from the
    // row, which knows nothing else of its offer.
    ChestInfo chest{.id = Global::INT32(box.child("chestId")),
                    .limitTime = Global::INT32(box.child("limit")),
                    .boxBg = box.child("boxBg").toText(),
                    .price = Global::INT32(box.child("price")),
                    .offerId = offerId};
    offers::readContent(box.child("chestContain"), chest.chestContain);
    list.AddAndReset(Value::box(chest));
  }
}

void OfferChests::FormatTimeLeft(engine::PaneLabel& endTime, Views::Common::VistaScrollView& list, bool choosers) {
  // An offer without an end time keeps its label as it is and its buttons enabled.
  if (endTimeValue < 1) return;
  const std::int64_t left = endTimeValue - GameMain::unixtime();
  // One second left still counts as running, while zero is ended. Exactly 86400 seconds left is
  // still shown in the second colour, as the first needs less than a day.
  if (left >= 1) {
    endTime.text =
        text("Alliancewar.endsin") + (left < kDay ? " [fd0000]" : " [01ff00]") + Global::timeFormatStr(left) + "[-]";
    return;
  }
  endTime.text = text("Error.err_3506");
  // The buttons are switched off once; after that each update only writes the text again.
  if (buttonFlag) return;
  for (const auto& row : list.GetAllItems()) {
    // Only rows of the kind asked for are switched off, so `choosers` must match the kind of rows
    // in the list.
    auto* chest = row ? dynamic_cast<ChestOfferRow*>(row.get()) : nullptr;
    const bool matches = chest && (choosers ? dynamic_cast<CustomChestOfferItem*>(chest) != nullptr
                                            : dynamic_cast<MysteryOfferItem*>(chest) != nullptr);
    if (matches) chest->buy->setIsEnabled(false);
  }
  buttonFlag = true;
}

VG_DESCRIBE(MysteryOffer) {
  VG_FIELDS(bg, endTime, title, list);
  VG_MESSAGES(CloseWindow);
}

void MysteryOffer::OnInitWithData(const Value& param) { fillOffer(param.as<Hash>(), *bg, *title, *list); }

// The base update runs first, then the countdown. False selects the MysteryOfferItem rows for
// switching off.
void MysteryOffer::Update() {
  VistaMenuPane::Update();
  FormatTimeLeft(*endTime, *list, false);
}

void MysteryOffer::CloseWindow() {
  // Cleared so that, if this pane is filled and shown again, the end of an offer switches its
  // buttons off anew.
  buttonFlag = false;
  MenuMgr::Instance().PopVistaMenuPane();
}

VG_DESCRIBE(MysteryOfferMenu) {
  VG_FIELDS(OfferScrollView);
  VG_MESSAGES(CloseWindow);
}
VG_DESCRIBE(CustomChestOfferMenu) {}

// Makes one row for each entry under "t4" and tells it its place in the line, from which OfferItem
// chooses its arrows.
void MysteryOfferMenu::OnInitWithData(const Value& param) {
  const Hash offers = param.as<Hash>().child("t4");
  const int count = offers.size();
  OfferScrollView->Clear();
  for (int i = 0; i < count; ++i) {
    const Hash entry = offers.child(fmt::format("a{}", i));
    // A single offer is tested first, since index 0 would otherwise make it "first". With three
    // offers the rows read "first", "normal", "end".
    const char* status = count == 1 ? "onlyOne" : i == 0 ? "first" : i == count - 1 ? "end" : "normal";
    // A choosers' menu overrides the type that the entry names, so that the row's countdown later
    // switches off the right kind of chest row.
    const Hash row{{"offer", entry.child("offer")},
                   {"offerType", choosers() ? Value(kChoosersOffer) : entry.child("offerType").value()},
                   {"endTime", entry.child("endTime").value()},
                   {"offerId", entry.at("offer.offerId").value()},
                   {"offerStatus", status}};
    OfferScrollView->AddAndReset(row);
  }
}

void MysteryOfferMenu::CloseWindow() { MenuMgr::Instance().PopVistaMenuPane(); }

VG_DESCRIBE(OfferItem) {
  VG_FIELDS(bg, endTime, title, leftIcon, rightIcon, list);
  VG_MESSAGES(CloseWindow);
}

// The arrows point to neighbours: the first offer shows only the right one and the last only the
// left. A row without "offerStatus" leaves both as they are.
void OfferItem::OnDataChanged() {
  const Hash row = itemData().as<Hash>();
  offerType = Global::INT32(row.child("offerType"));
  if (row.has("offerStatus")) {
    const std::string status = row.child("offerStatus").toText();
    const auto arrows = [this](bool left, bool right) {
      show(leftIcon.get(), left);
      show(rightIcon.get(), right);
    };
    if (status == "onlyOne") arrows(false, false);
    if (status == "first") arrows(false, true);
    if (status == "end") arrows(true, false);
    if (status == "normal") arrows(true, true);
  }
  fillOffer(row, *bg, *title, *list);
}

void OfferItem::Update() { FormatTimeLeft(*endTime, *list, offerType == kChoosersOffer); }

void OfferItem::CloseWindow() {
  buttonFlag = false;
  MenuMgr::Instance().PopVistaMenuPane();
}

VG_DESCRIBE(ChestOfferRow) {
  VG_FIELDS(icon, chestName, chestDesc, price, limitTime, limit, buy);
  VG_MESSAGES(BuyItem, OnClick);
}
VG_DESCRIBE(MysteryOfferItem) {}
VG_DESCRIBE(CustomChestOfferItem) {}

// Keeps its own copy of the chest, which the purchase and the detail pane use after the list has
// handed the data over.
void ChestOfferRow::OnDataChanged() {
  const auto* chest = itemData().find<ChestInfo>();
  if (!chest) return;
  info = *chest;
  chestName->text = nameOf(info.id);
  limit->text = withColon(text("Common.Limit")) + " ";
  price->text = std::to_string(info.price);
  limitTime->text = std::to_string(info.limitTime);
  // Without a ground of its own the row shows the chest itself, rather than whatever chest its template holds.
  if (!offers::showOfferSprite(*icon, info.boxBg)) offers::showContent(*icon, offers::contentLookOf(info.id, false));
}

// Checks the limit first, then the gems, and only then asks the ruler to confirm. Nothing is sent
// or deducted before the confirmation.
void ChestOfferRow::BuyItem() {
  // The number left is read from the label, because purchases update the label while
  // `info.limitTime` stays as the row was filled.
  const int limitNum = Global::INT32(limitTime->text);
  const int buyPrice = Global::INT32(price->text);
  MenuMgr& menus = MenuMgr::Instance();
  if (limitNum < 1) {
    const auto pane = menus.PushVistaMenuPane(VistaMenuPaneName::ErrorPopup);
    if (const Ref popup = pane->get<Views::Common::ErrorPopCS>()) popup->SetContent(text("KSkill.MaxNumber"));
    return;
  }
  if (QVRPlayer::CurrentPlayer().Gems() < buyPrice) {
    // This pane is closed before the payment menu is opened.
    menus.PopVistaMenuPane();
    return menus.PushPaymentMenu(kFromOffer);
  }
  const auto pane = menus.PushVistaMenuPane(VistaMenuPaneName::ConfirmDialog);
  const Ref dialog = pane->get<Views::Common::ConfirmDialogCS>();
  dialog->HaveRightBtn(false);
  dialog->HaveCloseBtn(true);
  dialog->SetContent(text("OfferType2.ConfirmMessage"));
  dialog->SetLeftBtnText(text("Common.ok"));
  // Price and limit are fixed here, so the purchase works with the figures that were on the row
  // when the button was pressed.
  dialog->OkDelegation = guard([this, buyPrice, limitNum] { DoReqBuyItem(buyPrice, limitNum); });
}

// Gems and limit change only after the realm has agreed. At a price of 300 and a limit of 3, a
// ruler with 1000 gems is left with 700 and the label reads 2.
void ChestOfferRow::DoReqBuyItem(int buyPrice, int limitNum) {
  OfferToolNetObject().BuyMysteryOfferItem(
      std::to_string(info.id), info.offerId, guard([this, buyPrice, limitNum](const Hash& answer) {
        // A refusal may mean that the limit shown is out of date, so it is read again instead of
        // being counted down.
        if (!Global::ToBool(answer.child("ok"))) return readLimitAgain();
        QVRPlayer& player = QVRPlayer::CurrentPlayer();
        // The gems are read afresh when the answer arrives, so changes made while waiting are not
        // overwritten.
        player.SetGems(player.Gems() - buyPrice);
        limitTime->text = std::to_string(limitNum - 1);
        OfferToolNetObject().UpdateOfferData(answer, info.id);
        GUICommon::Instance().ToastMsg(captioned("MoonRune.Result", nameOf(info.id)));
      }));
}

void ChestOfferRow::readLimitAgain() {
  // The row was filled from the offers as they stood when the pane opened; the ruler's other device may have bought
  // the chests meanwhile. The refresh brings the offers as the realm holds them now.
  UpdateSeed::instance().update_seed_ajax(true, guard([this] {
                                            // The offer may be the single one under "t3" or any of
                                            // the slots under "t4", so all are gathered and
                                            // searched alike.
                                            const Hash activity = GameMain::getSeed().child("activity");
                                            std::vector<Hash> offers{activity.at("t3.offer")};
                                            for (const Hash& slot : activity.child("t4").items())
                                              offers.push_back(slot.child("offer"));
                                            for (const Hash& offer : offers) {
                                              // Missing offers give empty nodes and are passed
                                              // over. When no box matches both the offer and the
                                              // chest, the label keeps its number.
                                              if (!offer || offer.child("offerId").toText() != info.offerId) continue;
                                              for (const Hash& box : offer.child("box").items())
                                                if (Global::INT32(box.child("chestId")) == info.id)
                                                  limitTime->text = std::to_string(box.child("limit").toInt());
                                            }
                                          }));
}

// The whole record goes along, content lines included, and the detail pane fills itself from it.
void MysteryOfferItem::OnClick() {
  MenuMgr::Instance().PushVistaMenuPane(VistaMenuPaneName::MysteryOfferDetail, Value::box(info));
}

void CustomChestOfferItem::OnClick() {
  MenuMgr::Instance().PushVistaMenuPane(VistaMenuPaneName::CustomChestOfferDetail, Value::box(info));
}

VG_DESCRIBE(MysteryOfferDetailItem) { VG_FIELDS(bg, content); }

void MysteryOfferDetailItem::OnDataChanged() {
  const auto* line = itemData().find<ChestInfo>();
  if (!line) return;
  content->text = fmt::format("{} × {}", line->num, nameOf(line->id));
  // Positions count from 1, so the second line is the first to get the faint ground.
  if (line->position % 2 == 0) bg->tint.a = kEvenLineAlpha;
}

VG_DESCRIBE(MysteryOfferDetail) {
  VG_FIELDS(list, list2, icon, name, desc, mustNone, maybeNone);
  VG_MESSAGES(CloseWindow);
}

// Sorts the content into the two lists by type and shows the "none" label of each list that stays
// empty. CustomChestOfferDetail uses it as well.
void MysteryOfferDetail::fillLists(const ChestInfo& chest, Views::Common::VistaScrollView& must,
                                   Views::Common::VistaScrollView& maybe, engine::PaneLabel& mustNone,
                                   engine::PaneLabel& maybeNone) {
  must.Clear();
  maybe.Clear();
  int position = 0;
  for (ChestInfo line : chest.chestContain) {
    if (line.type != ChestInfo::MUST && line.type != ChestInfo::MAYBE) continue;
    // One count runs through both lists. With three "maybe" lines ahead, the first "must" line is
    // number 4 and so is shaded.
    line.position = ++position;
    (line.type == ChestInfo::MUST ? must : maybe).AddAndReset(Value::box(line));
  }
  show(&mustNone, must.GetItemCount() == 0);
  show(&maybeNone, maybe.GetItemCount() == 0);
}

// Without a boxed chest the pane is left as it was.
void MysteryOfferDetail::OnInitWithData(const Value& param) {
  const auto* chest = param.find<ChestInfo>();
  if (!chest) return;
  IconSpriteManager::Instance().SetIconSprite(*icon, MystryChestControl::Instance().GetChestImage(chest->id));
  name->text = nameOf(chest->id);
  desc->text = Datas::getItemDesc(chest->id);
  fillLists(*chest, *list, *list2, *mustNone, *maybeNone);
}

void MysteryOfferDetail::CloseWindow() { MenuMgr::Instance().PopVistaMenuPane(); }

VG_DESCRIBE(CustomChestOfferDetailItem) { VG_FIELDS(itemIcon, itemName, itemNum); }

void CustomChestOfferDetailItem::OnDataChanged() {
  const auto* line = itemData().find<ChestInfo>();
  if (!line) return;
  IconSpriteManager& icons = IconSpriteManager::Instance();
  // Arms have their picture and name in the gear tables and other items in the general ones, so
  // this one test decides both.
  const bool arm = CustomChestControl::Instance().IsCustomChestGearItem(line->id);
  if (arm)
    icons.SetGearIcon(*itemIcon, GearGDSCS::Instance().GetPic(line->id));
  else
    icons.SetIconSprite(*itemIcon, Datas::Instance().itemPicture(line->id));
  itemName->text = arm ? GearGDS::GetGearName(line->id) : Datas::getItemName(line->id);
  itemNum->text = std::to_string(line->num);
}

VG_DESCRIBE(CustomChestOfferDetail) {
  VG_FIELDS(list, list2, customChestList, chestIcon, chestName, chestDesc, title2Go, titleBG1Go, titleBG2Go, mustNone,
            maybeNone);
  VG_MESSAGES(CloseWindow);
}

// Serves two kinds of chest. One that the custom table knows shows a single list to choose from;
// any other is shown like a mystery chest, with its two titled lists.
void CustomChestOfferDetail::OnInitWithData(const Value& param) {
  const auto* chest = param.find<ChestInfo>();
  if (!chest) return;
  const int id = chest->id;
  chestDesc->text = Datas::getItemDesc(id);
  chestName->text = nameOf(id);
  const auto& custom = CustomChestControl::Instance();
  const auto& mystery = MystryChestControl::Instance();
  const bool choosers = custom.IsCustomChest(id);
  for (engine::PaneWidget* widget : std::initializer_list<engine::PaneWidget*>{mustNone.get(), maybeNone.get()})
    show(widget, !choosers);
  for (Node* node : {title2Go.get(), titleBG1Go.get(), titleBG2Go.get()}) show(node, !choosers);
  show(&list->node(), !choosers);
  show(&list2->node(), !choosers);
  show(&customChestList->node(), choosers);
  IconSpriteManager& icons = IconSpriteManager::Instance();
  if (!choosers) {
    icons.SetIconSprite(*chestIcon, mystery.GetChestImage(id));
    // This must follow the switching above, because fillLists then hides again the "none" label of
    // a list that has lines.
    return MysteryOfferDetail::fillLists(*chest, *list, *list2, *mustNone, *maybeNone);
  }
  std::string image = custom.GetChestImage(id);
  // "icon_default" from the custom table counts as having no picture, so the mystery table is
  // asked for one.
  if (image == "icon_default") image = mystery.GetChestImage(id);
  // Replaces the item description set above with a text that tells how many items may be chosen.
  chestDesc->text = Datas::getArString("CustomChest.Use_Des", {custom.GetSelectLimitCount(id)});
  icons.SetIconSprite(*chestIcon, image);
  customChestList->Clear();
  int position = 0;
  for (ChestInfo line : chest->chestContain) {
    // All lines go into the one list whatever their type, numbered from 1 in the order in which
    // they were read.
    line.position = ++position;
    customChestList->AddAndReset(Value::box(line));
  }
}

void CustomChestOfferDetail::CloseWindow() { MenuMgr::Instance().PopVistaMenuPane(); }

}  // namespace vellgard::OfferTool
