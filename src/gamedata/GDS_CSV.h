// The base of the game data tables that arrive as CSV.
#pragma once

#include <atomic>

#include "gamedata/CSVReader.h"
#include "gamedata/GDS.h"

namespace vellgard {

class GDS_CSV : public GDS {
 public:
  static constexpr char FILE_SUFFIX_CSV[] = ".csv";

  explicit GDS_CSV(std::string baseName = "csvDefault") : GDS(std::move(baseName)) {}

  /// Cached once per world, as its version is kept: a table cached for one world is never taken for another's.
  std::string GetFullFileName() const override { return nameInWorld(); }
  std::string getFullFilePath() const override;

  /// Reads the cache file, or else the built-in copy. With neither, the table stays as it is.
  void LoadDataFromLocal();
  /// Reads a download and caches it. False when it could not be written; throws when its rows are faulty.
  bool SaveDataToLocal(std::string_view bytes, bool load2RAM = true, bool bReload = false);
  static bool writeToFileCSV(std::string_view bytes, const std::string& path) {
    return WriteToEncryptedFile(bytes, path);
  }

  std::atomic<bool> bInitOK = false;

 protected:
  /// Reads the rows; the header row is still unread. It may run on the writer's thread: keep rows in a `Published`.
  virtual void ParseCSVData(CSVReader& /*reader*/) {}

 private:
  void parse(std::string text);
};

}  // namespace vellgard
