/*
 * Runs the socket clients against a LoopbackPeer, from the bare TcpConnection and the Frame codec
 * up to NewSocketNet, SysNetMgr over NetworkManager, and SocketAdapter. The tests take turns on
 * one thread: the peer accepts, writes or hangs up, settle() waits for the transfers to come to
 * rest, and an Update lets the client act on what arrived. Expected bytes come from protocVectors,
 * so the encoder is compared with protoc and not with itself. The notice flags, the client version
 * and the platform are process-wide, so tests set them before relying on them.
 */
#include <gmock/gmock.h>

#include "ProtocVectors.h"
#include "core/BuildSetting.h"
#include "core/HashObject.h"
#include "core/RestartEventTrigger.h"
#include "engine/device/Device.h"
#include "engine/net/TcpConnection.h"
#include "engine/runtime/Log.h"
#include "net/proto/NewPBPacket.pb.h"
#include "net/proto/PBMsgNotify.pb.h"
#include "net/proto/new_wrs_packet.pb.h"
#include "net/socket/Frame.h"
#include "net/socket/MsgNotifyController.h"
#include "net/socket/NetworkManager.h"
#include "net/socket/NewSocketNet.h"
#include "net/socket/SocketAdapter.h"
#include "net/socket/SysNetMgr.h"
#include "tests/net/LoopbackPeer.h"

