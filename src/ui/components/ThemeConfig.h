// Holds a feature's festival looks and knows which one is on.
#pragma once

#include "core/Constant.h"
#include "core/Engine.h"

namespace vellgard {

/// The start of every feature's theme record.
struct ThemeData : engine::Described {
  VG_CLASS(ThemeData, engine::Described)
  Constant::FestivalThemeCategory::Type themeCategory = Constant::FestivalThemeCategory::Normal;
};

/// A feature derives its own component from this and describes `themeConfig`.
template <std::derived_from<ThemeData> Theme>
class ThemeConfig : public Component {
 public:
  std::vector<Theme> themeConfig;

  void InitializeTheme(Constant::FestivalThemeCategory::Type category) { currentTheme = category; }

  /// The first entry of the current category; null when there is none.
  const Theme* GetCurrentThemeData() const {
    for (const Theme& theme : themeConfig)
      if (theme.themeCategory == currentTheme) return &theme;
    return nullptr;
  }

 private:
  Constant::FestivalThemeCategory::Type currentTheme = Constant::FestivalThemeCategory::Normal;
};

}  // namespace vellgard
