#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "realm/Agreement.h"
#include "realm/Content.h"
#include "realm/Form.h"
#include "realm/Player.h"
#include "realm/Refusal.h"
#include "realm/World.h"

namespace realm {

/// One request, as its handler sees it. Every timed event up to now has already happened.
struct Call {
  World& world;
  const Form& form;

  Time now() const { return world.now(); }
  /// The sender. Refuses a device that has not signed up.
  Player& player() const;
  /// The sender's city that a field names. Refuses anybody else's.
  City city(std::string_view field = "cid") const { return player().city(form.number(field)); }
};

/// Everything one feature adds to the realm. Define one per feature, at namespace scope; see docs/realm.md.
class Feature {
 public:
  /// Returns the answer; "ok" and "resmicrotime" are added to it.
  using Handler = std::function<Json(Call&)>;
  using Download = std::function<std::string(Call&)>;
  using Part = std::function<void(Player&, Json&)>;
  using EventHandler = std::function<void(Player&, const Json& data)>;

  /// A handler that takes only the requests whose `field` holds `value`, for endpoints that features share.
  struct Choice {
    std::string field;
    std::string value;
    Handler handler;
  };

  Feature(std::string name, const std::function<void(Feature&)>& describe);
  Feature(const Feature&) = delete;
  Feature& operator=(const Feature&) = delete;

  /// Every feature, each after those that it names in `after`, otherwise by name.
  static const std::vector<const Feature*>& all();

  void endpoint(const std::string& path, Handler handler) { endpoints[path].push_back({{}, {}, std::move(handler)}); }
  void endpoint(const std::string& path, std::string field, std::string value, Handler handler) {
    endpoints[path].push_back({std::move(field), std::move(value), std::move(handler)});
  }
  /// What happens when an event of this kind falls due. The world's clock reads the event's time meanwhile.
  void event(const std::string& kind, EventHandler handler) { events[kind] = std::move(handler); }

  const std::string name;
  /// Features whose hooks run before this one's. "basics" always runs first.
  std::vector<std::string> after;

  /// Fills in a city that has just been founded, whatever the scenario.
  std::function<void(City)> newCity;
  /// Adds the scenario's starting state to a new player, whose cities have been founded.
  std::function<void(Player&)> newPlayer;
  /// Adds to the sign-up answer.
  Part signUp;
  /// Adds computed parts to a copy of the stored seed on its way out.
  Part seed;
  /// Adds to the periodic refresh.
  Part refresh;
  /// Keys of the stored seed that every refresh repeats as they are.
  std::vector<std::string> repeated;
  /// Adds to a city's hourly figures.
  std::function<void(City, Production&)> production;
  /// Steady change other than production over a span in which no event falls.
  std::function<void(Player&, Time from, Time to)> settle;
  /// Names what the client must have got right; journeys check it with `agree`.
  std::function<void(Player&, Agreement&)> agree;
  /// The player has signed up on the push socket.
  std::function<void(Player&)> connected;
  /// Whether the sender may speak for its player; throws a refusal when it may not.
  std::function<void(const Call&, Player&)> admit;

  std::map<std::string, std::vector<Choice>> endpoints;
  /// Endpoints that answer raw bytes.
  std::map<std::string, Download> downloads;
  /// The answers of features that are closed in this realm; any feature's endpoint of the same path comes first.
  std::map<std::string, Json> closed;
  std::map<std::string, EventHandler> events;
};

/// Runs one hook of every feature that has it.
template <class Hook, class... Arguments>
void runHooks(Hook Feature::*hook, Arguments&&... arguments) {
  for (const Feature* feature : Feature::all())
    if (feature->*hook) (feature->*hook)(arguments...);
}

}  // namespace realm
