// The base of the game data tables that arrive as JSON: their cache file, built-in copy and look-ups by row.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/HashObject.h"
#include "gamedata/Published.h"

namespace vellgard {

/// A table whose rows are mapped onto records.
template <class T>
struct GDSData {
  std::map<std::string, T> dictionary;
  bool ok = false;
  int version = 0;
};

/// `setData` runs on the table writer's thread; readers see the old table or the new one.
class GDS {
 public:
  static constexpr char FILE_SUFFIX[] = ".txt";

  explicit GDS(std::string baseName = {});
  virtual ~GDS() = default;

  virtual int getWorldId() const;

  /// Empty until the table is loaded.
  Hash getData() const { return contents_.get()->data; }
  std::string getVersion() const { return contents_.get()->version; }

  /// Loads the cache file, or else the built-in copy of this name. With neither, the table stays as it is.
  virtual void loadDataFromLocal(std::string_view builtInName);
  /// Takes a downloaded answer. True when it was "ok" and is now cached; throws when it is not JSON.
  virtual bool setData(std::string_view bytes, std::string_view baseName, bool load2RAM, bool bReload);
  /// The load of a table that has one of its own.
  virtual bool LoadFromLocal();

  virtual std::string GetFileName() const { return fileName; }
  /// The base name, world and race, joined by "_".
  virtual std::string GetFullFileName() const;
  virtual std::string getFullFilePath() const;
  bool IsGDSFileExist() const;

  // Each reads as 0 or "" when a node is missing.
  std::string GetString(int id, std::string_view name) const;
  int GetInt(int id, std::string_view name) const;
  int GetInt(int id, std::string_view name1, std::string_view name2) const;
  int GetInt(int id, std::string_view name1, std::string_view name2, std::string_view name3) const;
  double GetDouble(int id, std::string_view name1, std::string_view name2) const;

  std::optional<std::string> LoadFromCache() const;
  std::optional<std::string> LoadFromPackage() const;
  /// Maps each row with `T::fromRow(const Hash&)`. Nothing unless the text is an "ok" table with rows.
  template <class T>
  static std::optional<GDSData<T>> ParseDataFromJson(const std::optional<std::string>& text);
  template <class T>
  std::optional<GDSData<T>> LoadFromLocal() const {
    auto cached = ParseDataFromJson<T>(LoadFromCache());
    return cached ? cached : ParseDataFromJson<T>(LoadFromPackage());
  }

  /// At most the first `length` bytes of a plain file.
  static std::string readFromFile(const std::string& path, std::size_t length);
  /// Writes a plain file into the cache folder.
  bool writeToFile(std::string_view bytes, std::string_view name) const;
  static std::string ReadFromEncryptedFile(const std::string& path);
  static bool WriteToEncryptedFile(std::string_view bytes, const std::string& path);

 protected:
  /// The base name and world, for the tables that all races share.
  std::string nameInWorld() const;
  /// The base name and race, as a built-in copy for one race is called.
  std::string nameOfRace() const;

  /// The client state's cache folder, read as each path is made, so that a table follows it wherever it is set.
  static std::string applicationTxtDir();
  std::string fileName;

 private:
  struct Contents {
    Hash data;
    std::string version = "0";
  };

  /// Empty when there is no text or it is not JSON.
  static Hash parseEnvelope(const std::optional<std::string>& text);
  void publish(const Hash& envelope);
  Hash row(int id) const { return getData().child(std::to_string(id)); }

  Published<Contents> contents_;
};

template <class T>
std::optional<GDSData<T>> GDS::ParseDataFromJson(const std::optional<std::string>& text) {
  const Hash envelope = parseEnvelope(text);
  if (!envelope.child("ok").toBool() || envelope.child("data").size() == 0) return std::nullopt;
  GDSData<T> table{.ok = true, .version = envelope["ver"].toInt()};
  for (const auto& [id, row] : envelope["data"]) table.dictionary.emplace(id, T::fromRow(row));
  return table;
}

}  // namespace vellgard
