// Alliances: founding, joining and leaving, the ranks and what each may do, and the alliances of the realm's own
// rulers. Every player of the realm shares them. The ranks: 1 chancellor, 2 vice chancellor (two at most), 3 to 5
// officers, 6 members.
#include <algorithm>

#include "realm/Feature.h"
#include "realm/Likeness.h"
#include "realm/features/AllianceMembers.h"
#include "realm/features/AlliancePoints.h"
#include "realm/features/Buildings.h"
#include "realm/features/Campaign.h"
#include "realm/features/Mail.h"
#include "realm/world/Tile.h"

namespace realm {

// Both bounds count as allowed, so names of 3 and of 20 letters pass. Nothing is trimmed here:
// surrounding spaces count towards the length unless the caller removes them first, as create
// does.
void requireAllianceName(const std::string& name) {
  constexpr std::size_t kShortest = 3, kLongest = 20;
  constexpr int kBadName = 9190;
  const std::size_t length = letters(name);
  require(length >= kShortest && length <= kLongest && name.find_first_of("<>\"\n\r\t[]") == std::string::npos,
          "the alliance's name is refused", kBadName);
}

// Membership is kept twice: here in the player's seed, and in the alliance's "members". enrol,
// setRank and dismiss change both together, so change it through them. An id of 0 means no
// alliance.
int allianceOf(Player& player) { return static_cast<int>(integer(player.seed(), "player.allianceId")); }
int officerTypeOf(Player& player) { return static_cast<int>(integer(player.seed(), "player.officerType")); }

// Returns a reference into the shared record, so what a caller writes to it changes the alliance
// for everyone. Unlike alliances(), it refuses when there is no list yet instead of making one.
Json& allianceRecord(World& world, int allianceId) {
  Json& all = world.shared("alliances");
  const std::string key = keyOf("a", allianceId);
  require(all.is_object() && all.contains("list") && all["list"].contains(key), "no such alliance",
          alliance::kAllianceGone);
  return all["list"][key];
}

// Looks the name up by its path rather than through allianceRecord, so an alliance that is gone
// does not raise kAllianceGone here.
std::string allianceName(World& world, int allianceId) {
  return allianceId == 0 ? std::string()
                         : text(at(world.shared("alliances"), "list." + keyOf("a", allianceId) + ".name"));
}

std::string allianceNameOf(Player& player) { return allianceName(player.world(), allianceOf(player)); }

}  // namespace realm

