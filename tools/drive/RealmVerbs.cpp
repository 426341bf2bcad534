// The verbs that watch, check and disturb the realm. See docs/realm.md.
#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <thread>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/DBAccess.h"
#include "engine/device/Files.h"
#include "engine/net/TcpConnection.h"
#include "realm/Feature.h"
#include "realm/features/AllianceMembers.h"
#include "realm/features/Tables.h"
#include "realm/server/SocketServer.h"
#include "tools/drive/RealmHost.h"
#include "tools/drive/Sight.h"

namespace drive {
namespace {

using realm::Interference;
using realm::Json;
using realm::packets::Channel;

constexpr double kPatience = 5;       ///< Game seconds that a check may take to come true.
constexpr char kAlways[] = "always";  ///< After a pattern: every such request from now on, not the next one only.
/// Real time that a socket thread may take, on a loaded machine under sanitizers.
constexpr auto kSocketPatience = std::chrono::seconds(60);

RealmHost& host() { return RealmHost::instance(); }

Json jsonOf(const std::string& text) {
  Json value = Json::parse(text, nullptr, false);
  if (value.is_discarded()) throw Failure("not JSON: " + text);
  return value;
}

/// JSON, or else the word as a text.
Json valueAt(const Step& step, std::size_t index) {
  if (step.quoted(index)) return step.word(index);
  const bool isTree = step.word(index).starts_with('{') || step.word(index).starts_with('[');
  if (isTree) return jsonOf(step.rest(index));
  return Json::accept(step.word(index)) ? jsonOf(step.word(index)) : Json(step.word(index));
}

/// Reads "ENDPOINT [FIELD=VALUE...]" and leaves `next` at the argument after it.
realm::Request patternOf(const Step& step, std::size_t& next) {
  realm::Request pattern{step.word(0)};
  for (next = 1; next < step.size() && !step.word(next).starts_with('{'); ++next) {
    const std::string& pair = step.word(next);
    const auto equals = pair.find('=');
    if (equals == std::string::npos && (Json::accept(pair) || pair == kAlways)) break;
    if (equals == std::string::npos) throw Failure("expected FIELD=VALUE, not " + pair);
    pattern.fields[pair.substr(0, equals)] = pair.substr(equals + 1);
  }
  return pattern;
}

realm::Request patternOf(const Step& step) {
  std::size_t next = 0;
  const realm::Request pattern = patternOf(step, next);
  if (next < step.size()) throw Failure("expected FIELD=VALUE, not " + step.word(next));
  return pattern;
}

/// Reads the words from `from` up to `to` as FIELD=VALUE pairs.
std::map<std::string, std::string, std::less<>> pairsOf(const Step& step, std::size_t from, std::size_t to) {
  std::map<std::string, std::string, std::less<>> pairs;
  for (std::size_t index = from; index < to; ++index) {
    const std::string& pair = step.word(index);
    const auto equals = pair.find('=');
    if (equals == std::string::npos) throw Failure("expected FIELD=VALUE, not " + pair);
    pairs[pair.substr(0, equals)] = pair.substr(equals + 1);
  }
  return pairs;
}

/// Whether the request carries each field of the pattern: as it stands, or, for a text that the player's language
/// wrote, such as a chat line that the game composed, as that text says in English.
bool carries(const realm::Request& request, const realm::Request& pattern) {
  if (request.endpoint != pattern.endpoint) return false;
  return std::ranges::all_of(pattern.fields, [&](const auto& field) {
    const auto posted = request.fields.find(field.first);
    if (posted == request.fields.end()) return false;
    if (posted->second == field.second) return true;
    const std::vector<std::string>& english = englishForms(posted->second);
    return std::ranges::find(english, field.second) != english.end();
  });
}

RealmHost::Seen* unclaimed(const realm::Request& pattern) {
  for (auto& seen : host().requests())
    if (!seen.claimed && seen.request.matches(pattern)) return &seen;
  for (auto& seen : host().requests())
    if (!seen.claimed && carries(seen.request, pattern)) return &seen;
  return nullptr;
}

std::string describeRequests(const realm::Request& pattern) {
  std::string description;
  for (const auto& [request, claimed] : host().requests()) {
    if (claimed || request.endpoint != pattern.endpoint) continue;
    description += "\n  it was posted with";
    for (const auto& [field, value] : pattern.fields)
      description +=
          request.fields.contains(field) ? fmt::format(" {}={}", field, request.fields.at(field)) : " no " + field;
  }
  return description;
}

void interfere(const Step& step, Interference::Kind kind) {
  std::size_t next = 0;
  const realm::Request pattern = patternOf(step, next);
  Interference plan{kind};
  if (kind == Interference::Answer)
    plan.text = jsonOf(step.rest(next)).dump(-1, ' ', true);
  else if (next < step.size() && !step.quoted(next) && step.word(next) == kAlways)
    plan.always = true;
  if (!plan.always && kind != Interference::Answer && next < step.size())
    throw Failure("expected FIELD=VALUE or always, not " + step.word(next));
  if (plan.always && next + 1 < step.size()) throw Failure("expected nothing after always");
  host().whenOpen([=](realm::Console& console) { console.interfere(pattern, plan); });
}

void changeWorld(std::function<void(realm::World&)> change) {
  host().whenOpen([change = std::move(change)](realm::Console& console) { console.transact(change); });
}

Json clientSeed() {
  const vellgard::Hash seed = vellgard::GameMain::getSeed();
  return seed ? Json::parse(seed.toJson()) : Json();
}

/// Whether "PATH OPERATOR VALUE" holds in a seed.
bool holds(const Step& step, const Json& seed) {
  const std::string& relation = step.word(1);
  const double actual = realm::real(seed, step.word(0));
  if (relation == "<") return actual < step.number(2);
  if (relation == ">") return actual > step.number(2);
  if (relation != "=" && relation != "!=") throw Failure("expected =, !=, < or >, not " + relation);
  realm::Agreement agreement(nullptr);
  agreement.expect(step.word(0), valueAt(step, 2));
  return agreement.differences(seed).empty() == (relation == "=");
}

void checkSeed(Driver& driver, const Step& step, const std::function<Json()>& read) {
  // Whole seconds, as reading a seed costs more than a frame.
  for (int waited = 0; !holds(step, read()); ++waited) {
    if (waited >= kPatience) throw Failure(step.word(0) + " is " + realm::at(read(), step.word(0)).dump());
    driver.wait(1);
  }
}

/// The differences between the client's seed and the realm's, and the realm's moment when it compared them.
std::pair<std::vector<std::string>, realm::Time> disagreements() {
  std::vector<std::string> differences;
  realm::Time moment = 0;
  host().withPlayer([&](realm::Player& player) {
    realm::Agreement agreement(player.fullSeed());
    // Until the tutorial's end the game plays its city, stores, bag and gems on its own, and the realm makes them real
    // only when the end is committed: all that the two share meanwhile is that the tutorial is not over.
    if (realm::at(player.seed(), "fte.completed") == true)
      realm::runHooks(&realm::Feature::agree, player, agreement);
    else
      agreement.same("fte.completed");
    differences = agreement.differences(clientSeed());
    moment = player.now();
  });
  return {std::move(differences), moment};
}

std::string pathOf(const std::string& difference) { return difference.substr(0, difference.find(':')); }

/// Runs a frame and gives the socket threads, which the virtual clock knows nothing of, a moment of real time.
void frameWithSockets(Driver& driver) {
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  driver.frame();
}

/// Fixtures given before the player exists are applied at the sign-up.
const realm::Feature journeyFixtures("journey", [](realm::Feature& feature) {
  feature.signUp = [](realm::Player& player, Json& /*answer*/) {
    for (const Json& fixture : std::exchange(player.world().shared("journeyFixtures"), {}))
      realm::make(player.seed(), fixture[0].get<std::string>()) = fixture[1];
  };
});

}  // namespace

VG_VERB(posted, "posted ENDPOINT [FIELD=VALUE...]: such a request came, and no earlier line has matched it") {
  const realm::Request pattern = patternOf(step);
  if (!driver.runUntil([&] { return unclaimed(pattern) != nullptr; }, kPatience))
    throw Failure("no such request" + describeRequests(pattern));
  unclaimed(pattern)->claimed = true;
}

VG_VERB(unposted, "unposted ENDPOINT [FIELD=VALUE...]: no such request came, besides those matched by `posted`") {
  if (const auto* seen = unclaimed(patternOf(step)))
    throw Failure("it was posted: " + Json(seen->request.fields).dump(-1, ' ', false, Json::error_handler_t::replace));
}

VG_VERB(resent, "resent ENDPOINT [FIELD=VALUE...]: its last two such requests were the same bytes") {
  const realm::Request pattern = patternOf(step);
  std::vector<std::string> bodies;
  for (const auto& seen : host().requests())
    if (seen.request.matches(pattern)) bodies.push_back(seen.request.body);
  if (bodies.size() < 2) throw Failure(fmt::format("it was posted {} times", bodies.size()));
  if (bodies.back() != bodies[bodies.size() - 2]) throw Failure("the two requests differ");
}

VG_VERB(answer, "answer ENDPOINT [FIELD=VALUE...] JSON: the next such request gets this answer and is not applied") {
  interfere(step, Interference::Answer);
}

VG_VERB(drop,
        "drop ENDPOINT [FIELD=VALUE...] [always]: the next such request, or every one, is applied, but its answer is "
        "lost") {
  interfere(step, Interference::Drop);
}

VG_VERB(hang,
        "hang ENDPOINT [FIELD=VALUE...] [always]: the next such request, or every one from now on, is never answered") {
  interfere(step, Interference::Hang);
}

VG_VERB(stall, "stall ENDPOINT [FIELD=VALUE...] PERCENT%: the next such answer stops after this share of its bytes") {
  if (step.size() < 2 || !step.word(step.size() - 1).ends_with('%'))
    throw Failure("expected a share such as 45.3% at the end");
  const std::string& share = step.word(step.size() - 1);
  const realm::Request pattern{step.word(0), pairsOf(step, 1, step.size() - 1)};
  Interference stalled{Interference::Stall};
  stalled.share = std::stod(share.substr(0, share.size() - 1)) / 100;
  host().whenOpen([=](realm::Console& console) { console.interfere(pattern, stalled); });
}

VG_VERB(delay, "delay ENDPOINT [FIELD=VALUE...] [JSON]: the next such request is answered, so if given, at `deliver`") {
  std::size_t next = 0;
  const realm::Request pattern = patternOf(step, next);
  Interference late{Interference::Delay};
  if (next < step.size()) late.edit = [text = jsonOf(step.rest(next)).dump()](const std::string&) { return text; };
  host().console().interfere(pattern, std::move(late));
}

VG_VERB(late,
        "late ENDPOINT [FIELD=VALUE...] [always]: the next such request, or every one, is applied at once, and "
        "answered at `deliver`") {
  interfere(step, Interference::Late);
}

VG_VERB(deliver, "deliver: the delayed requests get their answers") {
  if (host().console().held() == 0) throw Failure("no request is being delayed");
  host().console().releaseHeld();
  driver.settle();
}

VG_VERB(
    garble,
    "garble ENDPOINT [FIELD=VALUE...] [always]: the next such request, or every one, is answered with broken JSON") {
  interfere(step, Interference::Garble);
}

VG_VERB(seed, "seed PATH =|!=|<|> VALUE: checks the client's seed") { checkSeed(driver, step, clientSeed); }

VG_VERB(realm, "realm PATH =|!=|<|> VALUE: checks the player's seed as the realm has it") {
  checkSeed(driver, step, [] {
    Json seed;
    host().withPlayer([&](realm::Player& player) { seed = player.fullSeed(); });
    return seed;
  });
}

/// The game's clock counts whole seconds from the moment that an answer reached it, and a finished job leaves its queue
/// at the tick after its time ran out: the game sees a timer end a second or two after the realm does. A march's leg
/// that ends reaches it later still, with the refresh that it asks for the seed's delay after it sees the end. So a
/// difference counts once the game's clock has passed the realm's moment of finding it by that much, and it is still
/// there.
VG_VERB(agree, "agree: the client's predicted state equals the realm's, once the client's clock has caught up") {
  constexpr realm::Time kTicksToFinish = 2, kRefreshDelay = 3;
  // As the game reads it: whole seconds, or its own delay where the seed names none.
  const vellgard::Hash delay = vellgard::GameMain::getSeed().child("callUSeedDelaySeconds");
  const realm::Time caughtUp = kTicksToFinish + (delay ? delay.toInt() : kRefreshDelay);
  constexpr double kCatchingUp = 10;  ///< Game seconds; the clock may have been put back on purpose.
  constexpr int kLooks = 3;           ///< Another timer may end while the game catches up with the first.
  std::set<std::string> earlier;
  for (int look = 1;; ++look) {
    const auto [differences, moment] = disagreements();
    if (differences.empty()) return;
    const bool lasting =
        std::ranges::any_of(differences, [&](const auto& found) { return earlier.contains(pathOf(found)); });
    if (lasting || look == kLooks) throw Failure(fmt::format("they differ:\n  {}", fmt::join(differences, "\n  ")));
    earlier.clear();
    for (const auto& found : differences) earlier.insert(pathOf(found));
    driver.runUntil([&] { return vellgard::GameMain::unixtime() >= moment + caughtUp; }, kCatchingUp);
  }
}

VG_VERB(given, "given PATH VALUE: writes into the player's stored seed; before `start`, the client begins with it") {
  const std::string path = step.word(0);
  const Json value = valueAt(step, 1);
  if (driver.launched())
    return host().withPlayer([&](realm::Player& player) { realm::make(player.seed(), path) = value; });
  changeWorld([=](realm::World& world) { world.shared("journeyFixtures").push_back(Json::array({path, value})); });
}

VG_VERB(renamed,
        "renamed \"OLD\" \"NEW\": the alliance of that name bears another, unchecked, as names stood before the "
        "realm had its rules") {
  changeWorld([from = step.word(0), to = step.word(1)](realm::World& world) {
    for (auto& [key, alliance] : realm::alliance::alliances(world).items()) {
      if (alliance["name"] != from) continue;
      alliance["name"] = to;
      for (const auto& [member, entry] : alliance["members"].items()) {
        Json& seed = world.player(std::stoi(member)).seed();
        seed["allianceNames"][key] = to;
        if (seed["player"].value("allianceName", std::string()) == from) seed["player"]["allianceName"] = to;
      }
    }
  });
}

VG_VERB(setting, "setting NAME VALUE: one of the realm's switches: gzip, pushSocket, chatSocket, systemSocket") {
  changeWorld(
      [name = step.word(0), value = valueAt(step, 1)](realm::World& world) { world.shared("settings")[name] = value; });
}

VG_VERB(table, "table FILE raise | misdigest | set PATH VALUE: offers a new version of a table at the next sign-up") {
  const std::string file = step.word(0);
  const std::string action = step.word(1);
  if (action == "set")
    return changeWorld([=, path = step.word(2), value = valueAt(step, 3)](realm::World& world) {
      editTable(world, file, path, value);
    });
  if (action != "raise" && action != "misdigest") throw Failure("expected raise, misdigest or set, not " + action);
  changeWorld([=](realm::World& world) { raiseTable(world, file, action == "misdigest"); });
}

VG_VERB(cache,
        "cache FILE delete | damage | cut | flip | empty | sql STATEMENT | plain TEXT | encrypted TEXT: changes a "
        "cache file (its first byte gone, its second half gone, or every 97th byte flipped past its first 100), runs "
        "a statement on a database, or checks what it holds") {
  const std::string path = vellgard::Datas::Instance().applicationTxtDir() + '/' + step.word(0);
  const std::string& action = step.word(1);
  const auto bytes = engine::files::read(path);
  if (!bytes) throw Failure("there is no such cache file");
  if (action == "delete") {
    engine::files::remove(path);
  } else if (action == "damage") {
    engine::files::writeAtomically(path, bytes->substr(1));
  } else if (action == "cut") {
    engine::files::writeAtomically(path, bytes->substr(0, bytes->size() / 2));
  } else if (action == "flip") {
    std::string flipped = *bytes;
    for (std::size_t at = 100; at < flipped.size(); at += 97) flipped[at] = static_cast<char>(~flipped[at]);
    engine::files::writeAtomically(path, flipped);
  } else if (action == "sql") {
    vellgard::DBAccess database;
    database.OpenDB(path);
    database.ExecuteNonQuery(step.rest(2));
    database.CloseDB();
  } else if (action == "empty") {
    engine::files::writeAtomically(path, "");
  } else if (action == "plain" || action == "encrypted") {
    const std::string text = action == "plain" ? *bytes : vellgard::Datas::ReadFromEncryptedFile(path);
    if (text.find(step.word(2)) == std::string::npos) throw Failure("it does not hold that text");
  } else {
    throw Failure("expected delete, damage, cut, flip, empty, sql, plain or encrypted, not " + action);
  }
}

VG_VERB(connected, "connected [chat]: the client has signed up on the push socket, or on the chat socket") {
  constexpr int kMostFrames = 500;
  const Channel channel = step.size() > 0 && step.word(0) == "chat" ? Channel::Chat : Channel::Push;
  for (int frame = 0; host().console().sockets().listeners(channel) == 0; ++frame) {
    if (frame == kMostFrames) throw Failure("the client did not sign up on that socket");
    frameWithSockets(driver);
  }
}

/// Reads "[chat] OPCODE [FIELD=VALUE...]" and finds the first such packet that no line has matched yet.
class PacketSearch {
 public:
  explicit PacketSearch(const Step& step) {
    const bool isChat = step.word(0) == "chat";
    channel_ = isChat ? Channel::Chat : Channel::Push;
    opcode_ = static_cast<int>(step.number(isChat));
    fields_ = pairsOf(step, isChat + 1, step.size());
  }

