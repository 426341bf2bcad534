// The privacy policy and the terms of the practice realm, to which the consent pop-up links.
#pragma once

#include <optional>
#include <string>

namespace realm {

/// The web page of that name, if there is one.
std::optional<std::string> legalPage(const std::string& name);

}  // namespace realm