namespace vellgard {
namespace {

std::string unhex(std::string_view digits) { return protocVectors::fromHex(digits); }

// The frames that protoc encoded from tests/net/vectors while the tests were built.
const std::string& kHeartBeat = protocVectors::pushHeartBeat;
const std::string& kPushSignUp = protocVectors::pushSignUp;

// Gives the inner message only; a test that sends it over a socket wraps it with encodeFrame under
// msgMotify. The data is not checked here, so a test can pass text that is not JSON.
std::string notice(int type, const std::string& data) {
  PBMsgNotify::PBMsgNotify message;
  message.set_type(type);
  message.set_data(data);
  return message.SerializeAsString();
}

// An ASSERT in a helper returns from the helper alone: the failure is recorded, and the calling
// test goes on.
void settle() { ASSERT_TRUE(engine::TcpConnection::settle(std::chrono::milliseconds(LoopbackPeer::kPatienceMs))); }

TEST(TcpConnection, AConnectionStopsReadingOnlyOnceItsOwnerCanTakeTheNewsThatThePeerClosedIt) {
  // A driver that cut the sockets waits for this before the game's next frame, which then hears of the cut.
  LoopbackPeer peer;
  engine::TcpConnection connection;
  connection.connect("127.0.0.1", peer.port());
  ASSERT_TRUE(peer.accept());
  settle();
  EXPECT_EQ(engine::TcpConnection::reading(), 1);
  peer.hangUp();
  // The step does nothing, so the count has to fall to 0 without anyone polling the connection.
  ASSERT_TRUE(eventually([] {}, [] { return engine::TcpConnection::reading() == 0; }));
  // Draining the queue keeps just the last event, so whatever came before the close does not
  // matter.
  std::optional<engine::TcpConnection::Event> last;
  while (auto event = connection.poll()) last = std::move(event);
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(last->kind, engine::TcpConnection::Event::Kind::PeerClosed);
}

TEST(Frame, PacketsSurviveBeingSplitAnywhere) {
  const std::string stream = kHeartBeat + unhex("00000000") + encodeFrame(8100, "abc");
  // Both ends are included, so one piece may be empty, and the cuts also fall inside the four-byte
  // lengths. The reader has to carry a partial length or body over to the next append.
  for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
    FrameReader reader;
    std::vector<std::pair<int, Payload>> packets;
    for (const std::string& piece : {stream.substr(0, cut), stream.substr(cut)}) {
      reader.append(piece);
      while (const auto packet = reader.next()) packets.emplace_back(packet->opcode, packet->payload);
    }
    // An empty payload and a missing one differ: the heart beat carries empty data, while the
    // frame of length 0 gives opcode 0 and no payload.
    EXPECT_EQ(packets, (decltype(packets){{8002, ""}, {0, std::nullopt}, {8100, "abc"}})) << cut;
    EXPECT_EQ(reader.pendingBytes(), 0u);
  }
}

TEST(Frame, EncodesAndDecodesAsProtocDoes) {
  EXPECT_EQ(encodeFrame(NewPBOpcode::heartbeat, ""), kHeartBeat);
  EXPECT_EQ(encodeFrame(PBOpcode::heartbeat, ""), protocVectors::systemHeartBeat);

  FrameReader reader;
  reader.append(protocVectors::pushWarHallDot);
  const auto packet = reader.next();
  ASSERT_TRUE(packet);
  EXPECT_EQ(packet->opcode, NewPBOpcode::msgMotify);
  const auto notice = decodePayload<PBMsgNotify::PBMsgNotify>(packet->payload);
  EXPECT_EQ(notice.type(), 0);
  EXPECT_EQ(notice.data(), R"({"data":{"tips":1}})");
  EXPECT_EQ(reader.pendingBytes(), 0u);
}

TEST(Frame, BadLengthsAndEnvelopes) {
  // Negative, far too long, one byte too long, and an envelope that does not decode.
  for (const char* bytes : {"80000000", "ffffffff00", "7fffffff00", "0010000100", "00000002ffff"}) {
    // The length is four bytes, highest first: 00100001 is 1,048,577 and is refused, while
    // 00100000 below is 1,048,576 and is accepted. A fresh reader for each case keeps one failure
    // from affecting the next.
    FrameReader reader;
    reader.append(unhex(bytes));
    EXPECT_THROW(reader.next(), SocketError) << bytes;
  }
  FrameReader reader;
  reader.append(unhex("0010000000"));
  EXPECT_FALSE(reader.next()) << "the longest frame taken waits for its bytes";
}

TEST(MsgNotifyController, SetsTheFlagOfTheNoticeOnly) {
  MsgNotifyController flags;
  flags.OkMsgNotifyList(std::nullopt);
  // Type 1 sets no flag here and its data is not parsed, or this text would throw.
  flags.OkMsgNotifyList(notice(1, "ignored"));
  flags.OkMsgNotifyList(notice(3, R"({"data":{"tips":"1"}})"));
  // Each of these throws before the flag changes, so the 1 set by the notice above, from tips
  // given as a string, must still stand afterwards.
  for (const char* data : {"", "{", R"({"data":{}})"}) EXPECT_ANY_THROW(flags.OkMsgNotifyList(notice(3, data)));
  EXPECT_EQ(flags.GetNewRed_WebShopNotify(), 1);
  EXPECT_EQ(flags.GetNewRed_RallyTeamNotify() + flags.GetNewRed_SpecialNotify(), 0);
}

TEST(MsgNotifyController, PassesTheNoticesOfOtherKindsToWhoeverHearsThem) {
  MsgNotifyController notices;
  std::vector<std::pair<int, std::string>> heard;
  // Listeners receive the object under "data", not the whole text. Type 0 sets a flag and is not
  // passed on, and data that is not JSON arrives as a Hash without "exp", hence the empty text for
  // type 1.
  const int ticket =
      notices.onNotice.add([&](int type, const Hash& data) { heard.emplace_back(type, data.child("exp").toText()); });
  notices.OkMsgNotifyList(notice(4, R"({"data":{"level":2,"exp":110}})"));
  notices.OkMsgNotifyList(notice(1, "ignored"));
  notices.OkMsgNotifyList(notice(0, R"({"data":{"tips":1}})"));
  notices.onNotice.remove(ticket);
  notices.OkMsgNotifyList(notice(4, R"({"data":{"exp":120}})"));
  EXPECT_EQ(heard, (std::vector<std::pair<int, std::string>>{{4, "110"}, {1, ""}}));
  EXPECT_EQ(notices.GetNewRed_RallyTeamNotify(), 1);
}

TEST(MsgNotifyController, ATicketOfTheLastSessionRemovesNothingAfterASoftRestart) {
  // A castle pane of the old session hears the news, and goes only after the restart.
  const int oldTicket = MsgNotifyController::instance().onNotice.add([](int, const Hash&) {});
  RestartEventTrigger::OnRestart();
  int heard = 0;
  const int newTicket = MsgNotifyController::instance().onNotice.add([&](int, const Hash&) { ++heard; });
  // Were ticket numbers to start over after a restart, the old ticket could equal the new one, and
  // this call would remove the new listener and leave heard at 0.
  MsgNotifyController::instance().onNotice.remove(oldTicket);
  MsgNotifyController::instance().OkMsgNotifyList(notice(4, R"({"data":{"level":2}})"));
  EXPECT_EQ(heard, 1);
  MsgNotifyController::instance().onNotice.remove(newTicket);
  RestartEventTrigger::OnRestart();
}

// Each test starts with the client connected and its sign-up already read by the peer. Time is the
// test's own: `now` grows only through pass(), so beats of 30 seconds and waits of ten cost no
// real time.
class PushSocket : public testing::Test {
 protected:
  void SetUp() override {
    // Platform, version and sign-up details are set before Creat(), because the frame that follows
    // is compared byte for byte with kPushSignUp.
    engine::device::setPlatform(engine::device::Platform::Android);
    BuildSetting::CLIENT_VERSION = "1.2";
    client.SetEnable(true);
    client.SetNewSocketIpAndPort("127.0.0.1", server.port());
    client.SetSignUpInformation(12, 7, "Ada", 0);
    client.RegisterNetworkSignUpFunc([this] { ++signUpReplies; });
    client.Creat();
    expectSignUp();
  }
  void TearDown() override { BuildSetting::CLIENT_VERSION = version; }

