// The war hall: the monsters that a ruler may summon and those he has summoned, and the rally teams of his alliance.
// A rally's leader waits at his castle while allies march there to join him; when the time is up, or the team is
// full and all are there, they set out together, fight the monster side by side, and each goes home with his report.
#include <algorithm>

#include "realm/features/Alliances.h"
#include "realm/features/Bosses.h"
#include "realm/features/Mounts.h"
#include "realm/features/WarHall.h"

namespace realm::bosses {

namespace hall {

// The rally holds only the ids of a ruler, a city and a march, so the march is looked up afresh on
// each call. The result is empty both when the monster has no rally and when the march can no
// longer be found, so test it before use.
std::optional<March> leaderOf(World& world, const Json& boss) {
  const Json& rally = rallyOf(boss);
  if (rally.is_null()) return std::nullopt;
  Player& leader = world.player(static_cast<int>(integer(rally, "player")));
  return March::find(leader.city(static_cast<int>(integer(rally, "city"))), static_cast<int>(integer(rally, "march")));
}

// The limit is the seventh column of the monster's row, and never below 1: a column of "5" gives
// 5, while "0" or a row of six columns or fewer gives 1.
int teamLimit(World& world, const Json& boss) {
  const auto config = configRow(world, Kind::Rally, static_cast<int>(integer(boss, "item")));
  return config.size() > 6 ? std::max(1, std::stoi(config[6])) : 1;
}

// The leader is kept beside the members and not among them, so both places have to be looked at.
bool isInRally(const Json& boss, const Player& player) {
  const Json& rally = rallyOf(boss);
  if (rally.is_null()) return false;
  if (integer(rally, "player") == player.id()) return true;
  return std::ranges::any_of(at(rally, "members").items(),
                             [&](const auto& member) { return integer(member.value(), "player") == player.id(); });
}

}  // namespace hall

namespace {

using namespace hall;

enum MarchKind { RallyMarch = 24, JoinRallyMarch = 25 };
// Each of these goes with a `require` below, so that the refusal carries its own reason.
enum Code {
  BossGone = 4290,
  NotAlly = 4292,
  AlreadyJoined = 4293,
  NotYours = 4294,
  RallyGone = 4295,
  LeftRally = 4296
};
// Sent as `join` by `troopDetails`. The enumerator hides the enum of the same name, so a bare
// `JoinButton` means the value 1.
enum JoinButton { NoButton = 0, JoinButton = 1, CancelButton = 2 };
// Sent as `action` in each row of the team list: what the viewer may do with that march.
enum MemberButton { NoAction = 0, Dismiss = 1, Return = 2 };
constexpr int kNotice = 100, kRallyTeamNotice = 0;
// Keys of texts, not the texts themselves. `kTooLate` serves whenever the rally can no longer be
// reached: the monster is gone, the team has set out, or the march would arrive after it.
constexpr char kFull[] = "WarHall^Tips_Text8", kTooLate[] = "WarHall^Tips_Text7";

// Needs the leader's id alone, not his march, but the monster must have a rally.
Player& leaderPlayer(World& world, const Json& boss) {
  return world.player(static_cast<int>(integer(rallyOf(boss), "player")));
}

// Points into the world's own table, not at a copy, so what callers change through it stays
// changed. Null when no monster has that id.
Json* rallyBoss(World& world, int bossId) {
  Json& all = bossesOf(world, Kind::Rally);
  const auto found = all.find(keyOf("b", bossId));
  return found == all.end() ? nullptr : &*found;
}

// An unknown id and a monster that is no longer alive are refused alike, with `BossGone`.
Json& requireRallyBoss(Call& call) {
  Json* boss = rallyBoss(call.world, call.form.number("bossId"));
  require(boss != nullptr && integer(*boss, "status") == Alive, "no such monster", BossGone);
  return *boss;
}

/// A notice on the push connection that lights the war hall's rally hall for the player, or puts it out.
void tellOfRallies(World& world, int playerId, int tips) {
  // The inner object is sent as text: with tips 1, `data` is the string {"data":{"tips":1}}, which
  // has to be parsed a second time.
  world.push(playerId, kNotice, {{"type", kRallyTeamNotice}, {"data", Json{{"data", {{"tips", tips}}}}.dump()}});
}

// The rally team.

/// The mount that the march's knight rides: 0 for none.
Json mountOf(const March& march) {
  const Json ridden = mountReportOf(march.owner(), march.number("knightId"));
  return {
      {"typeId", integer(ridden, "mountTypeId")}, {"star", integer(ridden, "star")}, {"level", integer(ridden, "lv")}};
}

// One row of the team list, made for one viewer: the same march carries another `action` for
// another ruler. `leader` says whether the march is the leader's own, and `order` is its number in
// the order of joining.
Json memberEntry(World& world, const March& march, const Json& boss, const Player& viewer, bool leader, int order) {
  const Json& record = march.record();
  // A march without a knight still sends every field, all zero.
  Json knight{{"userId", 0}, {"name", 0}, {"level", 0}, {"star", 0}, {"cityId", 0}, {"cityOrder", 0}};
  if (const Json* led = march.knight()) {
    // The knight's name is a number whose thousands are his star: 3012 gives star 3.
    const Amount name = integer(*led, "knightName");
    knight = {{"userId", march.owner().id()},   {"name", name},
              {"level", (*led)["knightLevel"]}, {"star", name / 1000},
              {"cityId", march.home().id()},    {"cityOrder", march.home().order()}};
  }
  // Made an array at once, so that a march without troops sends an empty list and not null.
  Json troops = Json::array();
  Amount total = 0;
  for (const auto [type, count] : march.troops()) {
    troops.push_back({{"id", type}, {"count", count}});
    total = checkedSum(total, count);
  }
  const bool mine = march.owner().id() == viewer.id();
  const bool viewerLeads = leaderPlayer(world, boss).id() == viewer.id();
  // With A leading B and C, A sees Dismiss on the rows of B and C, while B sees Return on his own
  // row and nothing on C's. The leader's row is settled first and never has a button.
  const int action = leader ? NoAction : mine ? Return : viewerLeads ? Dismiss : NoAction;
  // Only a member still on the road has a countdown; for the leader and for those already waiting
  // it is 0.
  const bool onTheWay = !leader && march.status() == March::Outbound;
  return {{"displayName", march.owner().name()},
          {"race", march.owner().race()},
          {"marchId", march.id()},
          {"destinationCountdown", onTheWay ? countdown(integer(record, "destinationUnixTime"), world.now()) : 0},
          {"knightInfo", knight},
          {"mount", mountOf(march)},
          {"troopNum", total},
          {"action", action},
          {"isLeader", leader ? 1 : 0},
          {"joinNumber", order},
          {"troop", troops}};
}

Json troopDetails(Call& call) {
  Player& player = call.player();
  Json& boss = requireRallyBoss(call);
  const auto leader = leaderOf(call.world, boss);
  require(leader && leader->status() == Gathering, "that rally has already set out", RallyGone);
  require(areFriends(player, leader->owner()), "that rally is a stranger's", NotAlly);
  const Json& rally = rallyOf(boss);
  const int size = teamSize(boss), limit = teamLimit(call.world, boss);
  // In a team of 3 with a limit of 5, the leader gets 2, a member 0 and an outsider 1; at 5 of 5
  // the outsider gets 0 too. The leader is tested first, as `isInRally` holds for him as well.
  const int join = leader->owner().id() == player.id()        ? CancelButton
                   : !isInRally(boss, player) && size < limit ? JoinButton
                                                              : NoButton;
  Json list = Json::array();
  // The leader is not among the members, so his row is added by hand, first and with the number 0.
  list.push_back(memberEntry(call.world, *leader, boss, player, true, 0));
  for (const auto& [key, member] : at(rally, "members").items()) {
    const auto march = March::find(
        call.world.player(static_cast<int>(integer(member, "player"))).city(static_cast<int>(integer(member, "city"))),
        static_cast<int>(integer(member, "march")));
    // A member whose march can no longer be found is left out, rather than failing the whole list.
    if (march)
      list.push_back(memberEntry(call.world, *march, boss, player, false, static_cast<int>(integer(member, "joined"))));
  }
  return {{"data",
           {{"info",
             {{"leader", leader->owner().name()},
              {"teamNum", size},
              {"teamMaxNum", limit},
              {"boss_LX", boss["x"]},
              {"boss_LY", boss["y"]},
              {"rallyCountdown", countdown(departureOf(*leader), call.now())},
              {"teamBonus", {{"buffType", 1}, {"teamNum", size}, {"bonusValue", rallyBonus(size)}}},
              {"join", join},
              {"teamList", list}}}}}};
}

/// Sends a member's march home: from the leader's castle, or back from the road.
void sendHome(const March& march) {
  // The rally's list of members is not touched here: the caller takes the march out with `forget`,
  // or drops the whole rally.
  if (march.status() == March::Outbound)
    march.turnBack();
  else
    march.turnHome();
}

// The key must be the one that `joined` writes: march 57 lies under "m57".
void forget(Json& boss, int marchId) { make(boss, "rally.members").erase(keyOf("m", marchId)); }

Json cancelRally(Call& call) {
  Player& player = call.player();
  Json& boss = requireRallyBoss(call);
  const auto leader = leaderOf(call.world, boss);
  require(leader && leader->status() == Gathering, "that rally has already set out", RallyGone);
  require(leader->owner().id() == player.id(), "only its leader calls off a rally", NotYours);
  // Without this the planned departure would still come due for a rally that is no more.
  call.world.cancel(integer(rallyOf(boss), "departs"));
  for (const int status : {static_cast<int>(March::Outbound), static_cast<int>(Waiting)})
    for (const March& member : rallyMembers(call.world, boss, status)) sendHome(member);
  // The leader never left his castle.
  leader->end(leader->home());
  // Last, because `rallyMembers` reads the members from the rally that this erases.
  boss.erase("rally");
  return {{"updateSeed", player.updateSeed()}};
}

/// The leader sends one member away, or a member leaves.
Json leaveRally(Call& call) {
  Player& player = call.player();
  Json& boss = requireRallyBoss(call);
  const auto leader = leaderOf(call.world, boss);
  require(leader && leader->status() == Gathering, "that rally has already set out", RallyGone);
  const int marchId = call.form.number("marchId");
  // Looked up by march and not by ruler, as the leader names somebody else's march when he
  // dismisses.
  const Json& member = at(rallyOf(boss), keyOf("members.m", marchId));
  // Already sent away by the leader, or gone home of its own accord, perhaps from another device.
  require(!member.is_null(), "that march is not in the rally", LeftRally);
  Player& owner = call.world.player(static_cast<int>(integer(member, "player")));
  const bool dismissing = call.form.text("action") == "dismiss";
  require(dismissing ? leader->owner().id() == player.id() : owner.id() == player.id(),
          dismissing ? "only its leader sends a member away" : "that march is not the player's", NotYours);
  const auto march = March::find(owner.city(static_cast<int>(integer(member, "city"))), marchId);
  // `member` refers to the entry that goes here, so the owner and the march are looked up before,
  // and nothing may read it afterwards. The entry goes even when its march is not found.
  forget(boss, marchId);
  if (march) sendHome(*march);
  return {{"updateSeed", player.updateSeed()}};
}

/// A ruler who leaves his alliance, or is turned out of it, takes his marches out of the rallies that still gather,
/// and the allies who gather to a rally of his own go home: nobody rallies with an alliance that he has left.
[[maybe_unused]] const bool leaversGoHome = [] {
  // The flag exists only to have this registration run during static initialisation.
  onLeaving().push_back([](World& world, int, int userId) {
    for (Json& boss : bossesOf(world, Kind::Rally)) {
      const auto leader = leaderOf(world, boss);
      if (!leader || leader->status() != Gathering) continue;
      // When the leader himself leaves, all the members go; otherwise only the marches of the one
      // who left.
      const bool leads = leader->owner().id() == userId;
      std::vector<Json> leaving;
      for (const auto& [key, member] : at(rallyOf(boss), "members").items())
        if (leads || integer(member, "player") == userId) leaving.push_back(member);
      // Walks copies, because `forget` erases from the very object that the loop above goes
      // through.
      for (const Json& member : leaving) {
        const int marchId = static_cast<int>(integer(member, "march"));
        Player& owner = world.player(static_cast<int>(integer(member, "player")));
        const auto march = March::find(owner.city(static_cast<int>(integer(member, "city"))), marchId);
        forget(boss, marchId);
        if (march) sendHome(*march);
      }
    }
  });
  return true;
}();

// Clears what `rallyCalled` set, so that the next connection reports 0.
Json markRead(Call& call) {
  call.player().own("rallyNotice") = 0;
  return Json::object();
}

// The march that joins a rally.

Json tip(const char* key) { return {{"data", {{"tips", {{"type", key}}}}}}; }

// Answers with a tip for the player instead of a refusal; an empty result lets the march go. The
// rally's being gone is tested before its being full, so a team that has left reads as too late.
std::optional<Json> declineJoining(City city, const MarchOrder& order, const Form& form) {
  World& world = city.world();
  Json* boss = rallyBoss(world, form.number("rallyBossId"));
  if (!boss || integer(*boss, "status") != Alive) return tip(kTooLate);
  const auto leader = leaderOf(world, *boss);
  if (!leader || leader->status() != Gathering) return tip(kTooLate);
  if (teamSize(*boss) >= teamLimit(world, *boss)) return tip(kFull);
  // A march that would reach the castle after the rally has left comes too late.
  const double distance = std::hypot(leader->home().x() - city.x(), leader->home().y() - city.y());
  // At time 1000, with a journey of 300 and the departure at 1200, the arrival at 1300 is too
  // late. Arriving at the very moment of departure is still allowed.
  if (world.now() + March::travelTime(city, order.troops, distance) > departureOf(*leader)) return tip(kTooLate);
  return std::nullopt;
}

// Neither the monster nor its leader is tested for here: both must exist, as `declineJoining`
// makes sure in its own tests.
void checkJoining(City city, const MarchOrder& order, const Form& form) {
  World& world = city.world();
  Json& boss = *rallyBoss(world, form.number("rallyBossId"));
  const auto leader = leaderOf(world, boss);
  require(areFriends(city.player(), leader->owner()), "that rally is a stranger's", NotAlly);
  // This allows a ruler one march in a rally, and keeps the leader from joining his own.
  require(!isInRally(boss, city.player()), "the ruler is in that rally already", AlreadyJoined);
  // `declineJoining` reckons the journey to the leader's castle whatever the order's target, so
  // its answer holds only if the two are the same.
  require(order.target == Spot::of(leader->home()), "a rally is joined at its leader's castle");
}

// Ties both sides together: the rally lists the march, and the march's record names the monster,
// by which `reachCastle` finds the rally again.
void joined(const March& march, const Form& form) {
  World& world = march.home().world();
  Json& boss = *rallyBoss(world, form.number("rallyBossId"));
  Json& rally = boss["rally"];
  // The counter only grows and is not the size of the team: with `joins` at 3 the next march gets
  // 4, even if one of the three has left. So no number is given twice in a rally.
  const Amount order = integer(rally, "joins") + 1;
  rally["joins"] = order;
  rally["members"][keyOf("m", march.id())] = {
      {"player", march.owner().id()}, {"city", march.home().id()}, {"march", march.id()}, {"joined", order}};
  march.record().update({{"bossKey", keyOf("b", integer(boss, "bossId"))},
                         {"rallyBossId", boss["bossId"]},
                         {"rallyBossLeaderId", rally["player"]}});
  march.announce();
}

/// The team is full and everybody stands at the castle: no need to wait for the time to run out.
void setOffWhenReady(World& world, Json& boss) {
  // Both must hold: a full team still waits while one of its members is on the road.
  if (teamSize(boss) < teamLimit(world, boss) || !rallyMembers(world, boss, March::Outbound).empty()) return;
  const auto leader = leaderOf(world, boss);
  if (!leader || leader->status() != Gathering) return;
  // The planned departure is called off first, or the team would be set off a second time when it
  // comes due.
  world.cancel(integer(rallyOf(boss), "departs"));
  setOff(*leader);
}

void reachCastle(const March& march) {
  World& world = march.home().world();
  if (march.status() != March::Outbound) return;
  Json* boss = rallyBoss(world, march.number("rallyBossId"));
  // While the march was on the road the monster may have gone, the team may have left, or the
  // march may have been taken out. The look at the members also keeps it out of a later rally
  // against the same monster, which it never joined.
  const auto leader = boss ? leaderOf(world, *boss) : std::nullopt;
  if (!boss || !leader || leader->status() != Gathering || at(rallyOf(*boss), keyOf("members.m", march.id())).is_null())
    return march.turnHome();
  // Must come before `setOffWhenReady`, which would otherwise count this march as still on its way
  // and hold the team back.
  march.record()["marchStatus"] = Waiting;
  march.announce();
  setOffWhenReady(world, *boss);
}

// A player who was never told of a rally has no number here yet, which counts as 0.
int noticeOf(Player& player) {
  const Json& notice = player.own("rallyNotice");
  return notice.is_number() ? notice.get<int>() : 0;
}

}  // namespace

void rallyCalled(const March& march) {
  World& world = march.home().world();
  for (const int id : world.playerIds()) {
    Player& ally = world.player(id);
    if (id == march.owner().id() || !ally.isHuman() || !areFriends(ally, march.owner())) continue;
    // Kept as well as pushed: the push is for now, and the kept value is told again at each
    // connection until `markRead` clears it.
    ally.own("rallyNotice") = 1;
    tellOfRallies(world, id, 1);
  }
}

namespace {

const Feature feature("warHall", [](Feature& feature) {
  addMarchKind(JoinRallyMarch, {checkJoining, joined, reachCastle, declineJoining});
  feature.endpoint("rallyBoss/manage.php", "action", "troop_details", troopDetails);
  feature.endpoint("rallyBoss/manage.php", "action", "cancel_rally", cancelRally);
  feature.endpoint("rallyBoss/manage.php", "action", "dismiss", leaveRally);
  feature.endpoint("rallyBoss/manage.php", "action", "recall", leaveRally);
  // The client names it with a trailing blank, which the address loses.
  feature.endpoint("markRead.php", "action", "warHall", markRead);
  feature.after = {"bosses"};
  feature.seed = [](Player&, Json& seed) { seed["showWarHall"] = {{"personal_boss", 1}, {"rally_boss", 1}}; };
  // Sent even when it is 0, so that a light left on from before goes out.
  feature.connected = [](Player& player) { tellOfRallies(player.world(), player.id(), noticeOf(player)); };
});

}  // namespace

// The leader is not among them, and members whose march is not found are passed over. The list is
// built before it is returned, so callers may change the marches' status while they walk it.
std::vector<March> rallyMembers(World& world, const Json& boss, int status) {
  std::vector<March> found;
  for (const auto& [key, member] : at(rallyOf(boss), "members").items()) {
    Player& owner = world.player(static_cast<int>(integer(member, "player")));
    if (const auto march = March::find(owner.city(static_cast<int>(integer(member, "city"))),
                                       static_cast<int>(integer(member, "march")));
        march && march->status() == status)
      found.push_back(*march);
  }
  return found;
}

// The leader's record must already hold the target and the times of the march to the monster, as
// the members take them over from it.
void takeAlong(const March& leader, const Json& boss) {
  World& world = leader.home().world();
  // Whoever is still on the road when the team leaves is turned back, and only those waiting at
  // the castle go along.
  for (const March& late : rallyMembers(world, boss, March::Outbound)) late.turnBack();
  const Json& led = leader.record();
  for (const March& member : rallyMembers(world, boss, Waiting)) {
    // The way home takes as long as the member's own march had planned for it. With arrival at
    // 1000 and return at 1300 that is 300, so if the leader reaches the monster at 2000, the
    // member is home at 2300. It is read before the update overwrites both times.
    const Time back = member.number("returnUnixTime") - member.number("destinationUnixTime");
    member.record().update({{"marchStatus", Attacking},
                            {"toXCoord", led["toXCoord"]},
                            {"toYCoord", led["toYCoord"]},
                            {"marchUnixTime", led["marchUnixTime"]},
                            {"destinationUnixTime", led["destinationUnixTime"]},
                            {"returnUnixTime", integer(led, "destinationUnixTime") + back}});
    member.announce();
  }
}

// Only forgets the rally and sends nobody home; afterwards `leaderOf` and `rallyMembers` no longer
// find its marches.
void disband(Json& boss) { boss.erase("rally"); }

}  // namespace realm::bosses
