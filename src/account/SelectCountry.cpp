/*
 * Splits the country table into records once and shows either all of them or the matches of a
 * search. Both lists share the same records, so a selection mark set in one is seen in the other.
 * A tap on a row arrives through the list's delegate, moves the mark and is passed on to the
 * callback.
 */
#include "account/SelectCountry.h"

#include "account/CountryCode.h"
#include "app/Datas.h"
#include "core/Text.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {

VG_DESCRIBE(SelectCountry) { VG_FIELDS(countryList, btnSearch, cancelBtn, searchTF, countryTemplate); }

void SelectCountry::Init(ComposedMenu* parent) {
  Super::Init(parent);
  countryList->itemDelegate = this;
  countryList->Init(countryTemplate);
  countryData.clear();
  resultData.clear();
  for (const std::string& entry : CountryCode::codes()) {
    // The code stands before the first colon and the name after it. In an entry without a colon,
    // find gives npos and npos + 1 wraps to 0, so both fields take the whole entry.
    const auto colon = entry.find(':');
    auto& country = *countryData.emplace_back(makeShared<CountryInfo>());
    country.code = entry.substr(0, colon);
    country.name = entry.substr(colon + 1);
  }
  btnSearch->OnClick = guard([this](const Value& param) { Search(param); });
  cancelBtn->OnClick = guard([this](const Value& param) { Cancel(param); });
  btnSearch->txt = Datas::getArString("Common.Search");
  if (title) title->txt = Datas::getArString("ZorvikidModal.SelectCountry");
}

void SelectCountry::OnPush(const Value& param) {
  Super::OnPush(param);
  // Each opening starts with no row marked and with the full list.
  if (selectedCountry) selectedCountry->selected = false;
  searchTF->ClearField();
  showList(countryData);
}

void SelectCountry::showList(const std::vector<Shared<CountryInfo>>& list) {
  // Only the address is kept, so the list passed in must live as long as the page, as the two
  // member lists do. A temporary would leave shown() dangling.
  shownData = &list;
  countryList->SetData(list);
  countryList->ResetPos();
}

void SelectCountry::HandleItemAction(const std::string& action, const Value& param) {
  if (action != RadioItem::kSelect) return;
  // The old mark goes before the new one is set. In the other order, a second tap on the same
  // country would leave it unmarked.
  if (selectedCountry) selectedCountry->selected = false;
  selectedCountry = param.as<Shared<CountryInfo>>();
  selectedCountry->selected = true;
  if (callback) callback(selectedCountry);
}

void SelectCountry::Search(const Value&) {
  const std::string typed = searchTF->_txt();
  InputText::closeActiveInput();
  // An empty search leaves the list as it is; only Cancel and a new opening bring back all
  // countries.
  if (typed.empty()) return;
  // Only the typed text is raised to capitals, so a match relies on the table's names being in
  // capitals. The text may stand anywhere in the name.
  const std::string wanted = Text::upper(typed);
  resultData.clear();
  for (const auto& country : countryData)
    if (country->name.find(wanted) != std::string::npos) resultData.push_back(country);
  showList(resultData);
}

void SelectCountry::Cancel(const Value&) {
  searchTF->ClearField();
  InputText::closeActiveInput();
  showList(countryData);
}

Shared<SelectCountry::CountryInfo> SelectCountry::getCountry(const std::string& code) const {
  for (const auto& country : countryData)
    if (country->code == code) return country;
  // An unknown code falls back to the first record. The result is null only while the table is
  // empty, as it is before Init, so callers must allow for that.
  return countryData.empty() ? Shared<CountryInfo>() : countryData.front();
}

void SelectCountry::Update() {
  Super::Update();
  countryList->Update();
}

void SelectCountry::Clear() { countryList->Clear(); }

void SelectCountry::DrawItem() {
  if (btnBack) btnBack->Draw();
  countryList->Draw();
  btnSearch->Draw();
  searchTF->Draw();
  cancelBtn->Draw();
}

}  // namespace vellgard
