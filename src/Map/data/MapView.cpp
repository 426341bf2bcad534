/*
 * Asks the server for tiles and mines, and works out from the caches who holds a tile and which
 * flag it gets. A tile request goes from `getMoreSlots` to `fetch`, whose answer is merged into
 * `MapMemCache` before the caller is told. Requests may overlap, so each has a number, and the
 * blocks it found in the cache are marked as in use until it ends. `lookAgainAt` uses the same
 * path for a single block and then reads the mine too, if there is one.
 */
#include "Map/data/MapView.h"

#include <fmt/ranges.h>

#include "Map/data/MapMemCache.h"
#include "Map/mines/MineMgr.h"
#include "alliance_war/AllianceCityMgr.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Constant.h"
#include "net/http/LoomNet.h"

namespace vellgard {
namespace {

using Visits = std::vector<Shared<MapMemCache::BlockData>>;

std::string joined(const MapView::Blocks& names) { return fmt::format("{}", fmt::join(names, ",")); }

void resetCatchVisitingFlag(const Visits& visits) {
  // This undoes the count made in `fetch`, and has to run once for each request whether it
  // succeeds or fails. A block whose count stayed up could never be evicted.
  for (const auto& block : visits) --block->visitCnt;
}

/// An answer that has been overtaken leaves the blocks of the later request alone.
void merge(MapView::Blocks names, int request, const Hash& answer) {
  MapMemCache& cache = MapMemCache::instance();
  std::erase_if(names, [&](const std::string& name) {
    const auto block = cache.findBlock(name);
    // If requests 4 and 5 both cover a block and 5 is answered first, the block carries 5 and
    // answer 4 skips it.
    return block && block->request > request;
  });
  // When every block has been overtaken, the users, alliances and cities in the answer are left
  // out as well.
  if (names.empty()) return;
  // Each block is stamped with the request's number, which later merges compare with their own.
  for (const std::string& name : names) cache.updateBlock(name, answer["data"])->request = request;
  cache.updateAdditionInfo(answer["allianceNames"], answer["allianceMights"], answer["userInfo"]);
  if (answer.has("allianceCity"))
    AllianceCityMgr::Instance().UpdateAlliacneCities(answer["allianceCity"], answer["allianceNames"], answer["data"]);
}

// The order of an own city serves directly as its flag in `checkFlag`; a city that the seed does
// not list gets none.
int orderOfOwnCity(int cityId) {
  for (const Hash& city : GameMain::getSeed().at("cities").items())
    if (city[0].toInt() == cityId) return city[6].toInt();
  return MapView::NoFlag;
}

bool lists(const Hash& alliances, int allianceId) {
  return std::ranges::any_of(alliances.values(),
                             [&](const Hash& entry) { return entry.child("allianceId").toInt() == allianceId; });
}

}  // namespace

void MapView::getMoreSlots(const Blocks& blockNames, const std::function<void()>& okFunc, Failure errorFunc,
                           bool isTest, int order, bool forceConnectMenu) {
  GameMain& game = GameMain::instance();
  // With the switch on, the parameters are handed over for repeating; with it off, an earlier
  // repeat is cancelled. The fetch below happens at once in both cases.
  if (GameMain::getSeed().at("castar.castarSwitch").toBool())
    game.SetGetMoreSlotParams(blockNames, okFunc, errorFunc, isTest, order, forceConnectMenu);
  else
    game.CancelRepeatGetMoreSlot();
  fetch(blockNames, okFunc, std::move(errorFunc), isTest, order, forceConnectMenu);
}

void MapView::fetch(const Blocks& blockNames, const std::function<void()>& okFunc, Failure errorFunc, bool isTest,
                    int order, bool forceConnectMenu) {
  GameMain& game = GameMain::instance();
  // Requests overlap, so each carries its own lists to its answer.
  const Blocks changed(blockNames.rbegin(), blockNames.rend());
  Blocks missing;
  Visits visits;
  for (const std::string& name : changed) {
    // Only blocks already cached can be marked as in use. The others are listed as missing, and
    // unless this is a test those are what the game is told about.
    if (const auto block = MapMemCache::instance().findBlock(name))
      ++visits.emplace_back(block)->visitCnt;
    else
      missing.push_back(name);
  }
  game.SetPostCoors(isTest ? Blocks() : missing);

  // The number is drawn when the request is sent, so it follows the order of sending and not that
  // of the answers. Outside a test the names are merged in reverse: for A, B, C the block A comes
  // last and so ends up at the front of the cache.
  const auto merged = [names = isTest ? blockNames : changed, request = ++tileRequests, visits,
                       okFunc](const Hash& answer) {
    merge(names, request, answer);
    // The blocks are released only after the merge, so making room for one of them cannot evict
    // another that this request was holding. The caller comes last and finds the new tiles in the
    // cache.
    resetCatchVisitingFlag(visits);
    if (okFunc) okFunc();
  };
  const auto failed = [visits, errorFunc](const std::string& message, const std::string& code) {
    resetCatchVisitingFlag(visits);
    if (errorFunc) errorFunc(message, code);
  };
  // The map asks again by itself, and offers its own retry where the player moved it.
  LoomNet::fetchMapTiles({joined(blockNames), joined(changed)}, guard(merged), hearingLostAnswers(guard(failed)), order,
                         !forceConnectMenu);
}

// Nothing is merged here: the caller gets the raw answer and has to put it into the mines model,
// as `WorldController::UpdateMines` does.
void MapView::UpdateMinesRepeat(const Blocks& blockNames, std::function<void(const Hash&)> okFunc, Failure errorFunc,
                                bool isTest, int order) {
  GameMain::instance().SetPostCoors(blockNames);
  // The mines are read again at the next refresh.
  LoomNet::UpdateMineTiles({joined(blockNames)}, okFunc, hearingLostAnswers(std::move(errorFunc)), isTest, order);
}

void MapView::lookAgainAt(int x, int y, const std::string& knownBefore,
                          std::function<void(const std::string& rival)> looked, std::function<void()> failed) {
  const auto refused = [failed = std::move(failed)](const std::string&, const std::string&) { failed(); };
  const std::string block = Constant::Map::TileServerBlockName(x, y);
  const auto ok = [this, x, y, knownBefore, looked = std::move(looked), refused, block] {
    const Hash tile = MapMemCache::instance().getTileInfoData(x, y);
    const int tileId = tile["tileId"].toInt();
    // Either sign is enough to treat the tile as a mine, since the tile's record and the mines
    // model are filled by separate answers. For any other tile the fresh block already settles who
    // holds it.
    if (tile["tileType"].toInt() != Constant::TileType::MINE && !MineMgr::Instance().IsMineTile(tileId))
      return looked(rivalAt(x, y, knownBefore));
    // Who works a mine, and what is left in it, come apart from the tiles and are refreshed only every half minute:
    // the mine is read again too.
    const auto mineRead = [this, x, y, knownBefore, looked, tileId](const Hash& answer) {
      // The model is updated before `rivalAt` runs, because that prefers the mine's holder to the
      // one in the tile's record.
      MineMgr::Instance().UpdateMine(tileId, answer);
      looked(rivalAt(x, y, knownBefore));
    };
    LoomNet::UpdateMineTiles({block}, guard(mineRead), hearingLostAnswers(guard(refused)), false, 0);
  };
  // Not through `getMoreSlots`: the map's repeat, where castars are on sale, goes on asking for what the map shows.
  fetch({block}, guard(ok), guard(refused), false, 0, true);
}

std::string MapView::rivalAt(int x, int y, const std::string& knownBefore) const {
  const MapMemCache& cache = MapMemCache::instance();
  const Hash tile = cache.getTileInfoData(x, y);
  const auto mine = MineMgr::Instance().GetMineById(tile["tileId"].toInt());
  const std::int64_t holder = mine ? mine->uid : tile["tileUserId"].toLong();
  // A holder of 0 means nobody, and the player is no rival to himself; both give an empty name.
  if (holder == 0 || holder == Datas::Instance().tvuid()) return {};
  const std::string name = mine ? mine->uName : cache.getUserInfoData("u" + std::to_string(holder))["n"].toText();
  // The holder's name may not be cached although the id is known. The earlier name then stands in,
  // so that the tile does not look free.
  return name.empty() ? knownBefore : name;
}

int MapView::checkFlag(const Hash& slotInfo, int tileType) const {
  const auto mine = MineMgr::Instance().GetMineById(slotInfo["tileId"].toInt());
  const std::int64_t userId = mine ? mine->uid : slotInfo["tileUserId"].toInt();
  // Bog carries no flag whoever is recorded on it, and neither does a tile without a holder.
  if (tileType == Constant::TileType::BOG || userId < 1) return NoFlag;
  if (userId == Datas::Instance().tvuid()) return orderOfOwnCity(mine ? mine->cityId : slotInfo["tileCityId"].toInt());

  const int allianceId = mine ? mine->allianceId : slotInfo["tileAllianceId"].toInt();
  // Without diplomacy data, or for a holder with alliance 0, the lists are skipped and the last
  // line decides.
  if (const Hash diplomacy = GameMain::getSeed().at("allianceDiplomacies"); diplomacy && allianceId != 0) {
    const bool isMine = tileType == Constant::TileType::MINE;
    const Flag friendly = isMine ? FriendlyMine : Friendly;
    if (lists(diplomacy["friendly"], allianceId)) return friendly;
    if (lists(diplomacy["hostile"], allianceId)) return isMine ? HostileMine : Hostile;
    // The player's own alliance is compared after both lists and counts as friendly.
    if (diplomacy["allianceId"].toInt() == allianceId) return friendly;
  }
  // A city of someone in neither list gets no flag, while other tiles of such a holder are marked
  // as a stranger's.
  return tileType == Constant::TileType::CITY ? NoFlag : Stranger;
}

const std::map<std::string, std::string>& MapView::TileTypeNames() {
  // The table is filled at the first call and reused afterwards, so the texts are looked up once.
  if (!g_types.empty()) return g_types;
  g_types = {{"0", "Common.Bog"},
             {"10", "Common.Grassland"},
             {"11", "Common.Lake"},
             {"12", "Common.River"},
             {"20", "Common.Woods"},
             {"30", "Common.Hills"},
             {"40", "Common.Mountain"},
             {"50", "Common.Plain"},
             {"51", "Common.City"},
             {"52", "Common.Ruins"},
             {"60", "TileConquest.GoblinsCavern"}};
  // The texts are looked up before the remaining names are added, because those are used as they
  // stand and must not go through the lookup.
  for (auto& [kind, name] : g_types) name = Datas::getArString(name);
  g_types["53"] = "city_gloam";
  for (int number = 1; number <= 6; ++number) g_types[std::to_string(100 + number)] = fmt::format("aldreth{}", number);
  for (int number = 1; number <= 4; ++number) g_types[std::to_string(200 + number)] = fmt::format("sr{}", number);
  return g_types;
}

std::string MapView::TileKindName(int kind) {
  constexpr int kGloamCity = 53, kLastNamed = 100;
  // These kinds have entries that are not looked-up texts, so they give an empty name: 51 yields
  // the text for a city, but 53 and 101 yield nothing.
  if (kind == kGloamCity || kind > kLastNamed) return {};
  const auto& names = instance().TileTypeNames();
  const auto found = names.find(std::to_string(kind));
  return found == names.end() ? std::string() : found->second;
}

}  // namespace vellgard
