// Text helpers, digests and small files.
#include "core/Util.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <unicode/uchar.h>
#include <zlib.h>

#include <random>

#include "core/Text.h"
#include "engine/device/Files.h"
#include "engine/runtime/Random.h"

namespace vellgard {
namespace {

std::string hexDigest(const EVP_MD* algorithm, std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, algorithm, nullptr))
    throw std::runtime_error("The digest could not be computed");
  return fmt::format("{:02x}", fmt::join(digest, digest + size, ""));
}

/// Runs of word characters, with single separators between them.
bool isWordRuns(std::u16string_view text, std::u16string_view separators) {
  bool inWord = false;
  for (const char16_t c : text) {
    const bool isWordCharacter = u_isalnum(c) || c == u'_';
    if (!isWordCharacter && (!inWord || separators.find(c) == std::u16string_view::npos)) return false;
    inWord = isWordCharacter;
  }
  return inWord;
}

}  // namespace

std::string Util::GetStringParam(std::string_view text, std::string_view name, std::string_view delimiter) {
  const std::size_t at = text.find(name);
  if (at == std::string_view::npos) return "";
  text.remove_prefix(at + name.size());
  return std::string(text.substr(0, text.find(delimiter)));
}

std::vector<std::string> Util::GetStrings(std::string_view text, const std::vector<std::string_view>& separators) {
  std::vector<std::string> pieces(1);
  while (!text.empty()) {
    const auto separator =
        std::ranges::find_if(separators, [&](std::string_view s) { return !s.empty() && text.starts_with(s); });
    if (separator == separators.end())
      pieces.back() += text.front();
    else
      pieces.emplace_back();
    text.remove_prefix(separator == separators.end() ? 1 : separator->size());
  }
  std::erase(pieces, "");
  return pieces;
}

std::string Util::getMD5Hash(std::string_view text) { return hexDigest(EVP_md5(), text); }

std::uint32_t Util::GetCRCHash(std::string_view text) {
  std::vector<Bytef> ascii;
  for (const char16_t unit : Text::toUtf16(text)) ascii.push_back(unit < 0x80 ? static_cast<Bytef>(unit) : '?');
  return static_cast<std::uint32_t>(crc32_z(0, ascii.data(), ascii.size()));
}

int UtilityTools::GetNumberInt(std::string_view text) {
  const auto number = Text::parseInteger(Global::FilterStringToNumberStr(text));
  return number && std::in_range<int>(*number) && !Text::contains(text, ".") ? static_cast<int>(*number) : -1;
}

Hash UtilityTools::Find(const Hash& node, const std::vector<engine::Value>& keys) {
  Hash reached = node;
  for (const engine::Value& key : keys) reached = reached.child(Global::GetString(key));
  return reached;
}

std::string UtilityTools::ComputeSHA1HexStringFromString(std::string_view text) { return hexDigest(EVP_sha1(), text); }

bool UtilityTools::IsValidEmail(std::string_view text) {
  const auto halves = Text::split(text, '@');
  return halves.size() == 2 && isWordRuns(Text::toUtf16(halves[0]), u"-+.'") &&
         isWordRuns(Text::toUtf16(halves[1]), u"-.") && Text::contains(halves[1], ".");
}

namespace Assets::Script::Common {

std::size_t Utility::randomIndex(std::size_t count) {
  if (count == 0) throw std::out_of_range("There is nothing to choose from");
  return std::uniform_int_distribution<std::size_t>(0, count - 1)(engine::random::source());
}

std::optional<std::string> Utility::GetFileMd5(const std::filesystem::path& path) {
  const auto bytes = engine::files::read(path);
  return bytes ? std::optional(Util::getMD5Hash(*bytes)) : std::nullopt;
}

void Utility::WriteAllBytes(const std::filesystem::path& path, std::string_view bytes) {
  engine::files::writeAtomically(path, bytes);
}

void Utility::AppendTextToFile(const std::filesystem::path& path, std::string_view text) {
  engine::files::append(path, text);
}

std::optional<std::string> Utility::ReadAllTextFromFile(const std::filesystem::path& path) {
  return engine::files::read(path);
}

}  // namespace Assets::Script::Common

}  // namespace vellgard