  /// The packet, which is then matched; null when none has come yet.
  realm::Received* next() {
    for (auto& packet : host().console().sockets().takeReceived()) seen().push_back({std::move(packet)});
    for (Seen& entry : seen())
      if (!entry.claimed && matches(entry.packet)) return &entry.packet;
    return nullptr;
  }

  void claim(const realm::Received* packet) {
    for (Seen& entry : seen())
      if (&entry.packet == packet) entry.claimed = true;
  }

  std::string others() const {
    std::string list;
    for (const Seen& entry : seen())
      if (entry.packet.channel == channel_ && !entry.claimed)
        list += fmt::format("\n  {} {}", entry.packet.opcode, entry.packet.fields.dump());
    return list.empty() ? "" : ", only:" + list;
  }

 private:
  struct Seen {
    realm::Received packet;
    bool claimed = false;
  };
  static std::vector<Seen>& seen() {
    static std::vector<Seen> packets;
    return packets;
  }

  bool matches(const realm::Received& packet) const {
    if (packet.channel != channel_ || packet.opcode != opcode_) return false;
    return std::ranges::all_of(fields_, [&](const auto& field) {
      const Json& value = realm::at(packet.fields, field.first);
      return !value.is_null() && (value.is_string() ? value.get<std::string>() : value.dump()) == field.second;
    });
  }

