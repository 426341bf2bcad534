#pragma once

// Reads the built-in configuration text, hands its parts to their owners and keeps the list of languages.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/HashObject.h"

namespace vellgard {

/// One selectable language.
struct SysLang {
  static constexpr int kEnglish = 10;

  void initWithHashObject(const Hash& record);

  bool enable = false;
  std::string fileName;  ///< The short code in file names and requests, such as "en".
  int id = 0;
  std::string langKey;
  std::string strKey;
  std::string cultureName;
};

class LocaleUtil {
 public:
  static constexpr char configPath[] = "Data/config";
  static inline int defaultID = SysLang::kEnglish;
  static inline std::map<std::string, std::string> ApptrackerHash;

  static LocaleUtil& Instance();

  void Init();
  void initLanguages(const Hash& records);
  static void initGameConfig(const Hash& gameConfig);
  void initOtherLevels(const Hash& otherLevels);

  const std::vector<SysLang>& getLangList() const { return list_; }
  /// The default language for an unknown id; null only when there are no languages.
  const SysLang* getLang(int id) const;
  std::string getFileName(int id) const;
  std::string getLangKey(int id) const;
  int getLangId(std::string_view fileName) const;  ///< 0 when there is none.
  /// The language for a device's language code; Android also gives its country.
  int getLangIdByFN(std::string_view code) const;
  int getLangIdByFN(std::string_view code, std::string_view country) const;

 private:
  std::vector<SysLang> list_;
};

}  // namespace vellgard
