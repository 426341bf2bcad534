// Short phrases that many screens show, so that they read alike everywhere.
#pragma once

#include <string>
#include <string_view>

namespace vellgard {

/// "Owned:", a caption before what it names, with the colon as the game's language sets it: French keeps it off the
/// word with a space that no line breaks at ("Possédés :").
std::string withColon(std::string_view caption);

/// "Owned: 12", from the caption's string key.
std::string captioned(std::string_view captionKey, std::string_view value);

/// "Barracks (Lv6)".
std::string withLevel(std::string_view name, int level);

std::string nameOfBuilding(int type);

}  // namespace vellgard
