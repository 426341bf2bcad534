// The pop-up that founds a city: the choice of a plain, then of a name. Its parameter is a table of "buildCity", the
// slot's `Shared<City>`, and "plainId" if the plain has been chosen on the map.
#pragma once

#include "city/City.h"
#include "core/HashObject.h"
#include "ui/menus/ComposedMenu.h"
#include "ui/menus/SubMenu.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class ScrollList;
class TextField;

/// The name of the picture of a city of that order.
std::string cityPictureOf(int order);

/// Its data is an entry of the seed's wilds; a tap tells the delegate its tile id.
class PlainItem : public FullClickItem {
  VG_CLASS(PlainItem, FullClickItem)

  void SetRowData(const Value& data) override;
};

class ChoosePlain : public SubMenu {
  VG_CLASS(ChoosePlain, SubMenu)

  void OnPush(const Value& param) override;

  Ref<ScrollList> scrollList;

 private:
  Ref<Label> emptyTip;
};

/// Its parameter is a table of "city", the slot's order, and "plainId".
class SetCityName : public SubMenu {
  VG_CLASS(SetCityName, SubMenu)

  void OnPush(const Value& param) override;
  void BuildCity() const;
  static void BuildSuccess(int order, const Hash& answer);

 private:
  Ref<Button> btnCreat;
  Ref<Label> cityIcon;
  Ref<TextField> nameTextfiled;
  int citySequence = 0, plainId = 0;
};

class CreatNewCity : public ComposedMenu, public IEventHandler {
  VG_CLASS(CreatNewCity, ComposedMenu)

  /// Begins with the choice of a plain.
  static void open(const Shared<City>& slot);

  using ComposedMenu::Init;
  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void OnPopOver() override;
  void HandleItemAction(const std::string& action, const Value& plainId) override;

 protected:
  void DrawMask() override;
  void DrawBackground() override {}
  void drawBody() override;

 private:
  Ref<ChoosePlain> choosePlain;
  Ref<SetCityName> cityName;
  int city = 0;  ///< The slot's order.
};

}  // namespace vellgard
