// The shapes and colours of jewel icons, by category and level, as a template lists them.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/Engine.h"
#include "gear_views/JewelGDS.h"

namespace vellgard {

/// The cuts of jewel icons; the name is the stem of the layers' pictures.
enum class JewelIconShape {
  Shape1,
  Shape2,
  Shape3,
  Shape4,
  Shape5,
  Shape6,
  Shape7,
  Shape8,
  Shape9,
  Shape10,
  Shape11,
  Shape12
};
VG_ENUM(JewelIconShape, Shape1, Shape2, Shape3, Shape4, Shape5, Shape6, Shape7, Shape8, Shape9, Shape10, Shape11,
        Shape12);

struct JewelIconScheme : engine::Described {
  VG_CLASS(JewelIconScheme, engine::Described)

  JewelIconScheme() = default;
  JewelIconScheme(Color front, Color middle, Color back, int inLevel, JewelIconShape inShape, float inScale = 1)
      : level(inLevel), shape(inShape), frontColor(front), middleColor(middle), backColor(back), scale(inScale) {}

  int level = 1;
  JewelIconShape shape = JewelIconShape::Shape1;
  Color frontColor = Color::white(), middleColor = Color::white(), backColor = Color::white();
  float scale = 1;

  std::string iconNameFront() const { return layerName("Front"); }
  std::string iconNameMiddle() const { return layerName("Middle"); }
  std::string iconNameBack() const { return layerName("Back"); }
  std::string iconNameRune() const { return layerName("Rune"); }
  std::string iconNameElite() const { return layerName("Elite"); }
  bool hasRune() const { return level > 9; }
  bool hasElite() const { return level > 18; }
  JewelIconScheme Clone() const { return *this; }

 private:
  std::string layerName(std::string_view layer) const;
};

class JewelIconSchemeList : public Component {
  VG_CLASS(JewelIconSchemeList, Component)

 public:
  struct JewelIconSchemeType : engine::Described {
    VG_CLASS(JewelIconSchemeType, engine::Described)
    int type = 0;
    std::vector<JewelIconScheme> list;
  };

  std::vector<JewelIconSchemeType> allSchemeByTypes;

  static int GetMapKey(int category, int level) { return category * 10000 + level; }
  static int GetMapKey(const JewelData& data) { return GetMapKey(data.category, data.level); }
  /// A kind or level that the list lacks gets the plain white first cut.
  JewelIconScheme GetSchema(int category, int level) const;
  std::optional<JewelIconScheme> GetSchema(const JewelRow& data) const;

 private:
  mutable std::optional<std::map<int, JewelIconScheme>> schemes;
};

}  // namespace vellgard
