/*
 * Checks that a table's stored version and its cache file change together when the player switches
 * world or race. For each table it writes a file and stores a version as one player, becomes
 * another, and compares what the table source then reports. The sources are made once and reused
 * throughout, so their callbacks are exercised under changing players.
 */
#include <gmock/gmock.h>

#include "app/Datas.h"
#include "bosses/BossTables.h"
#include "city/GDS_Building.h"
#include "engine/device/Files.h"
#include "gamedata/TableSource.h"
#include "gamedata/tables/GearLevelUpDataTable.h"
#include "gear/GearTables.h"
#include "gear_views/JewelGDS.h"
#include "knights/KnightSkillGDS.h"
#include "mount/MountTables.h"
#include "pve/AllianceBossGDS.h"
#include "tests/support/ScratchDevice.h"
#include "troops/GDS_Troop.h"

namespace vellgard {
namespace {

using LevelUps = QVR::DataTable::GearLevelUpDataTable;

struct CacheFile {
  const char* key;
  // A function rather than a string, because the path has to be worked out anew after each change
  // of player.
  std::function<std::string()> path;
};

const CacheFile kCacheFiles[] = {
    {"troop", [] { return GDS_Troop::instance().getFullFilePath(); }},
    {"building", [] { return GDS_Building::instance().getFullFilePath(); }},
    {"gear", [] { return GearGDS::instance().getFullFilePath(); }},
    {"gearSkill", [] { return GearSkillGDS::instance().getFullFilePath(); }},
    {"gearEnhance", [] { return LevelUps::cachePath(); }},
    {"gearItemChest", [] { return GearItemChestListGDS::instance().getFullFilePath(); }},
    {"sysConfig", [] { return GearSysUnlockGDS::instance().getFullFilePath(); }},
    {"allianceBoss", [] { return AllianceBossGDS::instance().getFullFilePath(); }},
    {"jewel", [] { return JewelGDS::Instance().getFullFilePath(); }},
    {"data", [] { return Datas::Instance().getFullDataFilePath(); }},
    {"knightSkill", [] { return KnightSkillGDS::Instance().getFullFilePath(); }},
    {"mount", [] { return MountGDS::Instance().getFullFilePath(); }},
    {"suit", [] { return SuitGDS::Instance().getFullFilePath(); }},
    {"dragonBoss", [] { return DragonGDS::Instance().getFullFilePath(); }},
    {"rallyBossLevel", [] { return RallyBossLevelGDS::Instance().getFullFilePath(); }},
};

class TableVersionKeys : public ScratchDevice {};

/// A ruler who plays two races on one world, or on two worlds: the version that the check reads for a table must be
/// the version of the file that it would load, so a table cached for the other race or world is neither taken as
/// fresh nor fetched again when it is fresh.
TEST_F(TableVersionKeys, ATablesVersionBelongsToTheWorldAndRaceWhoseFileItDescribes) {
  Datas& datas = Datas::Instance();
  const auto playAs = [&datas](int world, int race) {
    datas.setWorldid(world);
    datas.setRaceId(race);
  };
  playAs(12, 1);
  const std::vector<TableSource> sources = tableSources();
  const std::pair<int, int> others[] = {{12, 2}, {13, 1}};
  for (const auto& [world, race] : others) {
    for (const CacheFile& file : kCacheFiles) {
      const auto source = std::ranges::find(sources, std::string(file.key), &TableSource::key);
      ASSERT_NE(source, sources.end()) << file.key;
      playAs(12, 1);
      engine::files::writeAtomically(file.path(), "cached");
      source->version.store({.serverGdsVersion = 5});
      // Confirms that the source looks at the very file just written; otherwise the comparison
      // below could hold with no file found at all.
      ASSERT_TRUE(source->storage.isCached()) << file.key;

      playAs(world, race);
      // Just one player's file was written, so finding it here means that both players share it.
      // Then version 5 must be visible too; if the file isn't found, as for a table kept per race,
      // reading 5 would pass off a missing table as fresh.
      const bool sameFile = source->storage.isCached();
      EXPECT_EQ(source->version.get() == 5, sameFile)
          << file.key << " as " << world << "/" << race << ": " << file.path();
      // The path and the version follow the current player, so the switch back must come first, or
      // the cleanup would miss what was stored as 12/1.
      playAs(12, 1);
      engine::files::remove(file.path());
      source->version.store({});
    }
  }
}

}  // namespace
}  // namespace vellgard
