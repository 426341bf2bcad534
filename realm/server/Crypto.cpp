/*
 * Wraps OpenSSL and zlib in functions that take string views and return strings of bytes or text.
 * The hash functions share one digest helper, and encryption and decryption share one cipher
 * routine that differs only by a flag. Input that may be malformed, such as base64 text or a
 * ciphertext, yields an empty optional, while a failing digest throws. No state is kept between
 * calls.
 */
#include "realm/server/Crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <zlib.h>

#include <memory>

namespace realm::crypto {
namespace {

constexpr int kBlockSize = 16;

const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

unsigned char* bufferOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// Returns raw bytes, not hex. The buffer starts at the largest size of any digest and is cut to
// what the algorithm wrote, 32 bytes for SHA-256.
std::string digest(std::string_view bytes, const EVP_MD* algorithm) {
  std::string result(EVP_MAX_MD_SIZE, '\0');
  unsigned size = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), bufferOf(result), &size, algorithm, nullptr))
    throw std::runtime_error("the digest failed");
  result.resize(size);
  return result;
}

// The key must hold 32 bytes: AES-256 reads that many and is never told the string's length.
std::optional<std::string> runCipher(std::string_view input, const std::string& key, bool encrypting) {
  const unsigned char iv[kBlockSize] = {};
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  // Padding adds between 1 and 16 bytes when encrypting, so 16 bytes of input become 32; the extra
  // block leaves room for that.
  std::string output(input.size() + kBlockSize, '\0');
  int body = 0;
  int tail = 0;
  // The final step writes after the body and, when decrypting, checks the padding, so a wrong key
  // or a cut input usually ends here with nullopt.
  if (!EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, bytesOf(key), iv, encrypting) ||
      !EVP_CipherUpdate(cipher.get(), bufferOf(output), &body, bytesOf(input), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(cipher.get(), bufferOf(output) + body, &tail))
    return std::nullopt;
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string hmacSha256Hex(std::string_view key, std::string_view bytes) {
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), bytesOf(bytes), bytes.size(), mac, &size))
    throw std::runtime_error("the keyed digest failed");
  std::string hex;
  for (unsigned i = 0; i < size; ++i) hex += fmt::format("{:02x}", mac[i]);
  return hex;
}

std::string md5Hex(std::string_view bytes) {
  std::string hex;
  for (const unsigned char byte : digest(bytes, EVP_md5())) hex += fmt::format("{:02x}", byte);
  return hex;
}

std::string sha1Hex(std::string_view bytes) {
  std::string hex;
  for (const unsigned char byte : digest(bytes, EVP_sha1())) hex += fmt::format("{:02x}", byte);
  return hex;
}

std::string sha256(std::string_view bytes) { return digest(bytes, EVP_sha256()); }

// The comparison takes the same time wherever the bytes differ. The sizes are compared first
// because it reads a.size() bytes from both.
bool sameDigest(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string toBase64(std::string_view bytes) {
  // The extra byte holds the terminating NUL that EVP_EncodeBlock writes; the resize drops it.
  // Four bytes need 6 / 3 * 4 + 1 = 9, and 8 remain.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(bufferOf(text), bytesOf(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string bytes(text.size() / 4 * 3, '\0');
  const int size = EVP_DecodeBlock(bufferOf(bytes), bytesOf(text), static_cast<int>(text.size()));
  // EVP_DecodeBlock counts padding as decoded zero bytes, so they are cut by hand: "TQ==" decodes
  // to 3 bytes, of which 1 is kept. A failure gives -1, which is below any padding and is caught
  // by the next check.
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  if (size < padding) return std::nullopt;
  bytes.resize(size - padding);
  return bytes;
}

// A cipher failure surfaces here as std::bad_optional_access.
std::string encrypt(std::string_view plain, const std::string& key) { return runCipher(plain, key, true).value(); }

std::optional<std::string> decrypt(std::string_view cipher, const std::string& key) {
  return runCipher(cipher, key, false);
}

std::string gzip(std::string_view bytes) {
  // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
  constexpr int kGzipWindowBits = MAX_WBITS + 16;
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kGzipWindowBits, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::bad_alloc();
  // With room for the worst case, a single deflate call with Z_FINISH can complete the stream, so
  // no loop is needed.
  std::string packed(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = const_cast<unsigned char*>(bytesOf(bytes));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = bufferOf(packed);
  stream.avail_out = static_cast<uInt>(packed.size());
  deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return packed;
}

}  // namespace realm::crypto