namespace realm::alliance {
namespace {

/// Writes a membership into the player's seed, and into the next refresh.
void setMembership(Player& player, int allianceId, int type) {
  Json& profile = player.seed()["player"];
  profile["allianceId"] = allianceId;
  // Without an alliance the rank is stored as 0, whatever type the caller passed, so no old rank
  // can satisfy requireRank or isAdmin.
  profile["officerType"] = allianceId == 0 ? 0 : type;
  Json& self = player.seed()["players"][keyOf("u", player.id())];
  self["a"] = allianceId;
  self["officerType"] = profile["officerType"];
  self["n"] = player.name();
  if (allianceId == 0) {
    player.seed().erase("allianceDiplomacies");
  } else {
    // The whole object is replaced, so no standing of a former alliance is carried over. A mere
    // change of rank empties it too, which is why showDiplomacies has to follow.
    player.seed()["allianceDiplomacies"] = {{"allianceId", allianceId},
                                            {"friendly", Json::object()},
                                            {"hostile", Json::object()},
                                            {"friendlyToThem", Json::object()},
                                            {"friendlyToYou", Json::object()}};
    // allianceRecord refuses an unknown id, so the alliance must be in the shared list before
    // anyone is made its member; createAlliance stores the record first for this reason.
    player.seed()["allianceNames"][keyOf("a", allianceId)] = allianceRecord(player.world(), allianceId)["name"];
    showDiplomacies(player);
  }
}

}  // namespace

// A level below 1 counts as 1. Level 1 gives 20 + 5 * 1 = 25 places, level 2 gives 30.
Amount memberCap(const Json& alliance) { return 20 + 5 * std::max<Amount>(integer(alliance, "level"), 1); }

// Makes the shared record on first use, so callers can iterate over the list or add to it without
// checking. Other keys, such as "founded", sit beside "list" and are not met when iterating.
Json& alliances(World& world) {
  Json& all = world.shared("alliances");
  if (!all.is_object()) all = {{"list", Json::object()}};
  return all["list"];
}

bool isAdmin(int type) { return type == Chancellor || type == ViceChancellor; }

Json& ownAlliance(Player& player) {
  const int id = allianceOf(player);
  require(id > 0, "not in an alliance", kNoAlliance);
  return allianceRecord(player.world(), id);
}

// Hands the rank back so that the caller can go on to decide by it. A ruler without an alliance
// has rank 0 and is refused unless 0 is among the ranks listed.
int requireRank(Player& player, std::initializer_list<int> ranks) {
  const int type = officerTypeOf(player);
  require(std::ranges::count(ranks, type) > 0, "the rank does not allow it", kRank);
  return type;
}

// The key is checked before it is used because operator[] on a mutable Json would insert an empty
// entry, and that would count as a member in sizes, might and lists.
Json& memberEntry(Json& alliance, int userId) {
  const std::string key = std::to_string(userId);
  require(alliance["members"].contains(key), "not a member of this alliance", kNotMember);
  return alliance["members"][key];
}

// Checks neither memberCap nor whether the ruler belongs to another alliance; both are for the
// caller to settle. The hooks run first, so they still see the membership as it was.
void enrol(World& world, Json& alliance, int userId, int type) {
  for (const auto& hook : beforeMembershipChange()) hook(world);
  alliance["members"][std::to_string(userId)] = {{"type", type}, {"joined", world.now()}, {"since", world.now()}};
  // His requests are dropped from every alliance, this one included. Otherwise the others would go
  // on listing him among those who ask to join.
  for (auto& [key, other] : alliances(world).items()) other["pending"].erase(std::to_string(userId));
  setMembership(world.player(userId), static_cast<int>(integer(alliance, "allianceId")), type);
}

// Only "since" starts anew, so the days in position count from this change while "joined" keeps
// the date of entry.
void setRank(World& world, Json& alliance, int userId, int type) {
  Json& entry = memberEntry(alliance, userId);
  entry["type"] = type;
  entry["since"] = world.now();
  setMembership(world.player(userId), static_cast<int>(integer(alliance, "allianceId")), type);
  // "leaderId" must follow the chancellor's rank, since the overview takes leader and host from
  // it. The former chancellor's own entry is untouched here, so handing over the office also takes
  // a setRank for him.
  if (type == Chancellor) alliance["leaderId"] = userId;
}

// Both kinds of hook run before anything is erased, so they still find the ruler among the members
// and in his seed. The war's hook, for one, sends him a last notice of the castle at this point.
// No new leader is chosen here.
void dismiss(World& world, Json& alliance, int userId) {
  for (const auto& hook : beforeMembershipChange()) hook(world);
  for (const auto& hook : onLeaving()) hook(world, static_cast<int>(integer(alliance, "allianceId")), userId);
  alliance["members"].erase(std::to_string(userId));
  setMembership(world.player(userId), 0, 0);
}

// Expects a record that has "members", as createAlliance gives each one from the start: reading an
// absent key of a const Json is not allowed. Each comparison adds 1 or 0.
int countRank(const Json& alliance, int type) {
  int count = 0;
  for (const auto& [key, entry] : alliance["members"].items()) count += integer(entry, "type") == type;
  return count;
}

}  // namespace realm::alliance

