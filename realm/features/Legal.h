// The privacy policy and the terms of the practice realm, to which the consent pop-up links.
#pragma once

#include <optional>
#include <string>

namespace realm {

/// The web page of that name, if there is one, in that language ("fr"), or in English.
std::optional<std::string> legalPage(const std::string& name, const std::string& language);

}  // namespace realm
