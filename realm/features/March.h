// One march of the realm, and the steps of its journey. docs/marches.md has the rules and the messages.
#pragma once

#include <optional>
#include <vector>

#include "realm/Feature.h"
#include "realm/world/Tile.h"

namespace realm {

struct MarchOrder {
  int type = 0;
  Spot target;
  Garrison troops;
  Goods cargo;
  int knightId = 0;
  int skinId = 0;
  /// When the march set out, if earlier than now: a march that the realm takes on from the client's own account of
  /// it keeps to the times that the client showed, as long as it has not arrived by them. 0 sets out now.
  Time setOutAt = 0;

  /// What a request to march asks for: the kind ("type", unless the request's action names it as `type`), the troops
  /// ("u<kind>"), the knight ("kid") and the look ("marchSkinTypeId"), bound for `target`. It carries nothing.
  static MarchOrder read(const Form& form, Spot target, std::optional<int> type = std::nullopt);
};

/// A cheap handle onto a march's record in its owner's seed, good for one request.
class March {
 public:
  enum Type { Transport = 1, Reinforce = 2, Attack = 4, Reassign = 5 };
  /// `Withdrawing` is a return that does not keep to the times at which the march set out. The marches against
  /// monsters go out under states of their own; one that joined a rally waits at its leader's castle, and a rally
  /// gathers at home before it sets out.
  enum Status {
    InRally = -99,
    Over = 0,
    Outbound = 1,
    Defending = 2,
    Withdrawing = 7,
    Returning = 8,
    Mining = 10,
    AgainstDragon = 101,
    AgainstPersonalBoss = 201,
    RallyGathering = 210,
    RallySetOut = 211,
  };
  static constexpr char kArrival[] = "marchArrives", kHomecoming[] = "marchComesHome", kDug[] = "mineDug";

  /// Takes the troops, the cargo and the knight from the city, or refuses. The target is the caller's to check.
  static March send(City home, const MarchOrder& order);
  static std::optional<March> find(City home, int id);
  static std::vector<March> allOf(Player& player);
  /// Those that defend or mine the tile, whoever sent them.
  static std::vector<March> encampedAt(World& world, Spot spot);
  /// The march that one of the three events is about.
  static March ofEvent(Player& player, const Json& event) { return {player.city(event["city"]), event["march"]}; }

  static Time travelTime(City home, const Garrison& troops, double distance);
  static Amount loadOf(Player& player, const Garrison& troops);
  /// 100, raised by the troop-size boosts that the player has running.
  static Amount sizePercent(Player& player);
  /// The most troops that a march of this kind may take from the city: the rally point's room, raised by the
  /// troop-size boosts but for an attack on the ladder, and what the knight who leads it may lead beyond that.
  /// `againstPlayers` and `chosenKnight` choose which suit bonuses hold, as for a ladder defence.
  static Amount roomOf(City home, int type, Amount knightId, bool againstPlayers = false, Amount chosenKnight = 0);
  /// Refuses a march of no troops, or of more than its room.
  static void requireRoom(City home, int type, const Garrison& troops, Amount knightId);

  City home() const { return home_; }
  Player& owner() const { return home_.player(); }
  int id() const { return id_; }
  /// Within the seed.
  std::string path() const { return keyOf("outgoing_marches.c", home_.id()) + keyOf(".m", id_); }
  Json& record() const { return make(owner().seed(), path()); }
  int number(const char* key) const { return static_cast<int>(integer(record(), key)); }
  int type() const { return number("marchType"); }
  int status() const { return number("marchStatus"); }
  bool isEncamped() const { return status() == Defending || status() == Mining; }
  /// On the way to the target: a march against a monster tells its kind by a state of its own.
  bool isOutbound() const;
  /// Whether the realm keeps a timer for the march's leg; one written into a stored state by hand has none.
  bool isTimed() const { return secrets().contains("event"); }
  Spot target() const { return {number("toXCoord"), number("toYCoord")}; }
  /// Null without one.
  Json* knight() const;

  /// The living.
  Garrison troops() const;
  void setSurvivors(int type, Amount count) const;
  Goods cargo() const;
  void setCargo(const Goods& goods) const;

  /// When the leg that it is on ends.
  Time legEnd() const;
  void moveLegEnd(Time end) const;
  /// Leaves home now on a leg of that many seconds, as a march that has waited there: its times and its arrival start
  /// afresh.
  void setOut(Time way) const;
  /// Reaches the target at that time instead, as one that goes along with another march does when that one is sped
  /// up: the start moves with the arrival, and the return stays.
  void arriveAt(Time arrival) const;
  /// Stays at the target, until it is sent home or until `kDug` at that time.
  void encamp(Status stay, std::optional<Time> until = {}) const;
  /// Leaves the target now. A march without survivors takes as long: somebody has to bring the news.
  void turnHome(Status way = Returning) const;
  /// Turns an outbound march back where it stands: the way home takes as long as it has been on the road.
  void turnBack() const;
  /// Hands the troops and the cargo to a city, frees the knight and forgets the march.
  void end(City receiver) const;

  /// Has the next refresh tell the owner of the march's present state.
  void announce() const;
  /// That news as an "updateMarch", for an answer that tells the device at once.
  Json takeNews(const std::string& device) const;
  /// The head of a report of that type on the march's fight: its owner, his alliance and the city it set out from on
  /// side 1. The caller adds side 0.
  Json reportHead(Amount type) const;

 private:
  March(City home, int id) : home_(home), id_(id) {}

  Json& secrets() const { return home_.own("marches")[keyOf("m", id_)]; }
  Json& news() const { return owner().news()["updateMarch"][keyOf("c", home_.id())][keyOf("m", id_)]; }
  void arrange(Time when, const char* event) const;
  void warnTarget() const;
  void withdrawWarning() const;
  void showToHost() const;

  City home_;
  int id_;
};

/// The rules of a kind of march that a feature adds from its own file: `check` refuses an order or takes what it costs,
/// `sent` completes the new march's record, `arrive` replaces what `arrive` below does at the target. `decline`, when
/// it answers, turns the order down with that answer instead of a refusal, and nothing is sent.
struct MarchKindRules {
  std::function<void(City, const MarchOrder&, const Form&)> check;
  std::function<void(const March&, const Form&)> sent;
  std::function<void(const March&)> arrive;
  std::function<std::optional<Json>(City, const MarchOrder&, const Form&)> decline;
  /// After a speed-up has moved the end of the march's leg.
  std::function<void(const March&)> hastened;
};
/// Called at start-up, from a feature's file.
void addMarchKind(int type, MarchKindRules rules);
/// Null for the kinds that the march feature knows itself.
const MarchKindRules* rulesOfMarchKind(int type);

/// What happens when a march reaches its target.
void arrive(const March& march);
/// Raiders whose camp has held against an attack ride against the attacker's city an hour later: this is their
/// arrival, the event `kRaidersStrike` that the attack arranged.
inline constexpr char kRaidersStrike[] = "raidersStrike";
void raidersStrike(Player& player, const Json& event);
/// Ends a stay at the target: miners load what they have dug, and their guards leave with them.
void breakCamp(const March& march);
/// The city that holds the tile, or whose miners work it.
std::optional<City> occupantOf(World& world, const Tile& tile);
bool isProtected(Player& player);
/// The same ruler, or two of one alliance.
bool areFriends(Player& one, Player& other);

}  // namespace realm
