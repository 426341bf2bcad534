#include "realm/features/Passwords.h"

#include <fmt/format.h>

#include "realm/server/Crypto.h"

namespace realm::passwords {
namespace {

constexpr int kStretching = 2000;

std::string stretched(World& world, const std::string& salt, const std::string& secret) {
  const std::string key = pepper(world) + salt;
  std::string digest = crypto::hmacSha256Hex(key, secret);
  for (int round = 1; round < kStretching; ++round) digest = crypto::hmacSha256Hex(key, digest);
  return digest;
}

}  // namespace

std::string pepper(World& world) { return world.content().key("passwordSalt"); }

std::string freshSecret(World& world, std::string_view purpose) {
  return crypto::sha256(fmt::format("{}:{}:{}:{}", pepper(world), purpose, world.nextId("secret"), world.now()));
}

std::string hexOf(const std::string& bytes) {
  std::string hex;
  for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
  return hex;
}

Json digestOf(World& world, const std::string& secret) {
  const std::string salt = hexOf(freshSecret(world, "salt")).substr(0, 32);
  return {{"salt", salt}, {"hash", stretched(world, salt, secret)}};
}

bool matches(World& world, const Json& digest, const std::string& secret) {
  if (!digest.is_object()) return false;
  return crypto::sameDigest(stretched(world, digest["salt"], secret), digest["hash"].get<std::string>());
}

std::string normalEmail(const std::string& typed) {
  const auto first = typed.find_first_not_of(' ');
  const auto last = typed.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : lowerCase(typed.substr(first, last - first + 1));
}

bool isEmail(const std::string& email) {
  const auto at = email.find('@');
  if (at == std::string::npos || at == 0 || email.find('@', at + 1) != std::string::npos) return false;
  const auto dot = email.find('.', at);
  return dot != std::string::npos && dot > at + 1 && dot + 1 < email.size() &&
         email.find_first_of(" \t\r\n<>\"'\\") == std::string::npos;
}

}  // namespace realm::passwords
