#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace realm {

class Console;

/// How a practice realm is started.
struct Options {
  std::filesystem::path dataDir;     ///< Holds realm.db. Empty: nothing is kept.
  std::filesystem::path contentDir;  ///< The baked content.
  std::filesystem::path keysFile;    ///< Empty: keys.json of the content.
  std::string scenario = "fresh";    ///< What a new account starts with.
  int port = 0;                      ///< 0: any free port.
  /// Unix seconds; called from the realm's own threads. Empty: the system clock.
  std::function<std::int64_t()> clock;
  /// Due events happen once a second of the machine's time, besides with each request. False leaves them to the
  /// requests and `Console::tick`, as for a clock that moves by frames rather than by the machine's time.
  bool tickingByTheMachine = true;
  /// Hears of unknown endpoints, failed handlers and the clients' error reports, on any of the realm's threads and at
  /// times on two at once. Empty: they are printed.
  std::function<void(const std::string&)> onProblem;
};

/// The practice realm: a game server on the loopback address, which serves from construction to destruction.
class Realm {
 public:
  /// Throws when the scenario is unknown, or the keys, the database or the port cannot be had.
  explicit Realm(Options options);
  ~Realm();

  int port() const;
  /// The client's sub-domain URL; its main domain is "/".
  std::string url() const;
  Console& console();

 private:
  struct Services;
  std::unique_ptr<Services> services_;
};

}  // namespace realm
