// The castle's overview tab: the tax rate and the gate, and the city's production with each resource's bonuses.
#pragma once

#include "core/HashObject.h"
#include "ui/menus/NavigatorController.h"
#include "ui/widgets/IEventHandler.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class Button;
class GateSwitch;
class InputText;
class ResourceItemObj;
class ResourceViewObj;
class Slider;
class ToolBar;

class OverviewContent : public UIObject, public IEventHandler {
  VG_CLASS(OverviewContent, UIObject)

  void Init() override;
  void Update() override;
  void FixedUpdate() override { controller.u_FixedUpdate(); }
  void Draw() override;
  /// A row of the production table, with its resource.
  void HandleItemAction(const std::string&, const Value& type) override { pushSubResource(type.toInt()); }

  /// Takes a snapshot of the current city.
  void setData();
  void pushSubResource(int type);
  void popSubResource() { controller.pop(); }
  void Clear();

 private:
  bool showsProduction() const;
  void showTax(int percent);
  std::string acceptTyped(std::string_view typed);
  void onTaxChanged(const Hash& answer);

  Ref<ToolBar> toolBar;
  Ref<UIObject> citySettings;
  Ref<Slider> sliderTax;
  Ref<InputText> inputTaxNum;
  Ref<Button> btnChangeTax;
  Ref<GateSwitch> btnOnAndOff;
  Ref<ResourceViewObj> resourceContent;
  Ref<ResourceItemObj> resourceSubContent;

  NavigatorController controller;
  int g_curCityID = 0;
  /// In the slider and the field; not necessarily sent.
  int g_lastTax = 0;
};

}  // namespace vellgard
