// Lets several people take turns on one realm, each with a device of their own.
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

  void beforeLaunch(Driver& driver) override { folder_ = driver.options().dataDir; }
  void shutDown() override {
    if (!change) return;
    move(folder_, folder_ / kShelf / change->first);
    move(folder_ / kShelf / change->second, folder_);
  }

 private:
  static void move(const fs::path& from, const fs::path& to) {
    for (const fs::path& folder : {from, to}) fs::create_directories(folder);
    for (const fs::path& entry : std::vector<fs::path>(fs::directory_iterator(from), {}))
      if (entry.filename() != kShelf && entry.filename() != kRealm) fs::rename(entry, to / entry.filename());
  }

  fs::path folder_;
};

VG_EXTENSION(Devices);

}  // namespace

VG_VERB(device,
        "device FROM TO: the next `relaunch` shelves this device as FROM, and goes on with TO, new or shelved") {
  Devices::change.emplace(step.word(0), step.word(1));
}

}  // namespace drive
