/// What the alliance war's files share: the season's times, the castles, the chances and the honour, all kept in
/// the world's "allianceWar" record.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "realm/Feature.h"
#include "realm/features/March.h"

namespace realm::allianceWar {

inline constexpr Time kDay = 86'400;
/// A season of a week: a day of peace in which castles are built, five days of war, and the rewards of the war paid
/// in the two days of peace that follow.
inline constexpr Time kSeasonLength = 7 * kDay, kPeaceBefore = kDay, kWarLength = 5 * kDay, kRewardLength = 2 * kDay;
inline constexpr int kNoAlliance = 132;
inline constexpr int kWarClosed = 9401, kRank = 9402, kNoCastle = 9403, kNoChance = 9404, kSiegeRunning = 9405,
                     kNoSiege = 9406, kSiegeFull = 9407, kJoinClosed = 9408, kCastleTaken = 9409, kNotYours = 9410,
                     kClaimed = 9411, kNoReward = 9412, kBadName = 9413, kWarRuns = 9414, kNeedsUnmet = 9415,
                     kCastleAtTop = 9416;
inline constexpr int kMostTroopsPerMarch = 5000;

struct Season {
  Time notify = 0, start = 0, end = 0, rewardEnd = 0;
  bool isOpen(Time now) const { return start <= now && now < end; }
  bool paysRewards(Time now) const { return end <= now && now < rewardEnd; }
};

/// The season of this week, which may not have begun its war yet, or may have ended it.
Season seasonAt(World& world);
/// The season whose rewards are paid now, if any is.
std::optional<Season> rewardSeason(World& world);
bool isWarOpen(World& world);

/// The whole record.
Json& state(World& world);
/// Someone looks at the war: what it holds of the realm's own rulers is brought in for the rulers who wait for it.
void lookAtWar(World& world);
/// The castle of an alliance; null when it has none.
Json* castleOf(World& world, int allianceId);
/// The siege that an alliance lays; null when it lays none.
Json* siegeOf(World& world, int allianceId);
/// The siege that besieges an alliance's castle; null when none does.
Json* siegeAgainst(World& world, int allianceId);

/// The alliance's chances to start a siege, and the player's own to attack a castle, each regained by the clock:
/// {"num", "base", "interval", "nextUT"}, and "cost" for the player's.
Json& siegeChances(World& world, int allianceId);
Json& attackChances(Player& player);
/// Takes one; refuses when none is left.
void spendChance(Json& chances, Time now);

/// Honour of the season: the alliance's, and the player's own from attacks and from sieges.
void addHonour(Player& player, Amount fromAttack, Amount fromSiege, Amount forAlliance);

/// The players of an alliance.
std::vector<int> membersOf(World& world, int allianceId);
/// Sends a notice of the system connection to every member of an alliance.
void tellMembers(World& world, int allianceId, int msgcode, Json message);
/// Tells every member of an alliance, on the push connection, that its castle has changed: marble given, the castle
/// built or raised, its wall struck, or the alliance risen to what its next level needs. Their open castle screens ask
/// for it again. A member already told the same figures in this request is not told them twice.
void tellCastleChanged(World& world, int allianceId);

/// The marches of the war that go to a castle on their own: an attack, or a guard of the own castle.
void checkCastleMarch(City city, const MarchOrder& order);
void attackCastle(const March& march);
void guardCastle(const March& march);
/// Sends home a march to a castle that finds no battle there, or no castle of its alliance to guard, and tells its
/// owner alone why it came back.
void turnHomeUnfought(const March& march, const Json* castle, bool guards);
/// Builds the alliance's castle at its first level on a wild, as the seed's "wilderness" lists it.
Json& standCastle(World& world, int allianceId, const std::string& name, const Json& wild);
/// A castle's full wall by its level.
Amount fullWallOf(int level);

/// The seed's form of the siege that the player's alliance lays: {"basic", "detail"}.
Json siegeSeedOf(Player& player);

/// Troops by their kind: how many went into a battle, and how many came out of it.
using Units = std::map<int, std::pair<Amount, Amount>>;

/// A siege of one alliance on another's castle that gathers from `begin`, as yet without troops. Refuses when either
/// has no castle, or the besieged one lies in ruins.
Json siegeRecord(World& world, int fromAllianceId, int toAllianceId, Time begin);
/// Keeps the siege as its alliance's, and arranges its battle for when its troops arrive. The chance that it costs is
/// the caller's to spend.
const Json& laySiege(Player& officer, Json siege);
/// The key of a member's knight among a siege's troops.
std::string troopKey(int playerId, int knightId);
/// A member's knight and troops, as a siege lists them.
Json siegeTroop(Player& member, City home, int knightId, Amount soldiers, int marchId);

}  // namespace realm::allianceWar

