/*
 * Answers from a map of this run's secrets and turns to the desktop keyring only for names not yet
 * in it and for changes. Each keyring call passes through one gate, which switches the keyring off
 * at the first failure, after which the map alone serves. The keyring has to be turned on before a
 * name is first asked for, because an empty answer is remembered too.
 */
#include "engine/device/Credentials.h"

#include <libsecret/secret.h>

#include <map>

#include "engine/device/Device.h"
#include "engine/device/Library.h"
#include "engine/runtime/Log.h"

namespace engine::credentials {
namespace {

bool keyringInUse = false;

/// The keyring's library, with the message bus and the object system that it links, is opened by the first use of a
/// credential rather than before the first frame.
struct Keyring {
  Library library{"libsecret-1.so.0"};
  VG_LIBRARY_FUNCTION(library, newSchema, secret_schema_new);
  VG_LIBRARY_FUNCTION(library, lookup, secret_password_lookup_sync);
  VG_LIBRARY_FUNCTION(library, store, secret_password_store_sync);
  VG_LIBRARY_FUNCTION(library, clear, secret_password_clear_sync);
  VG_LIBRARY_FUNCTION(library, freePassword, secret_password_free);
  VG_LIBRARY_FUNCTION(library, freeError, g_error_free);
};

const Keyring& keyring() {
  static const Keyring library;
  return library;
}

const SecretSchema* schema() {
  // This calls into the library, so it is used only inside calls that `withKeyring` makes after
  // checking that the library opened. The attribute "entry" has to match the one in each look-up,
  // store and clear.
  static const SecretSchema* const instance = keyring().newSchema("local.engine.Credential", SECRET_SCHEMA_NONE,
                                                                  "entry", SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
  return instance;
}

/// What this run has read or written, by entry name.
std::map<std::string, std::string>& known() {
  static std::map<std::string, std::string> secrets;
  return secrets;
}

// The device id keeps the secrets of different data folders apart in the one keyring.
std::string entryName(std::string_view name) { return fmt::format("{}/{}", device::uniqueId(), name); }

/// Runs one keyring call; after the first failure the keyring is left alone.
template <class Call>
void withKeyring(Call call) {
  if (!keyringInUse) return;
  if (!keyring().library.opened()) {
    log::info("No keyring, so credentials last for this run only: {}", keyring().library.failure());
    keyringInUse = false;
    return;
  }
  GError* error = nullptr;
  call(&error);
  if (!error) return;
  log::info("No keyring, so credentials last for this run only: {}", error->message);
  keyring().freeError(error);
  keyringInUse = false;
}

}  // namespace

std::string get(std::string_view name) {
  const std::string entry = entryName(name);
  // Puts an empty secret in place before the keyring is asked, so a missing one is looked up once
  // per run. The iterator stays valid when the call below fills the same entry.
  const auto [secret, isNew] = known().try_emplace(entry);
  if (!isNew) return secret->second;
  withKeyring([&](GError** error) {
    gchar* stored = keyring().lookup(schema(), nullptr, error, "entry", entry.c_str(), nullptr);
    if (stored) known()[entry] = stored;
    keyring().freePassword(stored);
  });
  return secret->second;
}

void set(std::string_view name, std::string_view secret) {
  // Loads the stored secret first, so an unchanged one costs no write, and removing one that does
  // not exist does nothing.
  if (get(name) == secret) return;
  const std::string entry = entryName(name);
  const std::string& held = known()[entry] = secret;
  withKeyring([&](GError** error) {
    // An empty secret means none, so it is cleared from the keyring rather than stored.
    if (held.empty())
      keyring().clear(schema(), nullptr, error, "entry", entry.c_str(), nullptr);
    else
      keyring().store(schema(), SECRET_COLLECTION_DEFAULT, fmt::format("Game account: {}", name).c_str(), held.c_str(),
                      nullptr, error, "entry", entry.c_str(), nullptr);
  });
}

void remove(std::string_view name) { set(name, ""); }

void useKeyring(bool enabled) { keyringInUse = enabled; }

void openKeyring() {
  // The call is made only for its effect: the first one constructs the static that opens the
  // library.
  if (keyringInUse) keyring();
}

}  // namespace engine::credentials
