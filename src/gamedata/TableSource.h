// What the version check, the downloads and the writer need to know about one game data table.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "gamedata/GdsInfo.h"
#include "net/http/Request.h"

namespace vellgard {

struct TableSource {
  /// Which bytes the server's digest covers.
  enum class Digest { None, Content, Received };

  /// How the table's owner keeps it on the device.
  struct Storage {
    std::function<bool()> isCached;
    /// Loads the cache file or the built-in copy.
    std::function<void()> load;
    /// On the writer's thread: fills the table and caches it. False when nothing was cached.
    std::function<bool(const GdsInfo&)> save;
    /// On the main thread, after either: sets up whatever is built from the table.
    std::function<void()> prepare;
  };

  /// The version of the copy on the device.
  struct Version {
    std::function<int()> get;
    std::function<void(const GdsInfo&)> store;
  };

  /// Makes the table usable without a download, and sets its flag.
  void useLocalCopy() const;
  /// Sets up what depends on the loaded table, and sets its flag.
  void complete() const;

  int type = 0;
  std::string key;  ///< Under "check_all_gds" and "check_md5_gds".
  std::atomic<bool>* flag = nullptr;
  Version version;
  Storage storage;
  std::function<void(int localVersion, const DownloadFunc&, const ErrorFunc&)> request;
  Digest digest = Digest::None;
  bool isOptional = false;  ///< The server need not list it.
};

/// The strings, bound to this session's client state.
TableSource stringsSource();
/// Every other table in the order in which they are checked, bound to this session's table objects.
std::vector<TableSource> tableSources();

inline constexpr int kCommonStringsRace = 3;
inline int otherRaceOf(int race) { return race == 2 ? 1 : 2; }

}  // namespace vellgard
