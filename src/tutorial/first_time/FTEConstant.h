// The step numbers and words of tutorial scripts, and the game data that the first-time tutorial works on.
#pragma once

namespace vellgard::FTEConstant {

namespace Step {
enum Type : int {
  FTE_FIRST_STEP = 201,
  FTE_SKIPFROM_STEP = 201,
  FTE_SKIP2_STEP = 9999,
  COMPLETE_STEP = 9999,
  BACKGROUND_1 = 101,
  BACKGROUND_2 = 102,
  MAP_1 = 201,
  MAP_2 = 202,
  MAP_3 = 203,
  MAP_4 = 204,
  MAP_5 = 205,
  BUILD_HOUSE_BEGIN = 301,
  BUILD_HOUSE_CLICK_SLOT = 302,
  BUILD_HOUSE_CLICK_NEXT = 303,
  BUILD_HOUSE_CLICK_BUILD = 304,
  BUILD_HOUSE_WAIT = 305,
  BUILD_HOUSE_COMPLETE = 401,
  TASK_1_CLICK_QUESTS = 401,
  TASK_1_CLICK_NEXT = 402,
  TASK_1_CLICK_REWARD = 403,
  TASK_1_CLICK_DETAIL = 404,
  TASK_1_CLICK_HOME = 405,
  VIEW_CHANGE = 501,
  UP_BUILD_CLICK_FARM = 601,
  UP_BUILD_CLICK_UPGRADE = 602,
  UP_BUILD_WAIT = 603,
  UP_BUILD_COMPLETE = 701,
  TASK_2_CLICK_QUEST = 701,
  TASK_2_CLICK_NEXT = 702,
  TASK_2_CLICK_REWARD = 703,
  TASK_2_CLICK_HOME = 704,
  TASK_2_CLICK_SWITCH = 705,
  BUILD_ACADEMY_CLICK_SLOT = 801,
  BUILD_ACADEMY_CLICK_NEXT = 802,
  BUILD_ACADEMY_CLICK_BUILD = 803,
  BUILD_ACADEMY_CLICK_WAIT = 804,
  BUILD_ACADEMY_COMPLETE = 805,
  UP_TECH_CLICK_ACADEMY = 901,
  UP_TECH_CLICK_TAB = 902,
  UP_TECH_CLICK_NEXT = 903,
  UP_TECH_CLICK_RESEARCH = 904,
  UP_TECH_WAIT = 905,
  SPEED_UP_OPEN = 1001,
  SPEED_UP_CLICK_INSTANT = 1002,
  SPEED_UP_COMPLETE = 1003,
  SPEED_UP_2_OPEN_LEVELUP = 1099,
  LEVEL_UP_CLAIM = 1101,
  LEVEL_UP_OK = 1102,
  ITEMS_CLICK_ITEMS = 1201,
  ITEMS_CLICK_TAB_1 = 1202,
  ITEMS_CLICK_TAB_2 = 1203,
  ITEMS_CLICK_USE = 1204,
  TRAIN_CLICK_BARRACKS = 1401,
  TRAIN_CLICK_TAB = 1402,
  TRAIN_CLICK_TROOP = 1403,
  TRAIN_CLICK_TRAIN = 1404,
  TRAIN_WAIT = 1405,
  TRAIN_COMPLETE = 1406,
  MARCH_OPEN = 1501,
  MARCH_CLICK_ALL = 1502,
  MARCH_CLICK_SEND = 1503,
  MARCH_SENT = 1504,
  END_NPC_1 = 1301,
  END_NPC_2 = 1302,
  END_NPC_3 = 1303,
};
}  // namespace Step

/// A step's module is its number divided by 100.
namespace Module {
enum Type : int {
  BACKGROUND = 1,
  MAP = 2,
  BUILD_HOUSE = 3,
  TASK_1 = 4,
  VIEW_CHANGE = 5,
  UP_BUILD = 6,
  TASK_2 = 7,
  BUILD_ACADEMY = 8,
  UP_TECH = 9,
  SPEED_UP = 10,
  LEVEL_UP = 11,
  ITEMS = 12,
  END = 13,
  TRAIN = 14,
  MARCH = 15,
};
}  // namespace Module

namespace Action {
inline constexpr char Next[] = "next";
inline constexpr char ShowNext[] = "shownext";
inline constexpr char FadeIn_End[] = "fade_in_end";
inline constexpr char FadeOut_End[] = "fade_out_end";
inline constexpr char Show_GlobalMask[] = "showGlobalMask";
inline constexpr char SkipToEnd_NPC_3[] = "skip_to_end_npc_3";
inline constexpr char SkipToEnd[] = "skip_to_end";
}  // namespace Action

namespace ElementType {
inline constexpr char ET_Text[] = "label";
inline constexpr char ET_TypingText[] = "typingtext";
inline constexpr char ET_FloatText[] = "floattext";
inline constexpr char ET_Button[] = "button";
inline constexpr char ET_Label[] = "label";
inline constexpr char ET_Texture[] = "texture";
inline constexpr char ET_NpcView[] = "npcview";
inline constexpr char ET_Hand[] = "hand";
inline constexpr char ET_Light[] = "light";
inline constexpr char ET_BlueNext[] = "bluenext";
inline constexpr char ET_END[] = "end";
inline constexpr char ET_SKIP[] = "skip";
inline constexpr char ET_StoreText[] = "storetext";
inline constexpr char ET_EffectTexture[] = "effecttexture";
}  // namespace ElementType

namespace StepType {
inline constexpr char ST_StoryCard[] = "storycard";
}  // namespace StepType

/// Times are in seconds.
namespace Data {
inline constexpr int Slot_Farm = 100;
inline constexpr int Slot_House = 10;
inline constexpr int Slot_Academy = 2;
inline constexpr int Slot_Barracks = 3;
inline constexpr int Slot_RallyPoint = 4;
/// The first troops: militia, as many as the tutorial trains and sends against the raiders near the city.
inline constexpr int First_Troop = 2;
inline constexpr int First_Troops = 50;
inline constexpr int Train_Time = 5;
/// The march that the tutorial shows until the realm sends the real one, and the raiders' camp it heads for.
inline constexpr int March_Id = 1;
inline constexpr int March_Time = 60;
inline constexpr int Camp_OffsetX = 3, Camp_OffsetY = 2;
/// The first farm's quest, which the farm that the tutorial's city comes with has done; the tutorial claims it at
/// once, so that the ledger opens on the cottage's quest that the tutorial speaks of.
inline constexpr int Quest_Farm_Id = 1001;
inline constexpr int Quest_Comoplete_Id1 = 1051;
inline constexpr int Quest_Detail_Id1 = 6010;
inline constexpr int Quest_LeveUPId = 11002;
/// The farm's next level: the quest at the ledger's head after the farm's upgrade, which its claim button claims.
inline constexpr int Quest_FarmLevel_Id = 1010;
inline constexpr int Quest_BuildAcademy_Id = 1111;
inline constexpr int Quest_UseChestId = 999020;
inline constexpr int Quest_ResearchId = 2011;
inline constexpr int Research_Time = 30;
inline constexpr int Build_Time = 5;
inline constexpr int SpeedUp_ItemId = 7;
inline constexpr int Used_ItemId = 10020;
}  // namespace Data

}  // namespace vellgard::FTEConstant
