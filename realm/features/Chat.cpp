// World, alliance, officers' and private chat: one log that every client of the realm reads, by polling or by the
// chat socket. A line is checked and stored before anyone is told of it.
#include "realm/features/Chat.h"

#include <fmt/format.h>

#include <algorithm>

#include "realm/Feature.h"
#include "realm/Speech.h"
#include "realm/features/AllianceHelp.h"
#include "realm/features/Alliances.h"
#include "realm/features/UserSettings.h"

namespace realm {
namespace {

enum Channel { Everyone = 1, Alliance = 2, Private = 3, Requests = 4, Officers = 5 };

constexpr std::size_t kKeptLines = 400;
constexpr std::size_t kFirstPoll = 20;
constexpr int kLongestLine = 140;
constexpr int kLeastTitle = 10;
/// A computer lord speaks when the world channel has been quiet this long.
constexpr Time kLordsPause = 90;
/// The recipient of a private line has turned its author away.
constexpr int kTurnedAway = 9801;

const std::vector<const char*> kLordsLines{
    "Grain is cheap at Greywatch this week.",
    "Who holds the ford at 402,398? My scouts came back empty.",
    "The roads are quiet. Too quiet.",
    "Harvest is in. Time to train.",
    "Any alliance looking for a steady lord?",
    "Mind the wilds north of Ravensby, there is a camp at 417,400.",
    "Good morning, neighbours.",
    "My walls are up at last.",
};

Json& chatLog(World& world) {
  Json& chat = world.shared("chat");
  if (chat.is_null()) chat = {{"lines", Json::array()}};
  return chat;
}

bool isOfficer(Player& player) { return officerTypeOf(player) >= 1 && officerTypeOf(player) <= 5; }

/// The glory badges that the player wears, as chat rows carry them: the last of the seed's first.
std::vector<std::string> badgesOf(Player& player) {
  std::vector<std::string> worn;
  if (const Json& icons = at(player.seed(), "gloryIcons"); icons.is_object())
    for (const auto& [kind, icon] : icons.items())
      if (icon.is_string()) worn.push_back(icon.get<std::string>());
  std::reverse(worn.begin(), worn.end());
  worn.resize(3);
  return worn;
}

/// UTF-16 units, as the client counts the length of what is typed.
int lengthOf(const std::string& text) {
  int units = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) == 0x80) continue;
    units += byte >= 0xF0 ? 2 : 1;
  }
  return units;
}

/// The chat line of the socket's protocol.
constexpr int kChatLineOpcode = 8005;
/// The author of a line of nobody's: the client records no player for it.
constexpr int kNobody = -1;

bool overSocket(World& world) {
  const Json& value = at(world.shared("settings"), "chatSocket");
  return !value.is_null() && integer(value) != 0;
}

/// The time of day in UTC, hours without a leading zero, as a chat row shows it.
std::string timeOfDay(Time time) { return fmt::format("{}:{:02}", time / 3600 % 24, time / 60 % 60); }

Json pairsOf(const std::vector<std::pair<std::string, std::string>>& pairs) {
  Json list = Json::array();
  for (const auto& [key, value] : pairs) list.push_back({{"key", key}, {"val", value}});
  return list;
}

