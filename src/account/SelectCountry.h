// The settings' page that lists every country, narrows the list by a search and reports the one tapped.
#pragma once

#include <functional>

#include "account/ChoiceRows.h"
#include "ui/menus/SubMenu.h"
#include "ui/widgets/IEventHandler.h"

namespace vellgard {

class ScrollList;
class TextField;

class SelectCountry : public SubMenu, public IEventHandler {
  VG_CLASS(SelectCountry, SubMenu)

 public:
  struct CountryInfo : ChoiceRecord {
    std::string code;
  };

  using SubMenu::Init;
  void Init(ComposedMenu* parent) override;
  void OnPush(const Value& param) override;
  void Update() override;
  void HandleItemAction(const std::string& action, const Value& param) override;

  void Search(const Value& param = {});
  void Cancel(const Value& param = {});
  /// The country of that code, else the first of the table.
  Shared<CountryInfo> getCountry(const std::string& code) const;
  void Clear();
  /// The countries that the list shows now.
  const std::vector<Shared<CountryInfo>>& shown() const { return *shownData; }

  /// Told of every tap on a country, also on the chosen one; set by the page that opens this one.
  std::function<void(const Shared<CountryInfo>&)> callback;

  Ref<ScrollList> countryList;
  Ref<Button> btnSearch, cancelBtn;
  Ref<TextField> searchTF;
  Ref<CountryItem> countryTemplate;

 protected:
  void DrawItem() override;

 private:
  void showList(const std::vector<Shared<CountryInfo>>& list);

  Shared<CountryInfo> selectedCountry;
  std::vector<Shared<CountryInfo>> countryData, resultData;
  const std::vector<Shared<CountryInfo>>* shownData = &countryData;
};

}  // namespace vellgard
