// Where the wheel's pictures lie in their atlases, the wheel's fixed numbers, and the space it is laid out in.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Geometry.h"

namespace engine {
class Texture;
}

namespace vellgard {

using engine::Rect;
using engine::Vec2;

namespace WheelConstants {
enum HeroType { Caelith = 1, Merrowin = 2, Dastren = 3, Halvek = 4, Yselmar = 5, Seluna = 6 };
inline constexpr int WHEEL_SLOT_COUNT = 8;
inline constexpr int KEY_HOLE_COUNT = 5;
}  // namespace WheelConstants

class WheelUVStore {
 public:
  static constexpr char UV_WHEEL_TABLE[] = "Wheel";
  static constexpr char UV_HIGH_LIGHT[] = "Winning";
  static constexpr char UV_KEY[] = "wi2401";
  static constexpr char UV_BRONZE_CHEST[] = "wg_bronze";
  static constexpr char UV_SILVER_CHEST[] = "wg_silver";
  static constexpr char UV_GOLD_CHEST[] = "wg_gold";
  static constexpr char UV_GRAND_CHEST[] = "wg_grand";
  static constexpr char UV_PLATINUM_CHEST[] = "wg_platinum";
  static constexpr char UV_PILLAR[] = "pillar";
  static constexpr char UV_PLANT[] = "plant";
  static constexpr char UV_TITLE_BAR[] = "title_bar";
  static constexpr char UV_FOOTER_BAR[] = "Bottom_bg";
  static constexpr char UV_KEY_HOLE[] = "key_hole";
  static constexpr char UV_KEY_HOLE_OPEN[] = "key_hole_open";
  static constexpr char UV_KEY_LOCK_LOCKED[] = "Lock";
  static constexpr char UV_KEY_LOCK_UNLOCKED[] = "Lock_black";
  static constexpr char UV_ARROW[] = "NewPointer";
  static constexpr char UV_ARROW_LIGHT[] = "pointer_light";
  static constexpr char UV_CHEST_DOOR_UP[] = "Door1";
  static constexpr char UV_CHEST_DOOR_DOWN[] = "Door2";
  static constexpr char UV_CHEST_BACK[] = "chest_back";
  static constexpr char UV_GIRL[] = "Wheelgame_girl1";
  static constexpr char UV_BANNER_UP[] = "banner_up";
  static constexpr char UV_BANNER_DOWN[] = "banner_down";
  static constexpr char UV_BANNER_CENTER[] = "banner_center";
  static constexpr char UV_GEM_SPIN_BUTTON[] = "gem_spin_button";
  static constexpr char UV_TOKEN_SPIN_BUTTON[] = "token_spin_button";
  static constexpr char UV_SPIN_BUTTON[] = "spin_button";
  static constexpr char UV_STOP_BUTTON[] = "stop_button";
  static constexpr char UV_CIRCLE[] = "rolling_circle";
  static constexpr char UV_SQUARE_BLACK[] = "square_black";

  /// The avatar beside the wheel, by hero type, and where it stands.
  static const std::map<int, std::string>& heroTypes();
  static const std::map<int, Vec2>& heroPos();
  /// The skin of the wheel table, by wheel type.
  static const std::map<int, std::string>& tableTypes();

  void AddUv(const std::string& name, const Rect& rect) { name2Uv[name] = rect; }
  /// Takes `edge` off every side.
  void AddUv(const std::string& name, const Rect& rect, float edge);
  void AddSize(const std::string& name, Vec2 size) { name2Size[name] = size; }
  Rect GetUv(const std::string& name) const;
  Vec2 GetSize(const std::string& name) const;
  /// The texture that a frame's rectangle lies on: a frame that the wheel shares with the rest of the interface
  /// lies on another sheet than the wheel's own. Empty for an unknown name.
  void AddTexture(const std::string& name, std::shared_ptr<engine::Texture> texture) { name2Texture[name] = texture; }
  std::shared_ptr<engine::Texture> GetTexture(const std::string& name) const;

 private:
  std::map<std::string, Rect> name2Uv;
  std::map<std::string, Vec2> name2Size;
  std::map<std::string, std::shared_ptr<engine::Texture>> name2Texture;
};

/// The wheel's logic space: 640 wide on screens taller than 2:3, else 960 high; y down.
class WheelGameScreenAdapter {
 public:
  static constexpr int TARGET_SCREEN_WIDTH = 640;
  static constexpr int TARGET_SCREEN_HEIGHT = 960;

  static Vec2 LogicScreenSize();
  static Vec2 LogicScreenSize(int screenWidth, int screenHeight);
  /// The logic space as a projection: left 0, right its width, top 0, bottom its height.
  static engine::Mat4 OrthoMatrix();
  static Vec2 BackSize();
  static Vec2 BackSize(int screenWidth, int screenHeight);
};

}  // namespace vellgard
