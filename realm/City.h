#pragma once

#include <array>
#include <map>
#include <string>

#include "realm/Json.h"

namespace realm {

class Player;
class World;

/// Numbered as on the wire and in the tables.
enum Resource { Gold = 0, Food = 1, Lumber = 2, Stone = 3, Iron = 4, Pearl = 7, Auralite = 8 };
inline constexpr std::array kResources{Gold, Food, Lumber, Stone, Iron, Pearl, Auralite};
inline constexpr int kResourceSlots = 9;
inline constexpr Time kHour = 3600;
inline constexpr Time kDay = 24 * kHour;

inline constexpr int kReedmereOrder = 99;
inline constexpr int kHollowpeaksOrder = 100;

/// An amount of each resource, indexed by `Resource`.
struct Goods : std::array<Amount, kResourceSlots> {
  Goods() { fill(0); }
  Goods(std::initializer_list<std::pair<Resource, Amount>> amounts);
  /// The resources of a table's cost map; its population and time are left out.
  static Goods ofCost(const Json& cost);

  Goods operator*(Amount factor) const;
  /// Rounded down per resource.
  Goods operator/(Amount divisor) const;
};

/// A city's hourly figures, which the features' `production` hooks fill in from zero.
struct Production {
  Time at = 0;   ///< The moment they are asked for; it can lie before the world's time.
  Goods base;    ///< Before bonuses; only shown.
  Goods gross;   ///< What comes in, all bonuses counted.
  Goods upkeep;  ///< What goes out.
  Goods cap;     ///< Production stops here. Gold has no cap.
};

/// The members of a city's "pop" array.
enum class People { Population, Cap, Happiness, Labour, BaseHappiness, FirstHappinessTerm, SecondHappinessTerm };

/// One of a player's cities: a cheap handle onto the player's state, good for one request.
class City {
 public:
  City(Player& owner, int id) : owner_(&owner), id_(id) {}

  Player& player() const { return *owner_; }
  World& world() const;
  int id() const { return id_; }
  /// "city" + id.
  std::string key() const { return keyOf("city", id_); }
  /// This city's entry in a per-city table of the seed, such as "buildings"; an empty object at first.
  Json& seed(const std::string& table) const;
  /// Like `seed`, for what the client is never sent.
  Json& own(const std::string& table) const;

  std::string name() const;
  int x() const;
  int y() const;
  /// 1 for the first city and so on, or the order of a race city.
  int order() const;
  void rename(const std::string& name) const;
  void moveTo(int x, int y) const;

  Amount amount(Resource resource) const;
  /// Takes the goods, or refuses the request.
  void spend(const Goods& goods) const;
  /// Refunds, loot and crates; may exceed the caps.
  void gain(const Goods& goods) const;
  Production production(Time at) const;

  Amount people(People figure) const;
  void setPeople(People figure, Amount value) const;
  int taxRate() const;
  void setTaxRate(int percent) const;

  /// The highest level of a building type here; 0 without one.
  int buildingLevel(int type) const;
  int buildingCount(int type) const;
  /// Refuses unless the player level, buildings and research of a table's requirement map are there.
  /// Its items and troops are the caller's to take.
  void requireLevels(const Json& requirements) const;
  /// Refuses unless so many people are idle, naming the shortage as the game names one of its resources. Those whom
  /// unhappiness drove away since the ruler last heard of the city's people count among them: he was shown them, and
  /// they answer a call made from those figures before they go.
  void requireIdlePeople(Amount needed) const;
  /// Takes so many idle people as recruits, or refuses as `requireIdlePeople` does; those who were leaving go last.
  void takeIdlePeople(Amount recruits) const;
  /// People whom unhappiness drove away from the city.
  void noteLeavers(Amount leavers) const;

  /// Troops at home.
  Amount troops(int type) const;
  void addTroops(int type, Amount count) const;
  /// Takes the troops, or refuses the request.
  void takeTroops(int type, Amount count) const;

  /// Adds a span's production to the stores. The world does this whenever its time moves on.
  void produce(Time from, Time to) const;
  /// Writes the present hourly figures into the seed and returns them as the "production" of an "updateSeed".
  Json report() const;

 private:
  Json& entry() const;
  /// Stores are kept in 3600ths, so that an hourly rate adds a whole number each second.
  Amount stored(Resource resource) const;
  void store(Resource resource, Amount parts) const;

  Player* owner_;
  int id_;
};

}  // namespace realm