/// Over the chat socket nobody polls, so a line that the realm writes for a player, such as his call to the alliance
/// or his call for help, is told at once to every other member who listens, as the lines of players are relayed.
void tellListeners(World& world, Player& author, const Json& line) {
  const int channel = static_cast<int>(integer(line, "channel"));
  if (!overSocket(world) || (channel != Alliance && channel != Requests)) return;
  const Amount alliance = integer(line, "alliance");
  Json message{
      {"realmid", kWorldId}, {"senderid", author.id()}, {"sendernick", author.name()}, {"channelid", alliance}};
  std::vector<std::pair<std::string, std::string>> pairs;
  if (channel == Requests) {
    const Json& fields = line["fields"];
    const auto field = [&](const char* key) { return std::to_string(integer(fields, key)); };
    Json amounts{{"gold", integer(fields, "gold")}};
    for (const int resource : {1, 2, 3, 4, 7}) {
      const std::string key = "resource" + std::to_string(resource);
      amounts[key] = integer(fields, key);
    }
    message["msg"] = "";
    pairs = {{"type", "alliance_req"},
             {"id", std::to_string(integer(line, "id"))},
             {"fromUserId", std::to_string(author.id())},
             {"fromUserName", author.name()},
             {"fromCityName", text(at(fields, "fromCityName"))},
             {"fromCityXCoord", field("fromCityXCoord")},
             {"fromCityYCoord", field("fromCityYCoord")},
             {"requestType", field("requestType")},
             {"requestTime", timeOfDay(integer(line, "time"))},
             {"resoureArr", amounts.dump()}};
  } else {
    message["msg"] = line["text"];
    pairs = {
        {"type", "alliance"}, {"time", timeOfDay(integer(line, "time"))}, {"additionalInfo", line.value("tag", "")}};
    for (const auto& [key, value] : authorPairs(author)) pairs.emplace_back(key, value);
  }
  message["extattr"] = pairsOf(pairs);
  for (const int member : allianceReaders(world, author, Alliance))
    if (member != author.id()) world.pushSystemNotice(member, kChatLineOpcode, message);
}

bool canRead(Player& reader, const Json& line) {
  const Amount from = integer(line, "from");
  switch (integer(line, "channel")) {
    case Everyone:
      return true;
    case Private:
      return integer(line, "to") == reader.id() || from == reader.id();
    case Officers:
      return isOfficer(reader) && allianceOf(reader) != 0 && integer(line, "alliance") == allianceOf(reader);
    default:
      return allianceOf(reader) != 0 && integer(line, "alliance") == allianceOf(reader);
  }
}

/// A line as the poll answer lays it out, by position.
Json pollForm(const Json& line) {
  Json row = Json::array();
  row.push_back(line["fromName"]);
  row.push_back("");
  row.push_back(line.value("tag", ""));
  row.push_back(line["text"]);
  row.push_back(std::to_string(integer(line, "from")));
  row.push_back(integer(line, "notice"));
  row.push_back(line["id"]);
  row.push_back(line["time"]);
  row.push_back(line["alliance"]);
  row.push_back(line.value("allianceName", ""));
  row.push_back("");
  for (int badge = 0; badge < 3; ++badge)
    row.push_back(at(line, "badges").is_array() ? line["badges"][badge] : Json(""));
  return row;
}

/// A call to the alliance is a record with named fields.
Json requestForm(const Json& line) {
  Json row = line.value("fields", Json::object());
  row["id"] = line["id"];
  row["fromUserId"] = line["from"];
  row["fromUserName"] = line["fromName"];
  row["requestTime"] = line["time"];
  return row;
}

bool isLord(World& world, Amount id) {
  const Json& lords = world.shared("lords");
  return lords.is_array() && std::ranges::find(lords, Json(id)) != lords.end();
}

void lordsSpeak(World& world) {
  Json& chat = chatLog(world);
  const Time last = integer(chat, "lordsSpoke");
  if (last != 0 && world.now() - last < kLordsPause) return;
  // Only lords who have settled already: chat does not bring them into the world.
  const Json& settled = world.shared("lords");
  if (!settled.is_array() || settled.empty()) return;
  const std::vector<int> lords = settled.get<std::vector<int>>();
  chat["lordsSpoke"] = world.now();
  // Taken in turn rather than by the realm's dice, whose sequence the other features' outcomes follow.
  const auto turn = static_cast<std::size_t>(world.nextId("lordsLine") - 1);
  Player& lord = world.player(lords[turn % lords.size()]);
  const std::size_t said = turn % kLordsLines.size();
  ChatLine line{.channel = Everyone, .text = kLordsLines[said]};
  addChatLine(world, lord, line);
}

