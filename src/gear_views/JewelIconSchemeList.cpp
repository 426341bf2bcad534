/*
 * Finds the look of a jewel icon by kind and level, through an index built from the template's
 * list at the first lookup.
 */
#include "gear_views/JewelIconSchemeList.h"

#include <fmt/format.h>

namespace vellgard {

VG_DESCRIBE(JewelIconScheme) { VG_FIELDS(level, shape, frontColor, middleColor, backColor, scale); }
VG_DESCRIBE(JewelIconSchemeList::JewelIconSchemeType) { VG_FIELDS(type, list); }
VG_DESCRIBE(JewelIconSchemeList) { VG_FIELDS(allSchemeByTypes); }

std::string JewelIconScheme::layerName(std::string_view layer) const {
  // The enum counts from 0 and the pictures from 1: Shape3 has value 2 and gives "Shape3Front".
  return fmt::format("Shape{}{}", int(shape) + 1, layer);
}

JewelIconScheme JewelIconSchemeList::GetSchema(int category, int level) const {
  // Changes to allSchemeByTypes after this are not seen; of two entries with one key, the later
  // wins.
  if (!schemes) {
    schemes.emplace();
    for (const auto& byType : allSchemeByTypes)
      for (const auto& scheme : byType.list) (*schemes)[GetMapKey(byType.type, scheme.level)] = scheme;
  }
  const auto found = schemes->find(GetMapKey(category, level));
  if (found != schemes->end()) return found->second;
  JewelIconScheme plain;
  plain.level = level;
  return plain;
}

std::optional<JewelIconScheme> JewelIconSchemeList::GetSchema(const JewelRow& data) const {
  if (!data) return std::nullopt;
  return GetSchema(data->category, data->level);
}

}  // namespace vellgard
