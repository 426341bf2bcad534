/*
 * Looks up names, colours and special knights by their numbers, and converts colours between a 0
 * to 255 scale and the engine's 0 to 1. The functions keep no changing state.
 */
#include "core/Constant.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "core/Global.h"

namespace vellgard::Constant {

// A type that is not listed gives an empty key, so callers should be ready for one.
std::string tileTypeMap(int tileType) {
  static const std::map<int, std::string> keys{
      {TileType::BOG, "Common.Bog"},
      {TileType::GRASSLAND, "Common.Grassland"},
      {TileType::LAKE, "Common.Lake"},
      {TileType::WOODS, "Common.Woods"},
      {TileType::HILLS, "Common.Hills"},
      {TileType::MOUNTAIN, "Common.Mountain"},
      {TileType::PLAIN, "Common.Plain"},
      {TileType::CITY, "Common.City"},
      {TileType::MINE, "TileConquest.GoblinsCavern"},
      {TileType::ALLIANCECITY, "Alliance.Castle"},
  };
  const auto found = keys.find(tileType);
  return found == keys.end() ? "" : found->second;
}

bool IsDeepLinkMenu(std::string_view menuName) { return std::ranges::count(DeepLinkMenu, menuName) > 0; }

engine::Color GetRareColor(int rareType) {
  using FontColor_Default::rgb;
  constexpr engine::Color byLevel[] = {engine::Color::white(), engine::Color::white().withAlpha(0.7f),
                                       rgb(35, 255, 112),      rgb(55, 210, 255),
                                       rgb(238, 130, 238),     rgb(255, 235, 4)};
  // Levels out of range take the nearest end, so -3 is white like 0. The upper bound is itself a
  // valid index, so the table needs an entry for RareLevel::total.
  return byLevel[std::clamp<int>(rareType, 0, RareLevel::total)];
}

bool IsGeneralSpecial(int knightTypeId, const Hash& seed) {
  Global::Log(fmt::format("特殊英雄信息========={}", knightTypeId));
  return static_cast<bool>(seed.child("new_hero_config").child(std::to_string(knightTypeId)));
}

bool IsGeneralSpecialSkillState(int knightSkillId) {
  // Both ends count, so this relies on the special skills having consecutive numbers.
  return knightSkillId >= GeneralSkillState::OlvenaSpecial && knightSkillId <= GeneralSkillState::SelunaSpecial;
}

std::string Map::TileServerBlockName(int x, int y) {
  // Tiles count from 1 and blocks are named by the tiles before them. If a block had 10 tiles,
  // tiles 1 to 10 would give 0 and tile 11 would give 10. The wider type keeps the subtraction
  // from overflowing.
  const auto blockStart = [](std::int64_t tile) { return (tile - 1) / BLOCK_TILE_CNT * BLOCK_TILE_CNT; };
  return fmt::format("bl_{}_bt_{}", blockStart(x), blockStart(y));
}

namespace ColorValue {

engine::Color ToRGBA(int red, int green, int blue) { return ToRGBA(engine::Vec3(red, green, blue)); }
engine::Color ToRGBA(engine::Vec3 components) { return ToRGBA(engine::Vec4(components, 255)); }

engine::Color ToRGBA(engine::Vec4 components) {
  // Values outside the scale are cut off first, so 300 becomes 1.0 and -5 becomes 0.
  const engine::Vec4 unit = glm::clamp(components, 0.0f, 255.0f) / 255.0f;
  return {unit.x, unit.y, unit.z, unit.w};
}

// Unlike ToRGBA this does not clamp, so a component of 1.2 comes out as 306.
engine::Vec4 FromRGBA(const engine::Color& color) { return engine::Vec4(color.r, color.g, color.b, color.a) * 255.0f; }

std::string ToHTMLHexString(int red, int green, int blue) { return "#" + Global::ColorToHex(ToRGBA(red, green, blue)); }

}  // namespace ColorValue

}  // namespace vellgard::Constant
