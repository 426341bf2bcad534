/*
 * Builds the records that describe how each game data table is versioned, requested, saved and
 * loaded. The tables' owners have differing interfaces, so small adapters such as `version`,
 * `request`, `tree` and `typed` wrap them in the same few `std::function` members, and the `add`
 * functions combine these into one list. A table becomes usable through `complete`, either after
 * its download was saved or by way of `useLocalCopy`. Building the list also initializes the gear
 * tables and the map, so it does more than collect data.
 */
#include "gamedata/TableSource.h"

#include "Map/data/MapData.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "bosses/BossTables.h"
#include "city/GDS_Building.h"
#include "core/Constant.h"
#include "gamedata/SaveGdsToLocal.h"
#include "gamedata/tables/CustomChestControl.h"
#include "gamedata/tables/GearLevelUpDataTable.h"
#include "gamedata/tables/MystryChestControl.h"
#include "gear/GearTables.h"
#include "gear_views/JewelGDS.h"
#include "knights/KnightSkillGDS.h"
#include "mount/MountTables.h"
#include "net/http/LoomNet.h"
#include "pve/AllianceBossGDS.h"
#include "pve/PVEManager.h"
#include "troops/GDS_Troop.h"

namespace vellgard {
namespace {

using Save = SaveGdsToLocal;
using Storage = TableSource::Storage;
using Digest = TableSource::Digest;
using Request = decltype(TableSource::request);
using Wrapper = void (*)(const Params&, const DownloadFunc&, const ErrorFunc&);
using Sources = std::vector<TableSource>;

constexpr int kGearFileTypeCsv = 2;
// The numbers are passed to `PVEManager` as they stand, so the gap at 2 has to stay.
enum CampaignType { NormalCampaign = 0, EliteCampaign = 1, EpicCampaign = 3 };
// `Required` is false and `Optional` is true, so that either can fill `isOptional`.
enum Presence : bool { Required, Optional };

// Wraps a getter and setter pair of `Datas`. The instance is looked up at each call and not
// captured, and only `serverGdsVersion` is stored, which is why the strings with their three
// versions need a function of their own.
TableSource::Version version(int (TableVersions::*get)() const, void (TableVersions::*set)(int)) {
  return {[get] { return (Datas::Instance().*get)(); },
          [set](const GdsInfo& info) { (Datas::Instance().*set)(info.serverGdsVersion); }};
}

/// A request whose parameters are `before`, the local version, the gzip switch and, if there is one, the format.
Request request(Wrapper wrapper, Params before = {}, const char* format = nullptr, int gzip = Datas::enablezip) {
  // The parameters are captured by value, because the request is made long after this function has
  // returned.
  return [=](int localVersion, const DownloadFunc& ok, const ErrorFunc& error) {
    // Each call extends a fresh copy, so a repeated request does not pile up parameters. With
    // {"gear"}, local version 7 and "csv", the list becomes "gear", 7, the gzip switch, "csv".
    Params parameters = before;
    parameters.insert(parameters.end(), {localVersion, gzip});
    // Without a format the parameter is left out altogether, not sent empty.
    if (format) parameters.push_back(format);
    wrapper(parameters, ok, error);
  };
}

// For tables that `Datas` itself keeps. Its `save` members take the content and `loadToRam`, but
// not `bReload`.
Storage tree(bool (Datas::*isCached)() const, void (Datas::*load)(), bool (Datas::*save)(std::string_view, bool),
             std::function<void()> prepare = {}) {
  // The closures keep this pointer, so the resulting `Storage` must not be used after that `Datas`
  // object is gone.
  Datas* datas = &Datas::Instance();
  return {[=] { return (datas->*isCached)(); }, [=] { (datas->*load)(); },
          [=](const GdsInfo& info) { return (datas->*save)(info.gdsContent, info.loadToRam); }, std::move(prepare)};
}

std::function<void()> prepareCampaign(CampaignType type, const char* allianceBossKey) {
  // Runs when the table is completed, so it reads the seed of that moment and not the one present
  // when the list was built. The campaign is initialized first, and bosses are applied on top only
  // if the seed has an entry for them.
  return [=] {
    PVEManager::instance().InitByCampaignType(type);
    if (const Hash bosses = GameMain::getSeed().child(allianceBossKey))
      PVEManager::instance().UpdateAllianceBoss(bosses, type);
  };
}

// For tables that are objects of their own. `std::invoke` lets `load` and `save` be either member
// functions or lambdas that take the table as their first argument. The table is captured by
// reference and has to outlive the `Storage`.
template <class Table, class Load, class Setter>
Storage typed(Table& table, Load load, Setter save) {
  return {[&table] { return table.IsGDSFileExist(); }, [&table, load] { std::invoke(load, table); },
          [&table, save](const GdsInfo& info) {
            return std::invoke(save, table, info.gdsContent, info.loadToRam, info.bReload);
          }};
}

template <class Table>
Storage gearTable(Table& table) {
  // Happens while the list is being built, ahead of any load or save through the closures. `Init`
  // and the load below must name the same file type.
  table.Init(kGearFileTypeCsv);
  return typed(
      table, [](Table& gear) { gear.LoadGearDataFromLocal(kGearFileTypeCsv); }, &Table::SetGearData);
}

template <class Control>
Storage chests(bool (Datas::*isCached)() const) {
  // The work is split between two objects: `Datas` knows whether the file exists, while the
  // control loads and saves it. The control's `saveGds` takes the content alone.
  Control& control = Control::Instance();
  return {[isCached] { return (Datas::Instance().*isCached)(); }, [&control] { control.loadDataFromLocal(); },
          [&control](const GdsInfo& info) { return control.saveGds(info.gdsContent); }};
}

void addChests(Sources& all) {
  // The language is read once, here, and goes in front of the local version in both requests. A
  // later change of language reaches them only through a newly built list.
  const Params language{Datas::Instance().getGameLanguageAb()};
  all.push_back({Save::MYSTRY_GDS, "mysteryChest", &Save::loadCompleteMystry,
                 version(&Datas::getMystryVer, &Datas::setMystryVer),
                 chests<QVR::DataTable::MystryChestControl>(&Datas::IsMystryChestGDSFileExist),
                 request(LoomNet::checkMystryChest, language)});
  // `Digest::None` is the default, but has to be written out because `isOptional` comes after it
  // in the aggregate.
  all.push_back({Save::CUSTOM_CHEST_GDS, "customChest", &Save::loadCompleteCustomChest,
                 version(&Datas::getCustomChestVer, &Datas::setCustomChestVer),
                 chests<QVR::DataTable::CustomChestControl>(&Datas::IsCustomChestGDSFileExist),
                 request(LoomNet::checkCustomChest, language), Digest::None, Optional});
}

void addTrees(Sources& all) {
  all.push_back({Save::GDS_TEXT, "data", &Save::loadCompleteGds, version(&Datas::getGdsVer, &Datas::setGDSVer),
                 tree(&Datas::IsGameDataGDSFileExist, &Datas::loadDataFromLocal, &Datas::setData),
                 request(LoomNet::checkData, {"data"})});
  // The three campaign tables differ in their campaign type and in the seed key of their alliance
  // bosses. Their requests have no leading name, so the parameters start with the local version.
  all.push_back({Save::PVE_GDS, "campaign", &Save::loadCompletePve, version(&Datas::getPveVer, &Datas::setPVEVer),
                 tree(&Datas::IsPVEDataGDSFileExist, &Datas::loadPVEDataFromLocal, &Datas::setPVEData,
                      prepareCampaign(NormalCampaign, "activeApLevel")),
                 request(LoomNet::checkPVEData), Digest::Content});
  all.push_back({Save::ELITE_PVE_GDS, "elitecampaign", &Save::loadCompleteElitePve,
                 version(&Datas::getElitePveVer, &Datas::setElitePVEVer),
                 tree(&Datas::IsElitePVEDataGDSFileExist, &Datas::loadElitePVEDataFromLocal, &Datas::SetElitePVEData,
                      prepareCampaign(EliteCampaign, "activeApEliteLevel")),
                 request(LoomNet::checkPVEData_Elite), Digest::Content});
  all.push_back({Save::EPIC_PVE_GDS, "epiccampaign", &Save::loadCompleteEpicPve,
                 version(&Datas::getEpicPveVer, &Datas::setEpicPVEVer),
                 tree(&Datas::IsEpicPVEDataGDSFileExist, &Datas::loadEpicPVEDataFromLocal, &Datas::SetEpicPVEData,
                      prepareCampaign(EpicCampaign, "activeApEpicLevel")),
                 request(LoomNet::checkPVEData_Epic), Digest::Content});
}

void addCityTables(Sources& all) {
  all.push_back({Save::TROOP_GDS, "troop", &Save::loadCompleteTroop, version(&Datas::getTroopVer, &Datas::setTroopVer),
                 typed(GDS_Troop::instance(), &GDS_Troop::LoadTroopDataFromLocal, &GDS_Troop::SetTroopData),
                 request(LoomNet::checkGDS_Troop, {"troop"})});
  all.push_back(
      {Save::BUILDING_GDS, "building", &Save::loadCompleteBuilding,
       version(&Datas::getBuildingVer, &Datas::setBuildingVer),
       typed(GDS_Building::instance(), &GDS_Building::LoadBuildingDataFromLocal, &GDS_Building::SetBuildingData),
       request(LoomNet::checkGDS_Building, {"building"})});
}

void addGearTables(Sources& all) {
  auto& levels = QVR::DataTable::GearLevelUpDataTable::GetInstance();
  // This table and the next share one wrapper, and the first parameter tells the server's tables
  // apart.
  all.push_back({Save::GEAR_GDS, "gear", &Save::loadCompleteGear, version(&Datas::getGearVer, &Datas::setGearVer),
                 gearTable(GearGDS::instance()), request(LoomNet::checkGDS_Gear, {"gear"}, "csv"), Digest::Content});
  all.push_back({Save::GEARSKILL_GDS, "gearSkill", &Save::loadCompleteGearSkill,
                 version(&Datas::getGearSkillVer, &Datas::setGearSkillVer), gearTable(GearSkillGDS::instance()),
                 request(LoomNet::checkGDS_Gear, {"gearSkill"}, "csv"), Digest::Content});
  // The key and the name in the request are separate strings: this table is listed as
  // "gearEnhance" but requested as "gearUpgrade". The storage is written out by hand because
  // `SaveGearGds` takes only the content, whereas `typed` would pass two more arguments.
  all.push_back({Save::GEARSKILL_LEVELUP_GDS, "gearEnhance", &Save::loadCompleteGearLevelUp,
                 version(&Datas::getSkillLevelUpVer, &Datas::setSkillLevelUpVer),
                 Storage{[&levels] { return levels.IsGDSFileExist(); }, [&levels] { levels.LoadGdsFromLocal(); },
                         [&levels](const GdsInfo& info) { return levels.SaveGearGds(info.gdsContent); }},
                 request(LoomNet::checkGDS_Gear, {"gearUpgrade"})});
  all.push_back({Save::GEARENHANCE_GDS, "gearItemChest", &Save::loadCompleteGearEnhance,
                 version(&Datas::getSkillChestVer, &Datas::setSkillChestVer),
                 typed(GearItemChestListGDS::instance(), &GearItemChestListGDS::LoadGearDataFromLocal,
                       &GearItemChestListGDS::SetGearData),
                 request(LoomNet::checkGDS_Gear, {Constant::GDSTYPE::GEAR_ITEM_CHESTLIST})});
  all.push_back(
      {Save::GEARSYS_GDS, "sysConfig", &Save::loadCompleteGearSys,
       version(&Datas::getGearSysVer, &Datas::setGearSysVer),
       typed(GearSysUnlockGDS::instance(), &GearSysUnlockGDS::LoadGearDataFromLocal, &GearSysUnlockGDS::SetGearData),
       request(LoomNet::checkGDS_Gear, {Constant::GDSTYPE::GEAR_SYS_UNLOCK})});
}

void addAllianceBosses(Sources& all) {
  // The gzip switch is 0 here whatever `Datas::enablezip` says, so the parameters are
  // "allianceBoss", the local version, 0 and "csv".
  all.push_back({Save::ALLIANCEBOSS_GDS, "allianceBoss", &Save::loadCompleteAllianceBoss,
                 version(&Datas::getAlliacneBossVer, &Datas::setAllianceBossVer),
                 typed(AllianceBossGDS::instance(), &AllianceBossGDS::LoadAllianceBossDataFromLocal,
                       &AllianceBossGDS::SetAllianceBossData),
                 request(LoomNet::checkAllianceBoss, {"allianceBoss"}, "csv", /*gzip=*/0), Digest::Received});
}

void addWorldMap(Sources& all) {
  MapData& map = MapData::getInstance();
  // Called as soon as the list is built, before the closures below can touch the map.
  map.Init();
  // The map has no flag, so `complete` skips that step for it. Its request also ignores the local
  // version and passes an empty parameter list.
  all.push_back({Save::WORLD_MAP, "3dmap", nullptr, version(&Datas::getMapVer, &Datas::setMapVer),
                 Storage{[&map] { return map.IsMapFileExist(); }, [&map] { map.LoadDataWhenNeeded(); },
                         [&map](const GdsInfo& info) { return map.GetMapData(info.gdsContent); }},
                 [](int, const DownloadFunc& ok, const ErrorFunc& error) { LoomNet::getWorldMap({}, ok, error); }});
}

void addJewels(Sources& all) {
  // Saving and loading are two steps for this table. `loadToRam` is ignored, since the table is
  // loaded from its file after every successful save. When `setData` fails, the false result makes
  // `SaveGdsToLocal` fall back to `useLocalCopy`, which calls `LoadFromLocal` on the main thread
  // instead.
  const auto save = [](JewelGDS& jewels, std::string_view bytes, bool, bool reload) {
    if (!jewels.setData(bytes, jewels.GetFileName(), false, reload)) return false;
    jewels.LoadFromLocal();
    return true;
  };
  all.push_back({Save::JEWEL_GDS, "jewel", &Save::loadCompleteJewel, version(&Datas::getJewelVer, &Datas::setJewelVer),
                 typed(JewelGDS::Instance(), &JewelGDS::LoadFromLocal, save), request(LoomNet::checkGDS, {"jewel"})});
}

void addCsvTables(Sources& all) {
  // These tables share the `GDS_CSV` interface, so one lambda covers them. Here `key` serves both
  // as the name in the server's lists and as the first request parameter: "mount" sends "mount",
  // the local version, the gzip switch and "csv". Tables are optional unless the call says
  // otherwise, as the one for "knightSkill" does.
  const auto add = [&all](int type, const char* key, std::atomic<bool>& flag, TableSource::Version version,
                          GDS_CSV& table, Wrapper wrapper, Presence presence = Optional) {
    all.push_back({type, key, &flag, std::move(version),
                   typed(table, &GDS_CSV::LoadDataFromLocal, &GDS_CSV::SaveDataToLocal), request(wrapper, {key}, "csv"),
                   Digest::Received, presence});
  };
  add(Save::KNIGHT_SKILL_GDS, "knightSkill", Save::loadCompleteKnightSkill,
      version(&Datas::getKnightSkillVer, &Datas::setKnightSkillVer), KnightSkillGDS::Instance(),
      LoomNet::checkKnightSkillGDS, Required);
  add(Save::MOUNT_GDS, "mount", Save::loadCompleteMountGDS, version(&Datas::getMountGDSVer, &Datas::setMountGDSVer),
      MountGDS::Instance(), LoomNet::checkMountGDS);
  add(Save::MOUNT_GEAR_GDS, "mountGear", Save::loadCompleteMountGearGDS,
      version(&Datas::getMountGearGDSVer, &Datas::setMountGearGDSVer), MountGearGDS::Instance(),
      LoomNet::checkMountGearGDS);
  add(Save::DRAGON_GDS, "dragonBoss", Save::loadCompleteDragonGDS,
      version(&Datas::getDragonGDSVer, &Datas::setDragonGDSVer), DragonGDS::Instance(), LoomNet::checkDragonGDS);
  add(Save::SUIT_GDS, "suit", Save::loadCompleteSuitGDS, version(&Datas::getSuitGDSVer, &Datas::setSuitGDSVer),
      SuitGDS::Instance(), LoomNet::checkSuitGDS);
  add(Save::PERSONAL_BOSS_CONFIG_GDS, "personalBossConfig", Save::loadCompletePersonalBossConfigGDS,
      version(&Datas::getPersonalBossConfigGDSVer, &Datas::setPersonalBossConfigGDSVer),
      PersonalBossConfigGDS::Instance(), LoomNet::checkPersonalBossConfigGDS);
  add(Save::PERSONAL_BOSS_LEVEL_GDS, "personalBossLevel", Save::loadCompletePersonalBossLevelGDS,
      version(&Datas::getPersonalBossLevelGDSVer, &Datas::setPersonalBossLevelGDSVer), PersonalBossLevelGDS::Instance(),
      LoomNet::checkPersonalBossLevelGDS);
  add(Save::MOUNT_ADVANCE_GDS, "mountAdvance", Save::loadCompletemountAdvanceGDS,
      version(&Datas::getMountAdvanceGDSVer, &Datas::setMountAdvanceGDSVer), MountAdvanceGDS::Instance(),
      LoomNet::checkMountAdvanceGDS);
  add(Save::RALLY_BOSS_CONFIG_GDS, "rallyBossConfig", Save::loadCompleteRallyBossConfigGDS,
      version(&Datas::getRallyBossConfigGDSVer, &Datas::setRallyBossConfigGDSVer), RallyBossConfigGDS::Instance(),
      LoomNet::checkRallyBossConfigGDS);
  add(Save::RALLY_BOSS_LEVEL_GDS, "rallyBossLevel", Save::loadCompleteRallyBossLevelGDS,
      version(&Datas::getRallyBossLevelGDSVer, &Datas::setRallyBossLevelGDSVer), RallyBossLevelGDS::Instance(),
      LoomNet::checkRallyBossLevelGDS);
}

void storeStringVersions(const GdsInfo& info) {
  // All three versions are stored together because one download brings all three sets. For race 1
  // they go to races 1, 2 and 3, for race 2 to races 2, 1 and 3. `setStrVer` takes the version
  // first and the race second.
  Datas& datas = Datas::Instance();
  datas.setStrVer(info.serverGdsVersion, info.raceId);
  datas.setStrVer(info.serverOtherRaceVersion, otherRaceOf(info.raceId));
  datas.setStrVer(info.serverCommonVersion, kCommonStringsRace);
}

void loadCachedStrings() {
  // Without a cache file nothing is loaded here; the game is told that the localization failed,
  // provided that a `GameMain` exists at all.
  if (Datas::Instance().IsStrGDSFileExist()) {
    Datas::Instance().LoadCurrentRaceStrings();
  } else if (GameMain::exists()) {
    GameMain::instance().NotifyLocalizationDownFail();
  }
}

void requestStrings(int localVersion, const DownloadFunc& ok, const ErrorFunc& error) {
  const Datas& datas = Datas::Instance();
  const int race = datas.getRaceId();
  // The order is fixed by position and differs from that of `request`, with the race standing
  // between the local version and the gzip switch. `localVersion` covers the player's own race,
  // and the versions of the other two sets are looked up here. For race 2 these are the versions
  // of races 1 and 3.
  LoomNet::checkString({"string", datas.getGameLanguageAb(), localVersion, race, Datas::enablezip, "crossrange",
                        datas.getStrVer(otherRaceOf(race)), datas.getStrVer(kCommonStringsRace)},
                       ok, error);
}

}  // namespace

void TableSource::useLocalCopy() const {
  // Loading comes first, because `prepare` builds on the loaded table.
  storage.load();
  complete();
}

void TableSource::complete() const {
  // The flag is set last, so whoever sees it true also finds the prepared data in place. If
  // `prepare` throws, the flag stays as it was. Most tables have no `prepare`, and an empty
  // `std::function` must not be called.
  if (storage.prepare) storage.prepare();
  if (flag) *flag = true;
}

TableSource stringsSource() {
  Datas& datas = Datas::Instance();
  // The race is read at each call of the getter, so it follows a change of race, while saving uses
  // the race recorded in `info`, the one that the download was made for. `prepare` is left out and
  // stays empty.
  return {Save::STR_GDS,
          "string",
          &Save::loadCompleteStr,
          {[&datas] { return datas.getStrVer(datas.getRaceId()); }, storeStringVersions},
          {[&datas] { return datas.IsStrGDSFileExist(); }, loadCachedStrings,
           [&datas](const GdsInfo& info) { return datas.setStrings(info.raceId, info.gdsContent); }},
          requestStrings};
}

std::vector<TableSource> tableSources() {
  Sources all;
  // The order of this list is the order of the result. Each call builds new records and repeats
  // the `Init` calls of the gear tables and the map.
  for (const auto add :
       {addChests, addTrees, addCityTables, addGearTables, addAllianceBosses, addWorldMap, addJewels, addCsvTables})
    add(all);
  return all;
}

}  // namespace vellgard
