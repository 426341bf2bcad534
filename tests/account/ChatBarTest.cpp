/*
 * Checks both directions of the chat bar without a phone. Text callbacks go in through the shared
 * receiver and come out as named actions on a handler, while bar commands go out to the plugin
 * layer, whose call record is read back. The receiver, the platform and the record outlive a test,
 * so the handler and the platform are put back at the end.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "account/TChatBarMgr.h"
#include "engine/device/Device.h"
#include "engine/device/Plugin.h"
#include "tests/support/ScratchDevice.h"

namespace vellgard {
namespace {

using testing::ElementsAre;

struct Recorder : TChatBarMgr::IActionHandler {
  std::vector<std::string> actions;
  void handleAction(const std::string& type, const std::string& data) override { actions.push_back(type + "|" + data); }
};

TEST(ChatBarCallbacks, NameTheActionByIdAndPassTheRestOn) {
  Recorder recorder;
  TChatBehaviour& receiver = TChatBehaviour::getInstance();
  receiver.setAcitionHandler(&recorder);
  // The text before the first colon is the id and the rest is the data, so "1:hello:world" passes
  // on "hello:world". Eleven callbacks give seven actions, because ids 0 and 10, "x:1" and the
  // text without a colon are dropped. Id 6 carries a number, and "abc" or nothing becomes 0.
  for (const char* callback :
       {"1:hello:world", "6:120", "6:abc", "6:", "5:", "7:anything", "0:x", "10:x", "nocolon", "x:1", "9:"})
    receiver.javaCallBack(callback);
  EXPECT_THAT(recorder.actions, ElementsAre("tchat_ac_send|hello:world", "tchat_ac_pos_changed|120",
                                            "tchat_ac_pos_changed|0", "tchat_ac_pos_changed|0",
                                            "tchat_ac_plus_btn_click|", "tchat_ac_keyboard_showed|", "AC_ON_RESUME|"));
  // A new handler replaces the old one, so the first recorder stays at seven.
  Recorder second;
  receiver.setAcitionHandler(&second);
  receiver.javaCallBack("2:");
  EXPECT_EQ(recorder.actions.size(), 7u);
  EXPECT_THAT(second.actions, ElementsAre("tchat_ac_ime_backpress|"));
  // The receiver holds a pointer to a local recorder, which must not outlive this test.
  receiver.setAcitionHandler(nullptr);
}

TEST(ChatBarCommands, GoToThePluginOnlyOnAndroidWithTheirArgumentsAsText) {
  engine::device::setPlatform(engine::device::Platform::Desktop);
  engine::plugin::forgetCalls();
  TChatBarMgr::showChatBar(true);
  EXPECT_TRUE(engine::plugin::recentCalls().empty());
  engine::device::setPlatform(engine::device::Platform::Android);
  TChatBarMgr::showChatBar(true);
  TChatBarMgr::closeChatBar();
  std::vector<std::string> calls;
  // Other plugin methods may be in the record, so only callAction is kept. Its arguments are the
  // command id and a list of texts: true arrives as "True", and closing sends an empty list, which
  // gives "2:".
  for (const auto& call : engine::plugin::recentCalls())
    if (call.method == "callAction")
      calls.push_back(fmt::format("{}:{}", call.arguments.at(0).toString(),
                                  fmt::join(call.arguments.at(1).as<std::vector<std::string>>(), ",")));
  engine::device::setPlatform(engine::device::Platform::Desktop);
  EXPECT_THAT(calls, ElementsAre("1:True", "2:"));
}

}  // namespace
}  // namespace vellgard
