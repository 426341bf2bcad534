// Lets several people take turns on one realm, each with a device of their own.
#include <fmt/format.h>

#include <set>

#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "realm/Json.h"
#include "tools/drive/RealmHost.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

/// The data folder is the device in use. The others wait in a folder of it, and the realm stays where it is.
class Devices : public Extension {
 public:
  static constexpr char kShelf[] = "devices", kRealm[] = "realm";
  /// The name to shelve the present device under, and the one to take up.
  static inline std::optional<std::pair<std::string, std::string>> change;

  void beforeLaunch(Driver& driver) override {
    folder_ = driver.options().dataDir;
    // A device new to the journey takes its id by its place among the journey's devices, where a phone draws one at
    // random, so that the realm files its rulers alike each time. The others all wait on the shelf then: their count
    // is its place.
    std::error_code none;
    const auto place = std::distance(fs::directory_iterator(folder_ / kShelf, none), fs::directory_iterator());
    engine::device::settleUniqueId(fmt::format("5eed{:04x}{:024x}", place, 0));
  }
  /// The next launch finds the game installed anew on the device in front.
  static inline bool reinstall = false;

  void shutDown() override {
    if (change) {
      move(folder_, folder_ / kShelf / change->first);
      move(folder_ / kShelf / change->second, folder_);
    }
    if (std::exchange(reinstall, false)) installAnew();
  }

 private:
  /// The game's data goes with it; the phone keeps its id and its game service's files.
  void installAnew() {
    static const std::set<fs::path> kPhones{kShelf, kRealm, "device-id", "game-services"};
    for (const fs::path& entry : std::vector<fs::path>(fs::directory_iterator(folder_), {}))
      if (!kPhones.contains(entry.filename())) fs::remove_all(entry);
    engine::preferences::reload();
  }

  static void move(const fs::path& from, const fs::path& to) {
    for (const fs::path& folder : {from, to}) fs::create_directories(folder);
    for (const fs::path& entry : std::vector<fs::path>(fs::directory_iterator(from), {}))
      if (entry.filename() != kShelf && entry.filename() != kRealm) fs::rename(entry, to / entry.filename());
  }

  fs::path folder_;
};

VG_EXTENSION(Devices);

/// What the game sent in that field the last time it asked the endpoint with it, as the other device of the same
/// ruler would send it for the same thing on its screen.
std::string postedField(const std::string& endpoint, const std::string& field) {
  const auto& seen = RealmHost::instance().requests();
  for (auto request = seen.rbegin(); request != seen.rend(); ++request)
    if (request->request.endpoint == endpoint)
      if (const auto value = request->request.fields.find(field); value != request->request.fields.end())
        return value->second;
  throw Failure(fmt::format("the game has posted no {} with {}", endpoint, field));
}

/// The value that `FIELD=posted[:ENDPOINT[:NAME]]` stands for: what the game sent in NAME, by default the same field,
/// the last time it asked ENDPOINT, by default the one that the other device asks now.
std::string postedFrom(const std::string& endpoint, const std::string& field, const std::string& value) {
  if (value == "posted") return postedField(endpoint, field);
  const std::string source = value.substr(value.find(':') + 1);
  const auto colon = source.find(':');
  if (colon == std::string::npos) return postedField(source, field);
  return postedField(source.substr(0, colon), source.substr(colon + 1));
}

}  // namespace

VG_VERB(device,
        "device FROM TO: the next `relaunch` shelves this device as FROM, and goes on with TO, new or shelved") {
  Devices::change.emplace(step.word(0), step.word(1));
}

VG_VERB(reinstall,
        "reinstall: the next `relaunch` finds the game removed from this device and installed again: all that it kept "
        "is gone, and only the phone's own id and its game service's signed-in player stay") {
  Devices::reinstall = true;
}

VG_VERB(elsewhere,
        "elsewhere \"RULER\" ENDPOINT [FIELD=VALUE...]: that ruler, on a device of his own, posts this while the game "
        "in front runs on; it must be granted. FIELD=posted takes the field from the game's latest request to ENDPOINT "
        "that had it, FIELD=posted:OTHER.php from its latest to OTHER.php, and FIELD=posted:OTHER.php:NAME the field "
        "NAME of that one, as the id of the event whose page the game asked for") {
  std::map<std::string, std::string, std::less<>> fields;
  for (std::size_t index = 2; index < step.size(); ++index) {
    const std::string& pair = step.word(index);
    const auto equals = pair.find('=');
    if (equals == std::string::npos) throw Failure("expected FIELD=VALUE, not " + pair);
    const std::string field = pair.substr(0, equals), value = pair.substr(equals + 1);
    fields[field] = value == "posted" || value.starts_with("posted:") ? postedFrom(step.word(1), field, value) : value;
  }
  const std::string answer = RealmHost::instance().console().answerFor(step.word(0), step.word(1), fields);
  const realm::Json parsed = realm::Json::parse(answer, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object())
    throw Failure(fmt::format("the realm answered {} of {} with no answer: {}", step.word(1), step.word(0), answer));
  if (!parsed.value("ok", false))
    throw Failure(fmt::format("the realm refused {} of {} with code {}: {}", step.word(1), step.word(0),
                              parsed.value("error_code", std::string("?")), parsed.value("msg", answer)));
}

}  // namespace drive
