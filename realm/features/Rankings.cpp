// The leaderboards: every ruler of the realm, its own lords too, ranked by might, might gained, troops killed or
// glory. The boards are worked out at each request from what the rulers hold and from their tallies.
#include "realm/features/Rankings.h"

#include <algorithm>

#include "realm/Feature.h"
#include "realm/features/Alliances.h"
#include "realm/world/Tile.h"

namespace realm {
namespace {

constexpr int kPageSize = 20;
constexpr Time kWeek = 7 * kDay, kSeason = 4 * kWeek;
/// The unix epoch fell on a Thursday; weeks begin on Mondays.
constexpr Time kFirstMonday = 4 * kDay;
/// Days older than this are no longer asked for.
constexpr Time kKeptDays = 15;
constexpr int kBrowse = 1, kSearch = 2;

const char* nameOf(Tally board) {
  switch (board) {
    case Tally::MightGained:
      return "gained";
    case Tally::TroopsKilled:
      return "killed";
    case Tally::Glory:
      return "glory";
    case Tally::TroopsTrained:
      return "trained";
    case Tally::GemsSpent:
      return "gemsSpent";
    case Tally::BossDamage:
      return "bossDamage";
  }
  return "";
}

Time dayOf(Time when) { return when / kDay; }
Time weekStart(Time when) { return when - (when - kFirstMonday) % kWeek; }
Time seasonOf(Time when) { return when / kSeason; }

Json& tallyOf(Player& player, Tally board) {
  Json& all = player.own("rankings");
  if (!all.is_object()) all = Json::object();
  return all[nameOf(board)];
}

/// The sum of the days in [from, to).
Amount daysBetween(const Json& record, Time from, Time to) {
  Amount sum = 0;
  for (const auto& [key, count] : at(record, "days").items())
    if (const Time day = std::stoll(key); day >= dayOf(from) && day < dayOf(to)) sum = checkedSum(sum, integer(count));
  return sum;
}

struct Board {
  std::string type, date;
};

Amount valueOf(Player& player, const Board& board, Time now) {
  if (board.type == "might") return player.might();
  const Tally kind = board.type == "gained"   ? Tally::MightGained
                     : board.type == "killed" ? Tally::TroopsKilled
                                              : Tally::Glory;
  const Json& record = tallyOf(player, kind);
  if (kind == Tally::Glory) {
    if (board.date == "thisweek") return daysBetween(record, now - 6 * kDay, now + kDay);
    return integer(at(record, "seasons"), std::to_string(seasonOf(now)));
  }
  if (board.date == "thisweek") return daysBetween(record, weekStart(now), now + kDay);
  if (board.date == "lastweek") return daysBetween(record, weekStart(now) - kWeek, weekStart(now));
  return integer(record, "all");
}

struct Entry {
  int id;
  Amount value;
};

std::vector<Entry> ranking(World& world, const Board& board) {
  computerLords(world);  // The realm's own lords are ranked with everybody else.
  std::vector<Entry> entries;
  for (const int id : world.playerIds()) entries.push_back({id, valueOf(world.player(id), board, world.now())});
  std::ranges::sort(
      entries, [](const Entry& a, const Entry& b) { return a.value != b.value ? a.value > b.value : a.id < b.id; });
  return entries;
}

std::string badgeOf(Player& player) {
  const Json& worn = at(player.seed(), "gloryIcons");
  for (const char* kind : {"individual", "last", "alliance"})
    if (const std::string badge = text(at(worn, kind)); !badge.empty()) return badge;
  return {};
}

Json rowOf(Player& player, const Board& board, Amount value, int rank) {
  Json row = {{"userId", player.id()},
              {"race", player.race()},
              {"rank", rank},
              {"displayName", player.name()},
              {"allianceId", allianceOf(player)}};
  if (const std::string alliance = allianceNameOf(player); !alliance.empty()) row["allianceName"] = alliance;
  if (board.type == "glory") {
    row["glory"] = value;
    row["gloryIcon"] = badgeOf(player);
  } else {
    row["might"] = value;
  }
  return row;
}

Json leaderboard(Call& call) {
  const int action = call.form.number("action", kBrowse, kSearch);
  const Board board{call.form.text("type"), call.form.textOr("date", "all")};
  require(board.type == "might" || board.type == "gained" || board.type == "killed" || board.type == "glory",
          "no such board");
  require(board.date == "all" || board.date == "thisweek" || board.date == "lastweek", "no such time range");
  // A blank that the phone's keyboard leaves after a name is no part of it: no ruler's name ends in one. Blanks alone
  // name nobody, rather than every ruler on the board.
  const std::string keyword = action == kSearch ? lowerCase(trimmed(call.form.text("keyword"))) : std::string();
  require(action == kBrowse || !keyword.empty(), "a search needs a name");

  const std::vector<Entry> all = ranking(call.world, board);
  struct Ranked {
    Entry entry;
    int rank;
  };
  std::vector<Ranked> shown;
  for (std::size_t index = 0; index < all.size(); ++index) {
    Player& ruler = call.world.player(all[index].id);
    if (keyword.empty() || lowerCase(ruler.name()).find(keyword) != std::string::npos)
      shown.push_back({all[index], static_cast<int>(index) + 1});
  }
  const int total = static_cast<int>(shown.size());
  int page = call.form.number("page", -1);
  if (page < 0) {
    const auto mine = std::ranges::find_if(shown, [&](const Ranked& r) { return r.entry.id == call.player().id(); });
    page = mine == shown.end() ? 0 : static_cast<int>(mine - shown.begin()) / kPageSize;
  }
  Json rows = Json::object();
  for (int index = page * kPageSize, row = 0; index < total && row < kPageSize; ++index, ++row) {
    const Ranked& ranked = shown[static_cast<std::size_t>(index)];
    rows[keyOf("a", row)] = rowOf(call.world.player(ranked.entry.id), board, ranked.entry.value, ranked.rank);
  }
  // The page is told back, from 1, since the ruler's own page (asked for as -1) is the realm's to find.
  Json answer = {{"lastUpdate", call.now()},
                 {"totalPlayer", total},
                 {"pageSize", kPageSize},
                 {"currentpage", page + 1},
                 {"leaderboard", rows}};
  if (board.type == "glory") {
    answer["endTime"] = (seasonOf(call.now()) + 1) * kSeason;
    Player& self = call.player();
    const auto mine = std::ranges::find_if(all, [&](const Entry& e) { return e.id == self.id(); });
    answer["self"] = {{"rank", mine == all.end() ? 0 : static_cast<int>(mine - all.begin()) + 1},
                      {"gloryIcon", badgeOf(self)},
                      {"displayName", self.name()},
                      {"allianceName", allianceNameOf(self)},
                      {"glory", mine == all.end() ? 0 : mine->value}};
  }
  return answer;
}

/// What a ruler of each scenario has done before the realm began to count: a share on each of the last ten days,
/// the rest long ago.
void startingTallies(Player& player) {
  const Time today = dayOf(player.now());
  const auto spread = [&](Tally board, Amount total) {
    if (total <= 0) return;
    Json& record = tallyOf(player, board);
    record["all"] = checkedSum(integer(record, "all"), total);
    for (Time daysAgo = 0; daysAgo < 10; ++daysAgo) add(record["days"][std::to_string(today - daysAgo)], total / 20);
    add(record["seasons"][std::to_string(seasonOf(player.now()))], total / 2);
  };
  const Amount scale = player.byScenario<Amount>(0, 1, 40);
  const Amount salt = player.id() % 7 + 3;
  spread(Tally::MightGained, scale * salt * 12'000);
  spread(Tally::TroopsKilled, scale * salt * 900);
  spread(Tally::Glory, scale * salt * 150);
}

const Feature rankings("rankings", [](Feature& feature) {
  feature.after = {"alliances", "boosts"};
  feature.endpoint("getLeaderboard.php", leaderboard);
  feature.newPlayer = startingTallies;
});

}  // namespace

void tally(Player& player, Tally board, Amount change) {
  if (change < 1) return;
  const Time now = player.now();
  Json& record = tallyOf(player, board);
  record["all"] = checkedSum(integer(record, "all"), change);
  Json& days = record["days"];
  add(days[std::to_string(dayOf(now))], change);
  for (auto day = days.begin(); day != days.end();)
    day = std::stoll(day.key()) < dayOf(now) - kKeptDays ? days.erase(day) : std::next(day);
  Json& seasons = record["seasons"];
  add(seasons[std::to_string(seasonOf(now))], change);
  for (auto season = seasons.begin(); season != seasons.end();)
    season = std::stoll(season.key()) < seasonOf(now) - 1 ? seasons.erase(season) : std::next(season);
}

Amount tallyBetween(Player& player, Tally board, Time from, Time to) {
  return daysBetween(tallyOf(player, board), from, to);
}

}  // namespace realm