namespace realm {
namespace {

using namespace alliance;

constexpr int kAlliancesPerPage = 10, kMembersPerPage = 20;

// Might is summed anew from the members at each call and stored nowhere, so it needs no upkeep
// when a ruler grows, joins or leaves.
Amount mightOf(World& world, const Json& alliance) {
  Amount might = 0;
  for (const auto& [key, entry] : alliance["members"].items()) might += world.player(std::stoi(key)).might();
  return might;
}

/// The alliances by might, strongest first, with their rank from 1.
std::vector<std::pair<int, Amount>> ranking(World& world) {
  std::vector<std::pair<int, Amount>> order;
  for (const auto& [key, alliance] : alliances(world).items())
    order.emplace_back(static_cast<int>(integer(alliance, "allianceId")), mightOf(world, alliance));
  // The sort is stable, so alliances of equal might keep the order in which the list gives them
  // and still get ranks of their own. Mights of 500, 900 and 500 are ranked 2, 1 and 3.
  std::ranges::stable_sort(order, [](const auto& a, const auto& b) { return a.second > b.second; });
  return order;
}

int rankOf(World& world, int allianceId) {
  const auto order = ranking(world);
  const auto found = std::ranges::find(order, allianceId, &std::pair<int, Amount>::first);
  // The place counts from 0 and the rank from 1, which leaves 0 free to mean that the alliance is
  // not in the list.
  return found == order.end() ? 0 : static_cast<int>(found - order.begin()) + 1;
}

std::string leaderName(World& world, const Json& alliance) {
  return world.player(static_cast<int>(integer(alliance, "leaderId"))).name();
}

/// When the player last asked for news; a ruler who never signed in counts from his start.
Time lastSeen(Player& player) {
  const Time told = player.lastTold();
  return told == 0 ? integer(player.seed(), "player.datejoinUnixTime") : told;
}

/// A player as the member lists show one.
Json profileOf(World& world, int userId) {
  // Works for any player id, not only for members, so infoOf can use it for those who ask to join
  // as well.
  Player& player = world.player(userId);
  return {{"userId", userId},
          {"id", userId},
          {"name", player.name()},
          {"displayName", player.name()},
          {"genderAndName", "Lord " + player.name()},
          {"cities", player.cities().size()},
          {"might", player.might()},
          {"title", player.level()},
          {"race", player.race()},
          {"prestige", player.might()},
          {"lastLoginTimestamp", lastSeen(player)}};
}

// Several values go out under more than one key. The founder's name is the one stored at the
// founding, whereas the leader's is looked up now and so follows a change of chancellor or of his
// name.
Json overview(World& world, const Json& alliance) {
  const int id = static_cast<int>(integer(alliance, "allianceId"));
  return {{"allianceId", id},
          {"allianceName", alliance["name"]},
          {"name", alliance["name"]},
          {"description", alliance["description"]},
          {"members", alliance["members"].size()},
          {"membersCount", alliance["members"].size()},
          {"founder", alliance["founder"]},
          {"founderName", alliance["founder"]},
          {"founderUserId", alliance["founderUserId"]},
          {"founderGenderAndName", "Lord " + text(alliance["founder"])},
          {"leaderName", leaderName(world, alliance)},
          {"leaderId", alliance["leaderId"]},
          {"host", leaderName(world, alliance)},
          {"hostUserId", alliance["leaderId"]},
          {"hostGenderAndName", "Lord " + leaderName(world, alliance)},
          {"might", mightOf(world, alliance)},
          {"ranking", rankOf(world, id)},
          {"level", alliance["level"]},
          {"mightLimit", alliance["mightLimit"]},
          {"levelLimit", alliance["levelLimit"]}};
}

Json infoOf(Player& player) {
  World& world = player.world();
  // A ruler without an alliance gets a short answer with his open requests and leaves early.
  // Everything after that branch relies on there being an alliance record.
  const int id = allianceOf(player);
  Json answer{{"inAlliance", id > 0}, {"allianceJoinCooldown", ""}};
  if (id == 0) {
    // The alliances that still hold his request to join, so that a request turned down may be sent again.
    Json asked = Json::array();
    // "pending" and "members" are keyed by the bare player id, while alliances and the numbered
    // rows of the answers use keyOf with "a".
    const std::string key = std::to_string(player.id());
    for (const auto& [name, alliance] : alliances(world).items())
      if (at(alliance, "pending").contains(key)) asked.push_back(integer(alliance, "allianceId"));
    answer["joinRequests"] = asked;
    return answer;
  }
  Json& alliance = allianceRecord(world, id);
  const int type = officerTypeOf(player);
  answer["allianceInfo"] = overview(world, alliance);
  answer["userOfficerType"] = type;
  Json pending = Json::object();
  // Requests are filled in for the chancellor and vice chancellors alone; the other ranks get the
  // key with an empty object.
  if (isAdmin(type))
    for (const auto& [key, request] : alliance["pending"].items()) {
      Json joiner = profileOf(world, std::stoi(key));
      joiner["message"] = request["message"];
      pending[key] = joiner;
    }
  answer["pendingApprovals"] = pending;
  Json officers = Json::object();
  for (const auto& [key, entry] : alliance["members"].items()) {
    const Amount rank = integer(entry, "type");
    if (rank < Chancellor || rank > Deputy) continue;
    Json officer = profileOf(world, std::stoi(key));
    officer["type"] = rank;
    // The officers are keyed by position, not by player id: the size is taken before the new entry
    // goes in, so the first gets 0 and the next 1.
    officers[keyOf("a", static_cast<Amount>(officers.size()))] = officer;
  }
  answer["officers"] = officers;
  // The other alliances may have changed their chancellor, members or might since the standings were last written.
  showDiplomacies(player);
  // Copied only now, after showDiplomacies has brought the seed up to date; an earlier copy would
  // carry the old standings.
  answer["diplomaticAlliances"] = player.seed()["allianceDiplomacies"];
  answer["alliancePointInfo"] = alliancePoints::pointRecord(player);
  // update merges at the top level, so a key in the boss counts that is already in the answer
  // would replace it.
  answer.update(campaign::allianceBossCounts(player));
  return answer;
}

int createAlliance(World& world, Player& founder, const std::string& name, const std::string& description,
                   const std::string& lang) {
  // All checks come before the id is drawn and the record stored, so a refused founding leaves
  // nothing behind in the list.
  requireAllianceName(name);
  require(letters(description) <= kLongestDescription, "the description is too long", kLongDescription);
  // The comparison is by readAlike rather than by equality, so a name can be refused as taken
  // without being the same text.
  for (const auto& [key, other] : alliances(world).items())
    require(!readAlike(text(other["name"]), name), "the name is taken", kNameTaken);
  const int id = static_cast<int>(world.nextId("alliance"));
  // The record starts with no members at all; the founder becomes one through enrol below, which
  // also writes his seed and clears his requests elsewhere.
  alliances(world)[keyOf("a", id)] = {{"allianceId", id},
                                      {"name", name},
                                      {"description", description},
                                      {"lang", lang},
                                      {"founder", founder.name()},
                                      {"founderUserId", founder.id()},
                                      {"leaderId", founder.id()},
                                      {"level", 1},
                                      {"mightLimit", 0},
                                      {"levelLimit", 0},
                                      {"created", world.now()},
                                      {"members", Json::object()},
                                      {"pending", Json::object()}};
  enrol(world, allianceRecord(world, id), founder.id(), Chancellor);
  return id;
}

/// The two alliances that the realm's leading rulers lead, as soon as anything needs them: they hold castles on the
/// map. A lord who leads his already is passed over.
void foundLordsHouses(World& world) {
  const std::vector<int> lords = computerLords(world);
  struct Plan {
    const char* name;
    const char* description;
    std::vector<std::size_t> members;
    Amount mightLimit;
  };
  // The members are places in the list of lords, not player ids, and the first of them leads: {0,
  // 2} means that the first lord founds and the third joins. The plans therefore need at least
  // four lords, as at() throws for a missing place.
  const std::vector<Plan> plans{
      {"Greywatch Compact", "Old friends of the northern marches. All who hold their walls are welcome.", {0, 2}, 0},
      {"Ember Covenant", "Strong hands only: we ride out together every evening.", {1, 3}, 5'000'000},
  };
  for (const Plan& plan : plans) {
    Player& leader = world.player(lords.at(plan.members.front()));
    // The test is for membership of any alliance, and it makes repeated calls harmless: once the
    // lord has his house, the plan is skipped with its members.
    if (allianceOf(leader) != 0) continue;
    const int id = createAlliance(world, leader, plan.name, plan.description, "en");
    Json& alliance = allianceRecord(world, id);
    alliance["mightLimit"] = plan.mightLimit;
    // Starts at 1 because createAlliance has already enrolled the leader at place 0.
    for (std::size_t index = 1; index < plan.members.size(); ++index)
      enrol(world, alliance, lords.at(plan.members[index]), Member);
  }
}

/// The realm's rulers keep a few alliances, for a newcomer to look at and join.
void foundLordsAlliances(World& world) {
  Json& all = world.shared("alliances");
  // The flag, not the number of alliances, tells whether the founding was done, so alliances
  // founded by players do not prevent it and disbanded ones are not founded again by this
  // function.
  if (all.is_object() && all.contains("founded")) return;
  alliances(world);
  // Set before the founding starts, so a call that came back here in the meantime would return at
  // once.
  world.shared("alliances")["founded"] = true;
  // The houses may be standing already, since lordsAlliances founds them on their own without
  // setting the flag.
  foundLordsHouses(world);
  // startPlayer passes over a Fresh ruler, so this one is still without an alliance when he founds
  // his own.
  Player& wanderer = world.createPlayer(Scenario::Fresh, 1, "Wendel Marsh");
  createAlliance(world, wanderer, "Reed Wardens", "A small band of the fens, glad of any help.", "en");
}

// The endpoints.

Json getInfo(Call& call) {
  foundLordsAlliances(call.world);
  return infoOf(call.player());
}

Json getOtherInfo(Call& call) {
  World& world = call.world;
  foundLordsAlliances(world);
  const int page = call.form.number("pageNo", 1);
  const std::string search = lowerCase(call.form.textOr("searchString"));
  std::vector<Json> rows;
  // Rows come strongest first. The rank inside each row counts the whole realm, so leaving out the
  // player's own alliance shows as a gap: if his is second, the list reads 1, 3, 4.
  for (const auto& [id, might] : ranking(world)) {
    Json& alliance = allianceRecord(world, id);
    if (id == allianceOf(call.player())) continue;
    // The search ignores case and finds the text anywhere in the name; an empty search lets every
    // name through.
    if (!search.empty() && lowerCase(text(alliance["name"])).find(search) == std::string::npos) continue;
    rows.push_back(overview(world, alliance));
  }
  // Rounds up: 23 rows make (23 + 9) / 10 = 3 pages. No rows still make one page, an empty one.
  const int pages = std::max<int>(1, static_cast<int>((rows.size() + kAlliancesPerPage - 1) / kAlliancesPerPage));
  Json list = Json::object();
  // Page 2 starts at row 10 and ends when ten rows are taken or the rows run out. A page beyond
  // the last yields an empty list, not a refusal.
  for (std::size_t index = static_cast<std::size_t>(page - 1) * kAlliancesPerPage;
       index < rows.size() && list.size() < kAlliancesPerPage; ++index)
    list[keyOf("a", static_cast<Amount>(list.size()))] = rows[index];
  return {{"otherAlliances", list}, {"recordsPerPage", kAlliancesPerPage}, {"currentPage", page}, {"noOfPages", pages}};
}

/// Another alliance's record, as a ruler's profile shows it.
Json publicInfo(Call& call) {
  World& world = call.world;
  foundLordsAlliances(world);
  const Json& alliance = allianceRecord(world, call.form.number("allianceId", 1));
  Json info = overview(world, alliance);
  // The size and the description are already in the overview; they are repeated here under second
  // keys.
  info["number"] = alliance["members"].size();
  info["descript"] = alliance["description"];
  return {{"allianceInfo", info}};
}

Json create(Call& call) {
  Player& player = call.player();
  require(allianceOf(player) == 0, "already in an alliance", kInAlliance);
  // The city he founds it from must be his own, but its embassy may stand in any of his cities.
  call.city("cityId");
  requireEmbassy(player, kNeedsEmbassy);
  // The name is trimmed before it is checked, so spaces around it neither help it to the shortest
  // length nor get stored.
  const int id = createAlliance(call.world, player, trimmed(call.form.text("allianceName")),
                                call.form.textOr("allianceDescription"), call.form.textOr("lang", "en"));
  return {{"allianceId", id}};
}

Json membersInfo(Call& call) {
  World& world = call.world;
  Json& alliance = ownAlliance(call.player());
  std::vector<std::pair<Amount, int>> order;
  for (const auto& [key, entry] : alliance["members"].items())
    order.emplace_back(integer(entry, "type"), std::stoi(key));
  // Pairs sort by rank first and then by player id, so the chancellor heads the first page. The
  // ids are compared as numbers: 9 comes before 10, which text keys would reverse.
  std::ranges::sort(order);
  const int pages = std::max<int>(1, static_cast<int>((order.size() + kMembersPerPage - 1) / kMembersPerPage));
  // The number of pages has to be known by now, as it limits the page that may be asked for.
  const int page = call.form.number("pageNo", 1, pages);
  Json list = Json::object();
  for (std::size_t index = static_cast<std::size_t>(page - 1) * kMembersPerPage;
       index < order.size() && list.size() < kMembersPerPage; ++index) {
    const auto [type, userId] = order[index];
    const Json& entry = alliance["members"][std::to_string(userId)];
    Json row = profileOf(world, userId);
    row["positionType"] = type;
    row["dateJoined"] = std::to_string(integer(entry, "joined"));
    // Whole days only, with the rest cut off: 200,000 seconds in a position show as 2. The count
    // runs from the last change of rank, not from the day of joining.
    row["daysInPosition"] = (world.now() - integer(entry, "since")) / 86'400;
    row["population"] = 0;
    row["ranking"] = "";
    list[keyOf("a", static_cast<Amount>(list.size()))] = row;
  }
  return {{"memberInfo", list}, {"currentPage", page}, {"noOfPages", pages}};
}

// Lists all members at once, without pages and in the order of the record rather than by rank.
Json memberNames(Call& call) {
  Json& alliance = ownAlliance(call.player());
  Json list = Json::object();
  for (const auto& [key, entry] : alliance["members"].items())
    list[keyOf("a", static_cast<Amount>(list.size()))] = {{"userId", std::stoi(key)},
                                                          {"displayName", call.world.player(std::stoi(key)).name()},
                                                          {"might", call.world.player(std::stoi(key)).might()}};
  return {{"allianceMembers", list}};
}

void refreshMembership(Player& player, Json& answer) {
  const int id = allianceOf(player);
  // Stays null both without an alliance and when the record is gone. The lookup avoids
  // allianceRecord, whose refusal would fail the whole refresh.
  const Json* alliance = nullptr;
  if (id) {
    const Json& all = player.world().shared("alliances");
    if (const Json& found = at(all, "list." + keyOf("a", id)); !found.is_null()) alliance = &found;
  }
  const std::string name = alliance ? text((*alliance)["name"]) : std::string();
  // Sent even when the id is 0, so that a ruler who was dismissed while playing learns of it.
  // update leaves the other keys of "player" as they are.
  answer["player"].update({{"allianceId", id}, {"allianceName", name}, {"officerType", officerTypeOf(player)}});
  // A ruler let in, or standings changed, while his game runs: it learns of them here rather than only when he next
  // opens the alliance's page.
  if (id == 0) return;
  answer["allianceNames"][keyOf("a", id)] = name;
  // Its chancellor and vice chancellors hear how many ask to join, so that a page left open counts a new request.
  if (alliance && isAdmin(officerTypeOf(player))) answer["player"]["allianceAsking"] = at(*alliance, "pending").size();
  // The other alliances' chancellors, members and might as they stand now, not as when the standings were written.
  if (alliance) showDiplomacies(player);
  if (const Json& standings = at(player.seed(), "allianceDiplomacies"); !standings.is_null())
    answer["allianceDiplomacies"] = standings;
}

/// A ruler who starts well on his way already leads a small alliance of his own, which has earned its first level.
void startPlayer(Player& player) {
  // The last condition keeps a ruler who already belongs to an alliance from being given a second
  // one.
  if (!player.isHuman() || player.scenario() == Scenario::Fresh || allianceOf(player) != 0) return;
  World& world = player.world();
  const int id = createAlliance(world, player, "House " + player.name(),
                                "We keep the roads open and the granaries full. Ask, and we help.", "en");
  Json& alliance = allianceRecord(world, id);
  // createAlliance founds at level 1, so the level and the points are raised afterwards. At level
  // 2 memberCap allows 30 members.
  alliance["level"] = 2;
  alliance["points"] = {{"acp", 1'500}, {"aep", 1'500}};
}

// The endpoint functions are local to this file, so this object is where they are tied to their
// names; a new endpoint has to be listed here to be reached.
const Feature feature("alliances", [](Feature& feature) {
  feature.after = {"buildings"};
  feature.newPlayer = startPlayer;
  feature.endpoint("allianceGetInfo.php", getInfo);
  feature.endpoint("allianceGetOtherInfo.php", getOtherInfo);
  feature.endpoint("getAllianceInfo.php", publicInfo);
  feature.endpoint("allianceCreate.php", create);
  feature.endpoint("allianceGetMembersInfo.php", membersInfo);
  feature.endpoint("allianceGetMemberNames.php", memberNames);
  feature.refresh = refreshMembership;
  feature.agree = [](Player&, Agreement& agreement) {
    agreement.same("player.allianceId");
    agreement.same("player.officerType");
    agreement.same("allianceDiplomacies.allianceId");
  };
});

}  // namespace

// This and the next functions open the file's local helpers to other code. An unknown alliance has
// rank 0 here, whereas allianceMight refuses it.
int allianceRank(World& world, int allianceId) { return rankOf(world, allianceId); }

Json allianceOverview(World& world, const Json& alliance) { return overview(world, alliance); }

void foundComputerAlliances(World& world) { foundLordsAlliances(world); }

Amount allianceMight(World& world, int allianceId) { return mightOf(world, allianceRecord(world, allianceId)); }

std::vector<int> lordsAlliances(World& world) {
  // Founding comes first so that the first two lords, who lead the two houses, have alliances to
  // return. The answer follows their present membership, in the order of the lords.
  foundLordsHouses(world);
  const std::vector<int> lords = computerLords(world);
  return {allianceOf(world.player(lords.at(0))), allianceOf(world.player(lords.at(1)))};
}

std::vector<int> computerAlliances(World& world) {
  // Founds the whole set, the small third alliance included, while the ids returned are those of
  // the two lords' alliances.
  foundComputerAlliances(world);
  return lordsAlliances(world);
}

}  // namespace realm
