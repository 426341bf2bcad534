// The members of an alliance and their ranks, which the alliance's records and the changes of membership share.
#pragma once

#include <initializer_list>

#include "realm/features/Alliances.h"

namespace realm::alliance {

enum Rank : int { None, Chancellor, ViceChancellor, Officer, Minister, Deputy, Member };
constexpr int kMostViceChancellors = 2;
constexpr std::size_t kLongestDescription = 300, kLongestMessage = 300;
constexpr int kNoAlliance = 9181, kInAlliance = 9182, kNameTaken = 9183, kFull = 9184, kRank = 9185,
              kNeedsEmbassy = 9186, kTooWeak = 9187, kAsked = 9188, kJoinNeedsEmbassy = 9193, kNotMember = 9198,
              kRankChanged = 9199, kLongDescription = 9201, kNotAsking = 9202;
/// An alliance that a request names and that has been disbanded, as the one a ruler looked at in the directory.
constexpr int kAllianceGone = 9205;

Amount memberCap(const Json& alliance);
/// Every alliance of the realm, by "a" + its id.
Json& alliances(World& world);
bool isAdmin(int type);
/// The player's own alliance, which must exist.
Json& ownAlliance(Player& player);
/// The player's rank, which must be one of those given.
int requireRank(Player& player, std::initializer_list<int> ranks);
/// Refuses a player who is not a member, as one who has left while an officer looked at him.
Json& memberEntry(Json& alliance, int userId);
/// Each change of membership is written into the player's seed too, and into his next refresh.
void enrol(World& world, Json& alliance, int userId, int type);
void setRank(World& world, Json& alliance, int userId, int type);
void dismiss(World& world, Json& alliance, int userId);
int countRank(const Json& alliance, int type);
/// The client lets a ruler found or join an alliance, by his request or an invitation, once one of his cities has an
/// embassy, whichever city he is in; the realm holds him to the same.
void requireEmbassy(Player& player, int refusal);

}  // namespace realm::alliance
