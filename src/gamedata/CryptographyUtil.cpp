/*
 * Encrypts and decrypts whole cache files in memory, with one routine for both directions. The
 * public methods add only the file access around it, and each call makes its own cipher context.
 */
#include "gamedata/CryptographyUtil.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "core/Keys.h"
#include "engine/device/Files.h"
#include "gamedata/TableFiles.h"

namespace vellgard {
namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kBlockSize = 16;

// The values are OpenSSL's own: 0 decrypts and 1 encrypts, so the order matters.
enum Direction { Decrypt, Encrypt };

const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string transform(std::string_view input, Direction direction) {
  const Keys& keys = Keys::current();
  // OpenSSL takes bare pointers and reads 32 and 16 bytes from them, whatever the strings hold.
  if (keys.cacheKey.size() != kKeySize || keys.cacheIv.size() != kBlockSize)
    throw std::runtime_error("The cache key needs 32 characters and its IV 16");

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes: 20 bytes encrypt to 32 and 32 to 48, so one extra block is enough.
  std::string output(input.size() + kBlockSize, '\0');
  auto* buffer = reinterpret_cast<unsigned char*>(output.data());
  int body = 0;
  int tail = 0;
  if (!EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, bytesOf(keys.cacheKey), bytesOf(keys.cacheIv),
                         direction) ||
      !EVP_CipherUpdate(cipher.get(), buffer, &body, bytesOf(input), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(cipher.get(), buffer + body, &tail))
    throw std::runtime_error("The cache file has a wrong length or padding");
  output.resize(body + tail);
  return output;
}

}  // namespace

void CryptographyUtil::EncryptBytesToFile(std::string_view bytes, const std::string& path) {
  engine::files::writeAtomically(path, transform(bytes, Encrypt));
}

std::string CryptographyUtil::DecryptStringFromFile(const std::string& path) {
  const auto cipher = engine::files::read(path);
  // A file that exists but is empty throws, as it lacks the final padded block.
  return cipher ? std::string(tableFiles::withoutByteOrderMark(transform(*cipher, Decrypt))) : std::string();
}

}  // namespace vellgard
