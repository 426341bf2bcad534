/*
 * Checks what the bridges send to the platform's plugins and what they make of the answers. The
 * engine records plugin calls, so most tests act through NativeCaller, a TBaseMgr or GameMain and
 * then compare that record. Messages going the other way wait for the next scene update. The last
 * tests cover the device's facts, what is logged of them, and analytics events.
 */
#include <gmock/gmock.h>

#include "account/AnalyticsManager.h"
#include "account/bridge/NativeCaller.h"
#include "account/bridge/TBaseMgr.h"
#include "app/Datas.h"
#include "core/Engine.h"
#include "core/JSONParse.h"
#include "engine/device/Plugin.h"
#include "engine/device/Preferences.h"
#include "tests/support/IdleGame.h"
#include "tests/support/ScratchDevice.h"

namespace vellgard {
namespace {

using testing::ElementsAre;

class BridgeTest : public ScratchDevice {
 protected:
  // The record of calls outlives a single test, so each one starts by emptying it.
  BridgeTest() { engine::plugin::forgetCalls(); }
  ~BridgeTest() override { engine::scene::clear(); }

  static std::vector<std::string> pluginCalls() {
    std::vector<std::string> calls;
    for (const auto& call : engine::plugin::recentCalls())
      calls.push_back(fmt::format("{}({})", call.method, TArray(call.arguments).ToString()));
    return calls;
  }
};

class RatingPrompt : public IdleGame {
 protected:
  RatingPrompt() { engine::plugin::forgetCalls(); }
};

// The realm writes a record that holds nothing as an empty list: a prompt of it would open a dialog without words.
TEST_F(RatingPrompt, OpensOnlyForAPromptThatHoldsSomething) {
  for (const char* empty : {"[]", "{}"}) GameMain::instance().CheckAndOpenRaterAlert(JSONParse::Parse(empty));
  EXPECT_TRUE(engine::plugin::recentCalls().empty());
  GameMain::instance().CheckAndOpenRaterAlert(JSONParse::Parse(
      R"({"subject":"Enjoying it?","description":"Rate us","option1":"Now","option2":"Later","option3":"Never"})"));
  ASSERT_EQ(engine::plugin::recentCalls().size(), 1u);
  EXPECT_EQ(engine::plugin::recentCalls().front().method, "showRateDialog");
  EXPECT_THAT(TArray(engine::plugin::recentCalls().front().arguments).ToString(), testing::HasSubstr("Enjoying it?"));
}

TEST_F(BridgeTest, AndroidCallsReachThePluginInItsOwnShape) {
  NativeCaller& bridge = NativeCaller::getInstance();
  // The two arguments change places on the way: (5, "1234") arrives as (1234,5).
  bridge.SetRoleLevel(5, "1234");
  bridge.SendShareStatus("", 2);
  // This one reaches no plugin, so the list below has nothing for it.
  bridge.SendShareStatus("x", 1);
  // Asked for twice but recorded once: the second answer comes without a plugin call.
  EXPECT_EQ(bridge.GetCurrencySign("GBP"), bridge.GetCurrencySign("GBP"));
  bridge.DoLinkOtherLevelsTrackingId("p1");
  // A new id first unlinks the one before it, hence three calls for two ids.
  bridge.DoLinkOtherLevelsTrackingId("p2");
  engine::device::setPlatform(engine::device::Platform::Desktop);
  NativeCaller::getInstance().BuyAppProduct("gems", "");
  EXPECT_THAT(pluginCalls(),
              ElementsAre("SetRoleLevel(1234,5)", "SendFacebookMessage(Please install QZ.)", "GetCurrencySign(GBP)",
                          "LinkOtherLevelsTrackingId(p1,activity)", "UnlinkOtherLevelsTrackingId(p1,activity)",
                          "LinkOtherLevelsTrackingId(p2,activity)",
                          // A desktop has no store of its own: the practice store takes the purchase.
                          "BuyProduct(gems)"));
}

TEST_F(BridgeTest, MarketingKeysAreHandedOnButNotLogged) {
  std::string log;
  // The listener writes into a local variable, so it has to be taken off before the test ends.
  const int listener = engine::log::listen([&](auto, std::string_view line) { log += line; });
  // With one key empty, nothing goes to the plugin. The two calls together log a single line,
  // which holds no key.
  NativeCaller::getInstance().DoResetOtherLevelsAppKey("hush1", "", "hush3", "hush4");
  NativeCaller::getInstance().DoResetOtherLevelsAppKey("hush1", "hush2", "hush3", "hush4");
  engine::log::unlisten(listener);
  EXPECT_THAT(pluginCalls(), ElementsAre("ResetOtherLevelsAppKey(hush1,hush2,hush3,hush4)"));
  EXPECT_EQ(log, "InvokeResetOtherLevelsAppKey");
}

TEST_F(BridgeTest, CallbacksAreSplitAtTheirFirstColon) {
  struct Manager : TBaseMgr {
    Manager() : TBaseMgr("some.Plugin", "Receiver") {}
    void javaCallBack(const std::string& text) override { heard.push_back(text); }
    void javaCallBack(int type, const std::string& content) override {
      heard.push_back(fmt::format("#{} {}", type, content));
    }
    std::vector<std::string> heard;
  } manager;
  // 5:a:b becomes type 5 with a:b, and 12: becomes type 12 with an empty text. With no colon, or
  // nothing before it, the whole text goes to the other overload; x:1 has a type that is no number
  // and is heard by neither.
  for (const char* text : {"5:a:b", "hello", ":hello", "x:1", "12:"})
    engine::plugin::sendMessage("Receiver", "javaCallBack", text);
  // sendMessage only queues; nothing is heard before the scene update.
  EXPECT_THAT(manager.heard, ElementsAre());
  engine::scene::update(0.05);
  EXPECT_THAT(manager.heard, ElementsAre("#5 a:b", "hello", ":hello", "#12 "));
}

TEST_F(BridgeTest, ManagerActionsAskForThePluginAfreshAndSendTheirArgumentsAsText) {
  struct Manager : TBaseMgr {
    Manager() : TBaseMgr("some.Plugin", "ActionReceiver") {}
    using TBaseMgr::callAndroidAction;
  } manager;
  engine::plugin::forgetCalls();
  manager.callAndroidAction(3, {7, true, "x"});
  manager.callAndroidAction(4, {});
  std::vector<std::string> calls;
  // callAction carries the action's number and then a vector of texts, in which true has become
  // True; other calls are listed by name alone.
  for (const auto& call : engine::plugin::recentCalls())
    calls.push_back(call.method != TBaseMgr::CALL_ACTION
                        ? call.method
                        : fmt::format("{} {}:{}", call.method, call.arguments.at(0).toString(),
                                      fmt::join(call.arguments.at(1).as<std::vector<std::string>>(), ",")));
  EXPECT_THAT(calls, ElementsAre("getInstance", "callAction 3:7,True,x", "getInstance", "callAction 4:"));
}

TEST_F(BridgeTest, ThePhoneKeepsOnePushTokenThatDoesNotShowTheDevicesId) {
  NativeCaller& bridge = NativeCaller::getInstance();
  EXPECT_FALSE(engine::preferences::has("TMP_DEVICE_TOKEN"));
  // The first GetDeviceInfo stores a token, and the second leaves it as it is.
  bridge.GetDeviceInfo();
  const std::string token = engine::preferences::getString("TMP_DEVICE_TOKEN");
  EXPECT_THAT(token, testing::StartsWith("practice-push."));
  EXPECT_THAT(token, testing::Not(testing::HasSubstr(engine::device::uniqueId())));
  EXPECT_EQ(bridge.GetRegistrationId(), token);
  bridge.GetDeviceInfo();
  EXPECT_EQ(bridge.GetRegistrationId(), token);
}

TEST_F(BridgeTest, DeviceFactsOutliveABrokenPluginText) {
  Datas::DeviceInfo info;
  info.loadStored();
  info.Initialize(R"({"TMODEL":"iPod4,1"})");
  // Broken text does not clear what was known: the model from the first text still counts as
  // low-end. Neither text gave an osName, so it stays UNKNOWN.
  info.Initialize("{broken");
  EXPECT_EQ(info.osName, "UNKNOWN");
  EXPECT_TRUE(info.LowendDevices());
  EXPECT_FALSE(info.GiveUpDevices());
}

TEST_F(BridgeTest, DeviceFactsLogNoneOfTheDevicesIds) {
  std::vector<std::string> lines;
  const int listener = engine::log::listen([&](auto, std::string_view line) { lines.emplace_back(line); });
  Datas::DeviceInfo info;
  info.loadStored();
  info.Initialize(
      R"({"TMODEL":"Pixel 7","TUDID":"udid-5150","TMAC0":"02:00:4c:4f:4f:50","TMACALL":"02:00:4c:4f:4f:51",)"
      R"("OPENUDID":"open-7734","TOSIFA":"ifa-0451"})");
  info.Log();
  // Cut short, so not JSON: the udid keeps its value, and the raw text, which contains it, must
  // not reach the log either.
  info.Initialize(R"({"TUDID":"udid-5150",)");
  engine::log::unlisten(listener);
  EXPECT_EQ(info.udid, "udid-5150");
  const std::string log = fmt::format("{}", fmt::join(lines, "\n"));
  EXPECT_THAT(log, testing::HasSubstr("model:Pixel 7"));
  EXPECT_THAT(log, testing::HasSubstr("udid:(hidden)"));
  EXPECT_THAT(log, testing::HasSubstr("osName:UNKNOWN"));
  // 4c:4f:4f is the part that both addresses share, so one check covers the two.
  for (const char* id : {"udid-5150", "4c:4f:4f", "open-7734", "ifa-0451"})
    EXPECT_THAT(log, testing::Not(testing::HasSubstr(id)));
  // After a text that is not JSON, the udid's line still closes the facts.
  EXPECT_EQ(lines.back(), "udid:(hidden)");
}

TEST_F(BridgeTest, AnalyticsRecordsNothingUntilStarted) {
  AnalyticsManager& analytics = AnalyticsManager::Instance();
  analytics.TrackEvent("early");
  EXPECT_EQ(analytics.GetDeviceId(), "");
  analytics.Init();
  analytics.SetSuperProperties({{"level", 1}, {"server", 12}});
  // A second Init keeps the super properties, as the server number below shows.
  analytics.Init();
  analytics.TrackFirstEvent("device_activate", {{"level", 2}});
  analytics.TrackFirstEvent("device_activate");
  analytics.Pause();
  analytics.TrackEvent("paused");
  // Only the first device_activate is recorded, not the event before Init, the repeat or the one
  // sent while paused. Its own level 2 wins over the super property's 1.
  ASSERT_EQ(analytics.service()->events().size(), 1u);
  const auto& properties = analytics.service()->events().front().properties;
  EXPECT_EQ(properties.at("level").toInt(), 2);
  EXPECT_EQ(properties.at("server").toInt(), 12);
}

}  // namespace
}  // namespace vellgard
