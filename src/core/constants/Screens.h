/*
 * Gives names to the texts and numbers that screens work with: notifications, actions, navigation
 * states, drawing depths, sizes and styles. Each set has its own namespace, and the header holds
 * no logic. The texts are char arrays, so their content has to be compared through
 * std::string_view or std::string, since == on two of them compares addresses. Because the
 * constants are inline, the whole program shares one object for each.
 */
#pragma once

// Screens, their notifications and their actions: values shared with the server and the data tables.

namespace vellgard::Constant {

namespace Notice {
// The texts follow no common style: some use underscores, some capitals and some spaces. Use the
// constant on both the sending and the receiving side, because a text typed from memory easily
// differs by a letter and then simply never matches.
inline constexpr char BUILDING_UPDATE[] = "building_update";
inline constexpr char BUILDING_PROGRESS_COMPLETE[] = "building_progress_complete";
inline constexpr char PREVIOUS_PROGRESS_COMPLETE[] = "previous_progress_complete";
inline constexpr char MARCH_ITEM_REMOVED[] = "marchItemRemoved";
inline constexpr char ON_MARCH_OK[] = "onMarchOK";
inline constexpr char SPEED_MARCH_OK[] = "speed_march_ok";
inline constexpr char RESEARCH_START[] = "research_start";
inline constexpr char RESEARCH_COMPLETE[] = "research_complte";
// Also the beginning of longer texts, such as "alliance_info_loaded" here and "alliance_buy_item"
// in Action. A test for this prefix catches those too, while a comparison of the whole text does
// not.
inline constexpr char ALLIANCE_[] = "alliance_";
inline constexpr char ALLIANCE_INFO_LOADED[] = "alliance_info_loaded";
inline constexpr char ALLIANCE_DONATE_MORE[] = "alliace_donate_more";
inline constexpr char ALLIANCE_MEMBER_PROMOTE[] = "alliace_member_promote";
inline constexpr char ALLIANCEEXTINFO_CHANGE[] = "alliance_ext_info_change";
inline constexpr char ALLIANCEBUFFINFO_CHANGE[] = "alliance_buff_info_change";
inline constexpr char ADD_RESOURCE[] = "AddResource";
inline constexpr char ATTACKINFO[] = "AttackInfo";
// Differs from "train_complete" in its capital letter as well, so a case-sensitive search for
// "train" does not find it.
inline constexpr char Train[] = "Train";
inline constexpr char BOSST_RESOURCE[] = "Boost_Resource";
inline constexpr char Add_TROOP_ITEM[] = "add_troop_item";
inline constexpr char WALL_UNITS_CNT_UP[] = "WallUnitsCntUp";
inline constexpr char BARRACK_UNITS_CNT_UP[] = "BarrackUnitsCntUp";
inline constexpr char PAYMENT_NOTICE_END[] = "payment_notice_end";
inline constexpr char PAYMENT_NOTICE_UPDATE[] = "payment_notice_update";
inline constexpr char APP_BECOME_ACTIVE[] = "app_become_active";
inline constexpr char TRAIN_COMPLETED[] = "train_complete";
inline constexpr char LEVEL_UP[] = "level_up";
inline constexpr char NOTE_NEWCITY[] = "note_newcity";
inline constexpr char NEWCITY_REQUIREMENT[] = "newcity_requirement";
inline constexpr char CANCEL_TRAINING[] = "cancel_trian";
inline constexpr char ALLIANCE_HELP_ARRIVED[] = "alliance_help_arrived";
inline constexpr char GEMS_UPDATED[] = "gems_updated";
inline constexpr char OTA_DOWNLOADED[] = "ota_download";
inline constexpr char NEXT_CONVERSATION[] = "next_con";
inline constexpr char TOP_MENU_CHANGE[] = "top_menu_change";
inline constexpr char TOAST_START[] = "toast_start";
// Written with a space, although its partner TOAST_START has an underscore.
inline constexpr char TOAST_FINISH[] = "toast finish";
inline constexpr char ITEM_USE_CHEST[] = "item_use_chest";
inline constexpr char CHEST_POP_CLOSE[] = "chest_pop_close";
inline constexpr char CHAT_NEW[] = "new chat";
// The text does not contain "ota", unlike that of OTA_DOWNLOADED, so search for the constant and
// not for its text.
inline constexpr char OTA_LOADED[] = "res loaded";
// The name speaks of loading but the text is "skin_click". TREAT_QUEUE_DESC is likewise
// "treat_click".
inline constexpr char SKIN_LOAD[] = "skin_click";
inline constexpr char SKIN_CASTLE[] = "skin_castle";
inline constexpr char Treat[] = "Treat";
inline constexpr char TREAT_COMPLETED[] = "treat_complete";
inline constexpr char TREAT_QUEUE_DESC[] = "treat_click";
inline constexpr char CANCEL_TREATING[] = "cancel_treat";
}  // namespace Notice

namespace Action {
inline constexpr char ALLIANCE_PDITEM_NAME[] = "alliance_pditem_name";
inline constexpr char ALLIANCE_LDITEM_NAME[] = "alliance_lditem_name";
inline constexpr char ALLIANCE_LDITEM_MAIL[] = "alliance_lditem_mail";
inline constexpr char ALLIANCE_MEMB_NAME[] = "alliance_memb_name";
inline constexpr char ALLIANCE_ITEM_NEXT[] = "alliance_item_next";
inline constexpr char ALLIANCE_REPORT_NEXT[] = "alliance_report_next";
inline constexpr char ALLIANCE_BUY_ITEM[] = "alliance_buy_item";
inline constexpr char MARCH_GENERAL_SELECT[] = "march_general_select";
inline constexpr char MARCH_TROOP_SELECT[] = "march_troop_select";
inline constexpr char MARCH_RESOURCE_SELECT[] = "march_resource_select";
inline constexpr char PROVINCE_SELECT[] = "province_select";
inline constexpr char MARCH_RALLY_TIME_SELECT[] = "march_rally_time_select";
// The one action here whose text shares no stem with its name: it is "open_tech_content".
inline constexpr char ACADEMY_TECH_ITEM_NEXT[] = "open_tech_content";
inline constexpr char PAYMENT_ITEM_SELECT[] = "payment_item_selecte";
inline constexpr char ARTIFACTITEM_ITEM_CLICK[] = "artifact_item_click";
inline constexpr char BOOKMARK_EDIT_ITEM[] = "bookmark_edit_item";
inline constexpr char BOOKMARK_SELECT_ITEM[] = "bookmark_select_item";
inline constexpr char EVENTCENTER_ITEM_NEXT[] = "eventcenter_item_next";
inline constexpr char EVENTCENTER_DRAGON[] = "eventcenter_dragon";
inline constexpr char WOUNDED_TROOP_SELECT[] = "wounded_troop_select";
}  // namespace Action

namespace State {
// Zero is Normal, so a zeroed state means that no push or pop is under way.
inline constexpr int Normal = 0;
inline constexpr int Push = 1;
inline constexpr int Pop = 2;
}  // namespace State

namespace GUIDepth {
inline constexpr int ERRORMGR_GUI_DEPTH = 0;
// Loading, prelude and menu manager share depth 1, so the depth alone does not settle their order
// among each other.
inline constexpr int LOADING_GUI_DEPTH = 1;
inline constexpr int PRELUDE_GUI_DEPTH = 1;
inline constexpr int MENUMGR_GUI_DEPTH = 1;
inline constexpr int TILEINFOPOPUP_GUI_DEPTH = 2;
// A second depth for the tile popup. At 0 it equals that of the error manager, while the usual one
// is 2.
inline constexpr int TILEINFOPOPUP_GUI_DEPTHINFTE = 0;
}  // namespace GUIDepth

namespace UIRect {
inline constexpr int MENUHEAD_H1 = 90;
inline constexpr int MENUHEAD_H2 = 150;
}  // namespace UIRect

namespace MenuHead_ButtonType {
enum Type : int {
  // Zero is HOME, so a button type that is merely zeroed shows as HOME and not as unset.
  HOME = 0,
  BACK = 1,
};
}  // namespace MenuHead_ButtonType

namespace Modal {
// Three kinds of value share this namespace: colours from 0 to 4, sizes from 400 to 740, and style
// texts. Colours and sizes are both int, so the compiler accepts LARGE where a colour is expected.
inline constexpr int RED = 0;
inline constexpr int GREEN = 1;
inline constexpr int BLUE = 2;
inline constexpr int GOLD = 3;
inline constexpr int PURPLE = 4;
inline constexpr int LARGE = 740;
inline constexpr int MEDIUM = 500;
inline constexpr int SMALL = 400;
inline constexpr char COMMON[] = "common";
inline constexpr char MILITARY[] = "military";
inline constexpr char CULTURE[] = "culture";
inline constexpr char PAYMENT[] = "payment";
inline constexpr char ROYAL[] = "royal";
// The number is part of the text. 400 and 500 also occur as SMALL and MEDIUM, but there is no
// "white740" to go with LARGE, so the text cannot be built from a size.
inline constexpr char WHITE400[] = "white400";
inline constexpr char WHITE500[] = "white500";
inline constexpr char WHITE600[] = "white600";
inline constexpr char FORTUNA[] = "fortuna";
inline constexpr char APOLLO[] = "apollo";
inline constexpr char CERES[] = "ceres";
inline constexpr char MARS[] = "mars";
inline constexpr char VENUS[] = "venus";
inline constexpr char VULCAN[] = "vulcan";
}  // namespace Modal

namespace AnimationSpriteType {
inline constexpr char Cloud[] = "Cloud";
inline constexpr char Bird[] = "Bird";
inline constexpr char Water[] = "Water";
inline constexpr char Character[] = "Character";
// Texts that end in a slash can take a name directly: "Wall/" and "a" give "Wall/a". Those without
// one, such as "Cloud", would run together into "Clouda", so check for the slash before joining.
inline constexpr char Building[] = "BuildingSprites/";
inline constexpr char Decoration[] = "Decoration";
inline constexpr char BuildingAnimation[] = "AnimationSprites/";
inline constexpr char Wall[] = "Wall/";
}  // namespace AnimationSpriteType

}  // namespace vellgard::Constant
