// The chat socket against a far end that sends what no sound chat server would.
#include <gmock/gmock.h>

#include "app/Datas.h"
#include "chat/SocketConnect.h"
#include "net/proto/wrs_chat.pb.h"
#include "net/socket/Frame.h"
#include "net/socket/NetworkManager.h"
#include "tests/net/LoopbackPeer.h"

namespace vellgard {
namespace {

using testing::Contains;
using testing::Not;

// Wraps one chat line in the frame a server would send and returns the raw bytes, so a test can
// join frames or cut one before writing it.
std::string lineFrame(int sender, const std::string& nick, const std::string& text) {
  wrs_chat::chatinfo line;
  line.set_realmid(1);
  line.set_senderid(sender);
  line.set_sendernick(nick);
  line.set_msg(text);
  auto* pair = line.add_extattr();
  pair->set_key("type");
  pair->set_val("globle");
  return encodeFrame(8005, line.SerializeAsString());
}

class HostileChatPeer : public testing::Test {
 protected:
  void SetUp() override {
    Datas::chatServerIP = "127.0.0.1";
    Datas::chatServerPort = server.port();
    chat.Init();
    chat.RegistUser(1, 1001, "Warden1001", 0);
    chat.Run();
    ASSERT_TRUE(server.accept());
    ASSERT_TRUE(updateUntil([this] { return server.hasBytes(); }));
    ASSERT_EQ(signUps(), 1) << "one sign-up, however many sessions the connection has served";
  }
  // A new fixture is built for each test and binds its reference through getInstance() again, so
  // the session's instance is dropped here, after Close() has used it.
  void TearDown() override {
    chat.Close();
    PerSession<SocketConnect>::drop();
  }

  std::vector<std::string> heard() {
    std::vector<std::string> texts;
    for (const Hash& row : chat.getAllChatItem()) texts.push_back(row["message"].toText());
    return texts;
  }
  bool updateUntil(auto done) {
    return eventually([this] { chat.Update(); }, done);
  }
  /// The sign-ups among what the client sends over some frames.
  int signUps() {
    // Twenty updates with 2 ms between them leave at least 40 ms for a second sign-up to turn up.
    // The bytes read here are used up, so a later server.read() sees only what the client sends
    // afterwards.
    FrameReader frames;
    for (int frame = 0; frame < 20; ++frame) {
      chat.Update();
      usleep(2000);
      while (server.hasBytes())
        if (const std::string bytes = server.read(); !bytes.empty())
          frames.append(bytes);
        else
          break;
    }
    // Counted only once all bytes are gathered, since a packet may be spread over several reads.
    int count = 0;
    while (const auto packet = frames.next()) count += packet->opcode == PBOpcode::signup;
    return count;
  }

  LoopbackPeer server;
  SocketConnect& chat = SocketConnect::getInstance();
};

TEST_F(HostileChatPeer, AFrameCutMidwayShowsNothingOfItAndTheHangUpIsALostConnection) {
  // The first half of this frame goes out in the same write as a whole one, so the reader must
  // deliver "whole" and hold back the rest.
  const std::string cut = lineFrame(1004, "Odo", "never whole");
  server.write(lineFrame(1003, "Mira", "whole") + cut.substr(0, cut.size() / 2));
  ASSERT_TRUE(updateUntil([&] { return !heard().empty(); }));
  // Gives the half line time to appear wrongly before the list is compared.
  for (int frame = 0; frame < 20; ++frame) chat.Update();
  EXPECT_THAT(heard(), testing::ElementsAre("whole"));

  server.hangUp();
  ASSERT_TRUE(updateUntil([&] { return chat.retryDelay() > 0; })) << "the connection is tried again";
  EXPECT_THAT(heard(), testing::ElementsAre("whole"));
}

TEST_F(HostileChatPeer, AFrameThatAnnouncesMoreThanAnyLineEndsTheConnectionUnread) {
  // Four bytes that announce a frame of two gigabytes, and a few of it: the client must not wait to gather them.
  server.write(std::string("\x7f\xff\xff\xff", 4) + "abc");
  ASSERT_TRUE(updateUntil([&] { return chat.retryDelay() > 0; }));
  // SetUp already drained the sign-up, so an empty read here means that nothing more was sent.
  EXPECT_EQ(server.read(), "") << "the client hung up";
  EXPECT_THAT(heard(), Not(Contains("abc")));
}

}  // namespace
}  // namespace vellgard
