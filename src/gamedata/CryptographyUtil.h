// The cipher of the cache files: AES-256-CBC, with the key and IV of the keys file.
#pragma once

#include <string>
#include <string_view>

namespace vellgard {

/// Safe from any thread. Every failure throws.
class CryptographyUtil {
 public:
  /// Replaces the file in one step.
  static void EncryptBytesToFile(std::string_view bytes, const std::string& path);
  /// Without its byte-order mark. Empty when the file is missing.
  static std::string DecryptStringFromFile(const std::string& path);
};

}  // namespace vellgard