Json getChat(Call& call) {
  Player& player = call.player();
  lordsSpeak(call.world);
  const Json& lines = chatLog(call.world)["lines"];
  Json newChats = Json::object(), nextNewests = Json::object(), users = Json::object(), officers = Json::object();
  for (const int channel : {Everyone, Alliance, Private, Requests, Officers}) {
    const std::string key = std::to_string(channel);
    // The client sends no newest id of the calls to the alliance, so the realm keeps what each reader was given.
    Json& callsGiven = player.own("chat")["callsGiven"];
    const Amount newest = channel == Requests ? (callsGiven.is_number() ? integer(callsGiven) : -1)
                                              : call.form.amountOr("curNewest" + key, -1);
    std::vector<const Json*> fresh;
    Amount last = newest;
    for (const Json& line : lines) {
      const Amount id = integer(line, "id");
      const int lineChannel = static_cast<int>(integer(line, "channel"));
      if (lineChannel != channel || !canRead(player, line)) continue;
      last = std::max(last, id);
      // The asker's own lines are shown by his client as he sends them; a client that asks for the first time holds
      // none, and reads the channel's talk with his part in it. His own whispers and calls stay out: the client would
      // read them as written to him, and offer him his own call for help.
      const bool own = integer(line, "from") == player.id();
      const bool firstOwn =
          own && newest < 0 && channel != Private && channel != Requests && line.value("tag", "") != "hConfirm";
      // A call for help that he has answered, or that nobody asks for any more, would offer him a Help that the realm
      // refuses: a client that comes back to the chat, or a call made again, brings him none of those.
      const bool answered = line.value("tag", "") == "hConfirm" && !allianceHelp::answerable(player, line);
      if (id > newest && (!own || firstOwn) && !answered) fresh.push_back(&line);
    }
    if (newest < 0 && fresh.size() > kFirstPoll) fresh.erase(fresh.begin(), fresh.end() - kFirstPoll);
    Json rows = Json::array();
    for (const Json* line : fresh) {
      rows.push_back(channel == Requests ? requestForm(*line) : pollForm(*line));
      const Amount from = integer(*line, "from");
      // The realm's own lords speak the reader's language.
      if (channel != Requests && isLord(call.world, from)) rows.back()[3] = spoken(player, text((*line)["text"]));
      users["u" + std::to_string(from)] = {{"r", (*line)["race"]}, {"n", "en"}};
      // A call to the alliance names its author's office too, so that it stands under his crown as his lines do.
      if (channel == Alliance || channel == Officers || channel == Requests) {
        Player& author = call.world.player(static_cast<int>(from));
        if (isOfficer(author)) officers[std::to_string(from)] = officerTypeOf(author);
      }
    }
    newChats[key] = rows;
    nextNewests[key] = std::max<Amount>(last, 0);
    if (channel == Requests) callsGiven = std::max<Amount>(last, 0);
  }
  Json data{{"userInfo", users}, {"newChats", newChats}, {"nextNewests", nextNewests}, {"allianceOfficer", officers}};
  if (Json help = allianceHelp::takeArrived(player); !help.empty()) data["helpObj"] = std::move(help);
  return {{"data", data}};
}

Json sendChat(Call& call) {
  Player& player = call.player();
  const int channel = call.form.number("ctype", Everyone, Officers);
  require(channel != Requests, "alliance requests are not written as chat");
  ChatLine line{.channel = channel, .text = call.form.text("comment"), .tag = call.form.textOr("additionalInfo")};
  if (channel == Private) line.toName = call.form.textOr("name");
  const Json recipient = addChatLine(call.world, player, line);
  Json officers = Json::object();
  if (isOfficer(player)) officers[std::to_string(player.id())] = officerTypeOf(player);
  Json answer{{"allianceOfficer", officers}};
  if (channel == Private) answer["data"] = {{"recipientId", recipient}};
  return answer;
}