  // Update gets both the step and the running total. Settling afterwards lets what the client sent
  // reach the peer before the test reads it.
  void pass(float seconds) {
    client.Update(seconds, now += seconds);
    settle();
  }
  bool stepUntil(auto done) {
    // Steps of zero seconds let the network catch up without bringing a heart beat or a reconnect
    // nearer.
    return eventually([this] { pass(0); }, done);
  }
  void expectSignUp() {
    ASSERT_TRUE(server.accept());
    settle();
    pass(0);
    EXPECT_EQ(server.read(), kPushSignUp);
  }
  void expectReconnectAfterTenSeconds() {
    // The ten seconds are counted from the update in which the client notices the loss, so that
    // has to happen before the clock moves: after 9 there is no caller, and 1 more brings it.
    ASSERT_TRUE(stepUntil([this] { return !client.isActive(); }));
    pass(9);
    EXPECT_FALSE(server.hasCaller());
    pass(1);
    expectSignUp();
  }
  /// Returns once the client has handled `frames`.
  void deliver(const std::string& frames) {
    // The sign-up reply is a marker. Packets are handled in order, so once its callback has run,
    // the frames written before it have been handled too.
    server.write(frames + encodeFrame(NewPBOpcode::signup, ""));
    ASSERT_TRUE(stepUntil([this, before = signUpReplies] { return signUpReplies > before; }));
  }

