// The whole realm over loopback, spoken to as a client would.
#include "realm/Realm.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <filesystem>
#include <thread>

#include "ProtocVectors.h"
#include "engine/content/Resources.h"
#include "engine/net/TcpConnection.h"
#include "realm/Console.h"
#include "realm/Feature.h"
#include "realm/features/Chat.h"
#include "realm/server/Crypto.h"
#include "realm/server/SocketServer.h"
#include "tests/realm/RealmClient.h"
#include "tests/realm/ScratchFolder.h"
#include "tests/realm/SocketPeer.h"

namespace realm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kToken = 999'999;
constexpr Amount kPearlCap = 1000;

/// A feature that exists only here: a token costs ten gems and some pearls, and a diver gathers pearls.
const Feature bazaar("~bazaar", [](Feature& feature) {
  feature.endpoint("test/buy.php", [](Call& call) -> Json {
    call.player().spendGems(10);
    call.player().sendItems(kToken, 1);
    call.player().capital().spend({{Pearl, call.form.amountOr("pearls", 0)}});
    return {{"tokens", call.player().items(kToken)}};
  });
  feature.event("test.diver", [](Player& player, const Json& rate) { player.own("diver") = rate; });
  feature.event("test.wreck", [](Player& player, const Json&) {
    player.addItems(kToken, 1);
    throw std::runtime_error("sunk");
  });
  feature.production = [](City city, Production& figures) {
    if (city.player().own("diver").is_null()) return;
    figures.gross[Pearl] = integer(city.player().own("diver"));
    figures.cap[Pearl] = kPearlCap;
  };
});

class RealmServer : public RealmClient {
 protected:
  Amount tokens() {
    return ask([](Player& player) { return player.items(kToken); });
  }
  Amount pearls() {
    return ask([](Player& player) { return player.capital().amount(Pearl); });
  }
};

TEST_F(RealmServer, RefusesAFormSignedWithAnotherKey) {
  EXPECT_EQ(send("test/buy.php", envelopeOf("mobileid=one", "guessed"))["error_code"], "9004");
  EXPECT_EQ(tokens(), 0);
}

TEST_F(RealmServer, AppliesAResentRequestOnceEvenAcrossARestart) {
  const std::string request = envelopeOf("mobileid=one", content_.key("signingKey"));
  realm_->console().interfere({"test/buy.php"}, {Interference::Drop});
  EXPECT_TRUE(send("test/buy.php", request).is_null());
  EXPECT_EQ(send("test/buy.php", request)["tokens"], 1);
  open();
  EXPECT_EQ(send("test/buy.php", request)["tokens"], 1);
  EXPECT_EQ(post("test/buy.php")["tokens"], 2);
}

// The map asks for its mines every half minute while a dialog may offer to retry for hours; those answers are never
// asked for again, and crowd out none that may be.
TEST_F(RealmServer, AppliesAResentRequestOnceThoughTheMapAskedForItsMinesForHoursMeanwhile) {
  const std::string request = envelopeOf("mobileid=one", content_.key("signingKey"));
  realm_->console().interfere({"test/buy.php"}, {Interference::Drop});
  EXPECT_TRUE(send("test/buy.php", request).is_null());
  for (int look = 0; look < 300; ++look) {
    now_ += 30;
    ASSERT_EQ(refusal(post("updateMineTiles.php", "mobileid=one&blocks=bl_405_bt_405")), "ok");
  }
  EXPECT_EQ(send("test/buy.php", request)["tokens"], 1);
  EXPECT_EQ(tokens(), 1);
}

TEST_F(RealmServer, APlanForEveryRequestMeetsEachUntilItIsTakenBack) {
  Console& console = realm_->console();
  console.interfere({"test/buy.php"}, {.kind = Interference::Drop, .always = true});
  for (int round = 0; round < 3; ++round) EXPECT_TRUE(post("test/buy.php").is_null()) << "round " << round;
  EXPECT_EQ(tokens(), 3) << "each was applied, and only its answer lost";
  EXPECT_EQ(console.takePlans().size(), 1);
  EXPECT_EQ(post("test/buy.php")["tokens"], 4);
}

