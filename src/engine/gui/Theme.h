#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/Style.h"

namespace engine {

/// The named styles and colours of every file under theme/, read on first use. docs/theme.md gives the format.
class Theme {
 public:
  /// Throws for an unknown name.
  static const Style& style(std::string_view name);
  static const Style* findStyle(std::string_view name);
  /// The style named "default", which every other starts from.
  static const Style& defaultStyle();
  static std::vector<std::string> styleNames();
  /// Reads the theme's files now rather than at the first style or colour asked for.
  static void read();

  /// Throws for an unknown name.
  static Color color(std::string_view name);
  /// A theme colour, "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> findColor(std::string_view name);
};

}  // namespace engine
