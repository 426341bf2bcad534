// The two pop-ups that list the six city slots: the HUD's, and the compact one that a deed opens.
#pragma once

#include "city/City.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class GateSwitch;
class ScrollList;

class NewCities : public PopMenu {
  VG_CLASS(NewCities, PopMenu)

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void OnPopOver() override;
  void handleNotification(const std::string& type, const Value& body) override;
  /// Binds the rows to the slots anew; the message's argument is that same list.
  void SetCityList(const Value& slots = {});

 protected:
  Ref<ScrollList> cityList;
};

class Cities : public NewCities {
  VG_CLASS(Cities, NewCities)

  void Update() override;
};

/// What the rows of both share. Its data is a `Shared<City>`.
class CitySlotRow : public FullClickItem {
  VG_CLASS(CitySlotRow, FullClickItem)

  void SetRowData(const Value& data) override;

 protected:
  virtual void enter();
  bool isCurrent() const;

  Ref<Label> number, cityIcon, stateIcon;
  Shared<City> cityInfo;

 private:
  void onTap();
};

class NewCitySelectItem : public CitySlotRow {
  VG_CLASS(NewCitySelectItem, CitySlotRow)

  void SetRowData(const Value& data) override;
  void Update() override;

 protected:
  void enter() override;

 private:
  Ref<Label> cityName, currentFrame, redFrame, curTxt, lockTxt, hiddenTroopsIcon;
  Ref<GateSwitch> btnOnAndOff;
};

class NewcityItem : public CitySlotRow {
  VG_CLASS(NewcityItem, CitySlotRow)

  void SetRowData(const Value& data) override;
  /// Counts down to the slot's release, and blinks.
  void UpdateData() override;

  static std::string countdown(std::int64_t seconds);

 private:
  Ref<Label> flashIcon, l_coming;
};

}  // namespace vellgard
