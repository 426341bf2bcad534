#pragma once

// The keys and salts shared with the server. They come from a settings file and must never reach a log.

#include <filesystem>
#include <string>

namespace vellgard {

struct Keys {
  std::string signingKey;       ///< Signs request forms.
  std::string passPhrase;       ///< Source of the form cipher's key.
  std::string signatureSalt;    ///< Signs the envelope.
  std::string mobileIdSalt;     ///< Goes in front of the device id.
  std::string accountHashSalt;  ///< Goes after the account id handed to the iOS store.
  std::string mapHashFirst;     ///< The 9-character secret of the map-tile request hash.
  std::string mapHashSecond;    ///< Its 8-character secret.
  std::string cacheKey;         ///< The cipher of cached tables: 32 characters.
  std::string cacheIv;          ///< 16 characters.
  std::string analyticsAppId;
  std::string storeSigningKey;         ///< What the practice store signs its receipts with.
  std::string gameServicesSigningKey;  ///< What the practice game service signs its players' ids with.

  /// The built-in "keys.json", overlaid with whatever `load` was given.
  static const Keys& current();
  /// Overlays the keys named in a JSON file. Call it before the game starts; throws when the file is unusable.
  static void load(const std::filesystem::path& file);
};

}  // namespace vellgard