namespace realm::allianceWar {

/// One fighter of a castle battle, as its replay shows it: before the battle, and what the battle left of it.
struct Fighter {
  std::string id;
  bool attacks = false;
  /// 1 a troop, 2 the wall.
  int type = 1;
  std::string name;
  int race = 0, cityOrder = 0, knightName = 0, knightLevel = 0, knightStar = 0;
  Amount before = 0, after = 0;
  /// A company's troops kind by kind; the wall and the castle's archers have none.
  Units units;
};

/// The troops that fought, as a battle report lists them: each side's by race and kind, before and after.
Json fightTable(const std::vector<Fighter>& fighters);

/// A march's troops kind by kind, all of them as yet unfought.
Units unitsOf(const March& march);

/// Keeps the replay of a battle, played over a few rounds from the fighters as they were to what the battle left of
/// them, and returns its animation id.
std::string fileReplay(World& world, const std::vector<Fighter>& fighters);

/// Tells a member of his battle's report when he next hears from the realm, so that it pops up.
void tellOfBattle(Player& member, Amount reportId, const Json& body);

/// The castle's archers on the wall: as strong as its level makes them, and thinned as the wall falls.
Fighter archersOf(World& world, const Json& castle, Amount wallBefore, Amount wallAfter);

/// The castle's guards as they met an attack before it reached the wall: each guard as a fighter of the battle, and
/// what each of their owners came out with of his own troops.
struct Guards {
  std::vector<March> marches;
  std::vector<Fighter> fighters;
  std::map<int, std::pair<Amount, Amount>> byOwner;
  Amount before = 0, after = 0;
};

/// The guards who hold a castle meet the attacking marches first. The guards lose as many as the smaller side counts,
/// the attackers half as many, each side a share of every kind of its troops; what falls on each side counts as
/// troops killed by the other's owners. The guards' marches are left as the battle left them.
Guards meetTheGuards(World& world, Spot castle, const std::vector<March>& attackers);
/// After the battle the guards who fell to the last man go home with the news; the others hold on, and their owners
/// hear what is left.
void guardsHoldOn(const Guards& guards);
/// Who reads a battle at an alliance's castle from its side: its members, and whoever guarded it.
std::vector<Player*> castleReaders(World& world, int allianceId, const Guards& guards);

/// A siege's battle at the castle's wall, fought by its troops with what the guards and the archers left of each, by
/// its key among the siege's troops; the wall takes a blow of every soldier whom the guards did not hold. Each member
/// reads it in a report, both alliances on their walls, and every member of the besieged alliance from its side.
void fightAtWall(World& world, const Json& siege, const std::map<std::string, Amount>& survivors,
                 const std::map<std::string, Units>& units = {}, const Guards& guards = {});

/// What comes of an attack whose `through` soldiers got past the castle's guards: the wall takes them, the attacker
/// wins honour by it and reads the battle in a report with its replay. The attacker is the first of the fighters.
/// Returns the report's head, with its body as `boxContent`.
Json attackWall(City home, Json& castle, std::vector<Fighter> fighters, Amount guards, Amount guardsLeft,
                Amount through);

}  // namespace realm::allianceWar
