#pragma once

// Troops, marches and the world map: values shared with the server and the data tables.

namespace vellgard::Constant {

namespace Unit {
inline constexpr int SUPPLY_DONKEY = 1;
inline constexpr int CONSCRIPT = 2;
inline constexpr int SUPPLY_CARAVANS = 3;
inline constexpr int LEGIONARY = 4;
inline constexpr int CENTURION = 5;
inline constexpr int SKIRMISHER = 6;
inline constexpr int CALVARY = 7;
inline constexpr int HEAVY_CALVARY = 8;
inline constexpr int SUPPLY_WAGON = 9;
inline constexpr int SCORPIO = 10;
inline constexpr int BATTERING_RAM = 11;
inline constexpr int BALLISTA = 12;
inline constexpr int DWARF_PHALANX = 14;
inline constexpr int CATAPULT_WAGON = 15;
inline constexpr int BOARARCHERS = 16;
inline constexpr int TACTICAL_BEGIN = 100;
}  // namespace Unit

namespace UnitTypes {
inline constexpr int Default = 1;
inline constexpr int Horse = 2;
inline constexpr int Ground = 3;
}  // namespace UnitTypes

namespace TroopCategory {
enum Type : int {
  JUNIOR = 1,
  SENIOR = 2,
  TACTICS = 9,
  LEGENDARY = 10,
};
}  // namespace TroopCategory

namespace TroopType {
inline constexpr char UNITS[] = "u";
inline constexpr char FORT[] = "f";
}  // namespace TroopType

namespace TroopNeedCityOrder {
inline constexpr int NONE = 0;
inline constexpr int CITY1 = 1;
inline constexpr int CITY2 = 2;
inline constexpr int CITY3 = 3;
inline constexpr int CITY4 = 4;
inline constexpr int ALL = 99;
}  // namespace TroopNeedCityOrder

namespace TroopAttrType {
inline constexpr int HEALTH = 0;
inline constexpr int ATTACK = 1;
inline constexpr int SPEED = 2;
inline constexpr int LOAD = 3;
inline constexpr int UPKEEP = 4;
inline constexpr int SPACE = 5;
inline constexpr int MIGHT = 6;
inline constexpr int TIER = 7;
inline constexpr int LIFERATE = 8;
inline constexpr int ATTACKRATE = 9;
inline constexpr int TRAINABLE = 10;
inline constexpr int TYPE = 11;
inline constexpr int TACTICS = 12;
inline constexpr int SOUL = 13;
}  // namespace TroopAttrType

namespace TroopTrainType {
enum Type : int {
  INVISIBLE = 0,
  TRAIN_ABLE = 1,
  CANT_TRAIN = 2,
};
}  // namespace TroopTrainType

namespace MarchType {
inline constexpr int TRANSPORT = 1;
inline constexpr int REINFORCE = 2;
inline constexpr int SCOUT = 3;
inline constexpr int ATTACK = 4;
inline constexpr int REASSIGN = 5;
inline constexpr int CAMPAIGN = 10;
inline constexpr int ALLIANCEBOSS = 11;
inline constexpr int GUILD_JOIN_SIEGE = 1001;
inline constexpr int GUILD_SIEGE_MARCH = 13;
inline constexpr int GUILD_PERSONAL_ATTACK = 14;
inline constexpr int GUILD_REINFORCE_CASTLE = 15;
inline constexpr int WORLDBOSS = 16;
inline constexpr int CAMPAIGN_ELITE = 17;
inline constexpr int LADDERWAR = 18;
inline constexpr int LADDERWAR_SCOUT = 19;
inline constexpr int DRAGONBOSS = 20;
inline constexpr int CRITREWARDS = 21;
inline constexpr int CAMPAIGN_EPIC = 22;
inline constexpr int PERSONALBOSS = 23;
inline constexpr int RALLYBOSS = 24;
inline constexpr int RALLYBOSSJOINTEAM = 25;
}  // namespace MarchType

namespace MarchStatus {
inline constexpr int DELETED = -1;
inline constexpr int INACTIVE = 0;
inline constexpr int OUTBOUND = 1;
inline constexpr int DEFENDING = 2;
inline constexpr int WAITING_FOR_REPORT = 5;
inline constexpr int SITUATION_CHANGED = 7;
inline constexpr int RETURNING = 8;
inline constexpr int ABORTING = 9;
inline constexpr int MINING = 10;
inline constexpr int DRAGONBOSS_OUTBOUND = 101;
inline constexpr int PERSONALBOSS_OUTBOUND = 201;
inline constexpr int RALLYBOSS_RALLY = 210;
inline constexpr int RALLYBOSS_ATTACK = 211;
inline constexpr int RALLYBOSSCHANGE = -99;
}  // namespace MarchStatus

// A report's state (`marchTypeState` as the server files it, `reportType` in the header the mail model builds) says
// whether its march fought: up to 100 it did; above, it turned back without a battle, and the hundreds tell why.
namespace ReportState {
inline constexpr int TILE_CHANGED = 101;
/// The march turned back without fighting, for whatever reason.
constexpr bool turnedBack(int state) { return state > 100; }
/// It turned back because the tile had changed by the time it came.
constexpr bool tileChanged(int state) { return state >= TILE_CHANGED && state <= 199; }
/// The mine it went for had changed; the state names how.
constexpr bool mineChanged(int state) { return state >= 201 && state <= 299; }
/// The march met an error, whose code the state is.
constexpr bool marchError(int state) { return state >= 301 && state <= 349; }
}  // namespace ReportState

namespace MoveState {
enum Type : int {
  MoveBegin = 0,
  Moving = 1,
  Returning = 2,
  Fighting = 3,
  Defending = 4,
  MoveEnd = 5,
  Surveying = 6,
  Mining = 7,
  Rally = 8,
};
}  // namespace MoveState

namespace GeneralStatus {
inline constexpr int IDLE = 1;
inline constexpr int MARCH = 10;
inline constexpr int LADDER = 11;
}  // namespace GeneralStatus

namespace Map {
inline constexpr int WIDTH = 800;
inline constexpr int HEIGHT = 800;
inline constexpr int BLOCK_TILE_CNT = 5;
inline constexpr int PROVINCE_SIZE = 200;
inline constexpr int EDGE_SIZE = 100;
}  // namespace Map

namespace TileType {
inline constexpr int BOG = 0;
inline constexpr int GRASSLAND = 10;
inline constexpr int LAKE = 11;
inline constexpr int WOODS = 20;
inline constexpr int HILLS = 30;
inline constexpr int MOUNTAIN = 40;
inline constexpr int PLAIN = 50;
inline constexpr int CITY = 51;
inline constexpr int MINE = 60;
inline constexpr int BARBARIAN = 13;
inline constexpr int DRAGONBOSS = 88;
inline constexpr int ALLIANCECITY = 70;
}  // namespace TileType

namespace BookMarkType {
inline constexpr char ADD_BOOKMARK[] = "BOOKMARK_LOCATION";
inline constexpr char DEL_BOOKMARK[] = " ";
inline constexpr char GET_BOOKMARKS[] = "GET_BOOKMARK_INFO";
}  // namespace BookMarkType

namespace CampaignType {
inline constexpr int Normal = 0;
inline constexpr int Elite = 1;
inline constexpr int Period = 2;
inline constexpr int Epic = 3;
}  // namespace CampaignType

namespace BuffType {
enum Type : int {
  BUFF_TYPE_FRESHMAN = 0,
  BUFF_TYPE_PEASE = 1,
  BUFF_TYPE_TROOP_SIZE = 2,
  BUFF_TYPE_ANTI_SCOUT = 3,
  BUFF_TYPE_COMBAT = 4,
  BUFF_TYPE_RESOURCE = 5,
  BUFF_TYPE_COMBAT_DEBUFF = 6,
  BUFF_TYPE_GLORY = 7,
  BUFF_TYPE_CASTAR = 8,
};
}  // namespace BuffType

namespace GloryBuffType {
inline constexpr int ATTACK = 1;
inline constexpr int LIFE = 2;
inline constexpr int DEATTACK = 3;
inline constexpr int DELIFE = 4;
inline constexpr int LOAD = 5;
inline constexpr int SPEED = 6;
inline constexpr int TROOPLIMIT = 7;
}  // namespace GloryBuffType

namespace GloryIconsType {
inline constexpr int LASTSEVENDAYS = 1;
inline constexpr int INDIVIDUAL = 2;
inline constexpr int ALLIANCES = 3;
}  // namespace GloryIconsType

namespace CastleSkinBuffType {
inline constexpr int CASTLESKIN_ATTACK = 1;
inline constexpr int CASTLESKIN_LIFE = 2;
inline constexpr int CASTLESKIN_SPEED = 3;
inline constexpr int CASTLESKIN_POPULATIONCAP = 4;
inline constexpr int CASTLESKIN_MARCH = 5;
inline constexpr int CASTLESKIN_REVIVAL = 6;
inline constexpr int CASTLESKIN_VAULT_CAPACITY = 7;
inline constexpr int CASTLESKIN_TRAINING_SPEED = 8;
inline constexpr int CASTLESKIN_ALTAR_CAPACITY = 9;
inline constexpr int CASTLESKIN_TREAT_SPEED = 10;
}  // namespace CastleSkinBuffType

namespace MarchSkinBuffType {
inline constexpr int CASTLESKIN_ATTACK = 1;
inline constexpr int CASTLESKIN_LIFE = 2;
inline constexpr int CASTLESKIN_SPEED = 3;
inline constexpr int CASTLESKIN_MARCH = 4;
inline constexpr int CASTLESKIN_VAULT_CAPACITY = 5;
inline constexpr int CASTLESKIN_TRAINING_SPEED = 6;
inline constexpr int CASTLESKIN_ALTAR_CAPACITY = 7;
inline constexpr int CASTLESKIN_TREAT_SPEED = 8;
}  // namespace MarchSkinBuffType

}  // namespace vellgard::Constant
