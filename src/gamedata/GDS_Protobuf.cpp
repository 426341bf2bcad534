/*
 * Stores a table's bytes in the cache folder and passes them to the subclass's `ParseGDSData`,
 * after a download or from the device. File errors are logged, not thrown.
 */
#include "gamedata/GDS_Protobuf.h"

#include "app/Datas.h"
#include "core/Global.h"
#include "engine/content/Resources.h"
#include "engine/device/Files.h"

namespace vellgard {

void GDS_Protobuf::Init() {
  std::error_code failure;
  std::filesystem::create_directories(Datas::Instance().applicationTxtDir(), failure);
  if (failure) Global::Log("Create applicationTxtDir directory failed! " + failure.message());
}

std::string GDS_Protobuf::GetFilePath() const {
  return Datas::Instance().applicationTxtDir() + '/' + GetFileName() + FILE_SUFFIX;
}

bool GDS_Protobuf::IsGDSFileExist() const { return engine::files::exists(GetFilePath()); }

void GDS_Protobuf::SaveDataToLocal(std::string_view bytes, bool load2RAM, bool /*bReload*/) {
  if (bytes.empty()) return;
  // Outside the `try`: when parsing throws, the error goes to the caller and the cache file stays
  // as it was.
  if (load2RAM) ParseGDSData(bytes);
  try {
    engine::files::writeAtomically(GetFilePath(), bytes);
  } catch (const std::exception& failure) {
    Global::Log(std::string("Write protoBuf GDS to file failed! ") + failure.what());
  }
}

void GDS_Protobuf::LoadDataFromLocal() {
  try {
    // The bundled resource is read only when no cache file exists.
    const auto bytes =
        IsGDSFileExist() ? engine::files::read(GetFilePath()) : engine::resources::read(ResourceFilePath());
    if (bytes) ParseGDSData(*bytes);
  } catch (const std::exception& failure) {
    Global::Log(failure.what());
  }
}

}  // namespace vellgard
