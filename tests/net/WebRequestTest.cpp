// A transfer given up before its end, as the game gives up its requests when it restarts in the frame that sent them.
#include "engine/net/WebRequest.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <atomic>
#include <thread>

#include "tests/net/LoopbackPeer.h"

namespace vellgard {
namespace {

/// The request as the server reads it: the head, and the whole body that its length promises, or what came of it.
std::string readRequest(const LoopbackPeer& server) {
  std::string request;
  for (std::string more = server.read(); !more.empty(); more = server.read()) {
    request += more;
    const std::size_t head = request.find("\r\n\r\n");
    const std::size_t length = request.find("Content-Length: ");
    if (head != std::string::npos && length != std::string::npos &&
        request.size() >= head + 4 + std::stoul(request.substr(length + 16)))
      break;
  }
  return request;
}

TEST(WebRequest, ARequestGivenUpGoesOutWholeAndCountsUntilTheServerIsDoneWithIt) {
  // Cut as it was given up, its bytes reached the server or not, as the threads were quick, and nothing counted it
  // any more: whoever waited for the server stopped waiting, and the server took it up later, or held it for nobody.
  // A form larger than the sockets take at once leaves most of it unsent by the first pump, every time.
  const std::string field(4 << 20, 'x');
  for (const bool answered : {true, false}) {
    SCOPED_TRACE(answered ? "the server answers" : "the server hangs up");
    LoopbackPeer server;
    const int inFlight = engine::WebRequest::inFlight(), abandoned = engine::WebRequest::abandoned();
    {
      const auto post = engine::WebRequest::post(fmt::format("http://127.0.0.1:{}/w/ajax/x.php", server.port()),
                                                 engine::WebForm().add("data", field));
      engine::WebRequest::pump();
    }
    EXPECT_EQ(engine::WebRequest::abandoned(), abandoned + 1);
    EXPECT_EQ(engine::WebRequest::inFlight(), inFlight + 1) << "the server is not done with it";

    ASSERT_TRUE(eventually(engine::WebRequest::pump, [&] { return server.hasCaller(); }) && server.accept());
    // The server reads on a thread of its own while the game's frames pump what is left to send.
    std::string request;
    std::atomic<bool> read = false;
    std::thread reader([&] {
      request = readRequest(server);
      read = true;
    });
    while (!read) engine::WebRequest::settle(std::chrono::milliseconds(1));
    reader.join();
    // Four megabytes are no message to print.
    EXPECT_TRUE(request.starts_with("POST /w/ajax/x.php")) << request.substr(0, 80);
    EXPECT_TRUE(request.ends_with("\r\n\r\ndata=" + field)) << "the request went out whole, not " << request.size();

    if (answered)
      server.write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}");
    else
      server.hangUp();
    EXPECT_TRUE(engine::WebRequest::settle(std::chrono::milliseconds(LoopbackPeer::kPatienceMs)));
    EXPECT_EQ(engine::WebRequest::inFlight(), inFlight) << "nothing is left of it";
  }
}

}  // namespace
}  // namespace vellgard