  Channel channel_ = Channel::Push;
  int opcode_ = 0;
  std::map<std::string, std::string, std::less<>> fields_;
};

VG_VERB(received,
        "received [chat] OPCODE [FIELD=VALUE...]: the realm got such a packet, and no earlier line matched it") {
  constexpr int kMostFrames = 500;
  PacketSearch search(step);
  for (int frame = 0; frame < kMostFrames; ++frame) {
    if (realm::Received* packet = search.next()) return search.claim(packet);
    frameWithSockets(driver);
  }
  throw Failure("no such packet came" + search.others());
}

VG_VERB(unreceived, "unreceived [chat] OPCODE [FIELD=VALUE...]: no such packet came, besides those matched before") {
  constexpr int kFramesToArrive = 10;
  PacketSearch search(step);
  for (int frame = 0; frame < kFramesToArrive; ++frame) frameWithSockets(driver);
  if (const realm::Received* packet = search.next()) throw Failure("it came: " + packet->fields.dump());
}

VG_VERB(push, "push [chat] OPCODE JSON: the realm sends this message, written with the field names of its .proto") {
  constexpr int kFramesToArrive = 10;
  const bool isChat = step.word(0) == "chat";
  const Channel channel = isChat ? Channel::Chat : Channel::Push;
  driver.run(isChat ? "connected chat" : "connected");
  realm::SocketServer& sockets = host().console().sockets();
  sockets.send({.opcode = static_cast<int>(step.number(isChat)), .message = jsonOf(step.rest(isChat + 1))}, channel);
  sockets.listeners(channel);
  for (int frame = 0; frame < kFramesToArrive; ++frame) frameWithSockets(driver);
  driver.settle();
}

VG_VERB(noise, "noise [chat]: the realm writes a web server's answer, which is no frame, on the socket") {
  const Channel channel = step.size() > 0 && step.word(0) == "chat" ? Channel::Chat : Channel::Push;
  realm::SocketServer& sockets = host().console().sockets();
  sockets.sendBytes("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n", channel);
  sockets.listeners(channel);
  frameWithSockets(driver);
}

VG_VERB(disconnect, "disconnect: the realm closes every socket connection") {
  realm::SocketServer& sockets = host().console().sockets();
  sockets.disconnectAll();
  // The game hears of the cut in the next frame, however quick its socket thread is to take the news: each connection
  // of its own reads on only while the realm's end of it is still open, or has yet to be accepted.
  const auto deadline = std::chrono::steady_clock::now() + kSocketPatience;
  while (engine::TcpConnection::reading() > sockets.openConnections()) {
    if (std::chrono::steady_clock::now() > deadline) throw Failure("the game does not hear that its sockets were cut");
    std::this_thread::sleep_for(std::chrono::microseconds(20));
  }
  driver.frame();
}

}  // namespace drive