/// The lines that one partner has written to the asker in private, after the newest that the asker knows.
Json privateChat(Call& call) {
  Player& player = call.player();
  require(call.form.textOr("type") == "detail", "no such kind of private chat question", Refusal::Malformed);
  const int partnerId = call.form.number("userId", 1);
  const Amount after = call.form.amountOr("lastChatId", 0);
  // Nobody of that id has written anything.
  const std::vector<int> ids = call.world.playerIds();
  if (std::ranges::find(ids, partnerId) == ids.end()) return {{"data", Json::object()}, {"displayName", ""}};
  Player& partner = call.world.player(partnerId);
  Json lines = Json::object();
  if (!ignores(player, partnerId)) {
    for (const Json& line : chatLog(call.world)["lines"]) {
      if (integer(line, "channel") != Private || integer(line, "from") != partnerId ||
          integer(line, "to") != player.id() || integer(line, "id") <= after)
        continue;
      lines[std::to_string(integer(line, "id"))] = Json::array({line["text"], line["time"]});
    }
  }
  return {{"data", lines}, {"displayName", partner.name()}, {"allianceName", allianceNameOf(partner)}};
}

/// A player reports another's lines to the realm's keepers; each reporter is counted once per player reported.
Json reportUser(Call& call) {
  Player& player = call.player();
  const int reported = call.form.number("userId", 1);
  require(reported != player.id(), "a player cannot report himself", Refusal::Malformed);
  const std::vector<int> ids = call.world.playerIds();
  require(std::ranges::find(ids, reported) != ids.end(), "no such player", Refusal::Malformed);
  Json& reports = call.world.shared("chatReports")[std::to_string(reported)];
  reports[std::to_string(player.id())] = {
      {"time", call.now()}, {"ctype", call.form.numberOr("ctype", 0)}, {"chatId", call.form.amountOr("chatId", 0)}};
  return {};
}

const Feature chat("chat", [](Feature& feature) {
  feature.endpoint("getChat.php", getChat);
  feature.endpoint("sendChat.php", sendChat);
  feature.endpoint("privatechat.php", privateChat);
  feature.endpoint("reportUserComments.php", reportUser);
  // Lines can be translated, by the stand-in that the realm's own address serves.
  feature.seed = [](Player&, Json& seed) { seed["chatRranslateSwitch"] = 1; };
  // The notices above the chat run until a refresh leaves them out, so every refresh repeats them.
  feature.repeated = {"chatSales"};
});

}  // namespace

Player* playerNamed(World& world, const std::string& name) {
  const std::string wanted = lowerCase(name);
  for (const int id : world.playerIds())
    if (Player& other = world.player(id); lowerCase(other.name()) == wanted) return &other;
  // A name that nobody bears now is the one who left it last: a reply to his letter still reaches him.
  Player* former = nullptr;
  Time left = 0;
  for (const int id : world.playerIds()) {
    Player& other = world.player(id);
    const Json& names = other.owned("formerNames");
    if (!names.is_array()) continue;
    for (const Json& entry : names)
      if (lowerCase(text(at(entry, "name"))) == wanted && (!former || integer(entry, "until") >= left)) {
        former = &other;
        left = integer(entry, "until");
      }
  }
  return former;
}

void addChatNotice(World& world, const std::string& text) {
  Json& lines = chatLog(world)["lines"];
  lines.push_back({{"id", world.nextId("chatLine")},
                   {"channel", Everyone},
                   {"from", 0},
                   {"fromName", ""},
                   {"race", 0},
                   {"alliance", 0},
                   {"to", 0},
                   {"text", text},
                   {"time", world.now()},
                   {"notice", 1}});
  if (lines.size() > kKeptLines) lines.erase(lines.begin(), lines.begin() + Amount(lines.size() - kKeptLines));
  if (!overSocket(world)) return;
  // "name:item:key": the client words the first two fields by the key of its strings.
  const std::size_t last = text.rfind(':');
  const Json pairs = pairsOf({{"type", "award"},
                              {"rewardFrom", last == std::string::npos ? std::string() : text.substr(last + 1)},
                              {"time", timeOfDay(world.now())}});
  world.pushSystemNotice(Push::kEverybody, kChatLineOpcode,
                         {{"realmid", kWorldId},
                          {"senderid", kNobody},
                          {"sendernick", ""},
                          {"msg", text.substr(0, last == std::string::npos ? text.size() : last)},
                          {"extattr", pairs}});
}