  // Copied while the fixture is constructed, before SetUp() overwrites the setting.
  std::string version = BuildSetting::CLIENT_VERSION;
  LoopbackPeer server;
  NewSocketNet client;
  double now = 0;
  int signUpReplies = 0;
};

TEST_F(PushSocket, OnlyHeartBeatRepliesKeepItAlive) {
  for (int beat = 0; beat < 6; ++beat) {
    pass(30);
    EXPECT_EQ(server.read(), kHeartBeat);
    deliver(kHeartBeat);
  }
  // deliver("") sends a sign-up reply alone, which must not count as a sign of life. The last
  // heart beat reply came at 180 seconds; beats still go out at 210, 240, 270 and 300, and then
  // the client gives up.
  for (int beat = 0; beat < 4; ++beat) {
    deliver("");
    pass(30);
    EXPECT_EQ(server.read(), kHeartBeat);
  }
  expectReconnectAfterTenSeconds();
}

TEST_F(PushSocket, HandlesTheLastPacketsOfALostConnectionAndReconnects) {
  int connects = 0;
  // Registered after the first connection was made, so the one call expected is the reconnect's.
  client.RegisterConnectedHandlers([&] { ++connects; });
  MsgNotifyController::instance().SetNewRed_RallyTeamNotify(0);
  server.write(encodeFrame(NewPBOpcode::msgMotify, notice(0, R"({"data":{"tips":1}})")));
  server.hangUp();
  expectReconnectAfterTenSeconds();
  EXPECT_EQ(MsgNotifyController::instance().GetNewRed_RallyTeamNotify(), 1);
  EXPECT_EQ(connects, 1);
}

TEST_F(PushSocket, ASignUpNamesItsChannelOnPhonesOnlyAndKeepsItsZeroes) {
  using engine::device::Platform;
  const std::pair<Platform, std::optional<int>> channels[] = {
      {Platform::IOS, 201}, {Platform::Desktop, std::nullopt}, {Platform::Android, 203}};
  for (const auto& [platform, channel] : channels) {
    engine::device::setPlatform(platform);
    // Makes the client sign up again on the open connection, now under the platform just set.
    client.AllianceChanged(0);
    pass(0);
    settle();
    const std::string frame = server.read();
    NewPBPacket packet;
    // The first four bytes are the frame's length; the envelope follows.
    ASSERT_TRUE(frame.size() > 4 && packet.ParseFromString(frame.substr(4)));
    EXPECT_EQ(packet.opcode(), NewPBOpcode::signup);
    new_wrs_packet::signup signUp;
    ASSERT_TRUE(signUp.ParseFromString(packet.data()));
    EXPECT_TRUE(signUp.has_allianceid() && signUp.allianceid() == 0);
    EXPECT_EQ(signUp.has_channel() ? std::optional(signUp.channel()) : std::nullopt, channel);
  }
}

TEST_F(PushSocket, AnUnknownOpcodeFailsOneUpdateOnly) {
  server.write(encodeFrame(8100, "") + encodeFrame(NewPBOpcode::signup, ""));
  // The condition never holds, so only the exception ends the loop. The reply behind the unknown
  // packet must survive it and be handled by a later update.
  EXPECT_THROW(stepUntil([] { return false; }), SocketError);
  EXPECT_TRUE(stepUntil([this] { return signUpReplies == 1; }));
}

TEST_F(PushSocket, AStreamThatCannotBeReadIsDroppedAndReconnectedWithoutAnError) {
  // A negative length, a web server's answer read as a length, one byte over the largest frame, and an envelope that
  // does not decode; each behind a notice that still counts.
  int errors = 0;
  const int listener = engine::log::listen(
      [&](engine::log::Level level, std::string_view) { errors += level >= engine::log::Level::Error; });
  // Read as a length, "HTTP" is 0x48545450, or 1,213,486,160, far over the limit. Each round runs
  // on the connection that the round before reopened.
  for (const std::string& garbage : {unhex("ffffffff"), std::string("HTTP/1.1 400 Bad Request\r\n\r\n"),
                                     unhex("0010000100"), unhex("00000002ffff")}) {
    MsgNotifyController::instance().SetNewRed_RallyTeamNotify(0);
    server.write(encodeFrame(NewPBOpcode::msgMotify, notice(0, R"({"data":{"tips":1}})")) + garbage);
    expectReconnectAfterTenSeconds();
    EXPECT_EQ(MsgNotifyController::instance().GetNewRed_RallyTeamNotify(), 1);
  }
  // The listener refers to a local variable, so it must go before the test ends.
  engine::log::unlisten(listener);
  EXPECT_EQ(errors, 0) << "an error in the log would have the game reload";
}

TEST_F(PushSocket, AClosingErrorKeepsItClosed) {
  server.write(protocVectors::pushSignedInElsewhere);
  ASSERT_TRUE(stepUntil([this] { return !client.isActive(); }));
  // 200 seconds are far beyond the ten after which a lost connection is tried again.
  pass(100);
  pass(100);
  EXPECT_FALSE(server.hasCaller());
}

class SystemSocket : public testing::Test {
 protected:
  void connect() {
    client.Init("127.0.0.1", server.port());
    client.RegistUser(12, 7, "", 0);
    client.Run();
    ASSERT_TRUE(server.accept());
    settle();
    client.Update();
  }