TEST_F(RealmServer, ARefusedActionChangesNothingAndCorrectsTheClient) {
  const Amount before = gems();
  const Json answer = post("test/buy.php", "mobileid=one&pearls=5");
  EXPECT_EQ(answer["error_code"], "4");
  EXPECT_EQ(answer["feedback"], "5-7-5");
  EXPECT_TRUE(at(answer, "updateSeed.city.1.production").contains("gold"));
  EXPECT_EQ(gems(), before);
  EXPECT_EQ(tokens(), 0);
}

TEST_F(RealmServer, KeepsAccountsApartAndAcrossARestart) {
  const int other = signUp("two");
  EXPECT_NE(other, playerId_);
  post("test/buy.php");
  open();
  EXPECT_EQ(signUp("one"), playerId_);
  EXPECT_EQ(integer(post("getSeed.php", keyOf("mobileid=one&tvuid=", playerId_)), keyOf("seed.items.i", kToken)), 1);
  EXPECT_EQ(integer(post("getSeed.php", keyOf("mobileid=two&tvuid=", other)), keyOf("seed.items.i", kToken)), 0);
  EXPECT_EQ(post("getSeed.php", keyOf("mobileid=two&tvuid=", playerId_))["ok"], false);
  EXPECT_EQ(post("test/buy.php", "mobileid=stranger")["ok"], false);
}

TEST_F(RealmServer, SendsNewsWithOneRefreshOnly) {
  post("test/buy.php");
  EXPECT_EQ(integer(post("updateSeed.php"), keyOf("updateInventory.", kToken)), 1);
  EXPECT_FALSE(post("updateSeed.php").contains("updateInventory"));
}

// So that another device of the ruler's, which the news do not reach, learns of them all the same.
TEST_F(RealmServer, EveryRefreshCarriesTheWholeBagAndEveryKnightsFigures) {
  post("test/buy.php");
  for (int refresh = 0; refresh < 2; ++refresh) {
    const Json answer = post("updateSeed.php");
    EXPECT_EQ(integer(answer, keyOf("items.i", kToken)), 1) << refresh;
    ASSERT_TRUE(answer.contains("updateKnight")) << refresh;
    for (const auto& [cityKey, knights] : answer["updateKnight"].items())
      for (const auto& [key, figures] : knights.items())
        EXPECT_TRUE(figures.contains("exp") && figures.contains("lv")) << cityKey << ' ' << key;
  }
}

TEST_F(RealmServer, RunsEventsInOrderOfTimeWithProductionBetweenThem) {
  realm_->console().transact([&](World& world) {
    Player& player = world.player(playerId_);
    player.schedule(now_ + 3 * kHour, "test.diver", 10);
    player.schedule(now_ + kHour, "test.diver", 100);
    world.cancel(player.schedule(now_ + 2 * kHour, "test.diver", 5000));
  });
  open();
  now_ += 4 * kHour;
  EXPECT_EQ(pearls(), 2 * 100 + 10);
  now_ -= kHour;
  EXPECT_EQ(pearls(), 210);
  now_ += 400 * kDay;
  EXPECT_EQ(pearls(), kPearlCap);
}

TEST_F(RealmServer, AnEventThatFailsIsUndoneAndTheNextOneRuns) {
  realm_->console().transact([&](World& world) {
    Player& player = world.player(playerId_);
    player.schedule(now_ + kHour, "test.diver", 100);
    player.schedule(now_ + 2 * kHour, "test.wreck", {});
    player.schedule(now_ + 3 * kHour, "test.diver", 10);
  });
  now_ += 4 * kHour;
  EXPECT_EQ(pearls(), 2 * 100 + 10);
  EXPECT_EQ(tokens(), 0);
  EXPECT_THAT(problems(), ElementsAre(HasSubstr("sunk")));
}

