/*
 * Shows one city slot, switching between its figures with a rename offer and the requirements for
 * founding a city there. SetRowData binds the slot and resets the name box, while UpdateData
 * redraws from the same slot and leaves typed text alone. The slot's state decides which group of
 * widgets is visible, and btnCity is shared: it founds a city in an open slot and visits a founded
 * one. Both the deed and the rename item go through showStock, which offers a price when the
 * player has none.
 */
#include "city/founding/CityItem.h"

#include "account/LocaleHelper.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "city/CityQueue.h"
#include "city/founding/CreatNewCity.h"
#include "economy/Resource.h"
#include "economy/screens/ResourceTexts.h"
#include "engine/text/Markup.h"
#include "items/ItemSupport.h"
#include "items/MyItems.h"
#include "items/Shop.h"
#include "purchases/SalePriceObj.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr int kRenameItem = 923;

/// Shows the count of an item that the player has, else its price. True in the first case.
bool showStock(int itemId, Label& owned, SalePriceObj& price) {
  const std::int64_t count = MyItems::instance().countForItem(itemId);
  owned.txt = captioned("Common.Owned", Global::NumFormat(count));
  owned.visible = count > 0;
  price.setItemId(itemId);
  // The price needs both an empty stock and an entry in the shop. An item that is neither owned
  // nor sold shows neither label.
  price.visible = count < 1 && Shop::instance().IsItemExistInShop(itemId);
  return count > 0;
}

void onDeedBought() {
  // The requirements are worked out again before the notice goes out, so that its listeners read
  // the new result.
  CityQueue::instance().CheckNewCtiyRequirement();
  MenuMgr::Instance().sendNotification(Constant::Notice::NEWCITY_REQUIREMENT);
}

}  // namespace

VG_DESCRIBE(CityRequirement) { VG_FIELDS(satisfied, itemName, owned, price); }

void CityRequirement::show(const City::BuildRequirement& requirement) {
  title->txt = requirement.title;
  satisfied->image = Picture::load(requirement.isMet ? "icon_tick" : "icon_cross");
  description->txt = Datas::getArString(requirement.isMet ? "PlayerInfo.ReqMet" : "PlayerInfo.ReqNotMet");
  // Comes last, because for a named deed it replaces the met or not met text with the item's
  // description.
  if (requirement.needItem) showItem(requirement);
}

void CityRequirement::showItem(const City::BuildRequirement& requirement) {
  const int deed = requirement.need;
  // A slot whose rules name no deed can never have one: nothing to show, price or buy.
  const bool isNamed = deed > 0;
  icon->visible = itemName->visible = isNamed;
  if (!isNamed) {
    owned->visible = price->visible = btnSelect->visible = false;
    return;
  }
  icon->SetTileName(fmt::format("i{}", deed));
  itemName->txt = items::nameOf(deed);
  description->txt = items::descriptionOf(deed);
  showStock(deed, *owned, *price);
  // Buying is offered exactly when the price is: not for a deed already owned, nor for one the
  // shop doesn't sell.
  btnSelect->visible = price->visible;
  btnSelect->OnClick = [deed] { Shop::instance().swiftBuy(deed, onDeedBought); };
}

VG_DESCRIBE(CityItem) {
  VG_FIELDS(founded, locked, population, food, happiness, characterLimit, owned, cityLocked, nameField, price, btnBuy,
            btnCity, reqItem, reqLevel, reqPlain);
}

void CityItem::SetRowData(const Value& data) {
  cityInfo = data.as<Shared<City>>();
  icon->image = Picture::load(cityPictureOf(cityInfo->citySequence));
  nameField->maxChar = LocaleHelper::GetMaxNameLimit();
  nameField->ClearField();
  characterLimit->txt = captioned("Common.CharacterLimit", std::to_string(nameField->maxChar));
  UpdateData();
}

