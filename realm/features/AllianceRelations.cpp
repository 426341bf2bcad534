// What an alliance says to the others and to itself: its standing towards other alliances, its name, description and
// limits, its wall, and its members' calls for resources or troops. docs/alliances.md has the rules.
#include <algorithm>
#include <map>

#include "realm/Feature.h"
#include "realm/Likeness.h"
#include "realm/features/AllianceMembers.h"
#include "realm/features/Chat.h"
#include "realm/features/Mail.h"

namespace realm {

namespace {

using alliance::Chancellor, alliance::ViceChancellor, alliance::ownAlliance, alliance::requireRank;
using alliance::kLongDescription, alliance::kLongestDescription, alliance::kNameTaken, alliance::kRank;

// The numbers are stored under "standing", read from the form as "diplomacyStatus" and sent to
// clients as "relation", so changing one would alter the meaning of standings already declared.
enum Standing : int { Neutral = 0, Friendly = 1, Hostile = 2 };
// Stored as each message's "type". The kind decides who may delete or rewrite a message and
// whether keepNewest may drop it.
enum WallKind : int { Post = 1, Notice = 2, WarEntry = 3 };
// A post is no longer than a line of the phone's chat bar, in which the wall is written.
constexpr std::size_t kShortestSearch = 3, kLongestPost = 140, kPostsKept = 100;
// Codes that `require` gets with its refusal: a call for resources that names no amount, and a
// letter that its one addressee does not take.
constexpr int kNothingAsked = 1408, kBlocked = 9196;
// The bound holds for each resource by itself, not for the sum of a call.
constexpr Amount kMostAsked = 999'999'999;
/// The chat's channel of calls to the alliance, which its members' clients draw with a Help button.
constexpr int kCallsChannel = 4;

bool isAdmin(Player& player) { return alliance::isAdmin(officerTypeOf(player)); }

int idOf(const Json& alliance) { return static_cast<int>(integer(alliance, "allianceId")); }

// Added up afresh from the members at each call, nothing is kept. A list of many alliances
// therefore walks the members of each one it shows.
Amount mightOf(World& world, const Json& alliance) {
  Amount might = 0;
  for (const auto& [key, entry] : alliance["members"].items()) might += world.player(std::stoi(key)).might();
  return might;
}

/// What this alliance itself declared towards the other.
int declared(const Json& alliance, int other) {
  // The entry is one-sided: the other alliance's view stands in its own record, so a caller who
  // needs both asks twice with the roles exchanged.
  return static_cast<int>(integer(at(alliance, "standing"), keyOf("a", other)));
}

/// Hostility needs one side, friendship both.
Json standingsOf(World& world, const Json& alliance) {
  Json lists{{"allianceId", idOf(alliance)},
             {"friendly", Json::object()},
             {"hostile", Json::object()},
             {"friendlyToThem", Json::object()},
             {"friendlyToYou", Json::object()}};
  for (const auto& [key, other] : alliance::alliances(world).items()) {
    const int otherId = idOf(other);
    // An alliance is never listed in its own standings.
    if (otherId == idOf(alliance)) continue;
    const int ours = declared(alliance, otherId), theirs = declared(other, idOf(alliance));
    // The order of the cases matters: hostility is tested first, so 2 from one side and 1 from the
    // other gives "hostile". With 1 and 1 the pair is "friendly"; with ours 1 and theirs 0 it is
    // "friendlyToThem", and the other alliance sees the same pair as "friendlyToYou".
    const char* list = ours == Hostile || theirs == Hostile     ? "hostile"
                       : ours == Friendly && theirs == Friendly ? "friendly"
                       : ours == Friendly                       ? "friendlyToThem"
                       : theirs == Friendly                     ? "friendlyToYou"
                                                                : nullptr;
    // Two alliances that are neutral to each other appear in no list.
    if (!list) continue;
    // Compared as a string_view because `list` is a plain pointer, and == on two pointers would
    // compare addresses, not letters. A friendship offered by one side alone also gets relation 1;
    // only the name of its list tells it from a mutual one.
    const int relation = std::string_view(list) == "hostile" ? Hostile : Friendly;
    lists[list][keyOf("a", otherId)] = {{"allianceId", otherId},
                                        {"allianceName", other["name"]},
                                        {"relation", relation},
                                        {"membersCount", other["members"].size()},
                                        {"might", mightOf(world, other)},
                                        {"founderUserName", other["founder"]},
                                        {"host", world.player(static_cast<int>(integer(other, "leaderId"))).name()}};
  }
  return lists;
}

// Writes the alliance's current lists into the seed of each member. Whoever changes a standing
// must call this for both alliances, since the lists of each depend on what the other declared.
void showStandings(World& world, const Json& alliance) {
  // Built once and copied to all members, as the lists are the same for each of them and summing
  // the might is the costly part.
  const Json lists = standingsOf(world, alliance);
  for (const auto& [key, entry] : alliance["members"].items())
    world.player(std::stoi(key)).seed()["allianceDiplomacies"] = lists;
}

// The endpoints.

Json search(Call& call) {
  ownAlliance(call.player());
  const std::string name = trimmed(call.form.text("allianceName"));
  // Measured after trimming, so blanks around two letters do not make a search of three.
  require(letters(name) >= kShortestSearch, "the search is too short", Refusal::Malformed);
  const std::string wanted = lowerCase(name);
  Json matched = Json::object();
  for (const auto& [key, alliance] : alliance::alliances(call.world).items()) {
    if (idOf(alliance) == allianceOf(call.player())) continue;
    // Both sides are in lower case and the match may lie anywhere in the name: "war" finds "Red
    // Warriors".
    if (lowerCase(text(alliance["name"])).find(wanted) == std::string::npos) continue;
    const int id = idOf(alliance);
    // The keys number the matches from 0 in the order they are found; the size is read before the
    // new entry is added.
    matched[keyOf("a", static_cast<Amount>(matched.size()))] = {
        {"allianceId", id},
        {"allianceName", alliance["name"]},
        {"relation", declared(ownAlliance(call.player()), id)},
        {"membersCount", alliance["members"].size()},
        {"ranking", allianceRank(call.world, id)},
        {"might", mightOf(call.world, alliance)},
        {"founder", alliance["founder"]},
        {"founderUserId", alliance["founderUserId"]},
        {"host", call.world.player(static_cast<int>(integer(alliance, "leaderId"))).name()}};
  }
  return {{"alliancesMatched", matched}};
}

// Declares one standing towards all the alliances named in the form. War and peace touch the
// records of both sides, friendship only the own one.
Json setStandings(Call& call) {
  Player& player = call.player();
  Json& alliance = ownAlliance(player);
  requireRank(player, {Chancellor, ViceChancellor});
  const int standing = call.form.number("diplomacyStatus", Neutral, Hostile);
  const std::vector<Amount> ids = call.form.amounts("allianceSelected");
  require(!ids.empty(), "no alliance is named", Refusal::Malformed);
  // A first pass looks at every id before the second changes anything, so one bad id in the list
  // leaves all standings as they were.
  for (const Amount id : ids) {
    require(id != allianceOf(player), "an alliance has no standing towards itself", Refusal::Malformed);
    allianceRecord(call.world, static_cast<int>(id));
  }
  for (const Amount id : ids) {
    Json& other = allianceRecord(call.world, static_cast<int>(id));
    // Neutral is stored as no entry at all. Example: both sides hold 2 and one sets 0, so both
    // entries go. If both hold 1, only the own entry goes, and the alliance then finds the other
    // under "friendlyToYou".
    if (standing == Neutral) {
      alliance["standing"].erase(keyOf("a", id));
      // Peace ends the war on both sides; a friendship offered by the other stays on offer.
      if (declared(other, allianceOf(player)) == Hostile) other["standing"].erase(keyOf("a", allianceOf(player)));
    } else {
      // Declaring friendship leaves the other's entry alone. If both held 2, the own entry becomes
      // 1 and the other's stays 2, so standingsOf still lists the pair as hostile until one side
      // sets neutral.
      alliance["standing"][keyOf("a", id)] = standing;
      // War is declared for both; it ends any friendship that the other had offered.
      if (standing == Hostile) other["standing"][keyOf("a", allianceOf(player))] = Hostile;
    }
    // Comes after both records are written, because the other's lists are worked out from both.
    showStandings(call.world, other);
  }
  // Once after the loop is enough for the own members, as their lists then take in all the
  // changes.
  showStandings(call.world, alliance);
  return {};
}

/// The alliance that the ruler leads as its chancellor, which the form must name.
Json& ledAlliance(Call& call) {
  Player& player = call.player();
  Json& alliance = ownAlliance(player);
  // The rank is tested before the id in the form, and both before the record is handed out, so
  // callers may write to what they get without a further check.
  requireRank(player, {Chancellor});
  require(call.form.number("allianceId") == allianceOf(player), "that is another alliance", kRank);
  return alliance;
}

// All tests of the name come before the first change. An alliance may take a name that reads like
// its own present one, since its own record is left out of the comparison.
Json rename(Call& call) {
  Player& player = call.player();
  Json& alliance = ledAlliance(call);
  const std::string name = trimmed(call.form.text("name"));
  requireAllianceName(name);
  for (const auto& [key, other] : alliance::alliances(call.world).items())
    require(idOf(other) == idOf(alliance) || !readAlike(text(other["name"]), name), "the name is taken", kNameTaken);
  // A new name costs one charter. The client asks whether or not it holds one, and only the realm may say no.
  constexpr int kRenameItem = 924;
  // Taken after the name has passed, so that a refused name costs nothing, and before it is
  // written, so that a ruler without the item cannot rename.
  player.takeItems(kRenameItem);
  alliance["name"] = name;
  // Members' seeds hold their own copy of the name, which would go on showing the old one without
  // this.
  for (const auto& [key, entry] : alliance["members"].items())
    call.world.player(std::stoi(key)).seed()["allianceNames"][keyOf("a", idOf(alliance))] = name;
  return {};
}

Json describe(Call& call) {
  Json& alliance = ledAlliance(call);
  const std::string description = call.form.textOr("description");
  require(letters(description) <= kLongestDescription, "the description is too long", kLongDescription);
  // The wall's notice took a copy of the description when wallOf wrote it. It does not follow a
  // later change; modifyNotice rewrites it.
  alliance["description"] = description;
  return {};
}

// Only stores the two limits on the alliance's record; nothing here looks at the present members.
Json setJoinLimit(Call& call) {
  Player& player = call.player();
  Json& alliance = ownAlliance(player);
  requireRank(player, {Chancellor});
  alliance["mightLimit"] = call.form.amount("mightLimit");
  alliance["levelLimit"] = call.form.number("levelLimit", 0, 200);
  return {};
}

// The wall.

Json& wallOf(World& world, Json& alliance) {
  // Hands out the messages themselves, not a copy, so what callers add, change or erase stays in
  // the alliance's record. All access to the wall goes through here, which ensures that the
  // messages exist and hold a notice.
  Json& wall = alliance["wall"];
  if (!wall.is_object()) wall = {{"messages", Json::object()}};
  Json& messages = wall["messages"];
  const bool hasNotice = std::ranges::any_of(
      messages.items(), [](const auto& message) { return integer(message.value(), "type") == Notice; });
  if (!hasNotice) {
    // Notices, posts and war entries draw their ids from the same counter. That keeps their keys
    // apart and lets keepNewest take a lower id for an older message.
    const Amount id = world.nextId("wall");
    // Written with the alliance, not when somebody first looks at its wall.
    const Amount written = at(alliance, "created").is_null() ? world.now() : integer(alliance, "created");
    messages[keyOf("m", id)] = {{"messageId", id},
                                {"type", Notice},
                                {"userId", alliance["leaderId"]},
                                {"officerType", Chancellor},
                                {"displayName", world.player(static_cast<int>(integer(alliance, "leaderId"))).name()},
                                {"lastUpdatedTime", written},
                                {"message", alliance["description"]},
                                {"lang", alliance["lang"]},
                                {"extra", ""}};
  }
  return messages;
}

// Gives a reference into the stored wall. The key is tested first because [] on a missing key
// would add an empty message.
Json& wallMessage(World& world, Json& alliance, Amount id) {
  Json& messages = wallOf(world, alliance);
  require(messages.contains(keyOf("m", id)), "no such message");
  return messages[keyOf("m", id)];
}

// Shared by new posts and the rewritten notice, so both obey the same limits: not empty once
// trimmed, and at most 140 letters.
std::string wallText(Call& call) {
  const std::string message = trimmed(call.form.text("message"));
  require(!message.empty(), "the message is empty", Refusal::Malformed);
  require(letters(message) <= kLongestPost, "the message is too long", Refusal::Malformed);
  return message;
}

/// The oldest posts and war entries go once the wall is full; the notice stays.
void keepNewest(Json& messages) {
  // Keys are gathered first and erased afterwards, since erasing from the messages while walking
  // them would spoil the iteration.
  std::vector<std::pair<Amount, std::string>> posts;
  for (const auto& [key, entry] : messages.items())
    if (integer(entry, "type") != Notice) posts.emplace_back(integer(entry, "messageId"), key);
  // Pairs compare by id first, which puts the oldest in front. The ids are compared as numbers;
  // the keys as strings would put 10 before 9.
  std::ranges::sort(posts);
  // With 103 entries, indexes 0 to 2 are erased and 100 remain. The sum on the left avoids
  // posts.size() - kPostsKept, which is unsigned and would wrap to a huge number for a wall of
  // fewer than 100.
  for (std::size_t index = 0; index + kPostsKept < posts.size(); ++index) messages.erase(posts[index].second);
}

/// The marks follow the reader: an administrator deletes any post and rewrites the notice, a member his own posts.
Json viewWall(Call& call) {
  Player& player = call.player();
  Json messages = Json::object();
  for (const auto& [key, message] : wallOf(call.world, ownAlliance(player)).items()) {
    // The marks go on a copy, because they depend on who is looking and must not end up in the
    // stored message.
    Json row = message;
    const Amount type = integer(message, "type");
    const bool own = integer(message, "userId") == player.id();
    // Must agree with the tests in deleteFromWall, or the client offers a deletion that is then
    // refused. A war entry has user 0 and is not a post, so only an administrator gets the mark.
    row["delete"] = type != Notice && (isAdmin(player) || (type == Post && own));
    row["modify"] = type == Notice && isAdmin(player);
    messages[key] = std::move(row);
  }
  return {{"messages", messages}};
}

Json postOnWall(Call& call) {
  Player& player = call.player();
  Json& alliance = ownAlliance(player);
  const std::string message = wallText(call);
  Json& messages = wallOf(call.world, alliance);
  const Amount id = call.world.nextId("wall");
  messages[keyOf("m", id)] = {{"messageId", id},
                              {"type", Post},
                              {"userId", player.id()},
                              {"officerType", officerTypeOf(player)},
                              {"displayName", player.name()},
                              {"lastUpdatedTime", call.now()},
                              {"message", message},
                              {"lang", call.form.textOr("lang", "en")},
                              {"extra", ""}};
  // Runs after the new post is in. Having the highest id, the new post is never the one dropped.
  keepNewest(messages);
  return {{"messageId", id}, {"lastUpdatedTime", call.now()}};
}

Json modifyNotice(Call& call) {
  Player& player = call.player();
  Json& alliance = ownAlliance(player);
  require(isAdmin(player), "the rank does not allow it", kRank);
  Json& notice = wallMessage(call.world, alliance, call.form.amount("messageId", 1));
  require(integer(notice, "type") == Notice, "only the notice is rewritten", Refusal::Malformed);
  // Merges into the notice, so its id, type and "extra" stay. wallText runs before the merge
  // begins, and a text it refuses leaves the old notice whole.
  notice.update({{"message", wallText(call)},
                 {"userId", player.id()},
                 {"officerType", officerTypeOf(player)},
                 {"displayName", player.name()},
                 {"lastUpdatedTime", call.now()},
                 {"lang", call.form.textOr("lang", "en")}});
  return {{"messageId", notice["messageId"]}};
}

Json deleteFromWall(Call& call) {
  Player& player = call.player();
  Json& alliance = ownAlliance(player);
  const Amount id = call.form.amount("messageId", 1);
  // A reference into the wall, good only until the erase below; the type and the writer are read
  // from it before that.
  const Json& message = wallMessage(call.world, alliance, id);
  const Amount type = integer(message, "type");
  require(type != Notice, "the notice is rewritten, not deleted", Refusal::Malformed);
  require(isAdmin(player) || (type == Post && integer(message, "userId") == player.id()), "the rank does not allow it",
          kRank);
  wallOf(call.world, alliance).erase(keyOf("m", id));
  return {};
}

/// The call goes out on the alliance's channel, marked as a call, so that every member can answer it.
Json askAllies(Call& call) {
  Player& player = call.player();
  ownAlliance(player);
  require(call.form.text("action") == "sent", "no such action", Refusal::Malformed);
  const City city = call.city("fromCityId");
  const int kind = call.form.number("requestType", 0, 1);
  Json wanted = Json::array();
  Amount total = 0;
  for (int resource = 0; resource <= 8; ++resource) {
    // Index 0 is gold and 1 to 8 are the resources "r1" to "r8". A call for troops, kind 0, does
    // not read the amounts, so its list holds nine zeros.
    const Amount amount = kind == 1 ? call.form.amountOr(resource == 0 ? "gold" : keyOf("r", resource), 0) : 0;
    require(amount >= 0 && amount <= kMostAsked, "the amount is out of range", Refusal::Malformed);
    wanted.push_back(amount);
    total += amount;
  }
  require(kind == 0 || total > 0, "nothing is asked for", kNothingAsked);
  Json& calls = player.own("allianceCalls");
  // Kept per city: a new call from the same city replaces the one before it, and calls from the
  // ruler's other cities stand.
  calls[keyOf("c", city.id())] = {{"kind", kind}, {"wanted", wanted}, {"time", call.now()}};
  Json fields{{"fromCityId", city.id()},    {"fromCityName", city.name()}, {"fromCityXCoord", city.x()},
              {"fromCityYCoord", city.y()}, {"requestType", kind},         {"gold", wanted[0]}};
  for (const int resource : {1, 2, 3, 4, 7, 8}) fields[keyOf("resource", resource)] = wanted[resource];
  addChatLine(call.world, player,
              {.channel = kCallsChannel,
               .text = kind == 1 ? "resources" : "reinforcements",
               .fromGame = true,
               .fields = std::move(fields)});
  return {};
}

/// The march reports of all members in which the alliance took part, newest first: filter 1 those it led, 2 those
/// it defended. A report filed with two members is listed once.
Json allianceReports(Call& call) {
  constexpr std::size_t kReportsPerPage = 10;
  Json& alliance = ownAlliance(call.player());
  require(call.form.textOr("group", "a") == "a", "no such group of reports", Refusal::Malformed);
  const int filter = call.form.numberOr("filterType", 0);
  const Amount own = idOf(alliance);
  // Keyed by report id in descending order, which both sorts newest first and lets each report in
  // once.
  std::map<Amount, Json, std::greater<>> found;
  for (const auto& [key, entry] : alliance["members"].items()) {
    const Json& box = at(call.world.player(std::stoi(key)).own("mail"), "report");
    if (!box.is_array()) continue;
    for (const Json& report : box) {
      // Side 0 is the defender and side 1 the attacker. With filter 0 either part is enough.
      const bool defended = integer(report, "side0AllianceId") == own, led = integer(report, "side1AllianceId") == own;
      // 1 asks for the alliance's own attacks, 2 for the attacks on it.
      if ((filter == 1 && !led) || (filter == 2 && !defended) || (!defended && !led)) continue;
      // A second copy under the same id is ignored, so the copy of the member who comes first in
      // the list is the one shown.
      found.emplace(integer(report, "marchReportId"), report);
    }
  }
  // Rounded up, and at least 1, so that page 1 can be asked for even when nothing was found: 0
  // reports give 1 page, 10 give 1 and 21 give 3.
  const int pages = std::max<int>(1, static_cast<int>((found.size() + kReportsPerPage - 1) / kReportsPerPage));
  const int page = call.form.number("pageNo", 1, pages);
  // "totalPages" is 0 when there is nothing to show.
  Json answer{{"arReports", Json::object()},
              {"arPlayerNames", Json::object()},
              {"noOfPages", pages},
              {"totalPages", found.empty() ? 0 : pages}};
  std::size_t index = 0;
  for (const auto& [id, report] : found) {
    // The counter rises for skipped reports too. Page 2 takes those counted 10 to 19, for which
    // the division gives 1.
    if (index++ / kReportsPerPage != static_cast<std::size_t>(page - 1)) continue;
    answer["arReports"][keyOf("r", id)] = report;
    mail::nameParties(call.world, answer, report);
  }
  return answer;
}

/// A letter from the alliance screens: to one ruler ("user"), or to every other member of the sender's alliance
/// ("allianceall"), whose id must be his own.
Json writeLetter(Call& call) {
  Player& player = call.player();
  const std::string& type = call.form.text("type");
  // Means a ruler's id or an alliance's id, depending on "type".
  const int to = call.form.number("toIds", 1);
  const std::string subject = call.form.textOr("subject"), body = call.form.textOr("message");
  if (type == "user") {
    require(to != player.id(), "a letter to oneself", Refusal::Malformed);
    require(mail::sendLetter(player, call.world.player(to), subject, body),
            "the addressee takes no mail from the sender", kBlocked);
    return {};
  }
  require(type == "allianceall", "no such kind of letter", Refusal::Malformed);
  require(to == allianceOf(player), "the letter goes to the sender's own alliance", kRank);
  // The answer of sendLetter is not looked at here, unlike for a single addressee, so one member
  // who takes no mail from the sender does not stop the letter to the rest.
  for (const auto& [key, entry] : ownAlliance(player)["members"].items())
    if (std::stoi(key) != player.id()) mail::sendLetter(player, call.world.player(std::stoi(key)), subject, body);
  return {};
}

/// The season's alliance glory: the glory that the members won in battle, summed, most first. A season is a week,
/// from Monday.
Json gloryRanking(Call& call) {
  constexpr std::size_t kPerPage = 10;
  // Time zero, 1 January 1970, was a Thursday, so the first Monday came 4 days or 345,600 seconds
  // later.
  constexpr Time kWeek = 7 * 86'400, kFirstMonday = 4 * 86'400;
  World& world = call.world;
  // Points at the alliances in the world's record instead of copying them. No alliance may be
  // added or removed before the rows are built.
  std::vector<std::pair<Amount, const Json*>> order;
  for (const auto& [key, alliance] : alliance::alliances(world).items()) {
    Amount glory = 0;
    for (const auto& [member, entry] : alliance["members"].items())
      glory += integer(world.player(std::stoi(member)).seed(), "gloryValue");
    order.emplace_back(glory, &alliance);
  }
  // Stable, so alliances with equal glory keep the order in which the record lists them.
  std::ranges::stable_sort(order, [](const auto& a, const auto& b) { return a.first > b.first; });
  const std::string wanted = lowerCase(trimmed(call.form.textOr("searchString")));
  Json rows = Json::array(), self;
  for (std::size_t index = 0; index < order.size(); ++index) {
    const auto& [glory, alliance] = order[index];
    const std::string leader = world.player(static_cast<int>(integer(*alliance, "leaderId"))).name();
    // A row opens the alliance's detail, and a letter to its leader, as a row of the directory does.
    Json row = allianceOverview(world, *alliance);
    // The place comes from the full order, before the search thins it out: an alliance in 37th
    // place still shows 37 when it is the only match.
    row.update({{"glory", glory}, {"ranking", index + 1}, {"gloryBuffType", 0}});
    // Set whatever the search or the page, so the ruler sees his own alliance's place even when
    // its row is not shown.
    if (idOf(*alliance) == allianceOf(call.player()))
      self = {{"rank", index + 1}, {"displayName", leader}, {"allianceName", (*alliance)["name"]}, {"glory", glory}};
    if (wanted.empty() || lowerCase(text((*alliance)["name"])).find(wanted) != std::string::npos)
      rows.push_back(std::move(row));
  }
  // Counts the rows that passed the search, not all alliances, so the page asked for must fit the
  // search sent with it.
  const int pages = std::max<int>(1, static_cast<int>((rows.size() + kPerPage - 1) / kPerPage));
  const int page = call.form.number("page", 1, pages);
  Json board = Json::object();
  for (std::size_t index = static_cast<std::size_t>(page - 1) * kPerPage;
       index < rows.size() && board.size() < kPerPage; ++index)
    board[keyOf("a", static_cast<Amount>(index))] = rows[index];
  // "endTime" is the next Monday after now. At exactly 345,600 no full week has passed, which
  // gives 345,600 + 604,800 = 950,400; the first second of a Monday already belongs to the new
  // season.
  Json answer{{"leaderboard", board},
              {"currentPage", page},
              {"noOfPages", pages},
              {"endTime", kFirstMonday + ((call.now() - kFirstMonday) / kWeek + 1) * kWeek}};
  // Left out for a ruler without an alliance.
  if (!self.is_null()) answer["self"] = self;
  return answer;
}

// The four handlers of the wall share one path, and the value of "type" in the form picks among
// them.
const Feature feature("allianceRelations", [](Feature& feature) {
  feature.after = {"alliances"};
  feature.endpoint("allianceGetSearchResults.php", search);
  feature.endpoint("allianceSetDiplomacies.php", setStandings);
  feature.endpoint("changeAllianceName.php", rename);
  feature.endpoint("changeAllianceDescription.php", describe);
  feature.endpoint("allianceSetJoinLimit.php", setJoinLimit);
  feature.endpoint("alliancewall.php", "type", "view", viewWall);
  feature.endpoint("alliancewall.php", "type", "post", postOnWall);
  feature.endpoint("alliancewall.php", "type", "modify", modifyNotice);
  feature.endpoint("alliancewall.php", "type", "delete", deleteFromWall);
  feature.endpoint("allianceRequest.php", askAllies);
  feature.endpoint("listReports.php", allianceReports);
  feature.endpoint("sendMessage.php", writeLetter);
  feature.endpoint("allianceGetGloryInfo.php", gloryRanking);
});

}  // namespace

// For one player, where showStandings serves a whole alliance. Outside an alliance the seed is
// left as it is.
void showDiplomacies(Player& player) {
  const int id = allianceOf(player);
  if (id > 0) player.seed()["allianceDiplomacies"] = standingsOf(player.world(), allianceRecord(player.world(), id));
}

// The details of the war travel in `extra`, with the message empty and user 0 as the writer, so no
// member counts as its owner.
void writeWarEntry(World& world, int allianceId, Json extra) {
  Json& all = alliance::alliances(world);
  const std::string key = keyOf("a", allianceId);
  // An alliance that no longer exists is passed over quietly. The test must come before all[key],
  // which would otherwise create an empty record under that key.
  if (!all.contains(key)) return;
  Json& messages = wallOf(world, all[key]);
  const Amount id = world.nextId("wall");
  messages[keyOf("m", id)] = {{"messageId", id},  {"type", WarEntry},  {"userId", 0},
                              {"officerType", 0}, {"displayName", ""}, {"lastUpdatedTime", world.now()},
                              {"message", ""},    {"lang", "en"},      {"extra", std::move(extra)}};
  keepNewest(messages);
}

}  // namespace realm
