/*
 * Reads the configuration at startup and answers questions about languages. Init parses the text
 * once and passes its sections on in turn; the last one becomes list_, which holds the enabled
 * languages in file order. The lookups search that list, so they find nothing until it has been
 * filled, and the order of its entries decides both the default language and which prefix match
 * wins.
 */
#include "core/LocaleUtil.h"

#include <fmt/format.h>

#include <algorithm>

#include "account/bridge/NativeCaller.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "core/Text.h"
#include "engine/content/Resources.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"

namespace vellgard {
namespace {

/// A language's place in this list is the id that the game stores and sends.
constexpr std::string_view kLanguageNames[] = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown"};

// Both forms of getLangIdByFN turn Chinese device codes into these two, which are then compared
// with each language's fileName.
constexpr std::string_view kSimplifiedChinese = "zs";
constexpr std::string_view kTraditionalChinese = "zt";

/// None where the entry names no language: an id that is no number, or a name that the list lacks.
std::optional<int> languageId(const Hash& record, std::string_view langKey) {
  // A given id takes precedence over the name. If it cannot be read, the name is not tried
  // instead.
  if (const Hash given = record.child("langId")) {
    try {
      return Global::INT32(given);
    } catch (const ConversionError&) {
      return std::nullopt;
    }
  }
  // Case does not matter: "english" gives 10, the same as SysLang::kEnglish.
  for (int id = 0; id < std::ssize(kLanguageNames); ++id)
    if (Text::equalsIgnoreCase(kLanguageNames[id], langKey)) return id;
  return std::nullopt;
}

}  // namespace

void SysLang::initWithHashObject(const Hash& record) {
  fileName = Global::GetParamStringFromHashObj(record, "fileName", "");
  langKey = Global::GetParamStringFromHashObj(record, "langKey", "");
  // Falls back to langKey, which must therefore be read first.
  strKey = Global::GetParamStringFromHashObj(record, "strKey", langKey);
  cultureName = Global::GetParamStringFromHashObj(record, "cultureName", "");
  const auto found = languageId(record, langKey);
  // Zero is also the id of the first name in the list, so enable, not id, tells whether the
  // language was recognised.
  id = found.value_or(0);
  enable = found && record["disable"].toInt() != 1;
}

LocaleUtil& LocaleUtil::Instance() {
  static LocaleUtil instance;
  return instance;
}

void LocaleUtil::Init() {
  // A missing resource parses as blank text, to an empty tree. Malformed text throws before any
  // section is handed on.
  const Hash config = JSONParse::Parse(engine::resources::read(configPath).value_or(""));
  LoomNet::initiateDebugServer(config.child("server"));
  Payment::initPayment(config.child("payment"));
  initGameConfig(config.child("gameconfig"));
  initLanguages(config.child("lan"));
}

void LocaleUtil::initLanguages(const Hash& records) {
  // Pointers that getLang gave out point into this list and do not outlast a new call.
  list_.clear();
  for (const Hash& record : records.items()) {
    SysLang language;
    language.initWithHashObject(record);
    if (language.enable) list_.push_back(std::move(language));
  }
  // The first enabled language becomes the default.
  defaultID = list_.empty() ? SysLang::kEnglish : list_.front().id;
  // Counts every record, including those left out of the list.
  Global::Log(fmt::format("cnt:{}", records.size()));
}

void LocaleUtil::initGameConfig(const Hash& gameConfig) {
  // Without this section, the tracker values set earlier stay.
  if (!gameConfig) return;
  const Hash tracker = gameConfig[NativeCaller::AppTracker::Node];
  for (const char* key : NativeCaller::AppTracker::Keys) ApptrackerHash[key] = tracker.child(key).toText();
}

void LocaleUtil::initOtherLevels(const Hash& otherLevels) {
  if (!otherLevels.child("appKey")) return;
  const auto text = [&](std::string_view key) { return otherLevels[key].toText(); };
  NativeCaller::getInstance().DoResetOtherLevelsAppKey(text("appKey"), text("channelKey"), text("authKey"),
                                                       text("pid"));
}

const SysLang* LocaleUtil::getLang(int id) const {
  // Keeps front() below from being called on an empty list.
  if (list_.empty()) return nullptr;
  const auto found = std::ranges::find(list_, id, &SysLang::id);
  return found == list_.end() ? &list_.front() : &*found;
}

// The check comes first because getLang returns null for an empty list.
std::string LocaleUtil::getFileName(int id) const { return list_.empty() ? "" : getLang(id)->fileName; }
std::string LocaleUtil::getLangKey(int id) const { return list_.empty() ? "" : getLang(id)->langKey; }

int LocaleUtil::getLangId(std::string_view fileName) const {
  const auto found = std::ranges::find(list_, fileName, &SysLang::fileName);
  return found == list_.end() ? 0 : found->id;
}

int LocaleUtil::getLangIdByFN(std::string_view code) const {
  // The exact codes are tested before the prefix "zh-", which would otherwise claim them as
  // traditional; "zh-TW" does fall through to it.
  if (code == "zh-Hans" || code == "zh-CN" || code == "zh-Hans-CN")
    code = kSimplifiedChinese;
  else if (code.starts_with("zh-"))
    code = kTraditionalChinese;
  // Matches by prefix, so "en-US" finds a language whose fileName is "en". An empty fileName is
  // skipped because every code starts with it.
  for (const SysLang& language : list_)
    if (!language.fileName.empty() && code.starts_with(language.fileName)) return language.id;
  return defaultID;
}

int LocaleUtil::getLangIdByFN(std::string_view code, std::string_view country) const {
  // Only a bare "zh" needs the country: "CN" gives simplified, and any other gives traditional.
  // Unlike the form above, the code must then match a fileName in full.
  if (code == "zh") code = country == "CN" ? kSimplifiedChinese : kTraditionalChinese;
  const auto found = std::ranges::find(list_, code, &SysLang::fileName);
  return found == list_.end() ? defaultID : found->id;
}

}  // namespace vellgard
