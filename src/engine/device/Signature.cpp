/*
 * Computes a keyed digest with OpenSSL and spells it as text: SHA-256 gives 32 bytes, hence 64
 * digits.
 */
#include "engine/device/Signature.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace engine::signature {

std::string of(std::string_view key, std::string_view bytes) {
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(bytes.data()),
       bytes.size(), mac, &size);
  std::string hex;
  // Padding keeps two digits per byte: 10 becomes "0a", not "a".
  for (unsigned i = 0; i < size; ++i) hex += fmt::format("{:02x}", mac[i]);
  return hex;
}

}  // namespace engine::signature
