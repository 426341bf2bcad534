// The shapes and colours of jewel icons, by category and level.
#pragma once

#include "core/Engine.h"
#include "core/Unbuilt.h"

namespace vellgard {

struct JewelIconScheme {
  Color frontColor, middleColor, backColor;
  float scale = 1;
  int level = 1;
  /// 1 to 12.
  int shape = 1;

  std::string iconNameFront() const { return layerName("Front"); }
  std::string iconNameMiddle() const { return layerName("Middle"); }
  std::string iconNameBack() const { return layerName("Back"); }
  std::string iconNameRune() const { return layerName("Rune"); }
  std::string iconNameElite() const { return layerName("Elite"); }
  bool hasRune() const { return level > 9; }
  bool hasElite() const { return level > 18; }

 private:
  std::string layerName(std::string_view layer) const { return fmt::format("Shape{}{}", shape, layer); }
};

class JewelIconSchemeList : public Component {
 public:
  JewelIconScheme GetSchema(int /*category*/, int /*level*/) const {
    VG_UNBUILT();
    return {};
  }
};

}  // namespace vellgard
