/*
 * Signs and wraps outgoing forms, and turns enciphered answers back into text. On the way out the
 * form gets its own signature, becomes base64 and is then enciphered unless the caller wants it
 * plain; a second signature covers that base64 in both cases. On the way in, base64 is undone
 * first and the cipher second. Both directions share one transform and one key, derived when the
 * object is built, and a failure to decode or decipher surfaces as CipherError.
 */
#include "net/http/Envelope.h"

#include <algorithm>
#include <memory>

#include <openssl/evp.h>

#include "core/Keys.h"
#include "core/Text.h"
#include "core/Util.h"

namespace vellgard {
namespace {

constexpr std::size_t kBlockSize = 16;
constexpr std::array<unsigned char, kBlockSize> kZeroIv{};

const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

unsigned char* writable(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string toBase64(std::string_view bytes) {
  // OpenSSL also writes the terminator that every string has room for.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(writable(text), bytesOf(bytes), static_cast<int>(bytes.size()));
  return text;
}

std::string fromBase64(std::string_view text) {
  text = Text::trim(text);
  // Line breaks would upset the length check below. The second call finds none, so the recursion
  // goes no deeper.
  if (text.find('\n') != text.npos) return fromBase64(Text::replaceAll(Text::replaceAll(text, "\r", ""), "\n", ""));

  // Counted from the first "=", so "QQ==" gives 2, while "Q=Q=" gives 3 and is refused.
  const std::size_t padding = text.size() - std::min(text.find('='), text.size());
  const bool wellShaped = text.size() % 4 == 0 && padding <= 2 && (padding == 0 || text.back() == '=');
  std::string bytes(text.size() / 4 * 3, '\0');
  if (!wellShaped ||
      EVP_DecodeBlock(writable(bytes), bytesOf(text), static_cast<int>(text.size())) != static_cast<int>(bytes.size()))
    throw CipherError("The answer is not base64.");
  // EVP_DecodeBlock counts padding as decoded zero bytes: "QQ==" yields 3 bytes, of which 1 is
  // kept.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace

Envelope::Envelope(const Keys& keys)
    : constMdValue_(Util::getMD5Hash(keys.signingKey)),
      signatureSalt_(keys.signatureSalt),
      mapHashFirst_(keys.mapHashFirst),
      mapHashSecond_(keys.mapHashSecond) {
  EVP_Digest(keys.passPhrase.data(), keys.passPhrase.size(), key_.data(), nullptr, EVP_sha256(), nullptr);
}

const Envelope& Envelope::current() {
  static const Envelope envelope(Keys::current());
  return envelope;
}

engine::WebForm Envelope::seal(engine::WebForm& form, std::string_view clientVersion, bool plainPayload) const {
  // Computed over the fields without itself, and added before the body is read below, so that the
  // payload carries it.
  form.add("gameKey", gameKey(form));
  const std::string payload = toBase64(form.body());
  engine::WebForm envelope;
  envelope.add("data", plainPayload ? payload : DESEnCode(payload));
  envelope.add("vcs", clientVersion);
  envelope.add("signatrue", Util::getMD5Hash(payload + signatureSalt_));
  return envelope;
}

std::string Envelope::gameKey(const engine::WebForm& form) const {
  // Lower-casing comes before decoding, so letters beyond ASCII keep their case. The order is that of the bytes.
  std::vector<std::string> pairs = Text::split(Text::lower(form.body()), '&');
  // Decoding only after the split keeps an encoded "&" inside its value. A body "b=2&a=1" is
  // hashed as "a=1&b=2" behind the prefix.
  for (std::string& pair : pairs) pair = engine::urlDecode(pair);
  std::sort(pairs.begin(), pairs.end());
  return Util::getMD5Hash(constMdValue_ + Text::join(pairs, "&"));
}

std::string Envelope::DESEnCode(std::string_view plainText) const { return toBase64(transform(plainText, true)); }

std::string Envelope::DESDeCode(std::string_view cipherText) const {
  std::string text = transform(fromBase64(cipherText), false);
  for (char& c : text) c = (c & 0x80) != 0 ? '?' : c;
  return text;
}

std::string Envelope::transform(std::string_view input, bool encrypt) const {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // The cipher's padding adds 1 to 16 bytes when enciphering: 16 bytes of input become 32.
  std::string output(input.size() + kBlockSize, '\0');
  int head = 0;
  int tail = 0;
  if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key_.data(), kZeroIv.data(), encrypt) ||
      !EVP_CipherUpdate(context.get(), writable(output), &head, bytesOf(input), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), writable(output) + head, &tail))
    throw CipherError(encrypt ? "The form cannot be enciphered." : "The answer cannot be deciphered.");
  output.resize(static_cast<std::size_t>(head + tail));
  return output;
}

std::string Envelope::mapRequestHash(const std::array<std::string, 3>& texts, const std::array<int, 3>& picks) const {
  constexpr std::array<std::string_view, 3> kLabels{"blocks", "changed", "lang"};
  const auto [first, second, third] = picks;
  // Picks 2, 0, 1 join lang, blocks, mapHashFirst_ and changed. A pick outside 0 to 2 throws here,
  // before the unchecked label lookups.
  const std::string value = texts.at(first) + texts.at(second) + mapHashFirst_ + texts.at(third);
  return fmt::format("{}_{}|{}|{}", Util::getMD5Hash(Util::getMD5Hash(value) + mapHashSecond_), kLabels[first],
                     kLabels[second], kLabels[third]);
}

}  // namespace vellgard
