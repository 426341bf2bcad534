#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "realm/City.h"
#include "realm/Json.h"

namespace realm {

class World;

/// What a new player starts with. A beginner is fresh, but has been through the first-time tutorial.
enum class Scenario { Fresh, Established, Empire, Beginner };
/// Throws for a name other than "fresh", "beginner", "established" and "empire".
Scenario scenarioNamed(std::string_view name);

/// One ruler, as of the world's time. The state is kept in the shape of the client's seed.
class Player {
 public:
  Player(World& world, int id, Json& record) : world_(world), id_(id), record_(record) {}
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  World& world() const { return world_; }
  Time now() const;
  int id() const { return id_; }
  int race() const { return record_.at("race"); }
  /// A beginner counts as fresh: only the tutorial tells them apart.
  Scenario scenario() const {
    const auto named = record_.at("scenario").get<Scenario>();
    return named == Scenario::Beginner ? Scenario::Fresh : named;
  }
  /// Only a fresh player begins in the first-time tutorial.
  bool startsInTutorial() const { return record_.at("scenario").get<Scenario>() == Scenario::Fresh; }
  /// The one of three values that fits the player's scenario.
  template <class T>
  T byScenario(T fresh, T established, T empire) const {
    return scenario() == Scenario::Fresh ? fresh : scenario() == Scenario::Established ? established : empire;
  }
  /// False for the rulers that the realm plays itself.
  bool isHuman() const { return record_.at("human"); }
  std::string name() const;
  void rename(const std::string& name);
  /// The short code of the language that the player's game speaks, such as "en": the realm's texts to the player
  /// and the strings it hands out are in it.
  std::string language() const;
  /// Keeps a language that the realm has strings of; any other code leaves the player with English.
  void setLanguage(const std::string& code);

  /// The stored seed: whatever is written here is saved, and sent at the next sign-in.
  Json& seed() { return record_["seed"]; }
  /// Saved state that the client is never sent; null at first.
  Json& own(const std::string& topic) { return record_["own"][topic]; }
  /// What `own` holds under the topic, read without adding it: null when there is none.
  const Json& owned(const std::string& topic) const { return at(record_, "own." + topic); }
  /// Merged into the next refresh of each of the ruler's devices, once: for changes that the client adds up
  /// (`realm/News.h`).
  Json& news() { return record_["news"]; }
  /// When the game was last told all that it holds, by a seed or a refresh; zero before the first.
  Time lastTold() const { return integer(at(record_, "own.refreshed")); }
  void noteTold(Time when) { own("refreshed") = when; }

  std::vector<City> cities();
  /// Refuses the request when the city is not this player's.
  City city(int cityId);
  City capital() { return cities().front(); }
  /// Adds a bare city, which the features' `newCity` hooks fill in.
  City foundCity(const std::string& name, int x, int y, int order);
  /// Removes the city and its entry in every per-city table.
  void abandonCity(int cityId);

  /// Both kinds together.
  Amount gems() const;
  void addGems(Amount count);
  /// World gems go first. Returns whether any did, or refuses the request.
  bool spendGems(Amount price);

  Amount items(int itemId) const;
  /// For gains that the client works out, or reads in the action's answer.
  void addItems(int itemId, Amount count);
  /// For gains that the client learns of only by its next refresh.
  void sendItems(int itemId, Amount count);
  /// Takes the items, or refuses the request.
  void takeItems(int itemId, Amount count = 1);

  int level() const;
  void setLevel(int level);
  void addExperience(Amount points);
  Amount might() const;
  /// A loss ends at zero.
  void addMight(Amount change);
  int researchLevel(int technology) const;

  /// This race's tables, without their envelopes.
  const Json& gameData() const;
  const Json& buildingTable() const;
  const Json& troopTable() const;

  /// Arranges a timed event for this player and returns its id.
  Amount schedule(Time when, const std::string& kind, Json data = {});
  /// Has production worked out anew from this moment on; needed when a boost runs out.
  void recalculateAt(Time when) { schedule(when, {}); }

  /// The whole seed as it would be sent now.
  Json fullSeed();
  /// The "updateSeed" part of an answer: every city's stores and figures, experience and leaders.
  Json updateSeed();
  /// Brings production and the features' steady changes up to the world's time.
  void settle();

 private:
  World& world_;
  int id_;
  Json& record_;
};

}  // namespace realm
