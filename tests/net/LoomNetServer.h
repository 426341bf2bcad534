// A loopback server that records the game's requests and answers them as a test says, for the tests of requests.
#pragma once

#include "net/http/LoomNet.h"

#include <gmock/gmock.h>
#include <openssl/evp.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/PopupMgr.h"
#include "core/BuildSetting.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "core/LogStack.h"
#include "core/ServiceLocator.h"
#include "engine/device/Device.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/Scene.h"
#include "net/http/Endpoints.h"
#include "net/http/Envelope.h"
#include "pve/PVEManager.h"
#include "tests/net/LoopbackPeer.h"
#include "tutorial/feature/NewFteMgr.h"
#include "tutorial/first_time/FTEMgr.h"
#include "ui/menus/ErrorMgr.h"

namespace vellgard {

inline std::string fromBase64(const std::string& text) {
  std::string bytes(text.size(), '\0');
  EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), reinterpret_cast<const unsigned char*>(text.data()),
                  static_cast<int>(text.size()));
  return bytes.c_str();
}

struct Post {
  std::string path;
  std::string body;

  /// The form inside the envelope, if there is one.
  Form form() const {
    const Form outer = Form::parse(body);
    const std::string* data = outer.find("data");
    if (!data) return outer;
    return Form::parse(fromBase64(endpoints::NoEncryptionData(path) ? *data : Envelope::current().DESDeCode(*data)));
  }

  /// The path and the action's own fields, which come before the common ones.
  std::string action() const {
    const std::string fields = form().body();
    return path + "?" + fields.substr(0, std::max<std::size_t>(fields.find("naid="), 1) - 1);
  }
};

class LoomNetTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::device::setDataFolder(folder);
    Datas::Instance().init();
    LoomNet::initByServerSetting(fmt::format("http://127.0.0.1:{}/w", server.port()), "/");
    LoomNet::init("device", &engine::Node::create("host").add<engine::Component>());
    LoomNet::setWorldId(12);
  }
  void TearDown() override {
    LoomNet::free();
    Datas::free();
    engine::scene::clear();
    std::filesystem::remove_all(folder);
  }

  static void frame(double seconds = 0) {
    engine::scene::update(seconds);
    engine::scene::endFrame();
  }

  Post receive() {
    EXPECT_TRUE(eventually(engine::WebRequest::pump, [this] { return server.hasCaller(); }) && server.accept());
    EXPECT_TRUE(eventually(engine::WebRequest::pump, [this] { return server.hasBytes(); }));
    const std::string request = server.read();
    const std::size_t pathStart = request.find('/');
    return {request.substr(pathStart, request.find(" HTTP") - pathStart), request.substr(request.find("\r\n\r\n") + 4)};
  }

  void answer(std::string_view body, int status = 200) {
    server.write(fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body));
    ASSERT_TRUE(engine::WebRequest::settle(std::chrono::milliseconds(LoopbackPeer::kPatienceMs)));
    frame();
  }

  /// A request that is answered even before the game's root exists. Its caller hears every failure.
  void ask() {
    LoomNet::reqServerTime([this](const Hash&) { heard += "ok"; },
                           hearingLostAnswers([this](const std::string& message, const std::string& code) {
                             heard += code + ":" + message;
                           }));
  }

  /// Lets three seconds of frames pass, long enough for a dialog to open or a retry to leave.
  static void settle() {
    for (int i = 0; i < 30; ++i) frame(0.1);
  }

  /// Asks for the server's time with `wrap` around a handler that notes each refusal and whether the standard dialog
  /// was up, loses the answer, and taps "Retry" on the dialog that tells of it. Gives back the lost request.
  Post loseTheAnswerAndRetry(ErrorFunc (*wrap)(ErrorFunc)) {
    Datas::Instance().loadPreStr();
    LoomNet::reqServerTime([this](const Hash&) { heard += "ok"; },
                           wrap([this](const std::string& message, const std::string& code) {
                             heard += fmt::format("{}:{} shown:{}", code, message, ErrorMgr::instance().IsShowError());
                           }));
    Post lost = receive();
    answer("");
    receive();  // the report
    answer("{}");
    settle();
    EXPECT_EQ(heard, "");
    EXPECT_TRUE(ErrorMgr::instance().IsShowError());
    ErrorMgr::instance().OnBackButton();  // "Retry"
    settle();
    return lost;
  }

  /// As above, and the realm refuses the retry, which posts the very same form and keeps the callback: what the
  /// callback heard of it.
  std::string refuseTheRetry(ErrorFunc (*wrap)(ErrorFunc)) {
    const Post lost = loseTheAnswerAndRetry(wrap);
    EXPECT_FALSE(ErrorMgr::instance().IsShowError());
    EXPECT_EQ(receive().body, lost.body);
    answer(R"({"ok":false,"error_code":5,"msg":"No"})");
    const std::string refusal = heard;
    EXPECT_EQ(*receive().form().find("error_code"), "5");  // the report
    answer("{}");
    return refusal;
  }

  std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("vellgard-net-{}", getpid());
  LoopbackPeer server;
  std::string heard;
};

}  // namespace vellgard
