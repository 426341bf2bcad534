#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The digests, encodings and cipher of the protocol.
namespace realm::crypto {

std::string md5Hex(std::string_view bytes);
std::string sha1Hex(std::string_view bytes);
std::string sha256(std::string_view bytes);
/// The keyed digest of `bytes`, in lower-case hexadecimal.
std::string hmacSha256Hex(std::string_view key, std::string_view bytes);
/// Takes the same time wherever the texts differ.
bool sameDigest(std::string_view a, std::string_view b);

std::string toBase64(std::string_view bytes);
std::optional<std::string> fromBase64(std::string_view text);

/// AES-256-CBC with PKCS#7 padding and an IV of zeros.
std::string encrypt(std::string_view plain, const std::string& key);
std::optional<std::string> decrypt(std::string_view cipher, const std::string& key);

std::string gzip(std::string_view bytes);

}  // namespace realm::crypto