TEST_F(RealmServer, TurnsDownAMapRequestWhoseHashIsWrong) {
  const std::string fields = "mobileid=one&blocks=bl_0_bt_0&changed=&lang=en";
  const auto ask = [&](const std::string& hash) {
    return send("fetchMapTiles.php", envelopeOf(fields + "&encryption=" + hash, content_.key("signingKey"), false));
  };
  // The order drawn is lang, blocks, changed; the first secret follows the second text.
  const std::string digest =
      crypto::md5Hex(crypto::md5Hex("enbl_0_bt_0" + content_.key("mapHashFirst")) + content_.key("mapHashSecond"));
  EXPECT_EQ(ask(digest + "_lang|blocks|changed")["ok"], true);
  for (const std::string& hash : {std::string(32, '0') + "_lang|blocks|changed", digest + "_blocks|lang|changed",
                                  digest + "_lang|blocks", digest + "_lang|blocks|mobileid", digest, std::string()})
    EXPECT_EQ(ask(hash)["error_code"], "9004") << hash;
}

TEST_F(RealmServer, AnUnknownEndpointIsAnError) {
  EXPECT_EQ(post("nowhere.php")["ok"], false);
  EXPECT_THAT(problems(), ElementsAre(HasSubstr("nowhere.php")));
}

TEST_F(RealmServer, ReportsTheClientsSavedLogOnOneLine) {
  // The log of reports that did not get through holds each on lines of its own; a report is one line of its own.
  post("clientErrLogs.php",
       "mobileid=one&error_code=UNKONWN&url=CLIENT_SAVED_ERROR_LOG&error_info=refused%0Alast%20URL%3Ahere%0AerrorCode%"
       "3A9%0A");
  EXPECT_THAT(
      problems(),
      ElementsAre("client error report: code UNKONWN at CLIENT_SAVED_ERROR_LOG: refused; last URL:here; errorCode:9"));
}

TEST_F(RealmServer, TakesASocketSignUpOnlyFromWhereItsPlayerSignedIn) {
  int lord = 0;
  realm_->console().transact([&](World& world) { lord = world.createPlayer(Scenario::Established, 1).id(); });
  SocketServer& sockets = realm_->console().sockets();
  const std::string heartbeat = packets::frame(packets::Heartbeat, {});
  const auto signUp = [&](int player, const char* type) {
    return packets::frame(packets::SignUp, packets::encode(type, {{"playerid", player}})) + heartbeat;
  };
  for (const auto& [port, type, channel] :
       {std::tuple{sockets.chatPort(), "wrs_packet.signup", packets::Channel::Chat},
        std::tuple{sockets.pushPort(), "new_wrs_packet.signup", packets::Channel::Push}}) {
    // The player signed in over HTTP from 127.0.0.1, so his name taken from elsewhere is cut off, and so is the
    // name of a lord, who never signs in.
    Peer elsewhere(port, "127.0.0.2"), asLord(port);
    elsewhere.send(signUp(playerId_, type));
    asLord.send(signUp(lord, type));
    EXPECT_EQ(elsewhere.receive(heartbeat.size()), "");
    EXPECT_EQ(asLord.receive(heartbeat.size()), "");
    EXPECT_EQ(sockets.listeners(channel), 0);

    Peer genuine(port);
    genuine.send(signUp(playerId_, type));
    EXPECT_EQ(genuine.receive(heartbeat.size()), heartbeat);
    EXPECT_EQ(sockets.listeners(channel), 1);
  }
  EXPECT_THAT(problems(), testing::AllOf(testing::SizeIs(4), testing::Each(HasSubstr("where he has not signed in"))));
}

