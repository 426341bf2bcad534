#include "mail/SerializationUtils.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Global.h"
#include "core/JSONParse.h"
#include "engine/device/Device.h"

namespace vellgard {
namespace {

namespace fs = std::filesystem;

fs::path under(const std::string& name) { return fs::path(SerializationUtils::GetiPhoneDocumentsPath()) / name; }

}  // namespace

SerializationUtils& SerializationUtils::getInstance() {
  static SerializationUtils instance;
  return instance;
}

std::string SerializationUtils::GetiPhoneDocumentsPath() { return engine::device::dataFolder().string(); }

Hash SerializationUtils::HashObjectToHashtable(const Hash& tree) {
  if (!tree) return {};
  Hash table = Hash::make();
  for (const auto& [key, child] : tree->Table()) {
    if (!child || child.size() == 0)
      table.set(key, child && child.hasValue() ? Hash::leaf(child.value()) : Hash());
    else
      table.set(key, HashObjectToHashtable(child));
  }
  return table;
}

// The stored form is the table's JSON text, in which every leaf keeps its kind.
std::string SerializationUtils::HashtableToBytes(const Hash& table) { return table ? table.toJson() : std::string(); }

Hash SerializationUtils::BytesToHashtable(const std::string& bytes) {
  if (bytes.empty()) throw JsonSyntaxError("no stored record");
  const Hash table = JSONParse::Parse(bytes);
  return table && !table.hasValue() ? table : Hash();
}

void SerializationUtils::writeData(const Hash& object, const std::string& fileName) {
  std::ofstream out(under(fileName), std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + fileName);
  out << HashtableToBytes(object);
}

Hash SerializationUtils::readData(const std::string& fileName) {
  if (!fs::exists(under(fileName))) return {};
  std::ifstream in(under(fileName), std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + fileName);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return BytesToHashtable(std::move(bytes).str());
}

void SerializationUtils::deleteData(const std::string& fileName) {
  std::error_code ignored;
  fs::remove(under(fileName), ignored);
}

int SerializationUtils::getFileNumBySuffix(const std::string& folder, const std::string& suffix) {
  if (!fs::is_directory(folder)) return 0;
  int count = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().filename().string().ends_with(suffix)) ++count;
  return count;
}

void SerializationUtils::deleteAll(const std::string& folder) {
  if (!fs::is_directory(folder)) return;
  std::vector<fs::path> folders, files;
  for (const auto& entry : fs::directory_iterator(folder))
    (entry.is_directory() ? folders : files).push_back(entry.path());
  for (const fs::path& inner : folders) {
    Global::Log("dir:==>" + inner.string());
    deleteAll(inner.string());
  }
  for (const fs::path& file : files) {
    Global::Log("dir:==>" + file.string());
    fs::remove(file);
  }
  if (fs::is_empty(folder)) fs::remove(folder);
}

void SerializationUtils::CreateFolder(const std::string& folderName) { fs::create_directories(under(folderName)); }

}  // namespace vellgard
