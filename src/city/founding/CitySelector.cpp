/*
 * Lets the player pick one of their cities from a fixed set of radio rows. The choice lives in the
 * Selected flag of the shared CityInfo objects, not in the widgets: a row sets it through choose,
 * and Draw copies it back to the buttons.
 */
#include "city/founding/CitySelector.h"

#include "app/Datas.h"
#include "core/Constant.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

// Rewrites every flag, so at most one city stays selected.
void choose(const CityInfo* chosen) {
  for (const auto& city : MyCitiesController::MyCities()) city->Selected = city.get() == chosen;
}

}  // namespace

VG_DESCRIBE(CitySelectorItem) { VG_FIELDS(lblCityName, rb); }

void CitySelectorItem::SetData(Shared<CityInfo> shown) {
  city = std::move(shown);
  visible = bool(city);
  if (!city) return;
  lblCityName->txt = city->Type >= Constant::CityType::REEDMERE
                         ? fmt::format("{} ", Datas::getArString(fmt::format("Common.City{}", city->Type)))
                         : fmt::format("{} {} ", Datas::getArString("Common.City"), city->Type);
  rb->valueChangedFunc = [own = city](bool isOn) {
    // Switching off is ignored, since choose itself clears the other cities.
    if (isOn) choose(own.get());
  };
}

void CitySelectorItem::Draw() {
  if (!city) return;
  rb->SetSelected(city->Selected);
  const WidgetGroup group(*this);
  DrawFields();
}

VG_DESCRIBE(CitySelector) { VG_FIELDS(citiesUI); }

void CitySelector::SetData() {
  const auto& cities = MyCitiesController::MyCities();
  // Each fill starts again from the first city and forgets an earlier choice.
  if (!cities.empty()) choose(cities.front().get());
  // Rows beyond the cities get an empty pointer, which hides them; cities beyond the rows are not
  // shown.
  for (std::size_t row = 0; row < citiesUI.size(); ++row)
    citiesUI[row]->SetData(row < cities.size() ? cities[row] : Shared<CityInfo>());
}

Shared<CityInfo> CitySelector::SelectedCity() const {
  for (const auto& city : MyCitiesController::MyCities())
    if (city->Selected) return city;
  return {};
}

void CitySelector::Draw() {
  const WidgetGroup group(*this);
  for (const auto& row : citiesUI) row->Draw();
}

}  // namespace vellgard
