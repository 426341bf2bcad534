/*
 * Sends the pane's requests to the realm and tells subscribers how each one ended. An event is a
 * list of source and action pairs, filled and emptied through the Register methods. For a spin or
 * a purchase, control runs from the net block to the request, and its answer lifts the block
 * before the matching event is raised. Results that subscribers need, such as destnSectorIndex and
 * refusedCode, are stored on the model before that, so a handler can read them at once.
 */
#include "bosses/worldboss/WorldBossModel.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/QVRPlayer.h"
#include "app/UpdateSeed.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::WorldBoss {

VG_DESCRIBE(WorldBossModel) {}

void WorldBossModel::Event::Invoke() const {
  // Because the round runs over a copy, an action taken off during it is still called this time,
  // and one added during it waits for the next.
  const auto snapshot = subscribers;  // a subscriber may change the list
  for (const auto& [source, action] : snapshot)
    if (action) action();
}

void WorldBossModel::RegisterAction(Event& event, const void* source, Action action) {
  // Duplicates are not looked for: an action registered twice runs twice.
  event.subscribers.emplace_back(source, std::move(action));
}

void WorldBossModel::UnregisterAction(Event& event, const void* source, const Action& action) {
  // Functions cannot be compared: a source takes off all of its subscribers of the event.
  static_cast<void>(action);
  // The source serves only as a key to compare, so it must be the same pointer that was given when
  // registering.
  std::erase_if(event.subscribers, [source](const auto& entry) { return entry.first == source; });
}

// Generates one method per event, which adds the action when reg is true and removes the source's
// subscriptions when it is false. In the second case the action passed in plays no part.
#define VG_REGISTER(Name, EventField)                                                                           \
  void WorldBossModel::Name(const void* source, Action action, bool reg) {                                      \
    reg ? RegisterAction(EventField, source, std::move(action)) : UnregisterAction(EventField, source, action); \
  }
VG_REGISTER(RegisterEncourageSuccess, onEncouragePaySuccess)
VG_REGISTER(RegisterEncourageFailed, onEncouragePayFailed)
VG_REGISTER(RegisterFreeEncourageSuccess, onEncourageFreeSuccess)
VG_REGISTER(RegisterFreeEncourageFailed, onEncourageFreeFailed)
VG_REGISTER(RegisterUpdateSeed, onUpdateSeed)
VG_REGISTER(RegisterPayForChallengeSuccess, onPayForChanceSuccess)
VG_REGISTER(RegisterPayForChallengeFailed, onPayForChanceFailed)
#undef VG_REGISTER

}  // namespace vellgard::WorldBoss

