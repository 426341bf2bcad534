// The text sizes and colours that code picks by name.
#pragma once

#include <string_view>

#include "engine/gui/Style.h"
#include "engine/runtime/Class.h"

namespace vellgard {

enum class FontType {
  Font_Default,
  Font_Small,
  Font_Small_Bold,
  Font_Middl,
  Font_Middl_Bold,
  Font_Big,
  Font_Big_Bold,
  Font_Min,
  Font_Min_17,
  Font_Min_16
};
VG_ENUM(FontType, Font_Default, Font_Small, Font_Small_Bold, Font_Middl, Font_Middl_Bold, Font_Big, Font_Big_Bold,
        Font_Min, Font_Min_17, Font_Min_16);

enum class FontColor {
  BEGIN,
  Description_Dark,
  Title,
  OneLvTabDown,
  OneLvTabNormal,
  TwoLvTabDown,
  TwoLvTabNormal,
  Red,
  Yellow,
  Blue,
  SmallTitle,
  Description_Light,
  Grey,
  Button_White,
  Green,
  DarkGreen,
  TabNormal_Light,
  Milk_White,
  Dark_Red,
  Pure_Green,
  Sale_Gray,
  Light_Yellow,
  Purple,
  END
};

class FontMgr {
 public:
  /// Loads the theme and its font, so that the first screen does not wait for them, and sets the inks of coloured
  /// words.
  static void Init();
  static void SetStyleFont(engine::Style& style, FontType type);
  static FontType GetFontType(std::string_view typeStr);
  /// Bright pink for `BEGIN`, `END` and unknown values, so that a missing choice shows.
  static engine::Color GetColorByType(FontColor colorType);
  /// The shade of that colour which can be read on the ground that the style is meant for, paper or dark.
  static engine::Color GetColorFor(const engine::Style& style, FontColor colorType);
  static void SetStyleTextColor(engine::StyleState& state, FontColor colorType);
};

}  // namespace vellgard
