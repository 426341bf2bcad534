#pragma once

// The game's dictionary of named values, most of them shared with the server and the data tables.

#include <array>
#include <string>
#include <string_view>

#include "core/constants/Bosses.h"
#include "core/constants/City.h"
#include "core/constants/Gear.h"
#include "core/constants/Screens.h"
#include "core/constants/Social.h"
#include "core/constants/Store.h"
#include "core/constants/World.h"
#include "engine/Geometry.h"

namespace vellgard {
class Hash;
}

namespace vellgard::Constant {

inline constexpr char FIRST_MEET_DRAGON_BOSS[] = "firstMeetDragonBoss";
inline constexpr char BEFORE_FIRST_ATTACK_WORLD_BOSS[] = "beforeFirstAttackWorldBoss";
inline constexpr int GameId = 32;
inline constexpr int MaxInt = 2147483647;
inline constexpr int LISTITEM_MOVE_SPEED = 12;
inline constexpr int ChatMaxLength = 140;
inline constexpr char ChatFix[] = "...";
inline constexpr int ChatDisplayLength = 30;
inline constexpr int AllianceWallMaxLength = 140;
inline constexpr int OnlineStateSecond = 300;
inline constexpr int BEGINNER_SESSIONS = 10;
inline constexpr char split[] = "'\r'";  ///< Between the records of the push-notification text.
inline constexpr char dot[] = "'\n'";    ///< Between the fields of such a record.
inline constexpr int INVALID_PRESTIGELV = 0;
inline constexpr int LEGENDARY_GEAR_MAX_STAR = 5;
inline constexpr int MAX_JEWEL_SOCKET_COUNT = 6;
inline constexpr int MARBLE_ITEM_ID = 4081;
inline constexpr int INVALID_MAP_TILEID = -1;
inline int MAX_GENERAL_SKILL_NUM = 6;
inline int MAX_GENERAL_REPORT_GEM_NUM = 7;

inline constexpr std::array FortificationTypesIDS{53, 54, 55, 56, 57, 52, 58, 59, 60, 61,
                                                  62, 63, 64, 65, 66, 67, 68, 69, 216};
inline constexpr std::array<std::string_view, 3> DeepLinkMenu{"AllianceMenu", "InventoryMenu", "NewCities"};
/// Production bonus in percent, by race and resource type.
inline constexpr std::array<std::array<int, 5>, 3> RaceBonus{{{0, 0, 0, 0, 0}, {0, 0, 0, 10, 0}, {0, 0, 10, 0, 0}}};

/// The string key that names a tile type; empty for a type without a name.
std::string tileTypeMap(int tileType);
bool IsDeepLinkMenu(std::string_view menuName);
engine::Color GetRareColor(int rareType);
bool IsGeneralSpecial(int knightTypeId, const Hash& seed);
bool IsGeneralSpecialSkillState(int knightSkillId);

namespace Map {
/// The server's name for the 5 by 5 block that holds a tile; tiles count from 1.
std::string TileServerBlockName(int x, int y);
}  // namespace Map

namespace ColorValue {
inline const engine::Vec4 LightGreen{255, 242, 170, 255};
inline const engine::Vec4 DarkBrown{69, 44, 3, 255};
inline const engine::Vec4 Magenta{113, 73, 14, 255};

engine::Color ToRGBA(int red, int green, int blue);
engine::Color ToRGBA(engine::Vec3 components);
engine::Color ToRGBA(engine::Vec4 components);
engine::Vec4 FromRGBA(const engine::Color& color);
std::string ToHTMLHexString(int red, int green, int blue);
}  // namespace ColorValue

namespace FontColor_Default {
constexpr engine::Color rgb(float red, float green, float blue) { return {red / 255, green / 255, blue / 255, 1}; }

inline constexpr engine::Color Content = rgb(253, 255, 206);
inline constexpr engine::Color Title = rgb(255, 205, 64);
inline constexpr engine::Color Gray = rgb(173, 173, 173);
inline constexpr char HexContent[] = "#fdffce";
inline constexpr char HexTitle[] = "#ffcd40";
inline constexpr char HexGray[] = "#adadad";
inline constexpr engine::Color MESSAGE_TITLE_SELF = rgb(30, 164, 127);
inline constexpr engine::Color MESSAGE_MSG_SELF = MESSAGE_TITLE_SELF;
inline constexpr engine::Color MESSAGE_TITLE_OTHER = rgb(255, 149, 0);
inline constexpr engine::Color MESSAGE_MSG_OTHER = rgb(145, 99, 21);
inline constexpr engine::Color MESSAGE_TITLE_NOTICE = rgb(235, 18, 27);
inline constexpr engine::Color MESSAGE_MSG_NOTICE = rgb(234, 90, 90);
inline constexpr engine::Color MESSAGE_TITLE_WHISPER = rgb(164, 89, 230);
inline constexpr engine::Color MESSAGE_MSG_WHISPER = MESSAGE_TITLE_WHISPER;
}  // namespace FontColor_Default

}  // namespace vellgard::Constant
