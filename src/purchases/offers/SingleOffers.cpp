/*
 * Runs two panes that each present one offer. FreebieOffer keeps the boxes still to be claimed in
 * boxs and opens them in list order: a press goes through openBox to the realm, whose answer
 * brings the new list, while after a refusal readOfferAgain settles the pane with the refreshed
 * seed. The opened flags and heldChests record what its three positions show. RewardChestOffer
 * lists what one chest holds and passes the purchase on, directly or through the payment menu. Its
 * OnInitWithData has to come first, since buying and closing read the table it keeps.
 */
#include "purchases/offers/SingleOffers.h"

#include <algorithm>
#include <utility>
#include <vector>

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
#include "hud/Offers.h"
#include "purchases/PaymentMenuCS.h"
#include "purchases/offers/ChestLines.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/GUICommon.h"

namespace vellgard::OfferTool {
namespace {

using Models::OfferTool::ChestInfo;
using QVR::DataTable::CustomChestControl;
using QVR::DataTable::MystryChestControl;
using Views::Common::VistaMenuPaneName;

constexpr int kFromOffer = 0, kFromRewardOffer = -2;
constexpr int kChoosersOffer = 4;
constexpr float kLabelWithLimit = 11;

std::string text(std::string_view key) { return Datas::getArString(key); }

std::string text(std::string_view key, Datas::Params params) { return Datas::getArString(key, std::move(params)); }

std::string chestNameOf(int id) { return Datas::getItemName(id); }

// A null widget is skipped, so callers can pass a reference that the template left unset.
void show(engine::PaneWidget* widget, bool shown) {
  if (widget) widget->node().setActive(shown);
}

void show(Node* node, bool shown) {
  if (node) node->setActive(shown);
}

/// A price leaf that stands for no price at all.
bool freeOf(const Hash& price) {
  const std::string written = price.toText();
  return written == "0" || written.empty() || written == " ";
}

/// Lifts a widget by `y` above where its template put it; local y runs upward.
void liftFromTemplate(engine::PaneWidget& widget, std::optional<float>& templateY, float y) {
  engine::Vec3 place = widget.node().localPosition();
  // The template's own y is stored on the first call and used as the base of every later one, so
  // filling the pane again does not add up. With a template y of 20, a lift of 11 gives 31 each
  // time, and a lift of 0 gives 20 again.
  if (!templateY) templateY = place.y;
  place.y = *templateY + y;
  widget.node().setLocalPosition(place);
}

}  // namespace

VG_DESCRIBE(FreebieOffer) {
  VG_FIELDS(title, itemTitle, itemIcon, itemOne, itemTwo, itemThree, boxOne, boxTwo, boxThree, btnOne, btnTwo, btnThree,
            itemOneIcon, itemTwoIcon, itemThreeIcon, bg, btnOneBuy, btnTwoBuy, btnThreeBuy, oneBuyTxt, twoBuyTxt,
            threeBuyTxt, oneGem, twoGem, threeGem, buyOneLabel, buyTwoLabel, buyThreeLabel);
  VG_MESSAGES(OpenBoxOne, OpenBoxTwo, OpenBoxThree, CloseWindow, ConfirmCloseWindow, CancelCloseWindow);
}

// Gathers the widgets of one position so that the rest of the pane can loop over indexes 0 to 2.
// The entries follow the order of Position's fields, so a change there has to be made in all three
// cases. Any index other than 0 or 1 gives the third position.
FreebieOffer::Position FreebieOffer::position(int index) const {
  switch (index) {
    case 0:
      return {itemOne.get(),     boxOne.get(), btnOne.get(),     btnOneBuy.get(),
              itemOneIcon.get(), oneGem.get(), buyOneLabel.get()};
    case 1:
      return {itemTwo.get(),     boxTwo.get(), btnTwo.get(),     btnTwoBuy.get(),
              itemTwoIcon.get(), twoGem.get(), buyTwoLabel.get()};
    default:
      return {itemThree.get(),     boxThree.get(), btnThree.get(),     btnThreeBuy.get(),
              itemThreeIcon.get(), threeGem.get(), buyThreeLabel.get()};
  }
}

// Keeps the boxes that still have a claim left and numbers them anew without gaps, because openBox
// and enableButton find the next box by count. If a0 has limit 0 while a1 and a2 have limit 1, the
// old a1 becomes a0, the old a2 becomes a1, and boxCounts is 2. openBoxCount starts again at 0 to
// match the new numbers.
void FreebieOffer::InitBoxs(const Hash& boxes) {
  boxs = Hash::make();
  openBoxCount = 0;
  int kept = 0;
  for (int i = 0; i < boxes.size(); ++i) {
    const Hash box = boxes.child(fmt::format("a{}", i));
    if (Global::INT32(box.child("limit")) > 0) boxs.set(fmt::format("a{}", kept++), box);
  }
  boxCounts = kept;
}

void FreebieOffer::showChestImage(engine::PaneImage& sprite, int chestId) {
  const auto& mystery = MystryChestControl::Instance();
  std::string picture =
      mystery.IsMystryChest(chestId) ? mystery.GetChestImage(chestId) : Datas::Instance().getImageName(chestId);
  // A chest without a picture name falls back to its id with an "i" in front, so chest 57 asks for
  // "i57".
  if (picture.empty()) picture = fmt::format("i{}", chestId);
  IconSpriteManager::Instance().SetIconSprite(sprite, picture);
}

void FreebieOffer::setItemTitle(std::string_view key) { itemTitle->text = text(key, {showChestName}); }

// All three positions get the same price, because it belongs to the next box in the list and not
// to the position that is pressed.
void FreebieOffer::showBuyButtons(const std::string& price) {
  for (int index = 0; index < 3; ++index) {
    const Position at = position(index);
    show(at.free, false);
    show(at.buy, true);
    show(at.gem, true);
    at.label->text = price + " " + text("Common.Buy");
  }
}

void FreebieOffer::OnInitWithData(const Value& param) {
  const Hash table = param.as<Hash>();
  openBoxCount = 0;
  // The opened flags are cleared but heldChests is left alone; readOfferAgain relies on both when
  // it fills the pane again and then redraws the opened boxes.
  clickOneButton = clickTwoButton = clickThreeButton = false;
  endTimeValue = Global::INT64(table.child("endTime"));
  const Hash offer = table.child("offer");
  offerId = Global::GetString(table.child("offerId"));
  offers::showOfferSprite(*bg, offer.child("bg").toText(), "default_freebie_bg");
  title->text = text("PaymentOffer.Title" + offer.child("stringId").toText());
  InitBoxs(offer.child("box"));
  // The chest that the pane names and pictures is that of the last box left, so boxs and boxCounts
  // must already be filled here.
  showChestId = Global::INT32(boxs.at(fmt::format("a{}.chestId", boxCounts - 1)));
  showChestName = chestNameOf(showChestId);
  // The first box alone decides the layout: below a price of 1 every position starts shut with its
  // free button, otherwise all of them show the buy button and the gem.
  if (Global::INT32(boxs.at("a0.price")) < 1) {
    for (int index = 0; index < 3; ++index) {
      const Position at = position(index);
      show(at.opened, false);
      show(at.closed, true);
      show(at.buy, false);
      show(at.gem, false);
      show(at.free, true);
    }
  } else {
    showBuyButtons(boxs.at("a0.price").toText());
  }
  // An offer with no box left has nothing to open.
  if (boxCounts < 1) InactiveButton();
  static constexpr std::array<std::string_view, 4> kTitles = {"", "Offer.info_11", "Offer.info_10", "Offer.info_9"};
  // The number of boxes left is the index of the phrase: three boxes give "Offer.info_9", two
  // "Offer.info_10" and one "Offer.info_11". Other counts leave the title as it stands.
  if (boxCounts >= 1 && boxCounts <= 3) setItemTitle(kTitles[std::size_t(boxCounts)]);
  showChestImage(*itemIcon, showChestId);
}

// Called before the claim is sent. Both buttons of the pressed position are disabled, so that it
// cannot send a second claim while the first is waiting for its answer.
void FreebieOffer::disableButton(int index) {
  const Position clicked = position(index);
  clicked.free->setIsEnabled(false);
  clicked.buy->setIsEnabled(false);
  for (int other = 0; other < 3; ++other) {
    if (other == index) continue;
    const Position at = position(other);
    if (openBoxCount == 0) {
      show(at.free, false);
    } else {
      show(at.buy, false);
      show(at.gem, false);
    }
  }
}

void FreebieOffer::InactiveButton() {
  for (int index = 0; index < 3; ++index) {
    const Position at = position(index);
    show(at.free, false);
    show(at.buy, false);
    show(at.gem, false);
  }
}

void FreebieOffer::enableButton() {
  // openBoxCount is the number of boxes opened from the present list and so also the index of the
  // next one. After InitBoxs has read a new list that index is 0.
  const Hash next = boxs.child(fmt::format("a{}", openBoxCount));
  if (openBoxCount >= boxCounts || freeOf(next.child("price"))) return InactiveButton();
  const bool opened[] = {clickOneButton, clickTwoButton, clickThreeButton};
  for (int index = 0; index < 3; ++index) {
    // An opened position stays without buttons, so its flag has to be set before this method runs.
    if (opened[index]) continue;
    const Position at = position(index);
    show(at.buy, true);
    at.buy->setIsEnabled(true);
    show(at.gem, true);
    at.label->text = next.child("price").toText() + " " + text("Common.Buy");
  }
}

void FreebieOffer::openBox(int index) {
  disableButton(index);
  ++openBoxCount;
  // The index only says which lid was pressed; the box claimed is the next one in the list. On a
  // fresh offer a press on the third position raises openBoxCount from 0 to 1 and claims a0, whose
  // chest is then drawn in the third position.
  const Hash box = boxs.child(fmt::format("a{}", openBoxCount - 1));
  const std::string chestId = box.child("chestId").toText();
  const int buyPrice = Global::INT32(box.child("price"));
  QVRPlayer& player = QVRPlayer::CurrentPlayer();
  // With too few gems no claim is sent: the pane closes and the payment menu opens in its place.
  if (player.Gems() < buyPrice) {
    MenuMgr::Instance().PopVistaMenuPane();
    return MenuMgr::Instance().PushPaymentMenu(kFromOffer);
  }
  OfferToolNetObject().BuyMysteryOfferItem(
      chestId, offerId, guard([this, index, chestId, buyPrice](const Hash& answer) {
        if (!Global::ToBool(answer.child("ok"))) {
          // The old count goes to readOfferAgain for comparison with the realm's list. Zero in its
          // place lets CloseWindow leave without a question while the refresh is under way.
          const int shown = std::exchange(boxCounts, 0);
          InactiveButton();
          return readOfferAgain(shown);
        }
        QVRPlayer& gems = QVRPlayer::CurrentPlayer();
        gems.SetGems(gems.Gems() - buyPrice);
        // The count of boxes left is told before the list is read again; after the last one none is left.
        if (openBoxCount >= boxCounts)
          itemTitle->text = text("Offer.AllOpened");
        else
          setItemTitle(openBoxCount < boxCounts - 1 ? "Offer.info_10" : "Offer.info_11");
        const int chest = Global::INT32(chestId);
        if (openBoxCount <= boxCounts) drawOpened(index, chest);
        // Set before enableButton runs below, which would otherwise put a buy button on the box
        // just opened.
        opened(index) = true;
        OfferToolNetObject().UpdateOfferData(answer, chest);
        if (const Hash main = answer.at("activity.t3"))
          InitBoxs(main.at("offer.box"));
        else
          boxCounts = 0;
        enableButton();
        GUICommon::Instance().ToastMsg(captioned("MoonRune.Result", chestNameOf(chest)));
      }));
}

bool& FreebieOffer::opened(int index) {
  return index == 0 ? clickOneButton : index == 1 ? clickTwoButton : clickThreeButton;
}

void FreebieOffer::drawOpened(int index, int chestId) {
  // Remembered so that readOfferAgain can draw the same chest again after OnInitWithData has reset
  // the lids. An id of 0 stands for an unknown chest and shows the opened lid without a picture.
  heldChests[std::size_t(index)] = chestId;
  const Position at = position(index);
  show(at.chest, chestId > 0);
  if (chestId > 0) showChestImage(*at.chest, chestId);
  show(at.opened, true);
  show(at.closed, false);
  // An opened box has nothing left to press.
  show(at.free, false);
  show(at.buy, false);
  show(at.gem, false);
}

void FreebieOffer::readOfferAgain(int shown) {
  // The ruler's other device may have opened boxes meanwhile: the refresh brings the offer as the realm holds it. An
  // offer that has ended there leaves nothing to open here, and the pane closes without asking. Where the realm holds
  // the boxes that the pane showed, the refusal had another reason, and the boxes stay shut.
  UpdateSeed::instance().update_seed_ajax(
      true, guard([this, shown] {
        const Hash slot = GameMain::getSeed().at("activity.t3");
        // A different offerId counts as an ended offer too, so that a new offer's boxes are not
        // mixed with the lids drawn for the old one.
        if (!offers::isRunning(slot) || slot.at("offer.offerId").toText() != offerId) {
          itemTitle->text = text("Offer.AllOpened");
          // The realm keeps no list of an ended offer, so what the boxes opened elsewhere held is not known here:
          // they show their opened lids alone, as the words above them say.
          for (int index = 0; index < 3; ++index)
            if (!opened(index)) {
              drawOpened(index, 0);
              opened(index) = true;
            }
          return;
        }
        // A box that the realm lists with no claim left was opened, here or elsewhere, and its chest is known.
        std::vector<int> openedChests;
        // Counted by the same rule as in InitBoxs, a limit above 0, so that the result can be
        // compared with the boxCounts that the pane had.
        int left = 0;
        for (const Hash& box : slot.at("offer.box").items()) {
          if (Global::INT32(box.child("limit")) > 0)
            ++left;
          else
            openedChests.push_back(Global::INT32(box.child("chestId")));
        }
        if (left == shown) return;
        // disableButton turned the pressed buttons off, and OnInitWithData only shows or hides
        // buttons, so they are enabled here before the pane is filled again.
        for (int index = 0; index < 3; ++index) {
          const Position at = position(index);
          at.free->setIsEnabled(true);
          at.buy->setIsEnabled(true);
        }
        // Copied first because OnInitWithData sets all three flags back to false.
        const std::array<bool, 3> openedHere = {clickOneButton, clickTwoButton, clickThreeButton};
        OnInitWithData(offers::universalOffer(slot).toValue());
        // The boxes opened here stay as they are drawn; those opened elsewhere take the next shut positions, each
        // with the chest that the realm's list says it held, so that no more boxes stand shut than are left to open.
        for (int index = 0; index < 3; ++index) {
          if (!openedHere[std::size_t(index)]) continue;
          const int chest = heldChests[std::size_t(index)];
          // Each box opened here strikes one matching chest from the realm's list, so what remains
          // was opened elsewhere. If the realm lists 101 and 102 as opened and the first position
          // holds 101, only 102 remains and goes to the second position. One entry is struck at a
          // time, so two boxes with the same chest still count as two.
          if (const auto held = std::ranges::find(openedChests, chest); held != openedChests.end())
            openedChests.erase(held);
          drawOpened(index, chest);
          opened(index) = true;
        }
        auto next = openedChests.begin();
        for (int index = 0; index < 3 && next != openedChests.end(); ++index) {
          if (opened(index)) continue;
          drawOpened(index, *next++);
          opened(index) = true;
        }
      }));
}

void FreebieOffer::CloseWindow() {
  // With boxes left the player is asked first, because confirming gives up the offer at the realm
  // and not just the pane.
  if (boxCounts < 1) return MenuMgr::Instance().PopVistaMenuPane();
  const auto pane = MenuMgr::Instance().PushVistaMenuPane(VistaMenuPaneName::ConfirmDialog);
  const Ref dialog = pane->get<Views::Common::ConfirmDialogCS>();
  dialog->SetContent(text("Offer.info_12"));
  dialog->HaveRightBtn(true);
  dialog->HaveCloseBtn(true);
  dialog->OkDelegation = guard([this] { ConfirmCloseWindow(); });
  dialog->CancelDelegation = guard([this] { CancelCloseWindow(); });
}

bool FreebieOffer::OnBackButton() {
  // The back button takes the same way out, so it cannot skip the question about unopened boxes.
  CloseWindow();
  return true;
}

void FreebieOffer::ConfirmCloseWindow() {
  OfferToolNetObject().CloseFreebieOffer(offerId, guard([this](const Hash& answer) {
                                           // An offer that the realm no longer knows cannot be closed there
                                           // either: the pane closes all the same.
                                           if (Global::ToBool(answer.child("ok")))
                                             OfferToolNetObject().UpdateMainChromeOfferData();
                                           // The pane closes from within the callback, so it stays
                                           // open until the realm has accepted or refused.
                                           MenuMgr::Instance().PopVistaMenuPane();
                                         }));
}

VG_DESCRIBE(RewardChestItem) { VG_FIELDS(icon, name, num); }

void RewardChestItem::OnDataChanged() {
  const auto* line = itemData().find<ChestInfo>();
  for (engine::PaneWidget* widget : std::initializer_list<engine::PaneWidget*>{icon.get(), name.get(), num.get()})
    show(widget, line != nullptr);
  if (!line) return;
  const offers::ContentLook look = offers::contentLookOf(line->id, false);
  offers::showContent(*icon, look);
  name->text = look.name;
  num->text = timesCount("X{}", line->num);
}

VG_DESCRIBE(RewardChestOffer) {
  VG_FIELDS(bg, chestIcon, leftBottom, rightBottom, list, limitTime, title, buttonLabelText, endTime, topTitle,
            chestDesc, chestName, price1, price2, price3, price4, gemIcon, itemTitle, itemTitle2, buttonText, buyButton,
            flashObject, itemBg3, itemBg4, customChestItemBG4, customChestItemTitle);
  VG_MESSAGES(OpenPaymentMenu, CloseWindow);
}

Payments::IPaymentOffer& RewardChestOffer::PaymentOfferObject() {
  if (!paymentOffer) paymentOffer = Payments::IPaymentOffer::create();
  return *paymentOffer;
}

void RewardChestOffer::OnInitWithData(const Value& param) {
  const Hash table = param.as<Hash>();
  if (!table) return;
  // Kept for later: OpenPaymentMenu reads the store product from it, and CloseWindow reads whether
  // to return to the payment menu.
  data = table;
  endTimeValue = Global::INT64(table.child("endTime"));
  const Hash offer = table.child("offer");
  offerType = Global::INT32(table.child("offerType"));
  const bool choosers = offerType == kChoosersOffer;
  offerId = Global::INT32(offer.child(choosers ? "eventId" : "offerId"));
  const std::string banner = offer.child(choosers ? "eventName" : "offerName").toText();
  // A chooser's offer carries its own field names. For the others isOnce is read as a count, so 1
  // gives a limit of one purchase and 0 gives no limit.
  limitNum = Global::INT32(offer.child(choosers ? "limit" : "isOnce"));
  const bool beginners = offerId == -1;
  if (beginners) {
    IconSpriteManager::Instance().SetIconSprite(*leftBottom, TextureType::OFFER_TOOL, "offer_left_bottom");
    IconSpriteManager::Instance().SetIconSprite(*rightBottom, TextureType::OFFER_TOOL, "offer_right_bottom");
  } else {
    offers::showOfferSprite(*leftBottom, offer.child("leftBottom").toText());
    offers::showOfferSprite(*rightBottom, offer.child("rightBottom").toText());
  }
  offers::showOfferSprite(*bg, offer.child("bg").toText(), "default_reward_chest");
  offers::showOfferSprite(*chestIcon, offer.child("boxBg").toText());
  currentPrice = Global::INT32(offer.child("pricePoint"));
  const int priceType = Global::INT32(offer.child("pricePointType"));
  // An offer without the buyDirect field goes through the payment menu.
  isDirectBuy = offer.has("buyDirect") && Global::ToBool(offer.child("buyDirect"));
  const std::string price = fmt::format("[3efd00][i]{}[/i][-]", currentPrice);
  chestDesc->text = beginners ? text("paymentLabel.beginnerOfferSummary_4")
                              : text(priceType == 1 || choosers ? "Offer.info_1_1" : "Offer.info_1", {price});
  if (beginners) {
    buttonText->text = text("paymentLabel.buyNow");
    title->text = text("paymentLabel.beginnerOfferTtile");
    topTitle->text = text("NewOffer.Banner");
  } else {
    title->text = text("PaymentOffer.Title" + offer.child("stringId").toText());
    topTitle->text = text(choosers ? std::string("NewOffer.Banner") : banner);
    buttonText->text = text("Common.GetMore");
  }
  InitGiftWorthValue(offer.child("chestWorth").toText());
  chestName->text = MystryChestControl::GetChestName(Global::INT32(offer.child("rewardChestID")));
  limitFlag = limitNum >= 1;
  show(limitTime.get(), limitFlag);
  if (limitFlag) limitTime->text = text("Offer.info_3", {limitNum});
  liftFromTemplate(*buttonLabelText, labelTemplateY, limitFlag ? kLabelWithLimit : 0);
  fillContent(offer);
}

// RewardChestItem finds no ChestInfo in an empty value and hides its widgets, so the cell only
// holds a place in the list.
void RewardChestOffer::addEmptyCell() { list->AddAndReset(Value()); }

// Fills the list in one of three ways, by the kind of chest. The titles and grounds are first set
// for the ordinary layout, so that a chooser's chest shown earlier leaves nothing behind.
void RewardChestOffer::fillContent(const Hash& offer) {
  list->Clear();
  for (engine::PaneWidget* widget : {itemTitle.get(), itemTitle2.get()}) show(widget, true);
  for (Node* node : {itemBg3.get(), itemBg4.get()}) show(node, true);
  show(customChestItemBG4.get(), false);
  show(customChestItemTitle.get(), false);

  const int chest = Global::INT32(offer.child("rewardChestID"));
  const Hash contain = offer.child("chestContain");
  const auto lines = [](const Hash& group, int chestId) {
    std::vector<ChestInfo> read;
    for (const Hash& line : group.values())
      read.push_back(
          {.chestID = chestId, .id = Global::INT32(line.child("itemId")), .num = Global::INT32(line.child("qty"))});
    return read;
  };
  if (MystryChestControl::Instance().IsMystryChest(chest)) {
    const auto must = lines(contain.child("must"), 0), maybe = lines(contain.child("maybe"), 0);
    // Certain and chance lines take turns, and the shorter group is filled up with empty cells so
    // that the two stay in step. Three certain lines and one chance line give certain, chance,
    // certain, empty, certain, empty.
    for (std::size_t i = 0; i < std::max(must.size(), maybe.size()); ++i) {
      i < must.size() ? (void)list->AddAndReset(Value::box(must[i])) : addEmptyCell();
      i < maybe.size() ? (void)list->AddAndReset(Value::box(maybe[i])) : addEmptyCell();
    }
    return;
  }
  const auto& custom = CustomChestControl::Instance();
  if (custom.IsCustomChest(chest)) {
    customChestItemTitle->text = text("CustomChest.Use_Des", {custom.GetSelectLimitCount(chest)});
    for (engine::PaneWidget* widget : {itemTitle.get(), itemTitle2.get()}) show(widget, false);
    for (Node* node : {itemBg3.get(), itemBg4.get()}) show(node, false);
    show(customChestItemBG4.get(), true);
    show(customChestItemTitle.get(), true);
    const Hash must = contain.child("must");
    // The certain lines are what the player picks from, and the chance lines serve only when there
    // are none. Each line carries the chest's id here, where a mystery chest's lines carry 0.
    for (const ChestInfo& line : lines(must.size() > 0 ? must : contain.child("maybe"), chest))
      list->AddAndReset(Value::box(line));
    return;
  }
  std::vector<ChestInfo> plain;
  // An ordinary chest's content comes from the game's own chest table, not from the offer. Its
  // keys are item ids, with or without a leading "i".
  const Hash table = Datas::Instance().chestlist().child(fmt::format("i{}", chest));
  for (const std::string& key : _Global::GetObjectKeys(table)) {
    const int id = Global::INT32(key.starts_with('i') ? key.substr(1) : key);
    const auto known = std::ranges::find(plain, id, &ChestInfo::id);
    if (known != plain.end())
      ++known->num;
    else
      plain.push_back({.id = id, .num = Global::INT32(table.child(key))});
  }
  for (const ChestInfo& line : plain) {
    list->AddAndReset(Value::box(line));
    // The empty cell takes the place that a chance line has in the mystery layout.
    addEmptyCell();
  }
}

void RewardChestOffer::InitGiftWorthValue(const std::string& worth) {
  offers::showWorth(worth, *gemIcon, {price1.get(), price2.get(), price3.get(), price4.get()});
}

void RewardChestOffer::Update() {
  VistaMenuPane::Update();
  FormatTimeLeft();
  const auto top = MenuMgr::Instance().GetCurVistaMenu();
  // The flash is shown only while this pane is the top menu, checked every frame because another
  // pane may open over it or close again.
  show(flashObject.get(), top && top->MenuName == "RewardChestOffer");
}

void RewardChestOffer::FormatTimeLeft() {
  const auto countdown = offers::countdownTo(endTimeValue);
  if (!countdown) return;
  endTime->text = countdown->text;
  // Once the time is up the buy button is disabled, though the pane stays open.
  if (countdown->ended) buyButton->setIsEnabled(false);
}

void RewardChestOffer::OpenPaymentMenu() {
  MenuMgr& menus = MenuMgr::Instance();
  if (offerType == kChoosersOffer) {
    auto package = makeShared<PaymentElement>();
    package->itunesProductId = data.at("offer.itunes_id").toText();
    // The callback is set before the purchase starts, and this pane is not closed, so that
    // PaymentSuccess can count the purchase down on it.
    if (const auto top = menus.GetCurVistaMenu())
      top->buyStarsilverCallBack = guard([this](const Hash& answer) { PaymentSuccess(answer); });
    Payments::forgetPaymentOffer();
    return PaymentOfferObject().BuyProduct(package);
  }
  // For the other kinds the pane closes before the purchase begins, so no callback is set and its
  // limit label is not counted down.
  menus.PopVistaMenuPane();
  if (isDirectBuy) return OfferToolNetObject().RewardOfferDirectBuy(currentPrice);
  PaymentMenuCS::buyNowDetail = true;
  menus.PushPaymentMenu(kFromRewardOffer);
}

void RewardChestOffer::PaymentSuccess(const Hash& /*answer*/) {
  // An offer without a limit can be bought again and stays as it is. With a limit of 2, the first
  // purchase changes the label to 1, and the second hides the button and closes the pane.
  if (!limitFlag) return;
  --limitNum;
  if (limitNum > 0) {
    limitTime->text = text("Offer.info_3", {limitNum});
    return;
  }
  show(buyButton.get(), false);
  CloseWindow();
}

void RewardChestOffer::CloseWindow() {
  MenuMgr::Instance().PopVistaMenuPane();
  // A pane whose table has PaymentMenuDetail set opens the payment menu again once it has closed.
  if (Global::ToBool(data.child("PaymentMenuDetail"))) GUICommon::Instance().PushPaymentMenu();
}

}  // namespace vellgard::OfferTool
