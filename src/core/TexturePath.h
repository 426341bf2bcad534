#pragma once

// Folder prefixes inside the built-in resources.

#include <string>

namespace vellgard::TexturePath {

inline const std::string ABSPATH;
inline const std::string ANIMATION = "Textures/UI/animation/build_animation/";
inline const std::string AUDIO = "Audio/";
inline const std::string BACKGROUND = "Textures/UI/background/";
inline const std::string BUILDING = "Textures/building/";
inline const std::string BUTTON = "Textures/UI/button/";
inline const std::string DATA = "Data/";
inline const std::string DECORATION = "Textures/UI/decoration/";
inline const std::string EFFECT = "Textures/UI/effect/";
inline const std::string FONT = "font/";
inline const std::string FTE = "Textures/UI/fte/";
inline const std::string GEAR = "Textures/UI/gear/";
inline const std::string GEARS = "Textures/UI/";
inline const std::string GETMORE = "Textures/UI/animation/get_more/";
inline const std::string ICON = "Textures/UI/icon/";
inline const std::string ICON_BUILDING;
inline const std::string ICON_ELSE = "Textures/UI/icon_else/";
inline const std::string ICON_ITEM = "Textures/UI/icon_item/";
inline const std::string ICON_RESEARCH;
inline const std::string ICON_UNIT;
inline const std::string ICONS = "Textures/UI/";
inline const std::string LEVEL = "Textures/UI/Level/";
inline const std::string LOAD = "Textures/UI/LOAD/";
inline const std::string LOADING = "Textures/UI/animation/loading/";
inline const std::string MAP = "Textures/UI/map/";
inline const std::string PREFAB = "Prefabs/";
inline const std::string PVE = "Textures/pve/";
inline const std::string REPORT = "Textures/UI/report/";
inline const std::string OTA_ICON_CHEST = "Textures/UI/icon_chest/";
inline const std::string UI_PVE = "Textures/UI/PVE/";

}  // namespace vellgard::TexturePath
