#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "realm/Console.h"
#include "realm/Realm.h"
#include "tools/drive/Verb.h"

namespace realm {
class Player;
}

namespace drive {

/// The practice realm that a journey plays against, on the journey's clock.
class RealmHost : public Extension {
 public:
  struct Seen {
    realm::Request request;
    bool claimed = false;  ///< A `posted` line has matched it.
  };

  RealmHost() { instance_ = this; }
  static RealmHost& instance() { return *instance_; }

  /// Fails before the launch.
  realm::Console& console();
  /// Whether the journey's own realm has started.
  bool isOpen() const { return realm_.has_value(); }
  /// Runs `work` now, or as soon as the realm has started.
  void whenOpen(std::function<void(realm::Console&)> work);
  /// Runs `work` on the journey's player and commits it. Fails before the sign-up.
  void withPlayer(const std::function<void(realm::Player&)>& work);
  /// Every request of this run of the client, oldest first.
  std::vector<Seen>& requests();
  /// The heap that the realm keeps by its own count; none when the journey plays against another server.
  realm::Console::Held heldBytes() { return realm_ ? realm_->console().heldBytes() : realm::Console::Held{}; }

  void beforeLaunch(Driver& driver) override;
  void beforeFrame(Driver& driver) override;
  int heldRequests() override;
  void awaitDelivery() override;
  void shutDown() override;

 private:
  int abandonedSeen_ = 0;
  bool releasing_ = false;     ///< A request has been given up during this wait for the requests.
  std::int64_t tickedAt_ = 0;  ///< The second of the clock at which due events last happened.
  /// The bytes that the sockets lost on their way, by their ends' counts: those of a connection that closed meanwhile.
  std::uint64_t lostToRealm_ = 0, lostToGame_ = 0;
  static inline RealmHost* instance_ = nullptr;

  std::optional<realm::Realm> realm_;
  std::vector<std::function<void(realm::Console&)>> postponed_;
  std::vector<Seen> requests_;
};

}  // namespace drive
