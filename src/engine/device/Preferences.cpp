/*
 * Keeps typed settings in memory and mirrors them to one text file in the data folder. The first
 * use loads the file, and each change rewrites it whole before the call returns. One mutex guards
 * the map and the file work, so the public functions can be called from several threads. A file
 * that cannot be read or decoded is moved aside and the settings start empty.
 */
#include "engine/device/Preferences.h"

#include <fmt/format.h>

#include <charconv>
#include <iomanip>
#include <map>
#include <mutex>
#include <sstream>
#include <variant>

#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/runtime/Log.h"

namespace engine::preferences {
namespace {

using Setting = std::variant<int, float, std::string>;
using Settings = std::map<std::string, Setting, std::less<>>;

// One line per setting: its type, its quoted key and its value. The last line shows that the file is whole.
constexpr std::string_view kTypeNames[] = {"int", "float", "text"};
constexpr std::string_view kLastLine = "end";

std::string encode(const Settings& settings) {
  std::ostringstream out;
  for (const auto& [key, setting] : settings) {
    const std::string value = std::visit([](const auto& held) { return fmt::to_string(held); }, setting);
    // The type name is picked by the variant's index, so the names must stay in the variant's
    // order. A float 0.5 under volume becomes: float "volume" "0.5". Quoting escapes quotes and
    // backslashes, and lets spaces and line breaks survive.
    out << kTypeNames[setting.index()] << ' ' << std::quoted(key) << ' ' << std::quoted(value) << '\n';
  }
  out << kLastLine << '\n';
  return std::move(out).str();
}

template <class Number>
Number parseNumber(std::string_view text) {
  Number number{};
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be consumed: "12x" parses as 12 but stops at the x, and is refused.
  if (error != std::errc() || stop != text.data() + text.size()) throw std::runtime_error("a number is malformed");
  return number;
}

Settings decode(const std::string& bytes) {
  Settings settings;
  std::istringstream in(bytes);
  for (std::string type, key, value; in >> type;) {
    // This is the sole successful way out: running out of input before the last line counts as
    // damage, even if each setting so far was whole.
    if (type == kLastLine) return settings;
    if (!(in >> std::quoted(key) >> std::quoted(value))) break;
    if (type == kTypeNames[0])
      settings[key] = parseNumber<int>(value);
    else if (type == kTypeNames[1])
      settings[key] = parseNumber<float>(value);
    else if (type == kTypeNames[2])
      settings[key] = value;
    else
      throw std::runtime_error("a type is unknown");
  }
  throw std::runtime_error("it is cut short");
}

class Store {
 public:
  template <class T>
  T get(std::string_view key, T fallback) {
    const std::lock_guard lock(mutex_);
    const auto found = settings().find(key);
    // A missing key and a key held as another type both end as null here, and so give the
    // fallback; an int is not converted to a float.
    const T* held = found == settings().end() ? nullptr : std::get_if<T>(&found->second);
    return held ? *held : fallback;
  }

  bool has(std::string_view key) {
    const std::lock_guard lock(mutex_);
    return settings().contains(key);
  }

  void set(std::string_view key, Setting setting) {
    const std::lock_guard lock(mutex_);
    const auto [entry, isNew] = settings().try_emplace(std::string(key), setting);
    // Setting an equal value again costs no disk write. The setting was passed above as a copy, so
    // it is still intact for this comparison.
    if (!isNew && entry->second == setting) return;
    entry->second = std::move(setting);
    save();
  }

  void remove(std::string_view key) {
    const std::lock_guard lock(mutex_);
    if (settings().erase(std::string(key)) > 0) save();
  }

  void clear() {
    const std::lock_guard lock(mutex_);
    settings().clear();
    save();
  }

  void reload() {
    const std::lock_guard lock(mutex_);
    // The file is not read here but by the next access. Changes that could not be saved are
    // dropped with the map.
    settings_.reset();
  }

 private:
  static std::filesystem::path file() { return device::dataFolder() / "preferences"; }

  static Settings load() {
    try {
      const auto bytes = files::read(file());
      return bytes ? decode(*bytes) : Settings();
    } catch (const std::exception& damage) {
      log::warning("The preferences were set aside, as {}", damage.what());
      std::error_code ignored;
      // Moving the file away keeps its bytes from being overwritten by the next save. An earlier
      // damaged copy is replaced, and a failed rename is ignored.
      std::filesystem::rename(file(), file().concat(".damaged"), ignored);
      return {};
    }
  }

  // Callers must hold the mutex, since the first access fills the map. The mutex is not recursive,
  // so nothing reached from here may call the public functions.
  Settings& settings() {
    if (!settings_) settings_ = load();
    return *settings_;
  }

  /// On a full or read-only disk the game goes on with what it holds in memory.
  void save() {
    try {
      files::writeAtomically(file(), encode(settings()));
    } catch (const std::exception& failure) {
      log::warning("The preferences were not saved: {}", failure.what());
    }
  }

  std::mutex mutex_;
  std::optional<Settings> settings_;
};

Store& store() {
  // Not destroyed at exit, so code that runs late can still read and change settings.
  static auto& instance = *new Store;
  return instance;
}

}  // namespace

bool has(std::string_view key) { return store().has(key); }
int getInt(std::string_view key, int fallback) { return store().get(key, fallback); }
float getFloat(std::string_view key, float fallback) { return store().get(key, fallback); }
std::string getString(std::string_view key, std::string_view fallback) {
  return store().get(key, std::string(fallback));
}

void setInt(std::string_view key, int value) { store().set(key, value); }
void setFloat(std::string_view key, float value) { store().set(key, value); }
void setString(std::string_view key, std::string_view value) { store().set(key, std::string(value)); }
void remove(std::string_view key) { store().remove(key); }
void clear() { store().clear(); }
void reload() { store().reload(); }

}  // namespace engine::preferences
