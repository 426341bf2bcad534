// The language, and the localized string sets: where they come from and how a key is looked up.
#include <fmt/format.h>

#include <fstream>

#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "core/LocaleUtil.h"
#include "core/Text.h"
#include "engine/content/Resources.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/device/Preferences.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Templates.h"
#include "gamedata/Strings.h"

namespace vellgard {
namespace {

constexpr char kLanguageKey[] = "language";
constexpr std::string_view kEnglish = "en";
constexpr std::string_view kFreeTeleportText = "itemDesc.i910";
constexpr int kCommonRace = 3;

// A downloaded file has three sections. Each opens with a marker, a line break and some filler.
constexpr std::string_view kSectionMarker = "==========";
constexpr std::size_t kSectionOpening = kSectionMarker.size() + 2;
constexpr std::size_t kSectionFiller = 6;
constexpr int kLongestEmptySection = 10;

/// `pattern` has {} for the language; English stands in for a language that was not shipped.
std::string builtInStrings(const std::string& pattern, std::string_view language) {
  const auto read = [&](std::string_view code) {
    return engine::resources::read(fmt::format(fmt::runtime(pattern), code));
  };
  if (auto text = read(language)) return *text;
  if (auto text = read(kEnglish)) return *text;
  engine::log::error("The built-in strings {} are missing", pattern);
  return "";
}

/// A power cut can leave a file of no length, and a write cut short loses the lines after its last whole one: either
/// would show the texts it lacks as their keys, start after start. Every set written here ends with a whole line, so
/// such a file counts as none and is fetched again.
bool isCached(const std::string& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  char last = 0;
  return file && file.tellg() > 0 && file.seekg(-1, std::ios::end).get(last) && last == '\n';
}

std::optional<std::string> readCached(const std::string& path) {
  return isCached(path) ? engine::files::read(path) : std::nullopt;
}

void installSet(int race, std::string_view bytes) {
  Strings set(bytes);
  const std::lock_guard lock(Strings::mutex);
  Strings::StringsDict[race] = std::move(set);
}

std::string lookUp(int race, std::string_view key, std::string_view fallback) {
  const std::lock_guard lock(Strings::mutex);
  const auto set = Strings::StringsDict.find(race);
  if (set == Strings::StringsDict.end()) return std::string(key);
  std::string text = set->second.GetStr(key, fallback);
  return key == kFreeTeleportText ? Global::Format(text, {Datas::FreeTeleportLimitLv}) : text;
}

int currentRace() { return Datas::Instance().getRaceId(); }

/// The arguments put in their places, with the elisions that the language asks for: only a French text with a "de"
/// before an argument may elide.
std::string fillIn(std::string_view text, std::span<const engine::Value> arguments) {
  const bool mayElide = text.find("de {") != std::string_view::npos || text.find("De {") != std::string_view::npos;
  if (!mayElide || !inFrench()) return Global::Format(text, arguments);
  return Global::Format(Global::ElideBeforeVowels(text, arguments), arguments);
}

}  // namespace

std::string Datas::getArString(int race, std::string_view key) {
  const bool borrowsFirstSet = race == 0 || race == 4 || race == 5;
  return lookUp(borrowsFirstSet ? 1 : race, key, key);
}

std::string Datas::getArString(int race, std::string_view key, std::string_view fallback) {
  return lookUp(race == 0 ? 1 : race, key, fallback);
}

std::string Datas::getArString(int race, std::string_view key, Params params) {
  return fillIn(getArString(race, key), std::span(params.begin(), params.size()));
}

std::string Datas::getArString(int race, std::string_view key, const TArray& params) {
  return getFormatString(getArString(race, key), params);
}

std::string Datas::getArString(int race, std::string_view key, std::string_view fallback, const TArray& params) {
  return getFormatString(getArString(race, key, fallback), params);
}

std::string Datas::getArString(std::string_view key) { return getArString(currentRace(), key); }

std::string Datas::getArString(std::string_view key, Params params) { return getArString(currentRace(), key, params); }

std::string Datas::getArString(std::string_view key, const TArray& params) {
  return getArString(currentRace(), key, params);
}

std::string Datas::getArString(std::string_view key, std::string_view fallback) {
  return getArString(currentRace(), key, fallback);
}

std::string Datas::getArString(std::string_view key, std::string_view fallback, const TArray& params) {
  return getArString(currentRace(), key, fallback, params);
}

namespace {

/// The text of a key, or nothing where the strings have none and it would read as the key.
std::string knownText(const std::string& key) {
  std::string text = Datas::getArString(key);
  return text == key ? std::string() : text;
}

}  // namespace

std::string Datas::getItemName(std::int64_t itemId) { return getItemName(std::to_string(itemId)); }
std::string Datas::getItemName(std::string_view itemId) { return knownText(fmt::format("itemName.i{}", itemId)); }
std::string Datas::getItemDesc(std::int64_t itemId) { return getItemDesc(std::to_string(itemId)); }
std::string Datas::getItemDesc(std::string_view itemId) { return knownText(fmt::format("itemDesc.i{}", itemId)); }

std::string Datas::getFormatString(std::string_view text, const TArray& params) {
  return fillIn(text, std::span(params.begin(), params.end()));
}

bool Datas::IsExistString(std::string_view key) {
  const int race = currentRace();
  const std::lock_guard lock(Strings::mutex);
  const auto set = Strings::StringsDict.find(race);
  return set != Strings::StringsDict.end() && set->second.Contains(key);
}

bool Datas::IsStringReady() {
  const std::lock_guard lock(Strings::mutex);
  return !Strings::StringsDict.empty();
}

void Datas::initLanguage() {
  const LocaleUtil& locale = LocaleUtil::Instance();
  if (engine::preferences::has(kLanguageKey)) {
    gameLanguage_ = engine::preferences::getInt(kLanguageKey, LocaleUtil::defaultID);
  } else {
    const DeviceInfo& device = getDeviceInfo();
    setGameLanguage(engine::device::isAndroid() ? locale.getLangIdByFN(device.systemLanguage, device.systemCountryCode)
                                                : locale.getLangIdByFN(device.systemLanguage));
  }
  if (gameLanguageAb_ != getGameLanguageAb()) gameLanguageAb_ = getGameLanguageAb();
}

void Datas::setGameLanguage(int id) {
  // The templates read so far hold their texts in the old language: the next menus read them anew.
  if (id != gameLanguage_) engine::templates::unloadAll();
  gameLanguage_ = id;
  gameLanguageAb_ = getGameLanguageAb();
  engine::preferences::setInt(kLanguageKey, id);
}

std::string Datas::getGameLanguageAb() const { return LocaleUtil::Instance().getFileName(gameLanguage_); }

std::string Datas::getGameCultureName() const {
  const SysLang* language = LocaleUtil::Instance().getLang(gameLanguage_);
  return language ? language->cultureName : "";
}

std::string Datas::stringsName(int race, bool isMainSet) const {
  return fmt::format("{}_{}_{}{}", STRING_FILE_NAME, gameLanguageAb_, isMainSet ? "" : "sub_", race);
}

std::string Datas::getFullStrFilePath() const { return cacheFile(stringsName(getRaceId(), true)); }

bool Datas::IsStringFileExist(int race) const { return isCached(cacheFile(stringsName(race, race == getRaceId()))); }

void Datas::loadPreStr() {
  for (int race = 1; race <= kCommonRace; ++race) {
    const auto cached = readCached(cacheFile(stringsName(race, false)));
    const std::string pattern = fmt::format("Data/{}_{{}}_sub_{}", STRING_FILE_NAME, race);
    installSet(race, cached ? *cached : builtInStrings(pattern, gameLanguageAb_));
  }
  Strings::PVEStrings =
      std::make_unique<Strings>(builtInStrings(fmt::format("Data/{}_{{}}", STRING_FILE_NAME_PVE), gameLanguageAb_));
}

void Datas::LoadCurrentRaceStrings() {
  if (const auto cached = readCached(getFullStrFilePath())) installSet(getRaceId(), *cached);
}

void Datas::LoadCurrentRaceDefaultString() {
  installSet(getRaceId(),
             builtInStrings(fmt::format("Data/{}_{{}}_{}", STRING_FILE_NAME, getRaceId()), gameLanguageAb_));
}

bool Datas::setStrings(int /*race*/, std::string_view bytes) {
  const auto skipMarker = [&] {
    const std::size_t marker = bytes.find(kSectionMarker);
    if (marker == std::string_view::npos) throw std::runtime_error("The strings file lacks a section marker");
    const std::string_view before = bytes.substr(0, marker);
    bytes.remove_prefix(std::min(marker + kSectionOpening, bytes.size()));
    return before;
  };
  int merged = 0;
  int written = 0;
  const auto merge = [&](std::string_view section, int race, bool isMainSet) {
    if (Text::length(section) <= kLongestEmptySection) return;
    ++merged;
    if (mergeStrings(Text::substring(section, kSectionFiller), race, isMainSet)) ++written;
  };

  if (!Text::contains(bytes, kSectionMarker)) return false;
  skipMarker();
  const int ownRace = getRaceId();
  merge(skipMarker(), ownRace, true);
  merge(skipMarker(), ownRace == 2 ? 1 : 2, false);
  merge(bytes.substr(0, bytes.size() - 1), kCommonRace, false);
  return merged > 0 && written == merged;
}

bool Datas::mergeStrings(std::string_view section, int race, bool isMainSet) {
  std::unique_lock lock(Strings::mutex);
  Strings& set = Strings::StringsDict[race];
  set.parseBytes(section);
  const std::string whole = set.ToString();
  lock.unlock();
  return writeToFile(whole, stringsName(race, isMainSet));
}

}  // namespace vellgard
