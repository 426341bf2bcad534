// The realm's own words in the language of the player who reads them.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace realm {

class Player;

/// The text in `language` ("en", "fr"), or the English itself where it has no translation. A text that ends in a
/// number, such as "Tribute of week 3", is translated without the number, which follows the translation.
std::string spoken(const std::string& language, std::string_view english);
/// The text in the language of the player's game.
std::string spoken(const Player& reader, std::string_view english);
/// Every text that the realm speaks in `language`, as {English, translation}: none for English or an unknown language.
std::vector<std::pair<std::string_view, std::string_view>> translations(std::string_view language);

}  // namespace realm
