/*
 * Keeps one JSON table in memory and mirrors it in a cache file. A download enters through
 * `setData`, a local load through `loadDataFromLocal`; both check for rows and then go through
 * `publish`, which sets what the getters read. The virtual name methods decide where the cache
 * lies, so a derived class moves it by overriding them.
 */
#include "gamedata/GDS.h"

#include <fmt/format.h>

#include "app/Datas.h"
#include "core/JSONParse.h"
#include "core/Text.h"
#include "engine/device/Files.h"
#include "gamedata/TableFiles.h"

namespace vellgard {

GDS::GDS(std::string baseName) : fileName(std::move(baseName)) {}

std::string GDS::applicationTxtDir() { return Datas::Instance().applicationTxtDir(); }

int GDS::getWorldId() const { return Datas::Instance().worldid(); }

// For the base name `gear`, world 3 and race 2 this gives `gear_3`, `nameOfRace` gives `gear_2`
// and `GetFullFileName` gives `gear_3_2`.
std::string GDS::nameInWorld() const { return fmt::format("{}_{}", GetFileName(), getWorldId()); }

std::string GDS::nameOfRace() const { return fmt::format("{}_{}", GetFileName(), Datas::Instance().getRaceId()); }

std::string GDS::GetFullFileName() const { return fmt::format("{}_{}", nameInWorld(), Datas::Instance().getRaceId()); }

std::string GDS::getFullFilePath() const { return applicationTxtDir() + '/' + GetFullFileName() + FILE_SUFFIX; }

bool GDS::IsGDSFileExist() const { return engine::files::exists(getFullFilePath()); }

// Broken JSON counts as a missing table, so the loaders can fall back to the built-in copy;
// `setData` parses on its own and lets the error out.
Hash GDS::parseEnvelope(const std::optional<std::string>& text) {
  try {
    return text ? JSONParse::Parse(*text) : Hash();
  } catch (const JsonSyntaxError&) {
    return {};
  }
}

// Rows and version change together in one `set`, though separate calls of `getData` and
// `getVersion` may still straddle it.
void GDS::publish(const Hash& envelope) { contents_.set({envelope["data"], envelope["ver"].toText()}); }

void GDS::loadDataFromLocal(std::string_view builtInName) {
  // The cache path contains the base name, so it has to be known before the first read.
  if (GetFileName().empty()) fileName = builtInName;
  Hash envelope = parseEnvelope(LoadFromCache());
  if (!tableFiles::rowsOf(envelope)) {
    engine::files::remove(getFullFilePath());
    envelope = parseEnvelope(tableFiles::readBuiltIn(builtInName));
  }
  if (tableFiles::rowsOf(envelope)) publish(envelope);
}

bool GDS::setData(std::string_view bytes, std::string_view baseName, bool load2RAM, bool /*bReload*/) {
  const Hash envelope = JSONParse::Parse(tableFiles::withoutByteOrderMark(bytes));
  // A refused answer changes neither the rows in use nor the cache file.
  if (!envelope.child("ok").toBool() || !tableFiles::rowsOf(envelope)) return false;
  if (load2RAM) publish(envelope);
  if (GetFileName().empty()) fileName = baseName;
  // With `load2RAM` the new rows are already in use if this fails. The bytes are written as
  // received, with any byte-order mark.
  return WriteToEncryptedFile(bytes, getFullFilePath());
}

bool GDS::LoadFromLocal() { throw std::logic_error("The table " + GetFileName() + " has no load of its own"); }

std::string GDS::GetString(int id, std::string_view name) const { return row(id).child(name).toText(); }

int GDS::GetInt(int id, std::string_view name) const { return row(id).child(name).toInt(); }

int GDS::GetInt(int id, std::string_view name1, std::string_view name2) const {
  return row(id).child(name1).child(name2).toInt();
}

int GDS::GetInt(int id, std::string_view name1, std::string_view name2, std::string_view name3) const {
  return row(id).child(name1).child(name2).child(name3).toInt();
}

double GDS::GetDouble(int id, std::string_view name1, std::string_view name2) const {
  return Text::parseReal(row(id).child(name1).child(name2).toText()).value_or(0);
}

std::optional<std::string> GDS::LoadFromCache() const {
  // An empty cache file counts as none, so callers go on to the built-in copy.
  auto text = tableFiles::readCache(getFullFilePath());
  return text && text->empty() ? std::nullopt : text;
}

std::optional<std::string> GDS::LoadFromPackage() const { return tableFiles::readBuiltIn(GetFileName()); }

std::string GDS::readFromFile(const std::string& path, std::size_t length) {
  const auto bytes = engine::files::read(path);
  if (!bytes) throw std::runtime_error("There is no file " + path);
  return bytes->substr(0, length);
}

bool GDS::writeToFile(std::string_view bytes, std::string_view name) const {
  return Datas::Instance().writeToFile(bytes, name);
}

std::string GDS::ReadFromEncryptedFile(const std::string& path) { return Datas::ReadFromEncryptedFile(path); }

bool GDS::WriteToEncryptedFile(std::string_view bytes, const std::string& path) {
  return Datas::WriteToEncryptedFile(bytes, path);
}

}  // namespace vellgard
