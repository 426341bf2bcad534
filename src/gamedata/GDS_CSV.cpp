/*
 * Routes both the local load and a download through `parse`, which hands the subclass a fresh
 * reader and marks the table ready only if its parser does not throw.
 */
#include "gamedata/GDS_CSV.h"

#include "core/Flags.h"
#include "core/Global.h"
#include "gamedata/TableFiles.h"

namespace vellgard {

std::string GDS_CSV::getFullFilePath() const { return applicationTxtDir() + '/' + GetFullFileName() + FILE_SUFFIX_CSV; }

void GDS_CSV::parse(std::string text) {
  CSVReader reader = CSVReader::ofText(std::move(text));
  reader.HasHeaderRow = true;
  ParseCSVData(reader);
  bInitOK = true;
}

void GDS_CSV::LoadDataFromLocal() {
  if (auto cached = tableFiles::readCache(getFullFilePath())) {
    try {
      return parse(std::move(*cached));
    } catch (const std::exception& failure) {
      tableFiles::discard(getFullFilePath(), failure);
    }
  }
  // Reached without a cache file or after a faulty one; an error in the built-in copy goes to the
  // caller.
  if (auto builtIn = LoadFromPackage()) parse(std::move(*builtIn));
}

bool GDS_CSV::SaveDataToLocal(std::string_view bytes, bool /*load2RAM*/, bool /*bReload*/) {
  Global::Log("gds csv path------:" + getFullFilePath());
  // Read first, so that a download whose rows are faulty leaves the old cache file in place.
  parse(std::string(bytes));
  if (!writeToFileCSV(bytes, getFullFilePath())) return false;
  // The flag's name ends in the race, unlike the cache file's: `x_3_2` beside `x_3.csv`.
  Flags::instance().SetValue(GDS::GetFullFileName(), true);
  return true;
}

}  // namespace vellgard
