// What the monsters of the shared world and the marches against them share.
#pragma once

#include "realm/features/Bosses.h"

namespace realm::bosses {

enum MarchKind { DragonMarch = 20, PersonalMarch = 23, RallyMarch = 24, JoinRallyMarch = 25 };
constexpr int DragonList = 8005, BattleInfo = 8008, PersonalList = 8200, PersonalUpdate = 8202;
constexpr int RallyList = 8210, RallyUpdate = 8212, RallyMarchNews = 8213;
enum MarchState {
  Waiting = March::InRally,
  DragonOutbound = March::AgainstDragon,
  Gathering = March::RallyGathering,
  Attacking = March::RallySetOut
};
enum Code { TooManyMarches = 220, DragonMarchOut = 1553, BossGone = 4290 };
enum BattleType { BossNews = 4, MarchNews = 5 };
constexpr char kExpires[] = "bossExpires", kDeparts[] = "rallyDeparts";
constexpr std::array kRallyTimes{600, 1800, 3600};
constexpr int kRallyTeams = 3;

Amount lifeOf(const Json& force);
Json forceJson(const Garrison& force);
Garrison garrisonOf(const Json& force);
/// A monster as its news tells of it to one player.
Json message(const Json& boss, Kind kind, int recipient);
/// The ids of the world's human players.
std::vector<int> humans(World& world);
/// The key of a kind of monster among a player's kills and summons.
std::string kindKey(Kind kind, int kindId);

/// The two parties of a report of a march against a monster: side 1 the march, side 0 the monster where it stands.
Json bossReportOf(const March& march, const Json& boss, int type);

// The marches against the monsters.
void checkMarch(City city, const MarchOrder& order, const Form& form);
void markMarch(const March& march, const Form& form);
void arriveAtBoss(const March& march);
void departRally(Player& player, const Json& event);
/// An hourglass or gems have brought a rally on the road nearer to its fight: the allies who go with it arrive then.
void hastenRally(const March& leader);
/// Every living monster of a kind goes to a player who has just connected; an empty list still tells him that none
/// is left.
void pushList(Player& player, Kind kind, int opcode);

}  // namespace realm::bosses
