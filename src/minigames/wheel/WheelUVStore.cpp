/*
 * Keeps atlas rectangles, sizes and textures by frame name, and works out the space the wheel is
 * laid out in. Lookups go through find, so an unknown name yields an empty value and adds nothing
 * to the maps. The space is computed anew from the screen's size on each call and not stored, so a
 * caller that keeps the result, as the award menus do at Init, keeps the size of that moment.
 */
#include "minigames/wheel/WheelUVStore.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Screen.h"

namespace vellgard {

// Caelith has no entry here or in heroPos, so a lookup by hero type must allow for a missing key.
const std::map<int, std::string>& WheelUVStore::heroTypes() {
  using namespace WheelConstants;
  static const std::map<int, std::string> avatars{{Merrowin, "wheel_avatar_merrowin"},
                                                  {Dastren, "wheel_avatar_dastren"},
                                                  {Halvek, "wheel_avatar_halvek"},
                                                  {Yselmar, "wheel_avatar_yselmar"},
                                                  {Seluna, "wheel_avatar_seluna"}};
  return avatars;
}

const std::map<int, Vec2>& WheelUVStore::heroPos() {
  using namespace WheelConstants;
  static const std::map<int, Vec2> places{
      {Merrowin, {130, 280}}, {Dastren, {65, 230}}, {Halvek, {30, 280}}, {Yselmar, {65, 230}}, {Seluna, {65, 230}}};
  return places;
}

const std::map<int, std::string>& WheelUVStore::tableTypes() {
  static const std::map<int, std::string> skins{{2, "Orange_table"}, {3, "Green_table"}, {4, "Blue_table"}};
  return skins;
}

void WheelUVStore::AddUv(const std::string& name, const Rect& rect, float edge) {
  // The origin moves in by one edge and the size shrinks by two: (10, 10, 100, 50) with an edge of
  // 1 is stored as (11, 11, 98, 48).
  AddUv(name, edge == 0 ? rect : Rect(rect.x + edge, rect.y + edge, rect.width - 2 * edge, rect.height - 2 * edge));
}

Rect WheelUVStore::GetUv(const std::string& name) const {
  const auto found = name2Uv.find(name);
  return found == name2Uv.end() ? Rect() : found->second;
}

Vec2 WheelUVStore::GetSize(const std::string& name) const {
  const auto found = name2Size.find(name);
  return found == name2Size.end() ? Vec2(0) : found->second;
}

std::shared_ptr<engine::Texture> WheelUVStore::GetTexture(const std::string& name) const {
  const auto found = name2Texture.find(name);
  return found == name2Texture.end() ? nullptr : found->second;
}

Vec2 WheelGameScreenAdapter::LogicScreenSize() {
  const Vec2 screen = engine::Screen::size();
  return LogicScreenSize(int(screen.x), int(screen.y));
}

Vec2 WheelGameScreenAdapter::LogicScreenSize(int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return {TARGET_SCREEN_WIDTH, TARGET_SCREEN_HEIGHT};
  // A 640x1136 screen keeps its 1136 and is 640 wide. A 768x1024 one would be only 853 high, so
  // its height becomes 960 and its width 960 * 768 / 1024 = 720. The 64-bit product cannot
  // overflow for int sizes.
  const std::int64_t height = std::int64_t(TARGET_SCREEN_WIDTH) * screenHeight / screenWidth;
  if (height >= TARGET_SCREEN_HEIGHT) return {float(TARGET_SCREEN_WIDTH), float(height)};
  return {float(std::int64_t(TARGET_SCREEN_HEIGHT) * screenWidth / screenHeight), float(TARGET_SCREEN_HEIGHT)};
}

engine::Mat4 WheelGameScreenAdapter::OrthoMatrix() {
  const Vec2 logic = LogicScreenSize();
  return glm::ortho(0.f, logic.x, logic.y, 0.f, 0.f, 100.f);
}

Vec2 WheelGameScreenAdapter::BackSize() {
  const Vec2 screen = engine::Screen::size();
  return BackSize(int(screen.x), int(screen.y));
}

Vec2 WheelGameScreenAdapter::BackSize(int screenWidth, int screenHeight) {
  if (screenWidth <= 0) return {0, 0};
  // Both results keep the shape 2:3. At 640x1280 the quotient is 2, so the height leads: 853.3 by
  // 1280.
  if (screenHeight / screenWidth < 2) return {float(screenWidth), 1.5f * float(screenWidth)};
  return {2.f * float(screenHeight) / 3.f, float(screenHeight)};
}

}  // namespace vellgard