namespace vellgard {
namespace {

// Asks for the flag and the table together, so an accepted answer that lacks the table never
// reaches the subscribers as an empty one.
bool okWith(const Hash& answer, std::string_view key) { return answer.child("ok").toBool() && answer.has(key); }

}  // namespace

VG_DESCRIBE(WorldBossModelJ) {}

// The block comes off as soon as the realm has answered; the refresh that follows only brings the gem count.
void WorldBossModelJ::GetEncourageResultForPay(int eventId) {
  // Set before the request goes out, so that no second tap can pay for another spin while the
  // first is under way. Both handlers below have to lift it.
  MenuMgr::Instance().SetNetBlock(true);
  LoomNet::RequestWorldBossEncourage_Paid(guard([this](const Hash& answer) {
                                            // The sector is stored first, since the success event
                                            // carries no arguments and its subscribers can learn
                                            // the result only from this field.
                                            destnSectorIndex = Global::INT32(answer.child("slot"));
                                            MenuMgr::Instance().SetNetBlock(false);
                                            InvokeEncouragePaySuccess();
                                            // The seed is read again after the wheel has been
                                            // told, so the spin need not wait for it; onUpdateSeed
                                            // follows when the refresh is done.
                                            UpdateSeed::instance().update_seed_ajax(
                                                true, guard([this] { InvokeUpdateSeed(); }));
                                          }),
                                          // Only a refusal sends the player to the store: a lost answer is
                                          // retried, for the realm may have spun the wheel already.
                                          guard([this](const std::string&, const std::string& code) {
                                            MenuMgr::Instance().SetNetBlock(false);
                                            // The failure event has no arguments either, so the
                                            // code has to be in place before it is raised.
                                            refusedCode = code;
                                            InvokeEncouragePayFailed();
                                          }),
                                          eventId);
}

// The roll asks for no block of its own, so the pane holds one while it waits: a second tap on a slow network would
// spend another item on another spin. A refusal lifts it once the standard dialog tells of it.
void WorldBossModelJ::GetEncourageResultForFree(int eventId, int itemId, int itemCount) {
  MenuMgr::Instance().SetNetBlock(true);
  LoomNet::RequestWorldBossEncourage_Free(guard([this, itemId, itemCount](const Hash& answer) {
                                            destnSectorIndex = Global::INT32(answer.child("slot"));
                                            // The item count is adjusted before the subscribers
                                            // run, so a pane that redraws in its handler sees the
                                            // count after the spin. A refused spin does not come
                                            // this way and leaves the count alone.
                                            MyItems::instance().updateMyItemCount(itemId, itemCount);
                                            MenuMgr::Instance().SetNetBlock(false);
                                            InvokeEncourageFreeSuccess();
                                          }),
                                          afterRefusalDialog(guard([this](const std::string&, const std::string&) {
                                            MenuMgr::Instance().SetNetBlock(false);
                                            // No code is kept here, unlike in the paid spin: the
                                            // standard dialog has already told the player the
                                            // reason.
                                            InvokeEncourageFreeFailed();
                                          })),
                                          eventId);
}

void WorldBossModelJ::BuyFreeTimes(int eventId) {
  MenuMgr::Instance().SetNetBlock(true);
  // The answer's content is not read. Subscribers hear only that the purchase went through, and
  // the refreshed seed follows with onUpdateSeed.
  LoomNet::RequestWorldBossBuyChance(guard([this](const Hash&) {
                                       MenuMgr::Instance().SetNetBlock(false);
                                       InvokePayForChallengeSuccess();
                                       UpdateSeed::instance().update_seed_ajax(true,
                                                                               guard([this] { InvokeUpdateSeed(); }));
                                     }),
                                     guard([this](const std::string&, const std::string& code) {
                                       MenuMgr::Instance().SetNetBlock(false);
                                       // Shares the field with the paid spin, so it tells of the
                                       // latest refusal of either and has to be read inside the
                                       // failure handler.
                                       refusedCode = code;
                                       InvokePayForChallengeFailed();
                                     }),
                                     eventId);
}

int WorldBossModelJ::GetItemNum(int itemId) const {
  // Items are keyed by the letter i and their number: item 42 is looked up as "i42".
  return GameMain::getSeed().at("items").child("i" + std::to_string(itemId)).toInt();
}

std::string WorldBossModelJ::GetItemSpriteName(int itemId) const { return MyItems::GetItemTileName(itemId); }

void WorldBossModelJ::OpenMarchMenuForWorldBoss(int eventId) {
  // The type tells the march menu that this march goes against the world boss, and the id says in
  // which event.
  MenuMgr::Instance().PushMenu("MarchMenu", Hash{{"eventId", eventId}, {"type", Constant::MarchType::WORLDBOSS}},
                               "trans_pop");
}

void WorldBossModelJ::OpenRankAwardMenu(const Hash& param) {
  MenuMgr::Instance().PushMenu("EventRankAwardPreviewMenu", param.toValue(), "trans_pop");
}

void WorldBossModelJ::OpenWorldBossRuleMenu(const std::string& message) {
  MenuMgr::Instance().PushMenu("EventRulesMenu", message, "trans_pop");
}

void WorldBossModelJ::RefreshWorldBossDataFromServer(int eventId, bool isCrossWorld) {
  const auto done = guard([this](const Hash& answer) {
    // An answer without the flag or the event table raises nothing, so the pane keeps what it
    // shows.
    if (okWith(answer, "event")) InvokeRefreshDataFromServer(answer.child("event"));
  });
  const Params form{"detail", Datas::Instance().getGameLanguageAb(), eventId};
  // Both kinds of event take the same form and the same handler; only the request differs.
  isCrossWorld ? LoomNet::reqGetCrossWorldDetailInfo(form, done) : LoomNet::reqGetEventDetailInfo(form, done);
}

void WorldBossModelJ::SendMessage_Attack(int eventId) {
  // The player's name is put into the text here, so the realm receives a finished line.
  const std::string comment = Datas::getArString("WorldBoss.SystemTip", {QVRPlayer::CurrentPlayer().Name});
  LoomNet::SendMessageOfWorldBoss(
      {}, {}, {{"eventId", eventId}, {"sid", Datas::Instance().worldid()}, {"comment", comment}, {"ctype", 1}});
}

void WorldBossModelJ::ReceiveWorldBossMessages(int eventId) {
  // A refusal is told as every other is, and then the ticker is told that no list comes.
  LoomNet::ReceiveWorldBossMessages(
      guard([this](const Hash& answer) {
        // An answer can arrive and still say no. It then ends in the same event as a refusal, so
        // the ticker hears of either.
        if (answer.child("ok").toBool())
          InvokeReceivedMessages(answer.at("data.newChats"));
        else
          InvokeMessagesRefused();
      }),
      afterRefusalDialog(guard([this](const std::string&, const std::string&) { InvokeMessagesRefused(); })),
      {{"eventId", eventId}, {"sid", Datas::Instance().worldid()}});
}

void WorldBossModelJ::GoToRankingPage(int page, int eventId) {
  // The page goes out as given, without a check of its range, so the caller has to keep it within
  // the pages that exist.
  LoomNet::reqGetEventPageOfRanking({"ranking", eventId, page}, guard([this](const Hash& answer) {
                                      if (okWith(answer, "ranking")) InvokeRefreshRankingData(answer.child("ranking"));
                                    }));
}

// Differs from GoToRankingPage in sending RankDesc too, which names the board wanted. Both end in
// InvokeRefreshRankingData, so one handler can serve the two.
void WorldBossModelJ::RefreshWorldBossDatas(int page, int eventId, int RankDesc) {
  LoomNet::reqGetCrossWorldBossRankDesc({"ranking", eventId, page, RankDesc}, guard([this](const Hash& answer) {
                                          if (okWith(answer, "ranking"))
                                            InvokeRefreshRankingData(answer.child("ranking"));
                                        }));
}

}  // namespace vellgard
