#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "realm/Csv.h"
#include "realm/Json.h"

namespace realm {

/// The realm's view of the baked content: the files under Data/, the bundles and the keys. Read on first use.
class Content {
 public:
  Content(const std::filesystem::path& folder, const std::filesystem::path& keysFile);

  /// Files are named without folder and extension, in any case: "building_1"; those of a folder of Data/ with that
  /// folder: "Ftes/NewFtes".
  bool has(const std::string& name) const;
  /// Throws when there is no such file.
  const std::string& bytes(const std::string& name);
  /// The "data" of a JSON table.
  const Json& table(const std::string& name);
  /// The rows of a CSV table; none when there is no such file.
  std::vector<CsvRow> rows(const std::string& name) { return has(name) ? readCsv(bytes(name)) : std::vector<CsvRow>(); }
  /// Serves other bytes under this name from now on.
  void replace(const std::string& name, std::string bytes);

  std::vector<std::string> bundleNames() const;
  /// Read from its file each time, as it is now: a bundle is fetched once by each client, so the realm keeps none of
  /// them. Nothing for an unknown name.
  std::optional<std::string> bundle(const std::string& name);
  /// The MD5 of a bundle's bytes in hex, kept until its file changes. Throws for an unknown name.
  const std::string& bundleDigest(const std::string& name);

  /// A value shared with the client. Throws when the keys file lacks it.
  std::string key(const std::string& name) const { return keys_.at(name); }

  /// The heap that the files read and the tables parsed so far hold. Both are kept for the run: the tables of a race
  /// are first read when a player of it joins, as the lords do when the map is first looked at.
  std::size_t heldBytes() const;

 private:
  struct File {
    std::filesystem::path path;
    std::optional<std::string> bytes;
    Json table;

    const std::string& read();
  };

  File& file(const std::string& name);

  struct Bundle {
    std::filesystem::path path;
    std::string digest;
    std::uintmax_t size = 0;                    ///< Of the file whose digest is kept,
    std::filesystem::file_time_type written{};  ///< and when it was written.
  };

  std::map<std::string, File> data_;
  std::map<std::string, Bundle> bundles_;
  Json keys_;
};

}  // namespace realm
