// The call to the alliance: amounts of each resource for a city, or troops to stand in it.
#pragma once

#include "ui/menus/PopMenu.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class Button;
class CitySelector;
class InputText;
class Label;
class ResourceBar;
class ToolBar;

/// One resource: a slider of five round amounts and a field for any amount.
class ResRequestItem : public UIObject {
  VG_CLASS(ResRequestItem, UIObject)

 public:
  static constexpr std::int64_t values[] = {0, 500'000, 1'000'000, 2'000'000, 3'000'000};

  void Init(int type);
  void Draw() override;
  void InitValue(int step);
  void resBarChanging(int step);
  std::int64_t GetValue() const;
  void SetValue();
  void Clear() {}

  int Type = 0;
  Ref<ResourceBar> resourceBar;
  Ref<Label> lblIcon, lblK;
  Ref<InputText> txt;
  std::function<void(int step)> ResourceBarChangingFunc;
};

class AllianceRequestPopup : public PopMenu {
  VG_CLASS(AllianceRequestPopup, PopMenu)

 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void DrawItem() override;
  void OnPopOver() override;
  void SelectType(int index) { RequestIndex = index; }
  void resourceBarChanging(int step);
  void submit();
  /// The cancel button: the call is not sent.
  void ClosePopMenu();

  Ref<ResRequestItem> barGold, barFood, barWood, barStone, barOre, barPearl, barAuralite;
  Ref<Label> lblLight, lineTop, lineBottom, resTip, citiesTip, lbl0, lbl1, lbl2, lbl3, lbl4, lblFrame, lblFTE;
  Ref<CitySelector> selector;
  Ref<ToolBar> listBar;
  Ref<Button> btnSubmit, btnCancel;
  int RequestIndex = 0;

 private:
  std::vector<ResRequestItem*> resourceItems() const;
  float timer = 0;
  /// Where the highlight stands for each step: centred under that step's caption.
  static constexpr float lightPos[] = {100, 170, 240, 310, 380};
};

}  // namespace vellgard
