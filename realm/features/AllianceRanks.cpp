// The alliance's own boards: what each member sent to his allies' cities, and the points that each donated. A
// member's figures stand in his member entry, so they go when he leaves. docs/alliances.md has the rules.
#include <algorithm>
#include <vector>

#include "realm/Feature.h"
#include "realm/features/AllianceMembers.h"

namespace realm {

namespace {

using alliance::ownAlliance;

constexpr std::size_t kRanksPerPage = 10;

struct Standing {
  int userId;
  Amount first, second;
};

/// One page of the members by their first figure, then their second, most first. Members who tie keep the order of
/// their ids, so that a page does not shuffle between two looks.
Json board(Call& call, std::vector<Standing> rows, const char* firstKey, const char* secondKey) {
  std::ranges::stable_sort(rows, [](const Standing& a, const Standing& b) {
    return a.first != b.first ? a.first > b.first : a.second > b.second;
  });
  const int pages = std::max<int>(1, static_cast<int>((rows.size() + kRanksPerPage - 1) / kRanksPerPage));
  const int page = std::clamp(call.form.numberOr("page", 1), 1, pages);
  Json ranks = Json::object();
  for (std::size_t index = static_cast<std::size_t>(page - 1) * kRanksPerPage;
       index < rows.size() && ranks.size() < kRanksPerPage; ++index) {
    const Standing& row = rows[index];
    Player& member = call.world.player(row.userId);
    ranks[keyOf("a", static_cast<Amount>(ranks.size()))] = {{"uid", row.userId},           {"name", member.name()},
                                                            {"ot", officerTypeOf(member)}, {"rank", index + 1},
                                                            {firstKey, row.first},         {secondKey, row.second}};
  }
  return {{"page", page}, {"total", pages}, {"ranks", ranks}};
}

/// Net is what a member sent less what his allies sent him; gross is all that he sent.
Json resourcesSent(Call& call) {
  std::vector<Standing> rows;
  for (const auto& [key, entry] : ownAlliance(call.player())["members"].items()) {
    const Amount sent = integer(entry, "sent"), received = integer(entry, "received");
    rows.push_back({std::stoi(key), sent - received, sent});
  }
  return board(call, std::move(rows), "nd", "gd");
}

/// The loyalty that each member earned by donating, and what he has of it to spend.
Json pointsDonated(Call& call) {
  std::vector<Standing> rows;
  for (const auto& [key, entry] : ownAlliance(call.player())["members"].items())
    rows.push_back({std::stoi(key), integer(entry, "pcp"), integer(entry, "pep")});
  return board(call, std::move(rows), "point", "realPoint");
}

const Feature feature("allianceRanks", [](Feature& feature) {
  feature.after = {"alliancePoints"};
  feature.endpoint("allianceRank.php", "_ac", "resourceSend", resourcesSent);
  feature.endpoint("alliancePoint.php", "_ac", "rankList", pointsDonated);
});

}  // namespace

void noteResourcesSent(Player& from, Player& to, Amount amount) {
  const int alliance = allianceOf(from);
  if (amount <= 0 || alliance == 0 || alliance != allianceOf(to) || from.id() == to.id()) return;
  Json& members = allianceRecord(from.world(), alliance)["members"];
  const auto add = [&](int userId, const char* key) {
    Json& entry = members[std::to_string(userId)];
    entry[key] = integer(entry, key) + amount;
  };
  add(from.id(), "sent");
  add(to.id(), "received");
}

}  // namespace realm
