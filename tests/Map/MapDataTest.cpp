/*
 * Checks how map data is kept on the device, merged block by block, and turned into pictures,
 * skins and coordinates. The StaticMap tests follow a download through the kept file to
 * GetTileInfo, swapping the file between steps to find out when it is read. The cache tests merge
 * blocks and look at what stays; the others run single functions over cases at their limits.
 */
#include "Map/data/MapData.h"

#include "Map/controller/FlatTile.h"
#include "Map/controller/TileState.h"
#include "Map/controller/TileWindow.h"
#include "Map/data/MapMemCache.h"
#include "core/JSONParse.h"
#include "engine/device/Files.h"
#include "tests/support/Sandbox.h"
#include "ui/widgets/InputUtil.h"

namespace vellgard {
namespace {

class StaticMap : public ScratchDevice {
 protected:
  /// The map file a download left on the device; it fails the test when there is none.
  std::filesystem::path keptMapFile() const {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
      if (entry.path().filename().string().starts_with("mapData_")) return entry.path();
    // ADD_FAILURE marks the test as failed but does not stop it, so a path must still be returned.
    ADD_FAILURE() << "no map file was kept";
    return {};
  }
};

TEST_F(StaticMap, KeepsOnlyAWholeDownload) {
  MapData map;
  map.Init();
  // One byte a tile, row by row: tile (x, y) is byte (y - 1) * 800 + x - 1. The low half of the
  // byte is the level and the high half selects the kind, so 0x73 reads as kind 51, level 3.
  std::string bytes(640'000, '\x9F');
  bytes[0] = '\x73';
  bytes[800] = '\x25';
  bytes.back() = '\x5A';

  // A download one byte short is refused as a whole: no file is kept and tiles read as -1.
  EXPECT_FALSE(map.GetMapData(bytes.substr(1)));
  EXPECT_FALSE(map.IsMapFileExist() || map.IsLoaded());
  EXPECT_TRUE(map.needConnectMenu());
  EXPECT_EQ(map.GetTileInfo(1, 1).iType, -1);

  ASSERT_TRUE(map.GetMapData(bytes));
  // Tiles (801, 1) and (0, 2) would land on bytes 800 and 799, which exist, so each coordinate has
  // to be checked by itself, not just the index.
  const std::array<int, 4> cases[]{{1, 1, 51, 3},      {2, 1, 0, 15},    {1, 2, 11, 5},
                                   {800, 800, 40, 10}, {801, 1, -1, -1}, {0, 2, -1, -1}};
  for (const auto [x, y, kind, level] : cases) {
    const TileInfo tile = map.GetTileInfo(x, y);
    EXPECT_EQ(std::pair(tile.iType, tile.iLevel), std::pair(kind, level)) << x << "," << y;
  }
}

TEST_F(StaticMap, AShortFileEndsInUnknownTilesAndAnUnreadableOneFails) {
  MapData map;
  map.Init();
  ASSERT_TRUE(map.GetMapData(std::string(640'000, '\x11')));
  const std::filesystem::path file = keptMapFile();

  // The last of the 801 bytes is tile (1, 2); tile (2, 2) needs byte 801 and is the first unknown
  // one.
  std::filesystem::resize_file(file, 801);
  ASSERT_TRUE(map.LoadDataFromFile());
  EXPECT_EQ(map.GetTileInfo(2, 2).iType, -1);

  std::filesystem::remove(file);
  // A directory in the file's place makes the load fail. The tiles read before stay, so (1, 2)
  // still has kind 10.
  std::filesystem::create_directory(file);
  EXPECT_FALSE(map.LoadDataFromFile());
  EXPECT_EQ(map.GetTileInfo(1, 2).iType, 10);
}

/// A map kept from an earlier run is read only once a tile or its presence is first asked for; a download that comes
/// before that replaces it unread.
TEST_F(StaticMap, AKeptMapIsReadOnlyWhenFirstAsked) {
  {
    MapData writer;
    writer.Init();
    ASSERT_TRUE(writer.GetMapData(std::string(640'000, '\x11')));
  }
  const std::filesystem::path file = keptMapFile();
  MapData map;
  map.Init();
  map.LoadDataWhenNeeded();
  // Had it been read now, the tiles would come out of the file as it was.
  engine::files::writeAtomically(file, std::string(640'000, '\x25'));
  EXPECT_FALSE(map.needConnectMenu());
  EXPECT_EQ(map.GetTileInfo(1, 1).iType, 11);

  MapData downloaded;
  downloaded.Init();
  downloaded.LoadDataWhenNeeded();
  ASSERT_TRUE(downloaded.GetMapData(std::string(640'000, '\x73')));
  EXPECT_EQ(downloaded.GetTileInfo(1, 1).iType, 51);
}

/// A download that nothing has asked for yet, as in the city, is left in its file until a tile is asked for; one that
/// comes once the tiles have been read replaces them at once.
TEST_F(StaticMap, ADownloadIsReadAtOnceOnlyWhenTheMapWasRead) {
  MapData map;
  map.Init();
  ASSERT_TRUE(map.GetMapData(std::string(640'000, '\x11')));
  const std::filesystem::path file = keptMapFile();
  // Had the download been read now, the tiles would come out of it rather than the file as it is when asked.
  engine::files::writeAtomically(file, std::string(640'000, '\x25'));
  EXPECT_EQ(map.GetTileInfo(1, 1).iType, 11);

  ASSERT_TRUE(map.GetMapData(std::string(640'000, '\x73')));
  engine::files::writeAtomically(file, std::string(640'000, '\x11'));
  EXPECT_EQ(map.GetTileInfo(1, 1).iType, 51);
}

TEST(TileCache, MergesKeyByKeyAndOnlyItsOwnTiles) {
  MapMemCache cache;
  // Block bl_0_bt_5 holds columns 1 to 5 and rows 6 to 10, so l_6_t_9 is left out. The second
  // update has no cityName and leaves the first one's in place.
  cache.updateBlock("bl_0_bt_5", JSONParse::Parse(R"({"l_3_t_9":{"tileType":50,"cityName":"A"},"l_6_t_9":{"a":1}})"));
  cache.updateBlock("bl_0_bt_5", JSONParse::Parse(R"({"l_3_t_9":{"tileType":51}})"));
  EXPECT_EQ(cache.getTileInfoData("l_3_t_9")["tileType"].toInt(), 51);
  EXPECT_EQ(cache.getTileInfoData(3, 9)["cityName"].toText(), "A");
  for (const char* name : {"l_6_t_9", "l_3_t", "l_3_t_9_50", "l_x_t_9", "l_99999999999_t_9", ""})
    EXPECT_FALSE(cache.getTileInfoData(name)) << name;
}

TEST(TileCache, EvictsTheOldestBlockThatNoRequestWaitsFor) {
  MapMemCache cache;
  const auto merge = [&](int number) { return cache.updateBlock(fmt::format("bl_{}_bt_0", number * 5), {}); };
  // Fifty blocks, with a request waiting only for the first. Merging number 7 again adds no block
  // and so evicts none.
  for (int number = 0; number < 50; ++number) merge(number)->visitCnt = number == 0;
  merge(7);
  EXPECT_TRUE(cache.findBlock("bl_5_bt_0"));
  // The 51st block pushes one out: bl_0 is the oldest but is waited for, so bl_5 goes.
  merge(50);
  EXPECT_TRUE(cache.findBlock("bl_0_bt_0"));
  EXPECT_FALSE(cache.findBlock("bl_5_bt_0"));
  // With a request waiting for every block none may go, and the cache grows past fifty.
  for (const auto& block : cache.cacheBlocks) block->visitCnt = 1;
  merge(51);
  EXPECT_EQ(cache.cacheBlocks.size(), 51u);
}

TEST(TileCache, DropsUsersThatAreOlderThanEveryBlock) {
  MapMemCache cache;
  cache.updateAdditionInfo(Hash{{"a1", "Oak"}}, {}, Hash{{"u1", Hash{{"n", "Ada"}}}});
  EXPECT_FALSE(cache.getAllianceInfoData("a1"));
  // Makes the block newer than u1. The update without users drops nobody; the one that brings u2
  // drops u1.
  cache.updateBlock("bl_0_bt_0", {})->lastUpdateTime += 10;
  cache.updateAdditionInfo({}, {}, Hash::make());
  EXPECT_TRUE(cache.getUserInfoData("u1"));
  cache.updateAdditionInfo({}, {}, Hash{{"u2", Hash{{"n", "Bo"}}}});
  EXPECT_FALSE(cache.getUserInfoData("u1"));
  EXPECT_TRUE(cache.getUserInfoData("u2"));
}

TEST(TileWindow, IsCoveredByBlocksColumnByColumn) {
  // Columns 96 to 104. Block bl_95 starts at column 96 and bl_100 at 101, five tiles each, so
  // whole blocks reach column 105 and the width grows from 9 to 10.
  const TileWindow window{{96, 46}, 9, 9};
  EXPECT_THAT(window.blockNames(), testing::ElementsAre("bl_95_bt_45", "bl_95_bt_50", "bl_100_bt_45", "bl_100_bt_50"));
  EXPECT_EQ(window.inBlocks(), (TileWindow{{96, 46}, 10, 10}));
  EXPECT_THAT((TileWindow{{-3, 797}, 8, 12}.blockNames()), testing::ElementsAre("bl_0_bt_795"));
}

TEST(TileWindow, MayLeaveItsRegionByItsSlackAndOverTheEdgeOfTheMap) {
  // The region spans columns 6 to 20 and the window is 8 wide: from 4 it sticks out by 2 on the
  // left, from 14 by 1 on the right, and one tile more on either side is too far.
  for (const auto& [column, needed] : std::map<int, bool>{{3, true}, {4, false}, {14, false}, {15, true}})
    EXPECT_EQ((TileWindow{{column, 7}, 8, 12}.reachesPast({{6, 6}, 15, 15}, 2, 1)), needed) << column;
  EXPECT_FALSE((TileWindow{{-3, 795}, 8, 12}.reachesPast({{1, 791}, 10, 10}, 0, 0)));
}

TEST(FlatMap, ChoosesPicturesByKindLevelAndOwner) {
  const Hash record = Hash::make(), guarded{{"r", 2}, {"w", 2}};
  const auto picture = [](int kind, int level, int user, Hash sent = {}, Hash owner = {}) {
    return FlatTile::pictureOf({{1, 1}, {.iType = kind, .iLevel = level, .iUserId = user}, sent, owner});
  };
  EXPECT_EQ(picture(10, 3, -1), "w_10_1_1");
  EXPECT_EQ(picture(10, 4, -1), "w_10_2_1");
  EXPECT_EQ(picture(10, 7, -1), "w_10_3_1");
  EXPECT_EQ(picture(51, 5, -1), "w_50_1_1");
  EXPECT_EQ(picture(60, 5, 0, record), "w_50_1_1");
  EXPECT_EQ(picture(51, 5, 0, record), "Barbarian_2_1");
  EXPECT_EQ(picture(51, 5, 7, record), "w_51_1_1_0");
  EXPECT_EQ(picture(51, 5, 7, record, guarded), "w_51_0_1_2");
  EXPECT_EQ(picture(51, 5, 7, Hash{{"tileImgName", "city_100"}}, guarded), "w_51_0_1_100");
}

TEST(TileState, TakesASkinOnlyFromTheNameOfOne) {
  // Skins run from 61 to 100, written as plain digits: a leading zero, a sign or anything after
  // the number gives 0, no skin.
  const std::map<std::string, int> cases{{"city_61", 61}, {"city_87", 87}, {"city_100", 100}, {"city_60", 0},
                                         {"city_101", 0}, {"city_087", 0}, {"city_87a", 0},   {"city_87 ", 0},
                                         {"city_", 0},    {"city_+87", 0}, {"87", 0},         {"", 0}};
  for (const auto& [name, skin] : cases)
    EXPECT_EQ((TileState{{1, 1}, {}, Hash{{"tileImgName", name}}}.skin()), skin) << '"' << name << '"';
}

TEST(CoordinateBar, AcceptsOnlyCoordinates) {
  // Letters and leading zeros go, and larger numbers become 800, even one too long for a 64-bit
  // integer.
  const std::map<std::string, std::string> cases{
      {"12a3", "123"}, {"0045", "45"}, {"900", "800"}, {"000", ""}, {"99999999999999999999", "800"}};
  for (const auto& [typed, shown] : cases) EXPECT_EQ(InputUtil::MapLocationInputHandler("", typed), shown);
}

}  // namespace
}  // namespace vellgard