TEST_F(RealmServer, EmptySocketQueuesMeanThatEverythingSentHasArrived) {
  SocketServer& sockets = realm_->console().sockets();
  const auto gameBefore = engine::TcpConnection::tally();
  const auto realmBefore = sockets.tally();
  const std::string heartbeat = packets::frame(packets::Heartbeat, {});
  // However slowly the realm's thread accepts, reads and echoes them, the bytes lie in some queue until they are taken.
  engine::TcpConnection client;
  client.connect("127.0.0.1", sockets.pushPort(), 1 << 16, 1 << 16);
  ASSERT_TRUE(engine::TcpConnection::settle(std::chrono::seconds(10)));
  ASSERT_TRUE(client.connected());
  for (int beat = 0; beat < 20; ++beat) client.send(heartbeat, "beat");
  ASSERT_TRUE(engine::TcpConnection::settle(std::chrono::seconds(10)));
  const auto quiet = [&] {
    for (int tries = 0; tries < 10'000; ++tries) {
      // In the order in which the bytes leave one queue for the other, there and back.
      if (engine::TcpConnection::queuedBytes() == 0 && sockets.queuedBytes() == 0 &&
          engine::TcpConnection::queuedBytes() == 0)
        return true;
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return false;
  };
  ASSERT_TRUE(quiet());
  const auto game = engine::TcpConnection::tally();
  const auto realm = sockets.tally();
  EXPECT_EQ(game.sent - gameBefore.sent, 20 * heartbeat.size());
  EXPECT_EQ(realm.read - realmBefore.read, game.sent - gameBefore.sent);
  EXPECT_EQ(realm.written - realmBefore.written, 20 * heartbeat.size()) << "each heartbeat is echoed";
  EXPECT_EQ(game.received - gameBefore.received, realm.written - realmBefore.written);

  // What goes into a connection that the realm has closed is in no queue, and never arrives.
  sockets.disconnectAll();
  for (int tries = 0; client.connected() && tries < 10'000; ++tries) {
    while (client.poll()) {
    }
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  ASSERT_FALSE(client.connected());
  client.send(heartbeat, "lost");
  ASSERT_TRUE(engine::TcpConnection::settle(std::chrono::seconds(10)));
  EXPECT_TRUE(quiet()) << "a lost send does not keep the queues busy";
  EXPECT_EQ(engine::TcpConnection::tally().sent, game.sent + heartbeat.size());
  EXPECT_EQ(sockets.tally().read, realm.read);
}

TEST_F(RealmServer, ARequestLetGoIsAppliedByTheTimeItsHandlingIsAwaited) {
  // The game has given up a request that the realm holds, so nothing waits for its answer once it is let go: the realm
  // must say when it is done, or the next look at the world may come before it, as its thread is quick.
  Console& console = realm_->console();
  const auto soon = [] { return std::chrono::steady_clock::now() + std::chrono::seconds(30); };
  for (int round = 0; round < 20; ++round) {
    console.interfere({"test/buy.php"}, {round % 2 ? Interference::Delay : Interference::Hang});
    Peer abandoned(realm_->port());
    const std::string form = envelopeOf("mobileid=one", content_.key("signingKey"));
    abandoned.send(
        fmt::format("POST /w1/ajax/test/buy.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                    "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
                    form.size(), form));
    for (int tries = 0; console.held() == 0 && tries < 100'000; ++tries)
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    ASSERT_EQ(console.held(), 1);
    ASSERT_TRUE(console.awaitHandled(soon())) << "a held request is not being worked on";
    console.releaseHeld();
    ASSERT_TRUE(console.awaitHandled(soon()));
    // A hanging request is let go unapplied; a delayed one is applied.
    EXPECT_EQ(tokens(), (round + 1) / 2) << "round " << round;
  }
}

TEST_F(RealmServer, AnswersWhileMoreRequestsAreHeldThanItHasWorkers) {
  // A spoiled game holds requests on purpose, and the realm answers on eight workers: a ninth held one would wait
  // behind them, and so would every request after it, until the game gave up.
  constexpr int kHeld = 9;
  const auto threads = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}); };
  const auto before = threads();
  Console& console = realm_->console();
  console.interfere({"test/buy.php", {{"pearls", "0"}}}, {.kind = Interference::Delay, .always = true});
  std::vector<std::unique_ptr<Peer>> held;
  for (int request = 0; request < kHeld; ++request) {
    held.push_back(std::make_unique<Peer>(realm_->port()));
    const std::string form = envelopeOf("mobileid=one&pearls=0", content_.key("signingKey"));
    held.back()->send(
        fmt::format("POST /w1/ajax/test/buy.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                    "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
                    form.size(), form));
  }
  for (int tries = 0; console.held() < kHeld && tries < 20'000; ++tries)
    std::this_thread::sleep_for(std::chrono::microseconds(250));
  EXPECT_EQ(console.held(), kHeld);
  console.takePlans();
  httplib::Client client("127.0.0.1", realm_->port());
  client.set_read_timeout(std::chrono::seconds(10));
  const auto tenth = client.Post("/w1/ajax/test/buy.php", envelopeOf("mobileid=one", content_.key("signingKey")),
                                 "application/x-www-form-urlencoded");
  ASSERT_TRUE(tenth) << "the tenth request is not answered while nine are held";
  EXPECT_EQ(answerOf(tenth->body)["tokens"], 1) << "those held are applied only once they are let go";
  // Those held are answered as before once they are let go, and their workers leave the pool again.
  console.releaseHeld();
  for (const auto& peer : held) EXPECT_THAT(peer->receive(1 << 16), HasSubstr("200 OK"));
  EXPECT_EQ(tokens(), kHeld + 1);
  for (int tries = 0; threads() > before && tries < 20'000; ++tries)
    std::this_thread::sleep_for(std::chrono::microseconds(250));
  EXPECT_EQ(threads(), before);
}

TEST_F(RealmServer, AnswersAtOnceWhileTheAnswerOfOneLetGoIsStillOnItsWay) {
  // Once a held request is let go, one worker too many is left until one leaves; the one woken for the next request
  // must answer it, not leave it waiting while the one let go sends an answer that its peer is slow to read.
  const auto threads = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}); };
  const auto before = threads();
  Console& console = realm_->console();
  console.interfere({"test/buy.php", {{"pearls", "0"}}},
                    {.kind = Interference::Late,
                     .edit = [](const std::string& text) { return text + std::string(std::size_t(32) << 20, ' '); }});
  auto slow = std::make_unique<Peer>(realm_->port());
  const std::string form = envelopeOf("mobileid=one&pearls=0", content_.key("signingKey"));
  slow->send(
      fmt::format("POST /w1/ajax/test/buy.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                  "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
                  form.size(), form));
  for (int tries = 0; console.held() < 1 && tries < 20'000; ++tries)
    std::this_thread::sleep_for(std::chrono::microseconds(250));
  ASSERT_EQ(console.held(), 1);
  console.releaseHeld();
  // Its first byte has come, so its worker has been let go, and it is sending more than the peer takes in.
  EXPECT_EQ(slow->receive(1), "H");
  httplib::Client client("127.0.0.1", realm_->port());
  client.set_read_timeout(std::chrono::seconds(3));
  const auto next = client.Post("/w1/ajax/test/buy.php", envelopeOf("mobileid=one", content_.key("signingKey")),
                                "application/x-www-form-urlencoded");
  ASSERT_TRUE(next) << "the next request waits for the answer of the one let go to be sent";
  EXPECT_EQ(answerOf(next->body)["tokens"], 2);
  slow.reset();
  for (int tries = 0; threads() > before && tries < 20'000; ++tries)
    std::this_thread::sleep_for(std::chrono::microseconds(250));
  EXPECT_EQ(threads(), before);
}

TEST_F(RealmServer, ListensOnTheSameSocketPortsWhenStartedAgainOnItsData) {
  const auto ports = [&] {
    SocketServer& sockets = realm_->console().sockets();
    return std::pair{sockets.pushPort(), sockets.chatPort()};
  };
  const auto before = ports();
  open();
  EXPECT_EQ(ports(), before) << "the clients that signed in before come back to the doors they know";
  Peer client(before.first);
  const std::string heartbeat = packets::frame(packets::Heartbeat, {});
  client.send(packets::frame(packets::SignUp, packets::encode("new_wrs_packet.signup", {{"playerid", playerId_}})) +
              heartbeat);
  EXPECT_EQ(client.receive(heartbeat.size()), heartbeat);
}

TEST_F(RealmServer, TakesThePushSignUpThatProtocEncodesAndEchoesItsHeartBeat) {
  ASSERT_EQ(playerId_, 1001) << "the vector signs up the first player";
  const std::string& heartbeat = protocVectors::pushHeartBeat;
  SocketServer& sockets = realm_->console().sockets();
  Peer client(sockets.pushPort());
  client.send(protocVectors::pushSignUpOfTheFirstPlayer + heartbeat);
  EXPECT_EQ(client.receive(heartbeat.size()), heartbeat);
  EXPECT_EQ(sockets.listeners(packets::Channel::Push), 1);

  const std::vector<Received> received = sockets.takeReceived();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].opcode, packets::SignUp);
  EXPECT_EQ(received[0].fields, Json({{"playerid", 1001},
                                      {"nick", "Warden1001"},
                                      {"realmid", 1},
                                      {"allianceid", 0},
                                      {"cver", "16.6.3"},
                                      {"channel", 203}}));
  EXPECT_EQ(received[1].opcode, packets::Heartbeat);
}

