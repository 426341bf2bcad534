// The campaign's rules that its files share: the trees of the three campaigns, the player's progress in each,
// and the energy that attacks cost.
#pragma once

#include <string>
#include <vector>

#include "realm/Feature.h"

namespace realm::campaign {

/// The time-period chapter is a kind of its own: its tree, its progress and its opening hours; it spends the normal
/// campaign's energy.
enum Kind { Normal = 0, Elite = 1, Period = 2, Epic = 3 };
/// Refusals: the level is not open yet, too little energy, the map is locked, the keys are short, a potion's daily
/// limit is reached, the price is not the one asked.
enum Code {
  kLevelClosed = 9301,
  kNoEnergy = 9302,
  kMapLocked = 9303,
  kKeysShort = 9304,
  kPotionLimit = 9305,
  kWrongPrice = 9306,
  kMapNotPassed = 9307,
  kCampaignClosed = 9308,
  kPeriodClosed = 3506
};

struct Spec {
  Kind kind;
  const char* table;
  const char* prefix;  ///< Of the seed's energy blocks and their config keys.
  const char* onKey;   ///< The seed's switch of the campaign; empty for the normal one.
  int masterKey, keyFragment;
  int commonPotion, dailyPotion;  ///< Of the campaign's own energy.
};
const Spec& specOf(Kind kind);
/// Refuses the elite and epic campaigns while they are off or the ruler's level is below theirs.
void requireOpen(Player& player, Kind kind);

/// The campaign's tree: "chapters" of "maps" of "levels".
const Json& treeOf(Player& player, Kind kind);
/// Null for an id that the tree lacks.
const Json* mapNode(Player& player, Kind kind, int mapId);
const Json* levelNode(Player& player, Kind kind, Amount levelId);

/// The player's progress: "levels" by id (wincnt, st, stt, detail, detailt, status, npc_life), "maps" by id (open,
/// keys, stt), "keyMap" (the map collecting keys) and "lastLevel".
Json& progressOf(Player& player, Kind kind);
bool isMapOpen(Player& player, Kind kind, int mapId);
/// The level may be attacked: its map is open and the level before it has been won.
bool isLevelOpen(Player& player, Kind kind, Amount levelId);
/// Maps in campaign order, across chapters.
std::vector<int> mapOrder(Player& player, Kind kind);
/// The map that follows, across chapters; 0 after the last.
int nextMap(Player& player, Kind kind, int mapId);
/// Every level of the map has been won.
bool mapPassed(Player& player, Kind kind, int mapId);
/// A map's level ids, in order.
std::vector<Amount> levelOrder(const Json& map);
/// The entry of a tree under that key, or null.
const Json* child(const Json& node, const std::string& key);
/// The keys of a table of numbered entries, by number.
std::vector<std::string> sortedKeys(const Json& table);
/// The player's levels and maps of one chapter, and the map collecting keys.
Json chapterHistory(Player& player, Kind kind, int chapterId);

Json& energyData(Player& player, Kind kind);
const Json& energyConfig(Player& player, Kind kind);
/// The energy an attack on the level costs: the day's fixed price where the campaign asks one, else the level's own.
Amount levelCost(Player& player, Kind kind, const Json& level);
void spendEnergy(Player& player, Kind kind, Amount points);
/// The campaign's energy block and its rules in a new player's seed.
void seedEnergy(Player& player, const Spec& spec);
/// Energy comes back one point an interval, up to the limit.
void regrowEnergy(Player& player, Kind kind, Time to);
/// A potion, bought with gems or taken from the bag, fills the energy; the day allows only so many.
Json fillEnergy(Call& call, Kind kind);

/// The time-period chapter's opening hours by the realm's clock: it runs from the start of each week for a few days.
struct PeriodWindow {
  Time start = 0, end = 0;
  bool open(Time now) const { return now >= start && now < end; }
};
/// The window that holds `now`, or else the next one.
PeriodWindow periodWindow(Time now);
/// The "timeperiod" block of a history answer, or null while the chapter is closed.
Json periodSummary(Player& player);
/// Starts the player's progress afresh when a new window has begun; refuses while the chapter is closed.
Json& periodProgress(Player& player);
/// The chapter's definition, the player's progress in it and its maps' statuses.
Json periodChapterAnswer(Player& player, int chapterId);
/// How often each of a boss level's limited drops can still fall in this window: "a0", "a1" of itemId, limit,
/// dropLeft.
Json periodDropLimits(Player& player, Amount levelId);
/// The drops that a won boss level of the chapter brings, counted against their limits.
Json takePeriodDrops(Player& player, Amount levelId);
/// A map of the time-period chapter opens once the map before it is won, and pays out that map's chest.
Json unlockPeriodMap(Player& player, int previous);
/// The seed's notice of the time-period chapter while it runs.
void announcePeriod(Player& player, Json& seed);

/// The level of a map on which an alliance's boss stands: past every level of the map's own.
Amount allianceBossLevelOf(int mapId);
/// A member who clears a boss level finds a boss of his alliance on that map, unless one stands there already. The
/// boss's entry of the seed's blocks, or null when none was called up.
Json callUpAllianceBoss(Player& player, Kind kind, int mapId);
/// For the alliance's page: its bosses that still stand, and the player's rewards from them that wait to be claimed,
/// of the normal campaign and of the harder ones ("pveBossCnt", "pveEliteBossCnt", "pveRewardAvaliabeCnt",
/// "pveEliteRewardAvaliabeCnt").
Json allianceBossCounts(Player& player);

}  // namespace realm::campaign
