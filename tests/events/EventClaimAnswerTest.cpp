// What the answer of a festival's milestone claim changes, when it comes after the player has moved on.
#include "events/EventCenter.h"
#include "items/MyItems.h"
#include "tests/net/LoomNetServer.h"

namespace vellgard {
namespace {

TEST_F(LoomNetTest, AMilestonePaidAfterAnotherFestivalOpenedClearsTheClaimOfItsOwnFestival) {
  engine::Node::create("GameMain").add<GameMain>().setEnabled(false);
  MyItems::instance().init(Hash::make());
  EventCenter& center = EventCenter::getInstance();
  center.setEventListData(
      JSONParse::Parse(R"({"events":{"a0":{"eventId":31,"eventType":12},"a1":{"eventId":32,"eventType":12}}})"));
  center.ConvertEventCenterDataFromHashObject();
  const auto detail = [](int eventId) {
    return JSONParse::Parse(fmt::format(
        R"({{"eventId":{},"spendGems":300,"maxGems":500,"rewards":{{"a0":{{"requireGems":100,"claimCount":1}}}}}})",
        eventId));
  };
  center.setCurEventDetailInfo(detail(32));
  center.setCurEventDetailInfo(detail(31));

  bool paid = false;
  center.reqGetSpendNGetPrize("31", 0, [&](const Value&) { paid = true; });
  const Post claim = receive();
  // The player has gone back and opened the other festival before the realm answers.
  center.setCurEventDetailInfo(detail(32));
  answer(Envelope::current().DESEnCode(R"({"ok":true,"eventId":31,"prize":0})"));

  EXPECT_THAT(claim.action(), testing::HasSubstr("eventId=31"));
  EXPECT_TRUE(paid);
  EXPECT_EQ(center.GetEventCenterData(31)->spendNGet->rewards.at(0).claimCount, 0);
  EXPECT_EQ(center.GetEventCenterData(32)->spendNGet->rewards.at(0).claimCount, 1);
  PerSession<EventCenter>::drop();
  PerSession<MyItems>::drop();
}

}  // namespace
}  // namespace vellgard