std::vector<int> allianceReaders(World& world, Player& author, int channel) {
  std::vector<int> readers;
  const Amount alliance = allianceOf(author);
  const Json& members = at(world.shared("alliances"), "list.a" + std::to_string(alliance) + ".members");
  if (alliance == 0 || !members.is_object()) return readers;
  for (const auto& [key, entry] : members.items()) {
    Player& member = world.player(std::stoi(key));
    if (allianceOf(member) == alliance && (channel != Officers || isOfficer(member))) readers.push_back(member.id());
  }
  return readers;
}

std::map<std::string, std::string> authorPairs(Player& author) {
  const std::vector<std::string> badges = badgesOf(author);
  return {{"race", std::to_string(author.race())},
          {"allianceID", std::to_string(allianceOf(author))},
          {"allianceName", allianceNameOf(author)},
          {"gloryBadge", badges[0]},
          {"gloryBadge2", badges[1]},
          {"gloryBadge3", badges[2]},
          {"title", std::to_string(isOfficer(author) ? officerTypeOf(author) : 0)}};
}

Json addChatLine(World& world, Player& author, const ChatLine& wanted) {
  std::string text = wanted.text;
  const auto first = text.find_first_not_of(" \t\r\n");
  text = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
  require(!text.empty(), "an empty chat line", Refusal::Malformed);
  require(lengthOf(text) <= kLongestLine, "a chat line longer than the game allows", Refusal::Malformed);
  if (author.isHuman() && !wanted.fromGame)
    require(integer(author.seed(), "player.title") >= kLeastTitle, "too low a title to chat");
  const Amount alliance = allianceOf(author);
  if (wanted.channel == Alliance || wanted.channel == Officers) require(alliance != 0, "in no alliance");
  if (wanted.channel == Officers) require(isOfficer(author), "no officer of the alliance");
  // A tag changes how readers draw the line: an answer to a call stands under the alliance's name, and a call for help
  // carries a Help button. A player may tag only his answers and boss invitations, and only to his alliance.
  if (!wanted.fromGame)
    require(wanted.tag.empty() ||
                (wanted.channel == Alliance && (wanted.tag == "alliance_boss" || wanted.tag == "alc_rq_answer")),
            "a tag that players do not give their lines", Refusal::Malformed);
  Json recipient = "";
  Amount to = 0;
  if (wanted.channel == Private) {
    Player* other = playerNamed(world, wanted.toName);
    // The sender is told that nobody has the name; nothing is stored.
    if (!other || other->id() == author.id()) return recipient;
    require(!ignores(*other, author.id()), "the recipient has turned the author away", kTurnedAway);
    to = other->id();
    recipient = std::to_string(to);
  }
  Json& chat = chatLog(world);
  Json& lines = chat["lines"];
  const Amount id = world.nextId("chatLine");
  Json line{{"id", id},
            {"channel", wanted.channel},
            {"from", author.id()},
            {"fromName", author.name()},
            {"race", author.race()},
            {"alliance", alliance},
            {"to", to},
            {"text", text},
            {"time", world.now()},
            {"tag", wanted.tag}};
  if (!wanted.fields.is_null()) line["fields"] = wanted.fields;
  if (const std::string name = allianceNameOf(author); !name.empty()) line["allianceName"] = name;
  line["badges"] = badgesOf(author);
  if (wanted.fromGame) tellListeners(world, author, line);
  lines.push_back(std::move(line));
  if (lines.size() > kKeptLines) lines.erase(lines.begin(), lines.begin() + Amount(lines.size() - kKeptLines));
  return recipient;
}

}  // namespace realm
