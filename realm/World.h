#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "realm/Json.h"
#include "realm/Player.h"

namespace realm {

class Content;
class Store;

inline constexpr int kWorldId = 1;

/// Where clients find the realm's services, all on the loopback address.
struct Ports {
  int http = 0;
  int push = 0;
  int chat = 0;
};

/// A message for the push socket, in the JSON form of its protobuf message.
struct Push {
  static constexpr int kEverybody = 0;

  int playerId = kEverybody;
  int opcode = 0;
  Json message;
  /// Goes out on the connection of system notices, which shares the chat socket, in place of the push socket.
  bool isSystemNotice = false;
};

/// A working copy of everything in the realm, for one request. Changes count only when it is committed.
class World {
 public:
  World(Store& store, Content& content, const Ports& ports, Scenario scenario, Time now);

  Time now() const { return now_; }
  Content& content() const { return content_; }
  const Ports& ports() const { return ports_; }
  /// What new accounts start with.
  Scenario scenario() const { return scenario_; }

  /// State that all players share, saved under this name; null at first.
  Json& shared(const std::string& name);
  /// Counts from 1, separately for each kind.
  Amount nextId(const std::string& kind);
  /// Both ends included. The sequence is part of the saved state, so a journey always sees the same one.
  Amount random(Amount least, Amount most);

  /// Any player, settled up to now. Refuses the request for an unknown id.
  Player& player(int id);
  /// The device's ruler in one of the realm's worlds; each world holds a character of its own.
  Player* playerOfDevice(const std::string& deviceId, int world = kWorldId);
  /// The key under which a device's ruler in a world is kept.
  static std::string deviceInWorld(const std::string& deviceId, int world);
  std::vector<int> playerIds();
  /// Without a device id, a ruler that the realm plays itself. Without a name, one is made up.
  Player& createPlayer(Scenario scenario, int race, const std::string& name = {}, const std::string& deviceId = {});

  /// Events happen in order of time, across all players; ties in the order in which they were scheduled.
  Amount schedule(Time when, int playerId, const std::string& kind, Json data);
  /// Moves a pending event. One that is now due happens before the request is answered.
  void reschedule(Amount eventId, Time when);
  void cancel(Amount eventId);
  /// Runs what is due. Done before and after every handler; call it when an answer must show the outcome.
  void runDueEvents();

  /// Sent once the request has been committed.
  void push(int playerId, int opcode, Json message) { pushes_.push_back({playerId, opcode, std::move(message)}); }
  void pushSystemNotice(int playerId, int opcode, Json message) {
    pushes_.push_back({playerId, opcode, std::move(message), true});
  }
  const std::vector<Push>& pushes() const { return pushes_; }
  /// Tells the realm's operator of something that went wrong.
  void report(std::string problem) { problems_.push_back(std::move(problem)); }
  const std::vector<std::string>& problems() const { return problems_; }
  /// Hands over every document that was opened, changed or not, to be committed: the world and its players are done
  /// with then.
  std::map<std::string, Json> takeDocuments() { return std::move(documents_); }

 private:
  Json& document(const std::string& name);
  std::optional<Json> takeEventDue(Time limit);
  void run(const Json& event);
  void restore(const std::map<std::string, Json>& earlier);

  Store& store_;
  Content& content_;
  const Ports& ports_;
  Scenario scenario_;
  Time now_;
  std::map<std::string, Json> documents_;
  std::map<int, Player> players_;
  std::vector<Push> pushes_;
  std::vector<std::string> problems_;
};

}  // namespace realm
