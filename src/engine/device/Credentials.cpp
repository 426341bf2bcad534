#include "engine/device/Credentials.h"

#include <libsecret/secret.h>

#include <map>

#include "engine/device/Device.h"
#include "engine/runtime/Log.h"

namespace engine::credentials {
namespace {

bool keyringInUse = false;

const SecretSchema* schema() {
  static const SecretSchema* const instance = secret_schema_new("local.engine.Credential", SECRET_SCHEMA_NONE, "entry",
                                                                SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
  return instance;
}

/// What this run has read or written, by entry name.
std::map<std::string, std::string>& known() {
  static std::map<std::string, std::string> secrets;
  return secrets;
}

std::string entryName(std::string_view name) { return fmt::format("{}/{}", device::uniqueId(), name); }

/// Runs one keyring call; after the first failure the keyring is left alone.
template <class Call>
void withKeyring(Call call) {
  if (!keyringInUse) return;
  GError* error = nullptr;
  call(&error);
  if (!error) return;
  log::info("No keyring, so credentials last for this run only: {}", error->message);
  g_error_free(error);
  keyringInUse = false;
}

}  // namespace

std::string get(std::string_view name) {
  const std::string entry = entryName(name);
  const auto [secret, isNew] = known().try_emplace(entry);
  if (!isNew) return secret->second;
  withKeyring([&](GError** error) {
    gchar* stored = secret_password_lookup_sync(schema(), nullptr, error, "entry", entry.c_str(), nullptr);
    if (stored) known()[entry] = stored;
    secret_password_free(stored);
  });
  return secret->second;
}

void set(std::string_view name, std::string_view secret) {
  if (get(name) == secret) return;
  const std::string entry = entryName(name);
  const std::string& held = known()[entry] = secret;
  withKeyring([&](GError** error) {
    if (held.empty())
      secret_password_clear_sync(schema(), nullptr, error, "entry", entry.c_str(), nullptr);
    else
      secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, fmt::format("Game account: {}", name).c_str(),
                                 held.c_str(), nullptr, error, "entry", entry.c_str(), nullptr);
  });
}

void remove(std::string_view name) { set(name, ""); }

void useKeyring(bool enabled) { keyringInUse = enabled; }

}  // namespace engine::credentials
