/*
 * Holds the one set of keys for the process. The first use builds it from the bundled JSON, and
 * each load lays another file over the current values; both go through overlaid, which checks the
 * result.
 */
#include "core/Keys.h"

#include "core/JSONParse.h"
#include "engine/content/Resources.h"
#include "engine/device/Files.h"

namespace vellgard {
namespace {

// Ties each JSON name to its member; a new member is not read until it has a row here.
constexpr std::pair<std::string_view, std::string Keys::*> kMembers[] = {
    {"signingKey", &Keys::signingKey},
    {"passPhrase", &Keys::passPhrase},
    {"signatureSalt", &Keys::signatureSalt},
    {"mobileIdSalt", &Keys::mobileIdSalt},
    {"accountHashSalt", &Keys::accountHashSalt},
    {"mapHashFirst", &Keys::mapHashFirst},
    {"mapHashSecond", &Keys::mapHashSecond},
    {"cacheKey", &Keys::cacheKey},
    {"cacheIv", &Keys::cacheIv},
    {"analyticsAppId", &Keys::analyticsAppId},
    {"storeSigningKey", &Keys::storeSigningKey},
    {"gameServicesSigningKey", &Keys::gameServicesSigningKey},
};

Hash parseQuietly(std::string_view text) {
  try {
    return JSONParse::Parse(text);
  } catch (const JsonSyntaxError&) {
    return nullptr;  // The reader's own message would quote every secret.
  }
}

Keys overlaid(Keys keys, const std::optional<std::string>& text, const std::string& source) {
  // An absent file counts as blank text, which parses to an empty node and so fails like malformed
  // JSON.
  const Hash file = parseQuietly(text.value_or(""));
  if (!file) throw std::runtime_error("The keys in " + source + " are missing or not JSON");
  for (const auto& [name, member] : kMembers)
    if (file.has(name)) keys.*member = file[name].toText();
  // Checked after the overlay, so a file that names neither is judged by the values it inherits.
  if (keys.cacheKey.size() != 32 || keys.cacheIv.size() != 16)
    throw std::runtime_error("In " + source + ", cacheKey needs 32 characters and cacheIv 16");
  return keys;
}

Keys& stored() {
  static Keys keys = overlaid({}, engine::resources::read("keys", ".json"), "keys.json");
  return keys;
}

}  // namespace

const Keys& Keys::current() { return stored(); }

void Keys::load(const std::filesystem::path& file) {
  // overlaid works on a copy, so when it throws, the stored keys stay as they were.
  stored() = overlaid(stored(), engine::files::read(file), file.string());
}

}  // namespace vellgard