  LoopbackPeer server;
  NetworkManager network;
  SysNetMgr client{network};
};

TEST_F(SystemSocket, ASilentServerIsDroppedAtTheFourthHeartBeat) {
  const std::string version = std::exchange(BuildSetting::CLIENT_VERSION, "1.2");
  connect();
  // The sign-up went out during connect(), so the setting can be restored at once, before an
  // assertion can leave the test.
  BuildSetting::CLIENT_VERSION = version;
  EXPECT_EQ(server.read(), protocVectors::systemSignUp);  // No nick, alliance or source.
  for (int beat = 0; beat < 4; ++beat) {
    ASSERT_TRUE(network.Connected());
    network.Update(30);
    EXPECT_EQ(server.read(), protocVectors::systemHeartBeat);
    client.Update();
  }
  EXPECT_FALSE(network.Connected());
}

TEST_F(SystemSocket, AnOldFailureDoesNotCloseTheNewConnection) {
  bool failed = false;
  network.OnNetworkError.add([&](const auto&, const auto&) { failed = true; });
  connect();
  server.hangUp();
  ASSERT_TRUE(eventually([this] { network.Update(0); }, [&] { return failed; }));
  connect();
  EXPECT_TRUE(network.Connected());
}

TEST_F(SystemSocket, AGarbledStreamEndsTheConnectionWithAnError) {
  std::vector<std::string> failures;
  network.OnNetworkError.add([&](const std::string& from, const std::string&) { failures.push_back(from); });
  connect();
  server.write("HTTP/1.1 200 OK\r\n");
  ASSERT_TRUE(eventually([this] { network.Update(0); }, [&] { return !failures.empty(); }));
  EXPECT_FALSE(network.Connected());
  server.read();  // The sign-up.
  EXPECT_EQ(server.read(), "") << "the client hung up";
  // One more update shows that the failure is reported once and not again.
  network.Update(0);
  EXPECT_THAT(failures, testing::ElementsAre("Process"));
}

TEST(SocketAdapter, SubscribesAndRunsNoticesByType) {
  LoopbackPeer server;
  int seen = 0;
  SocketAdapter::RegisterHandler(std::make_shared<SocketCallBack>(
      SocketCallBack{"gift", [&](const engine::Value& value) { seen = value.as<Hash>()["n"].toInt(); }}));
  SocketAdapter::Connect("localhost", server.port(), "7");
  settle();
  EXPECT_FALSE(SocketAdapter::Ready());

  SocketAdapter::Connect("127.0.0.1", server.port(), "7");
  ASSERT_TRUE(server.accept());
  settle();
  SocketAdapter::Update(0);
  EXPECT_EQ(server.read(), R"({"type":"subscribe", "data":7})");
  server.write(R"({"type":"gift","n":3})");
  // Update only queues the handler; `seen` changes when RunQueuedHandlers() is called.
  EXPECT_TRUE(eventually([] { SocketAdapter::Update(0); }, [] { return !SocketAdapter::HandlersQueue().empty(); }));
  SocketAdapter::RunQueuedHandlers();
  EXPECT_EQ(seen, 3);
  // The adapter is static and the handler refers to a local variable, so it is removed before the
  // test returns.
  SocketAdapter::RemoveHandler("gift");
  SocketAdapter::Disconnect();
}

}  // namespace
}  // namespace vellgard
