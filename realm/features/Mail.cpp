// Mail between the players of the realm, its own notices, block lists, and the reports that marches leave.
//
// Each player keeps his boxes in `own("mail")`: "inbox", "sysbox", "outbox" and "report" are arrays in order of id, and
// "asked" holds, per box, the highest id beyond which the client last asked, which is what it has confirmed to hold;
// "deleted" the ids, per box, that one of the ruler's devices deleted and another may still hold; "devices" what each
// device has been handed of each box, by which those ids are let go once no device can hold them any longer. A realm
// saved before it noted the devices had them hold anything, until each asks for the box again.
// The refresh flags a box while it holds an id above that. Whom a player blocks, the user settings keep.
#include "realm/features/Mail.h"

#include <algorithm>
#include <limits>

#include "realm/Feature.h"
#include "realm/News.h"
#include "realm/Speech.h"
#include "realm/features/AllianceMembers.h"
#include "realm/features/Chat.h"
#include "realm/features/UserSettings.h"
#include "realm/world/Tile.h"

namespace realm {
namespace {

constexpr std::array kBoxes{"inbox", "sysbox", "outbox", "report"};
constexpr int kNoSuchRuler = 9195, kBlocked = 9196;
constexpr std::ptrdiff_t kLongestName = 15;
// A player types at most 36 letters of subject and 2000 of body, but a reply puts "Re:" before a subject, a forward
// puts its heading before the body, and an invitation its alliance's lines: those go out whole, so the realm keeps
// room for them and refuses only what no screen writes.
constexpr std::ptrdiff_t kLongestSubject = 120, kLongestBody = 8000;
constexpr int kLadderWar = 18, kLadderWarScout = 19;
/// How many of a box's newest a device's cache keeps: older ones go as new ones come in.
constexpr std::ptrdiff_t kCachedMails = 500, kCachedReports = 1000;

/// What a device that took its mail before the realm noted it may hold: anything, as far as it asked.
Json heldAnything() { return {{"asked", 0}, {"sent", std::numeric_limits<Amount>::max()}}; }

/// The ruler's devices, each noted as holding anything of every box: a realm saved before it noted them knows
/// nothing of what they took.
Json devicesHoldingAnything(Player& player) {
  Json devices = Json::object();
  for (const auto& [account, id] : player.world().shared("accounts").items()) {
    if (!id.is_number() || id.get<int>() != player.id()) continue;
    Json& device = devices[account.substr(0, account.rfind("@w"))];
    for (const char* box : kBoxes) device[box] = heldAnything();
  }
  return devices;
}

Json& boxesOf(Player& player) {
  Json& boxes = player.own("mail");
  if (boxes.is_null()) boxes = {{"devices", Json::object()}};
  if (!boxes.contains("devices")) boxes["devices"] = devicesHoldingAnything(player);
  for (const char* box : kBoxes)
    if (!boxes.contains(box)) boxes[box] = Json::array();
  if (!boxes.contains("asked")) boxes["asked"] = Json::object();
  return boxes;
}

Amount highestId(const Json& box, const char* key) { return box.empty() ? 0 : integer(box.back(), key); }

bool isLadderReport(const Json& entry) {
  const Amount type = integer(entry, "marchType");
  return type == kLadderWar || type == kLadderWarScout;
}

/// The newest report of one kind: the ladder war's, or all the others.
Amount highestReport(const Json& box, bool ladder) {
  Amount highest = 0;
  for (const Json& entry : box)
    if (isLadderReport(entry) == ladder) highest = std::max(highest, integer(entry, "marchReportId"));
  return highest;
}

const char* idKey(std::string_view box) { return box == "report" ? "marchReportId" : "messageId"; }

/// What a device has been handed of a box: "asked", the newest id that it said it held when it last asked, and "sent",
/// the newest that it may hold since. A device asks beyond its newest, and from below only when its cache was lost.
void noteHanded(Player& player, const std::string& device, const std::string& box, Amount asked, Amount newestSent) {
  boxesOf(player)["devices"][device][box] = {{"asked", asked}, {"sent", std::max(asked, newestSent)}};
}

/// What `noteHanded` last noted of the device, as "asked" and "sent"; null before it asked.
Json handedTo(const Json& boxes, const std::string& device, const std::string& box) {
  const auto devices = boxes.find("devices");
  if (devices == boxes.end() || !devices->contains(device)) return nullptr;
  return devices->at(device).value(box, Json());
}

/// Whether a device may still hold a mail that has been deleted: it was handed out that far, and fewer of the box's
/// mails (`ids`, in order) that the device surely holds stand above it than its cache keeps. Those came in after it,
/// and with them the cache let it go.
bool mayStillHold(const Json& boxes, const std::string& box, const std::vector<Amount>& ids, Amount id) {
  const Json& devices = at(boxes, "devices");
  const std::ptrdiff_t kept = box == "report" ? kCachedReports : kCachedMails;
  return std::ranges::any_of(devices.items(), [&](const auto& device) {
    const Json handed = device.value().value(box, Json());
    if (id > integer(handed, "sent")) return false;
    const auto above = std::ranges::upper_bound(ids, id);
    const auto held = std::ranges::upper_bound(ids, integer(handed, "asked"));
    return held - above < kept;
  });
}

Json mailRecord(Amount id, Time now, const std::string& subject, const std::string& body, bool isSystem) {
  return {{"messageId", id},
          {"subject", subject},
          {"message", body},
          {"boxContent", {{"messageBody", body}, {"isInvitation", 0}, {"destination", ""}, {"displayTxt", ""}}},
          {"isSysbox", isSystem ? 1 : 0},
          {"unixTime", now},
          {"messageRead", 0},
          {"messageType", 0},
          {"displayName", ""},
          {"fromUserId", 0},
          {"toUserId", 0},
          {"fromAllianceId", 0},
          {"lang", "default"}};
}

Player* rulerNamed(World& world, const std::string& name) {
  // The realm's own lords speak in the chat from the first minute, and may be written to before anything else has
  // called them into the world.
  computerLords(world);
  // A name typed in other cases still finds him, as a private line in the chat does.
  return playerNamed(world, name);
}

/// Delivers one mail: the addressee's copy in his inbox, the sender's in his outbox, each with its box's own id.
void deliver(Player& from, Player& to, const std::string& subject, const std::string& body, int messageType = 0) {
  World& world = from.world();
  const Amount alliance = integer(from.seed(), "player.allianceId");
  Json received = mailRecord(world.nextId("mail"), world.now(), subject, body, false);
  received["displayName"] = from.name();
  received["fromUserId"] = from.id();
  received["toUserId"] = to.id();
  received["fromAllianceId"] = alliance;
  received["messageType"] = messageType;
  // A letter is in its writer's language, which tells the reader's game whether to offer a translation.
  received["lang"] = from.language();
  Json sent = received;
  sent["messageId"] = world.nextId("mail");
  sent["displayName"] = to.name();
  sent["messageRead"] = 1;
  boxesOf(to)["inbox"].push_back(std::move(received));
  boxesOf(from)["outbox"].push_back(std::move(sent));
}

Json compose(Call& call) {
  Player& sender = call.player();
  // A phone's keyboard leaves a blank after a word it completes; no ruler's name begins or ends with one.
  const std::string name = trimmed(call.form.text("emailTo"));
  const std::string subject = call.form.textOr("subject"), body = call.form.textOr("message");
  require(!name.empty() && letters(name) <= kLongestName, "no addressee", Refusal::Malformed);
  require(letters(subject) <= kLongestSubject && letters(body) <= kLongestBody, "the mail is too long",
          Refusal::Malformed);
  Player* addressee = rulerNamed(call.world, name);
  require(addressee != nullptr, "no ruler of that name", kNoSuchRuler);
  require(!blocks(*addressee, sender.id()), "the addressee takes no mail from the sender", kBlocked);
  deliver(sender, *addressee, subject, body);
  return Json::object();
}

/// The realm's own mail is kept in English and read in the reader's language, which it then says it is in.
Json inReadersWords(Json mail, const Player& reader) {
  for (Json* field : {&mail["subject"], &mail["message"], &mail["displayName"], &mail["boxContent"]["messageBody"],
                      &mail["boxContent"]["displayTxt"]})
    if (field->is_string()) *field = spoken(reader, field->get<std::string>());
  mail["lang"] = reader.language();
  return mail;
}

/// Everything of a box beyond the id that the client holds; the client takes the answer as the whole rest.
Json list(Call& call) {
  const std::string& box = call.form.text("boxType");
  require(box == "inbox" || box == "sysbox" || box == "outbox", "no such box", Refusal::Malformed);
  const Amount beyond = call.form.amountOr("maxmailid", 0);
  Json& boxes = boxesOf(call.player());
  boxes["asked"][box] = beyond;
  noteHanded(call.player(), call.form.textOr("mobileid"), box, beyond, highestId(boxes[box], "messageId"));
  Json mails = Json::array();
  for (const Json& mail : boxes[box]) {
    if (integer(mail, "messageId") <= beyond) continue;
    // So is a letter from one of the realm's own lords.
    const Amount sender = box == "inbox" ? integer(mail, "fromUserId") : 0;
    const bool fromLord = sender > 0 && !call.world.player(static_cast<int>(sender)).isHuman();
    mails.push_back(box == "sysbox" || fromLord ? inReadersWords(mail, call.player()) : mail);
  }
  return {{"message", std::move(mails)}};
}

Json::iterator findEntry(Json& box, std::string_view name, Amount id) {
  return std::ranges::find_if(box, [&](const Json& entry) { return integer(entry, idKey(name)) == id; });
}

/// Blocks the senders of the named inbox mails, or marks the mails or reports read or deletes them from the realm's
/// copy of a box. A device keeps its own cache of them: what one of the ruler's devices read or deleted, each of his
/// others hears with its next refresh ("mailFlags": box, then "m" or "r" and the id, then "read" or "deleted").
Json act(Call& call) {
  const std::string& action = call.form.text("selectedAction");
  const std::string box = call.form.textOr("boxType", "inbox");
  require(std::ranges::find(kBoxes, box) != kBoxes.end(), "no such box", Refusal::Malformed);
  Player& player = call.player();
  Json& mails = boxesOf(player)[box];
  // Emptying a box takes what the device held, up to its newest: what came after is still to be read.
  const bool empty = action == "empty";
  std::vector<Amount> ids;
  if (empty) {
    const Amount newest = call.form.amount("maxmailid");
    for (const Json& entry : mails)
      if (const Amount id = integer(entry, idKey(box)); id <= newest) ids.push_back(id);
  } else {
    ids = call.form.amounts("selectedMessageIds");
    require(!ids.empty(), "no mail named", Refusal::Malformed);
  }
  if (action == "read" || action == "delete" || empty) {
    const bool read = action == "read";
    Json flags = Json::object();
    for (const Amount id : ids) {
      const auto entry = findEntry(mails, box, id);
      if (entry == mails.end()) continue;
      flags[keyOf(box == "report" ? "r" : "m", id)] = read ? "read" : "deleted";
      if (!read) {
        mails.erase(entry);
        boxesOf(player)["deleted"][box].push_back(id);
      } else if (box == "report") {
        (*entry)["reportStatus"] = 1;
      } else {
        (*entry)["messageRead"] = 1;
      }
    }
    if (!flags.empty()) keepForOthers(player, call.form.textOr("mobileid"), {{"mailFlags", {{box, flags}}}});
    return Json::object();
  }
  if (action == "blockUser") {
    require(box == "inbox", "only a player's mail names a sender");
    for (const Amount id : ids) {
      const auto mail = findEntry(mails, box, id);
      require(mail != mails.end(), "no such mail");
      const int sender = static_cast<int>(integer(*mail, "fromUserId"));
      require(sender != 0 && sender != player.id(), "that mail has no sender to block");
      blockSender(player, sender, text((*mail)["displayName"]));
    }
    return Json::object();
  }
  throw Refusal(Refusal::Malformed, "no such action");
}

void addName(World& world, Json& answer, const Json& entry, int side, bool ladder) {
  const std::string prefix = "side" + std::to_string(side);
  const std::string server = ladder ? "_" + std::to_string(integer(entry, prefix + "ServerId")) : "";
  if (const Amount id = integer(entry, prefix + "PlayerId"); id > 0) {
    Player& player = world.player(static_cast<int>(id));
    answer["arPlayerNames"][keyOf("p", id) + server] = player.name();
    answer["arPlayerNames"][keyOf("r", id) + server] = player.race();
    if (const Amount city = integer(entry, prefix + "CityId"); city > 0)
      for (const City owned : player.cities())
        if (owned.id() == city) answer["arCityNames"][keyOf("c", city) + server] = owned.name();
  }
  if (const Amount allianceId = integer(entry, prefix + "AllianceId"); allianceId > 0)
    answer["arAllianceNames"][(ladder ? keyOf("a_", allianceId) : keyOf("a", allianceId)) + server] =
        text(at(alliance::alliances(world), keyOf("a", allianceId) + ".name"));
}

Json reports(Call& call) {
  const Amount beyond = call.form.amountOr("maxMailId", 0);
  const bool ladder = call.form.numberOr("fetchLadderReport", 0) == 1;
  Json& boxes = boxesOf(call.player());
  // Reports are asked for at every start. Asking from below what was asked before means the device's cache was
  // lost or emptied, so every box is flagged again until the device has asked for its rest.
  // The device keeps both kinds in one cache and asks beyond its newest of either, so the ladder war's reports are
  // counted by what was handed out, lest one older than the newest other report be passed over.
  if (!ladder && beyond < integer(boxes["asked"], "report")) {
    for (const char* box : kBoxes) boxes["asked"][box] = 0;
    boxes["asked"]["ladder"] = 0;
  }
  const Amount from = ladder ? integer(boxes["asked"], "ladder") : beyond;
  if (!ladder) boxes["asked"]["report"] = beyond;
  Json answer = {{"arReports", Json::object()},
                 {"arPlayerNames", Json::object()},
                 {"arAllianceNames", Json::object()},
                 {"arCityNames", Json::object()}};
  Amount newestSent = 0;
  for (const Json& entry : boxes["report"]) {
    if (integer(entry, "marchReportId") <= from || isLadderReport(entry) != ladder) continue;
    answer["arReports"][keyOf("r", integer(entry, "marchReportId"))] = entry;
    newestSent = std::max(newestSent, integer(entry, "marchReportId"));
    for (const int side : {0, 1}) addName(call.world, answer, entry, side, ladder);
  }
  // Both kinds go into one cache, which the device names by the newest of either when it asks for the others.
  const std::string device = call.form.textOr("mobileid");
  const Json handed = handedTo(boxes, device, "report");
  if (ladder)
    noteHanded(call.player(), device, "report", integer(handed, "asked"),
               std::max(newestSent, integer(handed, "sent")));
  else
    noteHanded(call.player(), device, "report", beyond, newestSent);
  if (ladder) boxes["asked"]["ladder"] = highestReport(boxes["report"], true);
  return answer;
}

/// What the ruler's devices have read or deleted, in the words of "mailFlags": a seed tells it all, so that a device
/// which missed the news of it, asleep for a day while another went on, has its cache follow when it signs in anew.
/// A deleted mail that no device can hold any longer is forgotten, lest every seed grow with all that was ever deleted.
void tellFlagsAsHeld(Player& player, Json& seed) {
  Json& boxes = boxesOf(player);
  Json flags = Json::object();
  for (const char* box : kBoxes) {
    const char* prefix = std::string_view(box) == "report" ? "r" : "m";
    for (const Json& entry : boxes[box]) {
      const bool read =
          std::string_view(box) == "report" ? integer(entry, "reportStatus") == 1 : integer(entry, "messageRead") == 1;
      if (read) flags[box][keyOf(prefix, integer(entry, idKey(box)))] = "read";
    }
    const auto deleted = boxes.find("deleted");
    if (deleted == boxes.end() || !deleted->contains(box) || !deleted->at(box).is_array()) continue;
    std::vector<Amount> ids;
    for (const Json& entry : boxes[box]) ids.push_back(integer(entry, idKey(box)));
    std::ranges::sort(ids);
    std::erase_if((*deleted)[box].get_ref<Json::array_t&>(),
                  [&](const Json& id) { return !mayStillHold(boxes, box, ids, integer(id)); });
    for (const Json& id : (*deleted)[box]) flags[box][keyOf(prefix, integer(id))] = "deleted";
  }
  seed["mailFlags"] = std::move(flags);
}

/// A scenario's player has a letter from a neighbour waiting, once the realm's own rulers have settled.
void greetOnce(Player& player) {
  Json& boxes = boxesOf(player);
  if (!player.isHuman() || player.scenario() == Scenario::Fresh || boxes.contains("greeted")) return;
  const Json& lords = player.world().shared("lords");
  if (!lords.is_array() || lords.empty()) return;
  boxes["greeted"] = true;
  deliver(player.world().player(lords.front()), player, "Good neighbours",
          "Our roads meet at the ford. Send word if raiders trouble you, and I will do the same.");
}

/// The flags of the refresh: a box is new while it holds mail beyond what the client last asked beyond.
void flagNews(Player& player, Json& answer) {
  Json& boxes = boxesOf(player);
  const auto isNew = [&](const char* box) { return highestId(boxes[box], idKey(box)) > integer(boxes["asked"], box); };
  answer["hasNewReport"] = highestReport(boxes["report"], false) > integer(boxes["asked"], "report");
  answer["hasNewSysMail"] = isNew("sysbox");
  answer["hasNewReceiveMail"] = isNew("inbox");
  answer["hasNewSentMail"] = isNew("outbox");
  answer["hasNewLadderCombatReport"] = highestReport(boxes["report"], true) > integer(boxes["asked"], "ladder");
  greetOnce(player);
}

}  // namespace

bool mail::sendLetter(Player& from, Player& to, const std::string& subject, const std::string& body) {
  require(letters(subject) <= kLongestSubject && letters(body) <= kLongestBody, "the mail is too long",
          Refusal::Malformed);
  if (blocks(to, from.id())) return false;
  deliver(from, to, subject, body);
  return true;
}

bool mail::sendInvitation(Player& from, Player& to, const std::string& subject, const std::string& body) {
  constexpr int kInvitation = 1;
  require(letters(subject) <= kLongestSubject && letters(body) <= kLongestBody, "the mail is too long",
          Refusal::Malformed);
  if (blocks(to, from.id())) return false;
  deliver(from, to, subject, body, kInvitation);
  return true;
}

void mail::sendSystemMail(Player& player, const std::string& subject, const std::string& body,
                          const std::string& destination, const std::string& linkText) {
  World& world = player.world();
  Json notice = mailRecord(world.nextId("mail"), world.now(), subject, body, true);
  notice["displayName"] = "Steward of the Realm";
  notice["boxContent"]["destination"] = destination;
  notice["boxContent"]["displayTxt"] = linkText;
  boxesOf(player)["sysbox"].push_back(std::move(notice));
}

Json mail::bossBlowEntry(City city, int marchType, int marchTypeState, Amount might) {
  return {{"marchType", marchType},
          {"marchTypeState", marchTypeState},
          {"side1PlayerId", city.player().id()},
          {"side1CityId", city.id()},
          {"side1XCoord", city.x()},
          {"side1YCoord", city.y()},
          {"side0PlayerId", 0},
          {"side0TileType", 0},
          {"side0XCoord", city.x()},
          {"side0YCoord", city.y()},
          {"might", might}};
}

namespace {

/// Numbers the report and stamps its time.
Amount stamp(World& world, Json& entry) {
  const Amount id = world.nextId("report");
  entry["marchReportId"] = id;
  entry["reportUnixTime"] = world.now();
  entry["reportStatus"] = 2;
  if (!entry.contains("boxContent")) entry["boxContent"] = Json::object();
  return id;
}

}  // namespace

Amount mail::fileReport(World& world, Json entry) {
  const Amount id = stamp(world, entry);
  std::vector<Amount> parties;
  for (const char* side : {"side1PlayerId", "side0PlayerId"})
    if (const Amount player = integer(entry, side); player > 0 && std::ranges::count(parties, player) == 0)
      parties.push_back(player);
  for (const Amount party : parties) boxesOf(world.player(static_cast<int>(party)))["report"].push_back(entry);
  return id;
}

void mail::nameParties(World& world, Json& answer, const Json& entry) {
  for (const int side : {0, 1}) addName(world, answer, entry, side, false);
}

Amount mail::fileReportFor(Player& reader, Json entry) {
  const Amount id = stamp(reader.world(), entry);
  boxesOf(reader)["report"].push_back(std::move(entry));
  return id;
}

Amount mail::fileReportForEach(World& world, const std::vector<Player*>& readers, Json entry, const char* readerKey) {
  return fileReportForEach(world, readers, std::move(entry), readerKey, [](Player&, Json&) {});
}

Amount mail::fileReportForEach(World& world, const std::vector<Player*>& readers, Json entry, const char* readerKey,
                               const std::function<void(Player&, Json&)>& tailor) {
  const Amount id = stamp(world, entry);
  for (Player* reader : readers) {
    Json copy = entry;
    copy[readerKey] = reader->id();
    tailor(*reader, copy);
    boxesOf(*reader)["report"].push_back(std::move(copy));
  }
  return id;
}

const Json* mail::findReport(Player& player, Amount reportId) {
  for (const Json& entry : boxesOf(player)["report"])
    if (integer(entry, "marchReportId") == reportId) return &entry;
  return nullptr;
}

namespace {

/// What a scenario's player finds in his boxes on the first day.
void startBoxes(Player& player) {
  if (!player.isHuman() || player.scenario() == Scenario::Fresh) return;
  mail::sendSystemMail(player, "Welcome to the realm",
                       "Your stewards have kept the cities in good order. Reports of every march come here.");
  mail::sendSystemMail(player, "Harvest festival",
                       "The granaries are full this season. Look to your storehouses before the raiders do.",
                       "shop_res", "To the market");
  if (player.scenario() == Scenario::Empire)
    for (int week = 1; week <= 10; ++week)
      mail::sendSystemMail(player, "Tribute of week " + std::to_string(week),
                           "The provinces have sent their tribute. Your treasurers have counted it into the vaults.");
}

const Feature mailFeature("mail", [](Feature& feature) {
  feature.endpoint("getEmail.php", "requestType", "GET_ALL_MESSAGES_FOR_USER_INBOX", list);
  feature.endpoint("getEmail.php", "requestType", "COMPOSED_MAIL", compose);
  feature.endpoint("getEmail.php", "requestType", "ACTION_ON_MESSAGES", act);
  feature.endpoint("getReport.php", reports);
  feature.newPlayer = startBoxes;
  feature.refresh = flagNews;
  feature.seed = tellFlagsAsHeld;
});

}  // namespace
}  // namespace realm
