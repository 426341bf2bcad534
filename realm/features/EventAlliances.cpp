#include "realm/features/EventAlliances.h"

#include <algorithm>
#include <string>

#include "realm/World.h"
#include "realm/features/AllianceMembers.h"
#include "realm/world/Tile.h"

namespace realm {
namespace {

constexpr int kPrizedAlliances = 3;

/// Where the places of an ended contest are kept.
Json& results(World& world) {
  Json& all = world.shared("allianceContests");
  if (!all.is_object()) all = Json::object();
  return all;
}

std::string resultKey(const Contest& contest) { return std::to_string(contest.id); }

bool bestFirst(const Standing& a, const Standing& b) { return a.score != b.score ? a.score > b.score : a.id < b.id; }

/// The alliances as they stand now: a member counts with all that he did while the contest ran, if he joined before
/// it ended.
std::vector<AllianceStanding> countNow(World& world, const Contest& contest) {
  std::vector<AllianceStanding> entries;
  for (const auto& [key, alliance] : alliance::alliances(world).items()) {
    AllianceStanding entry{static_cast<int>(integer(alliance, "allianceId")), text(alliance["name"]), 0, {}};
    for (const auto& [member, details] : alliance["members"].items()) {
      if (integer(details, "joined") >= contest.end) continue;
      const int id = std::stoi(member);
      const Amount score = scoreOf(world.player(id), contest);
      entry.members.push_back({id, score});
      entry.score += score;
    }
    std::ranges::sort(entry.members, bestFirst);
    entries.push_back(std::move(entry));
  }
  // Alliance ids grow with their age, so the older of two equal alliances comes first.
  std::ranges::sort(entries, [](const AllianceStanding& a, const AllianceStanding& b) {
    return a.score != b.score ? a.score > b.score : a.allianceId < b.allianceId;
  });
  return entries;
}

Json toJson(const std::vector<AllianceStanding>& entries) {
  Json list = Json::array();
  for (const AllianceStanding& entry : entries) {
    Json members = Json::array();
    for (const Standing& member : entry.members) members.push_back({member.id, member.score});
    list.push_back({{"id", entry.allianceId}, {"name", entry.name}, {"score", entry.score}, {"members", members}});
  }
  return list;
}

std::vector<AllianceStanding> fromJson(const Json& list) {
  std::vector<AllianceStanding> entries;
  for (const Json& row : list) {
    AllianceStanding entry{static_cast<int>(integer(row, "id")), text(row["name"]), integer(row, "score"), {}};
    for (const Json& member : row["members"]) entry.members.push_back({member[0].get<int>(), member[1].get<Amount>()});
    entries.push_back(std::move(entry));
  }
  return entries;
}

/// Keeps the places of an ended contest once, and forgets those whose prizes can no longer be claimed. The alliances
/// are those that there were when it ended: nothing is founded for it any more.
std::vector<AllianceStanding> keep(World& world, const Contest& contest) {
  Json& kept = results(world);
  if (const auto found = kept.find(resultKey(contest)); found != kept.end()) return fromJson((*found)["alliances"]);
  std::vector<AllianceStanding> entries = countNow(world, contest);
  for (auto old = kept.begin(); old != kept.end();) {
    const Json& row = old.value();
    old = integer(row, "rewardEnd") <= world.now() ? kept.erase(old) : std::next(old);
  }
  kept[resultKey(contest)] = {{"rewardEnd", contest.rewardEnd}, {"alliances", toJson(entries)}};
  return entries;
}

// An alliance contest that ended keeps its places before anybody leaves or joins.
[[maybe_unused]] const bool keepsPlaces = [] {
  beforeMembershipChange().push_back([](World& world) {
    for (const Contest& contest : contestsOfTwoWeeks(world.now()))
      if (contest.kind->payout == Payout::Alliances && world.now() >= contest.end && world.now() < contest.rewardEnd)
        keep(world, contest);
  });
  return true;
}();

}  // namespace

std::vector<AllianceStanding> allianceStandings(World& world, const Contest& contest, bool withLords) {
  if (world.now() >= contest.end) return keep(world, contest);
  if (withLords) {
    computerLords(world);
    foundComputerAlliances(world);
  }
  return countNow(world, contest);
}

const AllianceStanding* standingOf(const std::vector<AllianceStanding>& entries, int playerId) {
  for (const AllianceStanding& entry : entries)
    if (std::ranges::find(entry.members, playerId, &Standing::id) != entry.members.end()) return &entry;
  return nullptr;
}

int allianceRankOf(const std::vector<AllianceStanding>& entries, int allianceId) {
  const auto found = std::ranges::find(entries, allianceId, &AllianceStanding::allianceId);
  return found == entries.end() ? 0 : static_cast<int>(found - entries.begin()) + 1;
}

std::pair<Prizes, Amount> alliancePrize(int rank) {
  if (rank == 1) return {{{10007, 1}, {10005, 1}}, 150};
  if (rank == 2) return {{{10005, 2}}, 100};
  if (rank == kPrizedAlliances) return {{{10005, 1}}, 50};
  return {{}, 0};
}

std::pair<Prizes, Amount> alliancePrizeWon(Player& player, const Contest& contest, bool withLords) {
  const auto entries = allianceStandings(player.world(), contest, withLords);
  const AllianceStanding* mine = standingOf(entries, player.id());
  if (mine == nullptr || mine->score <= 0) return {{}, 0};
  const auto me = std::ranges::find(mine->members, player.id(), &Standing::id);
  if (me->score <= 0) return {{}, 0};
  return alliancePrize(allianceRankOf(entries, mine->allianceId));
}

}  // namespace realm