TEST_F(RealmServer, CountsTheBytesThatItsSocketsTookInOnlyOnceTheirAnswersAreWritten) {
  // A driver compares the counts with its client's to know that nothing is on its way, so bytes read must never count
  // before what they asked for has been done.
  SocketServer& sockets = realm_->console().sockets();
  const SocketServer::Tally before = sockets.tally();
  const std::string heartbeat = packets::frame(packets::Heartbeat, {});
  Peer client(sockets.pushPort());
  client.send(heartbeat + heartbeat);
  SocketServer::Tally now = before;
  for (int tries = 0; now.read - before.read < 2 * heartbeat.size() && tries < 100'000; ++tries) {
    std::this_thread::sleep_for(std::chrono::microseconds(50));
    now = sockets.tally();
  }
  EXPECT_EQ(now.read - before.read, 2 * heartbeat.size());
  EXPECT_EQ(now.written - before.written, 2 * heartbeat.size());
  EXPECT_EQ(now.unsent, 0);
  EXPECT_EQ(client.receive(2 * heartbeat.size()), heartbeat + heartbeat);
}

TEST_F(RealmServer, AppliesRequestsInTheOrderInWhichTheirConnectionsOpened) {
  // The game opens a connection for each request and may open several in one frame, the second depending on the
  // first. Here the first one's bytes come last, and a worker that has the second's would apply it first.
  constexpr int kRequests = 5;
  std::vector<std::unique_ptr<Peer>> peers;
  for (int request = 0; request < kRequests; ++request) peers.push_back(std::make_unique<Peer>(realm_->port()));
  for (int request = kRequests - 1; request >= 0; --request) {
    const std::string form = envelopeOf("mobileid=one", content_.key("signingKey"));
    peers[request]->send(
        fmt::format("POST /w1/ajax/test/buy.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                    "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
                    form.size(), form));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  for (int request = 0; request < kRequests; ++request) {
    const std::string answer = peers[request]->receive(1 << 16);
    const std::size_t body = answer.find("\r\n\r\n");
    ASSERT_NE(body, std::string::npos) << answer;
    EXPECT_EQ(answerOf(answer.substr(body + 4))["tokens"], request + 1);
  }
}

TEST_F(RealmServer, AConnectionThatNeverSendsHoldsALaterRequestOnlyBriefly) {
  // Opened first, it takes the first turn; the realm would wait for its request until the connection timed out.
  Peer silent(realm_->port());
  Peer asking(realm_->port());
  const std::string form = envelopeOf("mobileid=one", content_.key("signingKey"));
  const auto start = std::chrono::steady_clock::now();
  asking.send(
      fmt::format("POST /w1/ajax/test/buy.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                  "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
                  form.size(), form));
  const std::string answer = asking.receive(1 << 16);
  const auto waited = std::chrono::steady_clock::now() - start;
  const std::size_t body = answer.find("\r\n\r\n");
  ASSERT_NE(body, std::string::npos) << answer;
  EXPECT_EQ(answerOf(answer.substr(body + 4))["tokens"], 1);
  // The read time-out is five seconds; well under it, the silent connection cannot have been what let it through.
  EXPECT_LT(waited, std::chrono::milliseconds(2500));
}

TEST(RealmAgreement, ReadsTheClientsFormsOfNumbersAndArrays) {
  Agreement agreement({{"units", {{"unt1", 5}, {"unt2", 0}}}, {"pos", {13, 2}}});
  agreement.same("units");
  agreement.same("pos");
  agreement.expect("gold", 100, 2);
  EXPECT_THAT(agreement.differences(
                  Json::parse(R"({"units": {"unt1": "5", "unt3": 0}, "pos": {"a0": "13", "a1": 2.0}, "gold": 98})")),
              testing::IsEmpty());
  EXPECT_THAT(agreement.differences(Json::parse(R"({"units": {"unt1": 5, "unt3": 1}, "pos": [13], "gold": 97})")),
              ElementsAre(HasSubstr("units.unt3"), HasSubstr("pos.a1"), HasSubstr("gold")));
}

}  // namespace
}  // namespace realm