void CityItem::UpdateData() {
  // A refresh may come before a slot has been bound.
  if (!cityInfo) return;
  const City& city = *cityInfo;
  founded->visible = city.state == City::Founded;
  locked->visible = city.state == City::Released;
  // The button and the three requirements belong to a foundable slot. For a founded one showCity
  // then sets the button's visibility again, so its call has to follow this line.
  btnCity->visible = reqItem->visible = reqLevel->visible = reqPlain->visible = city.state == City::Foundable;
  if (founded->visible) return showCity();

  const bool isHollowpeaks = city.citySequence == Constant::CityType::HOLLOWPEAKS;
  title->image = {};
  // From REEDMERE upwards each sequence has a caption of its own; a lower one is the word for city
  // and its number, so slot 2 reads like "City 2".
  title->txt = city.citySequence >= Constant::CityType::REEDMERE
                   ? Datas::getArString(fmt::format("Common.City{}", city.citySequence))
                   : fmt::format("{} {}", Datas::getArString("Common.City"), city.citySequence);
  cityLocked->txt =
      Datas::getArString(isHollowpeaks ? "PlayerInfo.QHCityLocked" : "PlayerInfo.CityLocked", {city.citySequence});
  reqItem->show(city.reqItem);
  reqLevel->show(city.reqLevel);
  reqPlain->show(city.reqPlain);
  btnCity->txt = Datas::getArString("PlayerInfo.AddCityButton");
  btnCity->EnableBlueButton(city.bCreat);
  // The handler holds the slot itself, not this row, so it still opens the right one after the row
  // is bound to another.
  btnCity->OnClick = [slot = cityInfo] { CreatNewCity::open(slot); };
}

void CityItem::showCity() {
  const int cityId = cityInfo->cityId;
  const Resource& model = Resource::instance();
  // The flag that marks the city on the map, with its number.
  title->image = Picture::load(fmt::format("icon_map_view_flag_yellow_{}", cityInfo->citySequence));
  // The name is escaped so that characters in it are not read as markup by the label.
  title->txt = fmt::format("{} ({}, {})", engine::Markup::escape(cityInfo->cityName), cityInfo->x, cityInfo->y);
  population->txt = Global::NumFormat(model.populationCount(cityId));
  food->txt = Global::NumFormat(model.getCountForType(Constant::ResourceType::FOOD, cityId));
  happiness->txt = withPercent(model.populationHappiness(cityId));
  showRenameOffer();

  // The city the player is already in has nothing to switch to.
  btnCity->visible = cityId != GameMain::instance().getCurCityId();
  btnCity->txt = Datas::getArString("Common.View");
  // The style is set each time, since the founding branch may have left the same button in its own
  // state.
  btnCity->changeToBlue();
  btnCity->OnClick = [cityId] {
    GameMain::instance().changeCity(cityId);
    MenuMgr::Instance().PopMenu();
  };
}

void CityItem::showRenameOffer() {
  const std::function<void()> renameCity = guard([this] { rename(); });
  // With the item in stock the button just uses it; without it, the button buys and uses it in one
  // step. The name is read from the box at the moment of the tap, not now.
  if (showStock(kRenameItem, *owned, *price)) {
    btnBuy->txt = Datas::getArString("Common.Use_button");
    btnBuy->changeToBlue();
    btnBuy->OnClick = renameCity;
    return;
  }
  btnBuy->txt = Datas::getArString("Common.BuyAndUse_button");
  btnBuy->changeToGreen();
  btnBuy->OnClick = guard([this] { MyItems::instance().setNewCityNameBuyAndDo(nameField->txt, cityInfo->cityId); });
}

void CityItem::onRenamed(int cityId) {
  // The row may show another city by the time the answer arrives, and a name being typed for that
  // one must not be wiped.
  if (cityInfo && cityInfo->cityId == cityId) nameField->ClearField();
}

void CityItem::rename() { MyItems::instance().setNewCityName(nameField->txt, cityInfo->cityId); }

}  // namespace vellgard
