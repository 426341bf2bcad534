/*
 * Compares the device's table versions with those in the sign-up answer and downloads the stale
 * tables, while the others load their local copy. `startCheckGds` drives it: it prepares the
 * writer and the table list, resets versions that have no file, reads all offered versions, then
 * handles the strings and after them the other tables. `Free` ends the session.
 */
#include "gamedata/CheckGds.h"

#include "Map/data/MapData.h"
#include "app/Datas.h"
#include "city/GDS_Building.h"
#include "core/Flags.h"
#include "core/Singleton.h"
#include "gamedata/DownloadGds.h"
#include "gamedata/SaveGdsToLocal.h"
#include "gamedata/Strings.h"
#include "gear/GearTables.h"
#include "pve/AllianceBossGDS.h"
#include "troops/GDS_Troop.h"

namespace vellgard {
namespace {

// Without any version list each table counts as not offered; with one, only an optional table may
// be missing from it.
int serverVersion(const Hash& versions, const std::string& key, bool isOptional = false) {
  if (versions.has(key)) return versions[key].toInt();
  if (versions && !isOptional) throw std::runtime_error("The sign-up answer has no version of the table " + key);
  return CheckGds::UNUSED_DOWNLOAD;
}

}  // namespace

CheckGds& CheckGds::GetInstance() { return PerSession<CheckGds>::get(); }

void CheckGds::Free() {
  // Comes first, before the tables that pending writes belong to are dropped.
  SaveGdsToLocal::GetInstance().discardPending();
  PerSession<CheckGds>::drop();
  Strings::free();
  Datas::Instance().loadPreStr();
  AllianceBossGDS::free();
  GearGDS::free();
  GearSkillGDS::free();
  GDS_Building::free();
  GDS_Troop::free();
  GearItemChestListGDS::free();
  MapData::free();
  GearSysUnlockGDS::free();
}

bool CheckGds::IsDownloadGds(int localVersion, int serverVersion) {
  // Local 3 against server 5 downloads, 5 against 5 does not. The server's -2 forces a download
  // and -1 prevents one, whatever the local version is.
  return serverVersion == COMPULSIVE_DOWNLOAD || (localVersion < serverVersion && serverVersion != UNUSED_DOWNLOAD);
}

bool CheckGds::IsDownloadGdsForString(int ownRaceVersion, int otherRaceVersion, int commonVersion) {
  const Datas& datas = Datas::Instance();
  return IsDownloadGds(datas.getStrVer(datas.getRaceId()), ownRaceVersion) ||
         IsDownloadGds(datas.getStrVer(otherRaceOf(datas.getRaceId())), otherRaceVersion) ||
         IsDownloadGds(datas.getStrVer(kCommonStringsRace), commonVersion);
}

void CheckGds::Init() { tables_ = tableSources(); }

void CheckGds::RefreshLocalGDSVersions() const {
  Datas& datas = Datas::Instance();
  // A version kept without its file could look up to date and block the download; at 0 it loses to
  // every positive server version.
  for (int race = 1; race <= kCommonStringsRace; ++race)
    if (!datas.IsStringFileExist(race)) datas.setStrVer(0, race);
  for (const TableSource& table : tables_)
    if (table.version.get() != 0 && !table.storage.isCached()) table.version.store({});
}

void CheckGds::startCheckGds(const Hash& signUpAnswer) {
  SaveGdsToLocal::Init();
  Init();
  RefreshLocalGDSVersions();

  const Hash digests = signUpAnswer["check_md5_gds"];
  if (!digests) throw std::runtime_error("The sign-up answer has no table digests");
  const Hash versions = signUpAnswer["check_all_gds"];
  const GdsInfo strings{.serverGdsVersion = serverVersion(versions, "string"),
                        .serverOtherRaceVersion = serverVersion(versions, "otherString"),
                        .serverCommonVersion = serverVersion(versions, "thirdString")};
  std::vector<int> offered;
  // Gathered before the first download starts, since a missing version throws; `offered[i]`
  // belongs to `tables_[i]`.
  for (const TableSource& table : tables_) offered.push_back(serverVersion(versions, table.key, table.isOptional));

  CheckStringGds(strings);
  for (std::size_t i = 0; i < tables_.size(); ++i) {
    const TableSource& table = tables_[i];
    if (IsDownloadGds(table.version.get(), offered[i])) {
      DownloadGds::start(table, {.serverGdsVersion = offered[i]}, digests[table.key].toText());
    } else {
      table.useLocalCopy();
    }
  }
}

void CheckGds::CheckStringGds(const GdsInfo& offer) {
  // Loaded before the comparison, so a download runs with whatever strings the device has.
  Datas::Instance().LoadCurrentRaceStrings();
  if (!IsDownloadGdsForString(offer.serverGdsVersion, offer.serverOtherRaceVersion, offer.serverCommonVersion)) {
    SaveGdsToLocal::loadCompleteStr = true;
    return;
  }
  Flags::instance().GM_STR_LOADED = false;
  DownloadGds::start(stringsSource(), offer, {});
}

}  // namespace vellgard
