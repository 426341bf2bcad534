// Short phrases that many screens show, so that they read alike everywhere.
#pragma once

#include <string>
#include <string_view>

namespace vellgard {

/// "Owned: 12", from the caption's string key.
std::string captioned(std::string_view captionKey, std::string_view value);

/// "Barracks (Lv6)".
std::string withLevel(std::string_view name, int level);

std::string nameOfBuilding(int type);

}  // namespace vellgard
