// The cache folder: the data trees, the image names that the main tree holds, and the saved error log.
#include <fmt/format.h>

#include "account/bridge/NativeCaller.h"
#include "app/Datas.h"
#include "city/PositionData.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "core/Text.h"
#include "engine/content/Resources.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/runtime/Log.h"
#include "gamedata/CryptographyUtil.h"
#include "gamedata/TableFiles.h"
#include "gamedata/assets/TextureMgr.h"
#include "items/ShopData.h"

namespace vellgard {
namespace {

namespace files = engine::files;

// Datas::Tree is the index here, so the order must follow that enum. Main uses its name with a
// race added; the other trees use theirs as it stands.
constexpr std::string_view kTreeBaseNames[] = {Datas::DATA_FILE_NAME, "d_pve", "d_elite_pve", "d_epic_pve"};
// Rows of the image table are arrays, counted from 0, so the name is the second entry.
constexpr int kImageNameColumn = 1;
constexpr int kCommonRace = 3;

/// Runs a file operation whose failure the game can live with.
template <class Operation>
bool attempt(const std::string& path, Operation operation) {
  // Anything derived from std::exception ends here as a warning and false, so callers need no try
  // block of their own but have to look at the result.
  try {
    operation();
    return true;
  } catch (const std::exception& failure) {
    // Only the first line is logged, since an error may quote the text it failed on in the lines
    // after it, as JSON syntax errors do. Without a line break, find gives npos and the whole
    // message stays.
    const std::string_view reason = failure.what();
    engine::log::warning("{}: {}", path, reason.substr(0, reason.find('\n')));
    return false;
  }
}

/// A damaged file is deleted, so that the next version check downloads it again.
Hash readCachedTree(const std::string& path) {
  // A missing file is an ordinary case, so it gives null without a warning and loadTree turns to
  // the built-in tree.
  if (!files::exists(path)) return nullptr;
  Hash data;
  // The assignment comes last, so a failure in decrypting or parsing leaves `data` null. The next
  // line then covers both a thrown error and a text without usable rows.
  attempt(path, [&] { data = tableFiles::rowsOf(JSONParse::Parse(Datas::ReadFromEncryptedFile(path))); });
  if (!data) files::remove(path);
  return data;
}

// Throws where the cache reader returns null, because nothing is left to fall back on.
std::string readBuiltIn(const std::string& path) {
  auto text = engine::resources::read(path);
  if (!text) throw std::runtime_error(fmt::format("The built-in text {} is missing", path));
  return *text;
}

bool dependsOnRace(TextureType type) {
  using enum TextureType;
  return std::ranges::count(
             std::array{FTE_RACE_DIFF, BUILDING, ICON_BUILDING, ICON_UNIT, ICON_GENERAL, CITY_MAP, RACE_DIFF}, type) >
         0;
}

}  // namespace

std::string Datas::cacheFile(std::string_view name) const { return fmt::format("{}/{}.txt", applicationTxtDir_, name); }

// The world id ends the name, so d_pve in world 12 is d_pve_12.txt and one world's data is not
// taken for another's.
std::string Datas::worldFilePath(std::string_view baseName) const {
  return cacheFile(fmt::format("{}_{}", baseName, worldid()));
}

// Only the main tree differs by race: race 2 in world 12 ends in _2_12.
std::string Datas::treeFile(Tree which) const {
  return worldFilePath(which == Main ? fmt::format("{}_{}", DATA_FILE_NAME, getRaceId())
                                     : std::string(kTreeBaseNames[which]));
}

bool Datas::IsGameDataGDSFileExist() const { return files::exists(treeFile(Main)); }
bool Datas::IsPVEDataGDSFileExist() const { return files::exists(treeFile(Pve)); }
bool Datas::IsElitePVEDataGDSFileExist() const { return files::exists(treeFile(ElitePve)); }
bool Datas::IsEpicPVEDataGDSFileExist() const { return files::exists(treeFile(EpicPve)); }
bool Datas::IsMystryChestGDSFileExist() const { return files::exists(worldFilePath("d_mystrychest")); }
bool Datas::IsCustomChestGDSFileExist() const { return files::exists(worldFilePath("d_customchest")); }

// The string sets are saved through here as well. A failed write is logged and returned as false,
// which setStrings passes on to its caller.
bool Datas::writeToFile(std::string_view bytes, std::string_view name) const {
  return attempt(cacheFile(name), [&] { files::writeAtomically(cacheFile(name), bytes); });
}

// Errors from decrypting go straight to the caller; readCachedTree catches them.
std::string Datas::ReadFromEncryptedFile(const std::string& path) {
  return CryptographyUtil::DecryptStringFromFile(path);
}

bool Datas::WriteToEncryptedFile(std::string_view bytes, const std::string& path) {
  return attempt(path, [&] { CryptographyUtil::EncryptBytesToFile(bytes, path); });
}

void Datas::PermanentCacheFile(const std::string& path) { NativeCaller::getInstance().PermanentCacheFiles(path); }

// The lock covers just the copying of the handle. A caller keeps the tree it got even when
// publishTree puts another in its place.
Hash Datas::tree(Tree which) const {
  const std::lock_guard lock(treesMutex_);
  return trees_[which];
}

void Datas::publishTree(Tree which, Hash data) {
  const std::lock_guard lock(treesMutex_);
  // After the swap the parameter holds the old tree. Parameters outlive the local lock, so a large
  // tree is released after the mutex is free and readers do not wait for it.
  std::swap(trees_[which], data);
}

void Datas::loadTree(Tree which) {
  Hash data = readCachedTree(treeFile(which));
  if (!data) {
    const std::string race = which == Main ? fmt::format("_{}", getRaceId()) : "";
    // The built-in name has a race but no world. If the text is missing, the exception leaves
    // before publishTree, and the tree in memory stays as it was.
    data = JSONParse::Parse(readBuiltIn(fmt::format("Data/{}{}", kTreeBaseNames[which], race)))["data"];
  }
  publishTree(which, std::move(data));
}

// An answer without rows, or whose "ok" is not true, is refused before memory or file is touched.
bool Datas::storeTree(Tree which, std::string_view bytes, bool loadToRam) {
  const Hash answer = JSONParse::Parse(tableFiles::withoutByteOrderMark(bytes));
  const Hash data = tableFiles::rowsOf(answer);
  if (!data || !answer["ok"].toBool()) return false;
  // Memory comes first, and the result speaks for the file alone: after a failed write the new
  // tree is in use although this returns false.
  if (loadToRam) publishTree(which, data);
  return WriteToEncryptedFile(bytes, treeFile(which));
}

std::string Datas::getImageName(int itemId) const {
  const Hash entry = imageResourceData().child(fmt::format("i{}", itemId));
  return TextureMgr::FixIconNameForTactics(
      Global::GetParamStringFromHashObj(entry, Hash::arrayKey(kImageNameColumn), ""));
}

std::string Datas::itemPicture(int itemId) const {
  std::string picture = getImageName(itemId);
  return picture.empty() ? fmt::format("i{}", itemId) : picture;
}

std::string Datas::FixIconImageName(std::string_view name) const {
  std::string image(name);
  const auto itemId = Text::parseInteger(Global::FilterStringToNumberStr(name)).value_or(0);
  // The number is parsed wider than int, so the range test must precede the cast. For
  // 3,000,000,000 the name is left as given.
  if (name.starts_with('i') && itemId != 0 && std::in_range<int>(itemId))
    image = ShopData::GetItemTileName(static_cast<int>(itemId));
  // The table has the last word; a name without a row passes through unchanged.
  if (const Hash entry = imageResourceData().child(image)) image = entry[kImageNameColumn].toText();
  return TextureMgr::FixIconNameForTactics(image);
}

std::string Datas::LoadTileNameFromSetting(std::string_view key, TextureType type) const {
  std::string name(key);
  // For a race-dependent type, "gate" becomes gate_2 for race 2. Before a race is known, with an
  // id below 1, it becomes gate_3.
  if (dependsOnRace(type)) name += fmt::format("_{}", getRaceId() < 1 ? kCommonRace : getRaceId());
  // Unit icons are looked up under their fixed name, so this has to come before the table is read.
  if (type == TextureType::ICON_UNIT) name = TextureMgr::FixIconNameForTactics(name);
  const Hash entry = imageResourceData().child(name);
  return entry ? TextureMgr::FixIconNameForTactics(entry[kImageNameColumn].toText()) : name;
}

// Android takes the id as text, iOS only as a number above 0, and other platforms get an empty
// string.
std::string Datas::GetArchiveMentId(int questId) const {
  const Hash entry = getGameData().at("gameCenter.questArchiveIds").child(std::to_string(questId));
  if (engine::device::isAndroid()) return entry.toText();
  return engine::device::isIOS() && entry.toLong() > 0 ? std::to_string(entry.toLong()) : "";
}

void Datas::InitPositionConfig() const {
  // Positions are read once. Later calls do nothing until PositionData is emptied, even if the
  // race has changed.
  if (!PositionData::IsEmpty()) return;
  if (const auto text = engine::resources::read(fmt::format("Data/c_{}", getRaceId())))
    PositionData::InitCityPositions(*text);
  else
    engine::log::warning("Race {} has no city positions", getRaceId());
}

void Datas::saveErrorLog(std::string_view text) const {
  // With no folder set, the path would start at the root of the file system.
  if (text.empty() || applicationTxtDir_.empty()) return;
  const std::string path = cacheFile(ERROR_LOG_FILE_NAME);
  attempt(path, [&] {
    // The existence test comes first because file_size throws for a missing file. The limit
    // applies to the size before appending, so the last entry may run past it; later ones are
    // dropped until delErroLog removes the file.
    if (!files::exists(path) || std::filesystem::file_size(path) < ERROR_LOG_MAX_SIZE)
      files::append(path, fmt::format("{}\n", text));
  });
}

std::string Datas::getErrorLog() const { return files::read(cacheFile(ERROR_LOG_FILE_NAME)).value_or(""); }
void Datas::delErroLog() const { files::remove(cacheFile(ERROR_LOG_FILE_NAME)); }

}  // namespace vellgard
