#include "gamedata/GDS_CSV.h"

#include "core/Flags.h"
#include "core/Global.h"
#include "gamedata/TableFiles.h"

namespace vellgard {

std::string GDS_CSV::getFullFilePath() const { return applicationTxtDir + '/' + GetFullFileName() + FILE_SUFFIX_CSV; }

void GDS_CSV::LoadDataFromLocal() {
  auto text = tableFiles::read(getFullFilePath(), GetFileName());
  if (!text) return;
  CSVReader reader = CSVReader::ofText(std::move(*text));
  reader.HasHeaderRow = true;
  ParseCSVData(reader);
  bInitOK = true;
}

bool GDS_CSV::SaveDataToLocal(std::string_view bytes, bool /*load2RAM*/, bool /*bReload*/) {
  Global::Log("gds csv path------:" + getFullFilePath());
  if (!writeToFileCSV(bytes, getFullFilePath())) return false;
  LoadDataFromLocal();
  Flags::instance().SetValue(GDS::GetFullFileName(), true);
  return true;
}

}  // namespace vellgard
