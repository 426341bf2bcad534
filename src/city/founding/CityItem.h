// One city slot as a page of the player's profile: a city to rename or visit, or what it takes to found one.
#pragma once

#include "city/City.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class SalePriceObj;
class TextField;

class CityRequirement : public ListItem {
  VG_CLASS(CityRequirement, ListItem)

  void show(const City::BuildRequirement& requirement);

 private:
  void showItem(const City::BuildRequirement& requirement);

  Ref<Label> satisfied;
  // Only the line of the deed has these.
  Ref<Label> itemName, owned;
  Ref<SalePriceObj> price;
};

/// Its data is a `Shared<City>`.
class CityItem : public ListItem {
  VG_CLASS(CityItem, ListItem)

  void SetRowData(const Value& data) override;
  void UpdateData() override;
  /// Once the city has been given the name typed in, the box empties, as a new box would be; a refused name stays.
  void onRenamed(int cityId);

 private:
  void showCity();
  void showRenameOffer();
  void rename();

  Ref<UIObject> founded, locked;
  Ref<Label> population, food, happiness, characterLimit, owned, cityLocked;
  Ref<TextField> nameField;
  Ref<SalePriceObj> price;
  Ref<Button> btnBuy, btnCity;
  Ref<CityRequirement> reqItem, reqLevel, reqPlain;
  Shared<City> cityInfo;
};

}  // namespace vellgard
