#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/net/WebForm.h"

namespace vellgard {

struct Keys;

/// An answer that is not base64, or whose padding is wrong.
struct CipherError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The signatures and the cipher that protect forms and answers on their way, as the server expects them.
class Envelope {
 public:
  explicit Envelope(const Keys& keys);

  /// The envelope of the keys in use.
  static const Envelope& current();

  /// Adds the signature "gameKey" to `form` and returns the three-field form that carries it.
  engine::WebForm seal(engine::WebForm& form, std::string_view clientVersion, bool plainPayload) const;

  /// AES-256-CBC, whatever the names say, to and from base64. Deciphered bytes beyond ASCII read as "?".
  std::string DESEnCode(std::string_view plainText) const;
  std::string DESDeCode(std::string_view cipherText) const;

  /// The hash of a map-tile request over its blocks, changed and lang texts. `picks` index those three.
  std::string mapRequestHash(const std::array<std::string, 3>& texts, const std::array<int, 3>& picks) const;

 private:
  std::string gameKey(const engine::WebForm& form) const;
  std::string transform(std::string_view input, bool encrypt) const;

  std::string constMdValue_;
  std::string signatureSalt_;
  std::string mapHashFirst_;
  std::string mapHashSecond_;
  std::array<unsigned char, 32> key_{};
};

}  // namespace vellgard
