/*
 * Runs one row that trades tokens for spins. SetRowData derives the largest possible exchange from
 * the tokens held, the price and the realm's limit, and the slider then holds the chosen amount,
 * which the text field follows or sets. The claim button sends that amount to the realm. The
 * answer goes to a static method that needs no row: it stores the new counts first and then
 * messages the menu, which hands fresh numbers back to its rows through UpdateSpinItemData.
 */
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "core/Text.h"
#include "items/ItemPic.h"
#include "items/ItemSupport.h"
#include "items/MyItems.h"
#include "minigames/wheel/WheelGameDataProvider.h"
#include "minigames/wheel/screens/GainSpinMenu.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Slider.h"

namespace vellgard {
namespace {

using namespace items;

std::string exchangesLeft(std::int64_t count) {
  return Datas::getArString("SageTower.AvailableExchangeTimes", {std::to_string(count)});
}

// Counts the realm should never send, a negative stock, price or limit, allow no exchange rather than a negative one.
std::int64_t exchangesPaid(std::int64_t owned, std::int64_t price) {
  // Tokens short of a full price buy nothing: 25 held at a price of 10 pay for 2 exchanges. The
  // price is tested first, so a price of zero is never divided by.
  return price <= 0 ? 0 : std::max<std::int64_t>(owned, 0) / price;
}
std::int64_t exchangesAllowed(std::int64_t limit) { return std::max<std::int64_t>(limit, 0); }

/// The tokens held and the price of one exchange, grouped as the owned count above them is.
std::string tokensText(std::int64_t owned, std::int64_t price) {
  return fmt::format("{}/{}", Global::NumFormat(owned), Global::NumFormat(price));
}

}  // namespace

VG_DESCRIBE(GainSpinItem) {
  VG_FIELDS(bgLabel, titleName, requirementLabel, itemDes, itemName, iconChangeState, owend, msg, itemPic, slider,
            changeCnt, claimBtn);
  VG_MESSAGES(CancelClick);
}

void GainSpinItem::Init() {
  Super::Init();
  itemPic->Init();
  changeCnt->Init();
  changeCnt->type = InputText::kNumberPad;
  changeCnt->filterInputFunc = [this](const std::string&, const std::string& typed) {
    return handlerFilterInputFunc(typed);
  };
  changeCnt->inputDoneFunc = [this](const std::string& text) { return handlerInputDoneFunc(text); };
  slider->valueChangedFunc = guard([this](std::int64_t value) { slider->SetCurValue(value); });
  // Reports 0 while the slider is held and 1 once it is let go. The delegate is set only after
  // SetRowData, so it may still be empty here.
  slider->touchDownFunc = guard([this](bool isDown, Slider&) {
    if (handlerDelegate) handlerDelegate->HandleItemAction("updateable", Hash{{"updateable", isDown ? 0 : 1}});
  });
}

void GainSpinItem::SetRowData(const Value& data) {
  spinData = data.as<Hash>();
  const int tokenId = spinData.child("tokenId").toInt();
  titleName->txt = Datas::getArString("WheelGame.AddSpin") + "  <color=#FFA527FF>" +
                   timesCount("x{}", spinData.child("spinNum").toText()) + "</color>";
  requirementLabel->txt = Datas::getArString("Museum.requirement");
  itemPic->SetId(tokenId);
  itemDes->txt = descriptionOf(tokenId);
  itemName->txt = nameOf(tokenId);
  owend->txt = tokensText(spinData.child("ownedNum").toLong(), spinData.child("spinTokenNum").toLong());
  claimBtn->txt = Datas::getArString("fortuna_gamble.win_claimButton");
  claimBtn->OnClick = guard([this] { exchange(); });
  msg->txt = exchangesLeft(exchangesAllowed(spinData.child("limit").toLong()));

  // With 25 tokens, a price of 10 and a limit of 5, the tokens pay for 2 exchanges and the realm
  // allows 5, so maxChange is 2. Neither bound can be negative, hence maxChange cannot be either.
  tempChangeNumber = exchangesPaid(spinData.child("ownedNum").toLong(), spinData.child("spinTokenNum").toLong());
  limitChange = exchangesAllowed(spinData.child("limit").toLong());
  maxChange = std::min(limitChange, tempChangeNumber);
  setSliderAndButton();
  changeCnt->txt = maxChange != 0 ? "1" : "0";
}

// Needs limitChange, tempChangeNumber and maxChange to be up to date, so callers set all three
// first. It also puts the slider back to its least value, which drops an amount chosen before.
void GainSpinItem::setSliderAndButton() {
  slider->Init(limitChange);
  slider->SetLimit(tempChangeNumber);
  // With no exchanges left the minimum drops to 0, as a minimum of 1 would lie above the slider's
  // range.
  const std::int64_t least = limitChange != 0 ? defValue : 0;
  slider->SetMinValue(least);
  slider->SetCurValue(least);
  const bool can = maxChange >= 1;
  claimBtn->SetDisabled(!can);
  // The grey button uses one picture for both states, so a press on it shows no change.
  if (can)
    claimBtn->setNorAndActBG("Textures/UI/button/button_60_blue_normal", "Textures/UI/button/button_60_blue_down");
  else
    claimBtn->setNorAndActBG("Textures/UI/button/button_60_grey_normal", "Textures/UI/button/button_60_grey_normal");
}

// The tokens are shared by the menu's offers, so each row recounts what it can pay for, while only
// the row whose exchange_id matches takes the new limit. The price is read from the row's own
// data, since `info` does not carry it.
void GainSpinItem::UpdateSpinItemData(const Hash& info) {
  owend->txt = tokensText(info.child("ownedNum").toLong(), spinData.child("spinTokenNum").toLong());
  if (info.has("exchangeId") && info.child("exchangeId").toText() == spinData.child("exchange_id").toText()) {
    const std::int64_t left = info.child("leftSpinTime").toLong();
    msg->txt = exchangesLeft(exchangesAllowed(left));
    // Kept in the row's data because a later answer for another offer takes the else branch, which
    // reads the limit from there.
    spinData.set("limit", left);
    limitChange = exchangesAllowed(left);
  } else {
    limitChange = exchangesAllowed(spinData.child("limit").toLong());
  }
  tempChangeNumber = exchangesPaid(info.child("ownedNum").toLong(), spinData.child("spinTokenNum").toLong());
  maxChange = std::min(limitChange, tempChangeNumber);
  setSliderAndButton();
}

void GainSpinItem::Update() {
  Super::Update();
  // While the field is being edited the slider's value must not be written over what the player
  // types.
  if (!changeCnt->isActiveTarget()) changeCnt->txt = std::to_string(slider->GetCurValue());
}

// Sets the slider as the player types and returns the text to show. With a maxChange of 5, "12"
// becomes "5" and "03" becomes "3". Digits that cannot be parsed count as maxChange. Zero gives an
// empty text, so the field can be cleared before a new number is typed.
std::string GainSpinItem::handlerFilterInputFunc(const std::string& typed) {
  const std::string digits = Global::FilterStringToNumberStr(typed);
  const std::int64_t value =
      std::clamp<std::int64_t>(digits.empty() ? 0 : Text::parseInteger(digits).value_or(maxChange), 0, maxChange);
  slider->SetCurValue(value);
  return value == 0 ? "" : std::to_string(value);
}

// Replaces a field left without digits by 1, or by 0 if no exchange is possible, and sets the
// slider to match.
std::string GainSpinItem::handlerInputDoneFunc(const std::string& text) {
  if (!Global::FilterStringToNumberStr(text).empty()) return text;
  slider->SetCurValue(maxChange != 0 ? 1 : 0);
  return maxChange != 0 ? "1" : "0";
}

void GainSpinItem::exchange() {
  const int amount = int(slider->GetCurValue());
  if (amount < 1) return;
  LoomNet::GetExchangeSpin(amount, spinData.child("wheelId").toInt(), spinData.child("exchange_id").toText(),
                           ExchangeSucess);
}

void GainSpinItem::ExchangeSucess(const Hash& answer) {
  WheelGameDataProvider& wheels = WheelGameDataProvider::GetInstance();
  // The answer carries new totals and not differences, so they replace the old counts. There may
  // be no wheel data when it arrives.
  if (WheelGameData* wheel = wheels.Data()) wheel->spinTimes = answer.child("spinTime").toInt();
  wheels.PredictInSeed("spinTimes", answer.child("spinTime"));
  // Only a count that the seed holds already is replaced.
  MyItems::instance().updateMyItemCount(answer.child("tokenId").toInt(), answer.child("tokenNum").toInt());
  // The messages come after the counts are stored, because GainSpinMenu reads the tokens held back
  // from the seed. Either menu may be missing by now, so both are tested.
  MenuMgr& menus = MenuMgr::Instance();
  if (const auto spins = menus.getMenu("GainSpinMenu")) spins->SendMenuMessage("UpdateDataInfo", answer);
  if (const auto wheelMenu = menus.getMenu("WheelGameMenu")) wheelMenu->SendMenuMessage("UpdateText");
}

void GainSpinItem::SetOwnItemData(int count) {
  if (count < 1 || !btnSelect) return;
  btnSelect->txt = Datas::getArString("Common.Use_button");
  btnSelect->setNorAndActBG("Textures/UI/button/button_60_blue_normal", "Textures/UI/button/button_60_blue_down");
}

void GainSpinItem::CancelClick(const Value&) { MenuMgr::Instance().PopMenu(); }

void GainSpinItem::Draw() {
  if (!visible) return;
  // Must stay a named local: it lasts to the end of the method, so the parts below are drawn
  // inside it.
  const WidgetGroup group(*this);
  drawAll(bgLabel, titleName, requirementLabel, itemPic, itemDes, itemName, iconChangeState, owend, slider, msg,
          changeCnt, claimBtn, title, description, btnSelect);
}

}  // namespace vellgard
