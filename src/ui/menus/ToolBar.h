// A row of tabs. In a template: `{rect: [...], tabs: [Common.First, Common.Second]}`.
#pragma once

#include <map>

#include "ui/widgets/ColorRecords.h"
#include "ui/widgets/FontMgr.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class ToolBar : public UIObject {
  VG_CLASS(ToolBar, UIObject)

  /// Selects the first tab, silently.
  void Init() override { toolbarInt = 0; }
  void Draw() override;
  /// Advances the blinks.
  void Update() override;

  int selectedIndex() const { return toolbarInt; }
  /// As a tap does: with the veto, the sound and the callbacks.
  void SetSelectedIndex(int index);
  /// With none of those.
  void SelectTab(int tab) { toolbarInt = tab; }

  void SetNormalTxtColor(FontColor color);
  void SetOnNormalTxtColor(FontColor color);

  /// Makes the caption of an unselected tab blink.
  void changeColorByIndex(int index);
  void resetColorByIndex(int index);
  void clearColorOperation();
  /// A blink adds `step` to the caption's colour `times` times, once in `updatesPerStep`, and takes it away again.
  void setColorChangedValue(Color step, int times, int updatesPerStep, Color restingColor);

  std::vector<std::string> toolbarStrings;
  std::vector<Picture> buttonImages;
  Style mystyle = themeStyle("tab");
  /// One for each tab, where they are to differ.
  std::vector<Style> styles;
  std::optional<FontType> font;

  std::function<void(int index)> indexChangedFunc;
  /// When set, it gets the taps on other tabs, and the selection stays.
  std::function<void(int index)> TipFunc;
  std::function<bool(int index)> checkIndexValid;
  static inline std::function<void(ToolBar&, int index)> staticIndexChangedFunc;

 private:
  std::size_t tabCount() const { return std::max(toolbarStrings.size(), buttonImages.size()); }
  void stepBlink(ColorChangedProperty& blink, Style& style) const;

  int toolbarInt = 0;
  std::map<int, ColorChangedProperty> colorChangedIndexes;
  Color colorChangeValue{0.13f, 0.02f, 0, 0};
  int changeTimes = 5;
  int framePerTime = 2;
  std::optional<Color> oldNormalColor;
};

}  // namespace vellgard
