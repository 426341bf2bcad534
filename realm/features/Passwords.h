// Secrets that the realm keeps only as salted, stretched digests: passwords and mailed codes.
#pragma once

#include <string>
#include <string_view>

#include "realm/Feature.h"

namespace realm::passwords {

/// Unpredictable enough for a practice realm, and the same in every run of a journey.
std::string freshSecret(World& world, std::string_view purpose);
std::string hexOf(const std::string& bytes);
/// A new salt, and the digest of the secret with it.
Json digestOf(World& world, const std::string& secret);
bool matches(World& world, const Json& digest, const std::string& secret);
/// An e-mail as the realm keys it: without the spaces around it, in small letters.
std::string normalEmail(const std::string& typed);
/// One at sign with a name before it and a domain with a dot after it, and nothing that could break out of a text.
bool isEmail(const std::string& email);
/// The realm's own key for digests.
std::string pepper(World& world);

}  // namespace realm::passwords
