// A column of the player's cities, of which exactly one is chosen.
#pragma once

#include "city/MyCitiesController.h"
#include "ui/widgets/ToggleButton.h"

namespace vellgard {

class CitySelectorItem : public UIObject {
  VG_CLASS(CitySelectorItem, UIObject)

  /// Without a city the row is hidden.
  void SetData(Shared<CityInfo> shown);
  void Draw() override;

 private:
  Ref<Label> lblCityName;
  Ref<ToggleButton> rb;
  Shared<CityInfo> city;
};

class CitySelector : public UIObject {
  VG_CLASS(CitySelector, UIObject)

  /// Lists the cities and chooses the first.
  void SetData();
  Shared<CityInfo> SelectedCity() const;
  void Draw() override;

 private:
  std::vector<Ref<CitySelectorItem>> citiesUI;
};

}  // namespace vellgard
