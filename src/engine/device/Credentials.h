// Secrets of the current data folder: in the desktop's keyring, or in memory only where there is none.
#pragma once

#include <string>
#include <string_view>

namespace engine::credentials {

std::string get(std::string_view name);  ///< Empty when there is none.
void set(std::string_view name, std::string_view secret);
void remove(std::string_view name);

/// Off until the application turns it on, so that tests and tools never touch the user's keyring.
void useKeyring(bool enabled);
/// Opens the keyring's library now, if the keyring is in use, as the first credential asked for would.
void openKeyring();

}  // namespace engine::credentials
