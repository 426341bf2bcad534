// One libFuzzer harness over everything that reads bytes from outside. The variable READER chooses among them.
// Refusing the input with an exception is correct; only a crash, a hang or a sanitizer's report is a finding.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "core/JSONParse.h"
#include "core/Keys.h"
#include "engine/content/Bundle.h"
#include "engine/text/TextLayout.h"
#include "gamedata/CSVReader.h"
#include "gamedata/CryptographyUtil.h"
#include "gamedata/FileZip.h"
#include "gamedata/Strings.h"
#include "gamedata/tables/CustomChestControl.h"
#include "gamedata/tables/GearLevelUpDataTable.h"
#include "gamedata/tables/MystryChestControl.h"
#include "net/http/Envelope.h"
#include "net/http/Redaction.h"
#include "net/socket/Frame.h"

namespace {

using namespace vellgard;
using namespace vellgard::QVR::DataTable;
using Reader = void (*)(const std::string&);

void readJson(const std::string& bytes) {
  if (const Hash tree = JSONParse::Parse(bytes)) tree.toJson();
}

/// An answer as the server sends it, and what a report and a log make of it.
void readAnswer(const std::string& bytes) {
  static const Envelope envelope({.signingKey = "key", .passPhrase = "phrase", .signatureSalt = "salt"});
  withoutSecrets(bytes);
  withoutSecrets(engine::WebForm::parse(bytes)).body();
  if (const Hash tree = JSONParse::Parse(envelope.DESDeCode(bytes))) tree.toJson();
}

void readCsv(const std::string& bytes) {
  CSVReader::ofText(bytes).ReadIntoString();
  CSVReader::ofText(bytes).ReadInHash();
  CSVReader::ofText(bytes).ReadAllianceBoss();
}

void readTabSeparated(const std::string& bytes) {
  DataTable().UpdateItemsFromString<GearLevelUp>(bytes, {0, 1});
  CustomChestControl().ParseData(bytes);
  MystryChestControl().ParseData(bytes);
}

void readStrings(const std::string& bytes) { Strings(bytes).ToString(); }

void readCacheFile(const std::string& bytes) {
  static const std::string path = std::filesystem::path(std::getenv("TMPDIR")) / fmt::format("cache-{}", getpid());
  FileZip::UnZipStream(bytes);
  std::ofstream(path, std::ios::binary) << bytes;
  CryptographyUtil::DecryptStringFromFile(path);
}

void readBundle(const std::string& bytes) { engine::Bundle(bytes).findPicture("icon"); }

void readRichText(const std::string& bytes) {
  engine::TextLayout::of(bytes, {.wrap = bytes.size() % 2 == 0}, {300, 120});
  engine::TextLayout::collect();
}

void readFrames(const std::string& bytes) {
  constexpr std::size_t kPiece = 7;
  FrameReader reader;
  for (std::size_t at = 0; at < bytes.size(); at += kPiece) {
    reader.append(std::string_view(bytes).substr(at, kPiece));
    while (reader.next()) continue;
  }
}

Reader chosenReader() {
  const std::map<std::string, Reader> readers{
      {"json", readJson},       {"csv", readCsv},         {"tsv", readTabSeparated},
      {"strings", readStrings}, {"cache", readCacheFile}, {"bundle", readBundle},
      {"text", readRichText},   {"frames", readFrames},   {"answer", readAnswer}};
  const char* name = std::getenv("READER");
  return readers.at(name ? name : "json");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Reader read = chosenReader();
  try {
    read(std::string(data, data + size));
  } catch (const std::exception&) {
  }
  return 0;
}
