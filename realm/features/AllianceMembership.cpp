// Joining an alliance and leaving it: requests and invitations, the administrators' answers, the chancellor's
// succession, and members raised, lowered or removed.
#include <algorithm>
#include <iterator>
#include <limits>

#include "realm/features/AllianceMembers.h"
#include "realm/features/Buildings.h"
#include "realm/features/Mail.h"
#include "realm/features/UserSettings.h"

namespace realm::alliance {

void requireEmbassy(Player& player, int refusal) {
  const std::vector<City> cities = player.cities();
  require(std::ranges::any_of(cities, [](const City& city) { return city.buildingLevel(buildings::Embassy) > 0; }),
          "no city has an embassy", refusal);
}

namespace {

/// The mail's own refusal: the addressee takes no mail from the sender.
constexpr int kBlocked = 9196, kNoInvitations = 9197;
/// An invitation to a ruler who has an alliance: not the sender's "already in an alliance", which would tell the sender
/// that he is the one who belongs to one.
constexpr int kInviteeInAlliance = 9200;
/// An old letter's invitation that the realm no longer holds: its alliance is gone, or it was answered already.
constexpr int kInvitationVoid = 9204;

Json joinRequest(Call& call) {
  Player& player = call.player();
  require(allianceOf(player) == 0, "already in an alliance", kInAlliance);
  requireEmbassy(player, kJoinNeedsEmbassy);
  Json& alliance = allianceRecord(call.world, call.form.number("requestToAllianceId", 1));
  require(player.might() >= integer(alliance, "mightLimit") && player.level() >= integer(alliance, "levelLimit"),
          "the alliance asks for more", kTooWeak);
  const std::string key = std::to_string(player.id());
  require(!alliance["pending"].contains(key), "already asked", kAsked);
  const std::string message = call.form.textOr("message");
  require(letters(message) <= kLongestMessage, "the message is too long", Refusal::Malformed);
  alliance["pending"][key] = {{"message", message}, {"time", call.now()}};
  return {};
}

Json pendingAction(Call& call) {
  Player& player = call.player();
  Json& alliance = ownAlliance(player);
  requireRank(player, {Chancellor, ViceChancellor});
  const std::string& action = call.form.text("actionType");
  require(action == "approve" || action == "reject", "no such action", Refusal::Malformed);
  const std::vector<Amount> ids = call.form.amounts("targetUserIds");
  require(!ids.empty(), "nobody is named", Refusal::Malformed);
  // Another officer may have answered some of them a moment before, or they may have joined elsewhere meanwhile:
  // the answer goes to those who still ask, and is refused only when none of them does.
  std::vector<Amount> asking;
  std::ranges::copy_if(ids, std::back_inserter(asking),
                       [&](Amount id) { return alliance["pending"].contains(std::to_string(id)); });
  require(!asking.empty(), "that player has not asked", kNotAsking);
  if (action == "reject") {
    for (const Amount id : asking) alliance["pending"].erase(std::to_string(id));
    return {};
  }
  require(static_cast<Amount>(alliance["members"].size() + asking.size()) <= memberCap(alliance),
          "the alliance is full", kFull);
  for (const Amount id : asking) {
    Player& joiner = call.world.player(static_cast<int>(id));
    if (allianceOf(joiner) != 0) {
      alliance["pending"].erase(std::to_string(id));
      continue;
    }
    enrol(call.world, alliance, joiner.id(), Member);
  }
  return {};
}

Json newChancellor(Call& call) {
  Player& player = call.player();
  Json& alliance = ownAlliance(player);
  requireRank(player, {Chancellor});
  const int heir = static_cast<int>(call.form.amount("newChancellorId", 1, std::numeric_limits<int>::max()));
  require(heir != player.id(), "the chancellor is already chancellor");
  memberEntry(alliance, heir);
  setRank(call.world, alliance, heir, Chancellor);
  setRank(call.world, alliance, player.id(), Member);
  return {};
}

Json leave(Call& call) {
  Player& player = call.player();
  Json& alliance = ownAlliance(player);
  if (officerTypeOf(player) == Chancellor) {
    if (alliance["members"].size() > 1) return {{"data", {{"tips", {{"type", "Alliance^LeaveChancellorTip"}}}}}};
    const int id = allianceOf(player);
    dismiss(call.world, alliance, player.id());
    alliances(call.world).erase(keyOf("a", id));
    return {};
  }
  dismiss(call.world, alliance, player.id());
  return {};
}

/// The acting officer must outrank both the member's rank and the new one.
void requireOutranks(int actor, int from, int to) {
  require(actor == Chancellor || (actor < from && actor < to), "the rank does not allow it", kRank);
}

Json promote(Call& call) {
  Player& player = call.player();
  Json& alliance = ownAlliance(player);
  const int actor = requireRank(player, {Chancellor, ViceChancellor});
  const int memberId = call.form.number("memberId", 1);
  const int from = call.form.number("memberOfficerType", ViceChancellor, Member);
  const int to = call.form.number("newOfficerType", Chancellor, Member);
  require(integer(memberEntry(alliance, memberId), "type") == from, "the member's rank has changed", kRankChanged);
  require(memberId != player.id() && std::abs(from - to) == 1, "a rank moves one step");
  if (to == Chancellor) {
    // Raising a vice chancellor hands him the alliance; the chancellor becomes a member.
    require(actor == Chancellor, "only the chancellor hands the alliance over", kRank);
    setRank(call.world, alliance, memberId, Chancellor);
    setRank(call.world, alliance, player.id(), Member);
    return {};
  }
  requireOutranks(actor, from, to);
  if (to == ViceChancellor)
    require(countRank(alliance, ViceChancellor) < kMostViceChancellors, "two vice chancellors already", kRank);
  setRank(call.world, alliance, memberId, to);
  return {};
}

Json removeMember(Call& call) {
  Player& player = call.player();
  Json& alliance = ownAlliance(player);
  const int actor = requireRank(player, {Chancellor, ViceChancellor});
  const int memberId = call.form.number("memberId", 1);
  const int from = static_cast<int>(integer(memberEntry(alliance, memberId), "type"));
  require(memberId != player.id(), "an officer leaves rather than removing himself");
  requireOutranks(actor, from, Member);
  require(from != Chancellor, "the chancellor cannot be removed", kRank);
  dismiss(call.world, alliance, memberId);
  return {};
}

/// The switch of the realm's settings, which the seed gives the client too, that lets an invitation go to a ruler who
/// belongs to another alliance; accepting it takes him out of that one.
bool invitesOtherAlliances(Player& sender) {
  return integer(sender.seed(), "serverSetting.allowJumpAllianceFromInvitation") != 0;
}

/// An administrator invites a ruler, who finds the invitation in his mail and may accept or refuse it.
Json invite(Call& call) {
  Player& player = call.player();
  World& world = call.world;
  const std::string& action = call.form.text("action");
  if (action == "send") {
    Json& alliance = ownAlliance(player);
    requireRank(player, {Chancellor, ViceChancellor});
    Player& invitee = world.player(call.form.number("toUserId", 1));
    require(invitee.id() != player.id(), "nobody invites himself", kInAlliance);
    const int theirs = allianceOf(invitee);
    require(theirs == 0 || (theirs != allianceOf(player) && invitesOtherAlliances(player)),
            "that ruler belongs to an alliance", kInviteeInAlliance);
    require(takesInvitations(invitee), "that ruler takes no invitations", kNoInvitations);
    const std::string message = call.form.textOr("msg");
    require(message.size() <= 4 * kLongestMessage, "the message is too long", Refusal::Malformed);
    require(mail::sendInvitation(player, invitee, call.form.textOr("subject", text(alliance["name"])), message),
            "the ruler takes no mail from the sender", kBlocked);
    invitee.own("allianceInvites")[std::to_string(allianceOf(player))] = player.id();
    return {};
  }
  const int allianceId = call.form.number("fromAllianceId", 1);
  Json& invites = player.own("allianceInvites");
  const std::string key = std::to_string(allianceId);
  const bool held = invites.is_object() && invites.contains(key);
  if (action == "refuse") {
    // Refusing what is no longer held leaves things as they are: the letter goes either way.
    if (held) invites.erase(key);
    return {};
  }
  require(action == "accept", "no such action", Refusal::Malformed);
  require(held, "that invitation no longer holds", kInvitationVoid);
  require(alliances(world).contains(keyOf("a", allianceId)), "the alliance that sent it is gone", kInvitationVoid);
  require(allianceOf(player) != allianceId, "already in that alliance", kInAlliance);
  requireEmbassy(player, kJoinNeedsEmbassy);
  Json& alliance = allianceRecord(world, allianceId);
  require(static_cast<Amount>(alliance["members"].size()) < memberCap(alliance), "the alliance is full", kFull);
  // A member of another alliance leaves it for this one; its chancellor hands it over first, unless he is alone.
  if (const int former = allianceOf(player); former != 0) {
    Json& old = ownAlliance(player);
    const bool alone = old["members"].size() <= 1;
    require(officerTypeOf(player) != Chancellor || alone, "a chancellor hands his alliance over first", kRank);
    dismiss(world, old, player.id());
    if (alone) alliances(world).erase(keyOf("a", former));
  }
  invites.erase(key);
  enrol(world, alliance, player.id(), Member);
  return {};
}

const Feature feature("allianceMembership", [](Feature& feature) {
  feature.after = {"alliances"};
  feature.endpoint("allianceJoinRequest.php", joinRequest);
  feature.endpoint("alliancePendingAction.php", pendingAction);
  feature.endpoint("allianceNewChancellor.php", newChancellor);
  feature.endpoint("allianceLeave.php", leave);
  feature.endpoint("alliancePromoteMember.php", promote);
  feature.endpoint("allianceRemoveMember.php", removeMember);
  feature.endpoint("allianceInvites.php", invite);
});

}  // namespace
}  // namespace realm::alliance
