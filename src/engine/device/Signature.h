// How the stand-ins of the phone's services vouch for what they hand the game: the server holds the same key.
#pragma once

#include <string>
#include <string_view>

namespace engine::signature {

/// HMAC-SHA256 of the bytes, in lower-case hex.
std::string of(std::string_view key, std::string_view bytes);

}  // namespace engine::signature
