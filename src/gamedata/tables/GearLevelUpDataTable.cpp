/*
 * Loads, caches and looks up the rows for raising an arm, keyed by arm id and level, so arm 12 at
 * level 3 is "12^3". A download is parsed first and then written to a file that a later load reads
 * back. Each row catches its own read errors, so a bad value costs the fields after it but does
 * not stop the rest of the table.
 */
#include "gamedata/tables/GearLevelUpDataTable.h"

#include "app/Datas.h"
#include "core/Global.h"
#include "core/Singleton.h"
#include "core/Text.h"
#include "engine/device/Files.h"
#include "engine/runtime/Log.h"
#include "gamedata/TableFiles.h"

namespace vellgard::QVR::DataTable {
namespace {

enum Column {
  Id,
  Level,
  BaseRate,
  ShownBaseRate,
  BaseItem,
  BaseCount,
  MightOnSuccess,
  MightOnFailure,
  Items,
  Counts,
  Rates,
  ShownRates
};

constexpr double kRateScale = 10000;

}  // namespace

void GearLevelUp::LoadFromText(const Columns& columns) {
  try {
    read(columns);
  } catch (const std::exception& failure) {
    engine::log::error("{}", failure.what());
  }
}

void GearLevelUp::read(const Columns& columns) {
  id = toInt(columns.at(Id));
  level = toInt(columns.at(Level));
  bRate = toInt(columns.at(BaseRate));
  // A column of "2500" becomes 0.25 here, while bRate above keeps its whole number.
  bShowRate = static_cast<float>(Global::DOUBLE(columns.at(ShownBaseRate)) / kRateScale);
  baseItem = toInt(columns.at(BaseItem));
  baseNum = toInt(columns.at(BaseCount));
  mightSucc = toInt(columns.at(MightOnSuccess));
  mightFail = toInt(columns.at(MightOnFailure));
  item = columns.at(Items);
  count = columns.at(Counts);
  rate = columns.at(Rates);
  showRate = columns.at(ShownRates);

  const auto ids = Text::split(item, '*');
  const auto counts = Text::split(count, '*');
  const auto rates = Text::split(rate, '*');
  const auto shownRates = Text::split(showRate, '*');
  // The id list sets the length, and the other three must be at least as long. With ids "5*6" and
  // counts "2", the first entry is kept and the second throws at counts.at(1), which ends the row.
  for (std::size_t i = 0; i < ids.size(); ++i)
    itemList.push_back({toInt(ids[i]), toInt(counts.at(i)), toInt(rates.at(i)), toInt(shownRates.at(i))});
}

GearLevelUpDataTable& GearLevelUpDataTable::GetInstance() { return PerSession<GearLevelUpDataTable>::get(); }

std::string GearLevelUpDataTable::cachePath() {
  const Datas& datas = Datas::Instance();
  // World 3 and race 2 give "gearLevelUp_3_2.txt". The path is built anew on each call, so it
  // follows a change of world or race.
  return fmt::format("{}/{}_{}_{}.txt", datas.applicationTxtDir(), gdsName, datas.worldid(), datas.getRaceId());
}

bool GearLevelUpDataTable::SaveGearGds(std::string_view bytes) {
  return parse(bytes) && Datas::WriteToEncryptedFile(bytes, cachePath());
}

void GearLevelUpDataTable::LoadGdsFromLocal() {
  if (const auto text = tableFiles::readCache(cachePath())) parse(*text);
}

bool GearLevelUpDataTable::IsGDSFileExist() const { return engine::files::exists(cachePath()); }

engine::Shared<GearLevelUp> GearLevelUpDataTable::GetArmLevelData(int armId, int armLvl) const {
  return dataTable.GetItem<GearLevelUp>({std::to_string(armId), std::to_string(armLvl)});
}

int GearLevelUpDataTable::GetArmMaxLevel(int armId) const {
  // Rows for levels 1 to 3 give 4, and an arm without rows gives 1. The levels must be unbroken,
  // as the search stops at the first gap.
  int level = 1;
  while (GetArmLevelData(armId, level)) ++level;
  return level;
}

int GearLevelUpDataTable::GetStrengthenMight(int armId, int armLvl, bool success) const {
  const auto row = GetArmLevelData(armId, armLvl);
  if (!row) return 0;
  return success ? row->mightSucc : row->mightFail;
}

}  // namespace vellgard::QVR::DataTable
