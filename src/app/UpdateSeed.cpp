// The refresh request, and the order in which the parts of its answer are applied.
#include "app/UpdateSeed.h"

#include <array>

#include "Map/merge/WorldMergeMan.h"
#include "Map/mines/MineMgr.h"
#include "account/CommunityController.h"
#include "account/GameCenterHelper.h"
#include "alliance/Alliance.h"
#include "alliance/AllianceExtInfo.h"
#include "alliance_war/AllianceWarController.h"
#include "app/CitiesElsewhere.h"
#include "app/CurrentCity.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "chat/ChatData.h"
#include "chat/ChatMenu.h"
#include "chat/ChatNotices.h"
#include "city/CityQueue.h"
#include "city/GuardianStatueLogic.h"
#include "city/KingdomGateLogic.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "core/ServiceLocator.h"
#include "economy/BuffAndAlert.h"
#include "economy/GloryBuff.h"
#include "economy/GodBuffData.h"
#include "economy/Research.h"
#include "economy/Resource.h"
#include "events/Museum.h"
#include "events/SignUpCalendar.h"
#include "gear/GearManager.h"
#include "gear/GearNet.h"
#include "gear/GearSysController.h"
#include "hud/MainChrom.h"
#include "items/MyItems.h"
#include "items/Shop.h"
#include "mail/Message.h"
#include "mail/screens/EmailMenu.h"
#include "mount/MountManager.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "purchases/PaymentMenuCS.h"
#include "purchases/saleNotices.h"
#include "pve/PVEManager.h"
#include "quests/LadderWar.h"
#include "quests/Quests.h"
#include "troops/Barracks.h"
#include "troops/Walls.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

constexpr std::array skinBuffs{"citySkinSpeedBuff",
                               "citySkinVaultCapacityBuff",
                               "citySkinTrainingSpeedBuff",
                               "citySkinHospitalCapacityBuff",
                               "citySkinTreatingSpeedBuff",
                               "marchSkinSpeedBuff",
                               "marchSkinVaultCapacityBuff",
                               "marchSkinTrainingSpeedBuff",
                               "marchSkinHospitalCapacityBuff",
                               "marchSkinTreatingSpeedBuff"};
constexpr std::array shopRates{"buy_upgrade_rate_building", "buy_upgrade_rate_research", "buy_speedup_rate_march",
                               "buy_speedup_rate_training", "buy_speedup_rate_fortify",  "buy_speedup_rate_scout",
                               "buy_speedup_rate_treating"};

/// In the order of their download.
enum MailKind : std::size_t { Reports, SystemBox, Inbox, SentBox, LadderWarReports, MailKinds };
constexpr std::array<const char*, MailKinds> mailFlags{"hasNewReport", "hasNewSysMail", "hasNewReceiveMail",
                                                       "hasNewSentMail", "hasNewLadderCombatReport"};

/// Mail that comes while the mail screen is open shows there, as it would when the screen is opened again.
void tellMailScreen() {
  if (const auto screen = MenuMgr::Instance().openMenu("EmailMenu").as<EmailMenu>()) screen->mailArrived();
}

/// Downloads one kind after another up to the first that has no news; a later answer announces the rest again.
void downloadMail(std::array<bool, MailKinds> hasNews, std::size_t kind) {
  if (kind == MailKinds) return Global::Log("download message success.......");
  if (!hasNews[kind]) return;
  const auto next = [=] {
    tellMailScreen();
    downloadMail(hasNews, kind + 1);
  };
  Message& mail = Message::getInstance();
  if (kind == SystemBox || kind == Inbox)
    mail.DownLoadInboxs(kind == SystemBox, next);
  else if (kind == SentBox)
    mail.DownLoadOutboxs(next);
  else
    mail.DownLoadReports(kind == LadderWarReports, next);
}

void downloadNewMail(const Hash& answer) {
  std::array<bool, MailKinds> hasNews{};
  std::ranges::transform(mailFlags, hasNews.begin(), [&](const char* key) { return _Global::GetBoolean(answer[key]); });
  const auto first = std::ranges::find(hasNews, true);
  if (first != hasNews.end()) downloadMail(hasNews, std::size_t(first - hasNews.begin()));
}

void switchChatTransport(const Hash& chat) {
  GameMain& game = GameMain::instance();
  const std::string wanted = chat["switch"].toText();
  if (wanted == "1" && !Datas::bChatSocket) {
    Datas::bChatSocket = true;
    Datas::chatServerIP = chat["host"].toText();
    Datas::chatServerPort = chat["port"].toInt();
    game.InitUserInfo();
    game.ReSign();
  } else if (wanted == "0" && Datas::bChatSocket) {
    game.CloseSocket();
    game.InitHttpChat();
    ChatData::getInstance().takeOverFromSocket();
    Datas::bChatSocket = false;
  }
  if (const auto menu = MenuMgr::Instance().getChatMenu()) menu->ChangeChatType(Datas::bChatSocket);
}

void applySockets(const Hash& socket) {
  const Hash chat = socket.child("chat");
  if (chat) switchChatTransport(chat);
  if (const Hash spinner = socket.child("spinner"))
    Datas::bSpinnerSocket = chat && Datas::bChatSocket && spinner["switch"].toText() == "1";
}

/// The balances that the gem counts show, to tell whether an answer changed them.
std::array<std::int64_t, 3> gemBalancesOf(const Hash& seed) {
  const Hash player = seed.child("player");
  return {player.child("gems").toLong(), player.child("worldGems").toLong(), player.child("totalGems").toLong()};
}

/// Replaces the leaf of a node that the seed already has.
void setAmount(const Hash& target, const Hash& source) {
  if (target && source) target.setValue(source.toLong());
}

void showSlots() {
  Barracks& barracks = Barracks::instance();
  barracks.Queue.SynDataWithSeed();
  barracks.TreatQueue.SynDataWithSeed();
  Walls::instance().Queue.SynDataWithSeed();
  MenuMgr& menus = MenuMgr::Instance();
  if (GameMain::hud()) {
    menus.UpdateTrainProgress();
    menus.UpdateTreatProgress();
  }
  menus.UpdateData();
}

}  // namespace

/// One request. It ends once: by a callback, or when the callbacks are dropped unheard.
class UpdateSeed::Flight {
 public:
  Flight(UpdateSeed& sender, std::uint64_t number) : sender(sender), number(number) {}
  Flight(const Flight&) = delete;
  Flight& operator=(const Flight&) = delete;
  ~Flight() { end(); }

  void end() {
    const Ref<UpdateSeed> ended = std::exchange(sender, nullptr);
    // After a restart the sender may linger, but the refresh belongs to its successor.
    // A flight that an error already ended, and that a follow-up may have replaced, ends no other.
    if (ended && PerSession<UpdateSeed>::exists() && ended == &instance() && ended->flights == number &&
        ended->inFlight)
      ended->UpdateSeedExceptionHandle();
  }

 private:
  Ref<UpdateSeed> sender;
  std::uint64_t number;
};

UpdateSeed& UpdateSeed::instance() { return PerSession<UpdateSeed>::get(); }

void UpdateSeed::update_seed_ajax(bool marchForceUpdateFlag, std::function<void()> updateSeedDoneCallback) {
  if (inFlight) {
    // The answer in flight may be older than what the asker wants to show, such as a dialog's figures at its opening:
    // one refresh follows it for all who asked meanwhile. What a done callback asks for is not followed, or a callback
    // that always asks would never let the refresh rest.
    if (runningDone) return;
    followUp.asked = true;
    followUp.marchForce = followUp.marchForce || marchForceUpdateFlag;
    if (updateSeedDoneCallback) followUp.done.push_back(std::move(updateSeedDoneCallback));
    return;
  }
  inFlight = true;
  const auto flight = std::make_shared<Flight>(*this, ++flights);
  LoomNet::UpdateSeedNet(marchForceUpdateFlag,
                         guard([this, flight, done = std::move(updateSeedDoneCallback),
                                itemChanges = MyItems::instance().changesMadeHere()](const Hash& answer) {
                           answerKnowsOwnWrites = !ownQueueWrites.sinceAnswer();
                           answerKnowsOwnItems = !MyItems::instance().mayMissChanges(itemChanges);
                           const bool applied = autoUpdateResult(answer);
                           answerKnowsOwnWrites = answerKnowsOwnItems = true;
                           if (applied && done) {
                             runningDone = true;
                             done();
                             runningDone = false;
                           }
                           if (spend(needCheckQuestCntForBuilding)) Quests::instance().checkForBuilding();
                           if (spend(needCheckQuestCnt)) Quests::instance().checkForTroop();
                           flight->end();
                         }),
                         // The refresh comes again in its time; until the flight ends no other may start.
                         hearingLostAnswers([flight](const std::string&, const std::string&) { flight->end(); }));
}

void UpdateSeed::UpdateSeedExceptionHandle() {
  inFlight = false;
  runningDone = false;
  if (GameMain::exists()) GameMain::instance().invokeUpdateSeedInTime(GameMain::SEED_REFRESH_PERIOD);
  if (!followUp.asked) return;
  auto asked = std::exchange(followUp, {});
  update_seed_ajax(asked.marchForce, [done = std::move(asked.done)] {
    for (const auto& each : done) each();
  });
}

void UpdateSeed::takeAntiScouting(const Hash& ends) {
  // A city hidden on another device of the ruler's is hidden here too. An end only moves on, so a refresh that crossed
  // a hiding bought here keeps the later one.
  bool changed = false;
  for (const auto& [cityKey, end] : ends) {
    const Hash known = seed.ensure("antiscouting").child(cityKey);
    if (known && known.toLong() >= end.toLong()) continue;
    seed.ensure("antiscouting").setLeaf(cityKey, end.toLong());
    changed = true;
  }
  if (changed) BuffAndAlert::instance().updateBuff(Constant::BuffType::BUFF_TYPE_ANTI_SCOUT, -1);
}

bool UpdateSeed::store(const Hash& answer, const char* key) {
  const Hash part = answer[key];
  if (part) seed.set(key, part);
  return bool(part);
}

bool UpdateSeed::autoUpdateResult(const Hash& answer) {
  if (!answer.child("ok").hasValue()) return false;
  // The realm forgot this device while it slept for a day: what it missed no refresh tells again, so the game signs
  // in anew and takes the whole seed.
  if (answer["newsLost"].toBool() && GameMain::exists()) {
    GameMain::instance().restartGame();
    return false;
  }
  GameMain::takeServerTime(answer["resmicrotime"]);
  SignUpCalendar::Update();
  const auto gemsBefore = gemBalancesOf(seed);
  applyWorld(answer);
  applyCampaign(answer);
  applyCities(answer);
  applyArmy(answer);
  applyEvents(answer);
  applyClosingParts(answer);
  if (gemBalancesOf(seed) != gemsBefore) MenuMgr::Instance().sendNotification(Constant::Notice::GEMS_UPDATED);
  return true;
}

void UpdateSeed::applyWorld(const Hash& answer) {
  if (const Hash players = seed["players"])
    for (const auto& [key, player] : answer["players"]) players.set(key, player);
  for (const auto& [key, name] : answer["allianceNames"]) seed.ensure("allianceNames").set(key, name);
  SetSeedByFieldName(answer, "hasAdvanced");
  SetSeedByFieldName(answer, "magicalBoxHasEvent");
  // The realm repeats the day's free play of the boxes, so that one taken on another device goes and the next day's
  // comes without a new sign-in.
  storeFresh(answer, "hasFreePlay");

  AllianceExtInfo& alliance = AllianceExtInfo::instance();
  if (const Hash buffs = answer["allianceBuff"])
    alliance.SyncAllianceBuffs(buffs["bonus"]);
  else
    alliance.Clear();
  if (const Hash points = answer["alliancePointInfo"]) alliance.SyncFromUpdateSeed(points);
  // Another officer may have raised or started a buff, or spent the points, since the buffs' screen opened.
  if (answer["allianceBuff"] || answer["alliancePointInfo"])
    MenuMgr::Instance().sendNotification(Constant::Notice::ALLIANCEBUFFINFO_CHANGE);

  applySockets(answer["socket"]);
  AllianceWarController::Instance().UpSeed(answer);
  if (const Hash marches = answer["updateMarch"]) update_march(marches);
  if (const Hash mining = answer["updateMining"]) MineMgr::Instance().UpdateMining(mining);
  for (const char* key : skinBuffs) store(answer, key);
}

void UpdateSeed::applyCampaign(const Hash& answer) {
  PVEManager& campaign = PVEManager::instance();
  // A kind whose table is still on its way takes the stored block up once the table is ready.
  for (const auto& [key, campaignType] : allianceBossKeys)
    if (store(answer, key) && campaign.GetChapterIDsByCampaignType(campaignType))
      campaign.UpdateAllianceBoss(answer[key], campaignType);
  if (_Global::GetBoolean(answer.at("private_update.needUpdateLB"))) GameCenterHelper::SyncGameCenterLeaderBoard();

  if (const Hash rates = seed["shop_params"])
    for (const char* key : shopRates)
      if (const Hash rate = answer["shop_params"].child(key)) rates.set(key, rate);
  store(answer, "buyUpgradeRate");
  if (answer["march_energy_data"] && store(answer, "march_energy_config")) storeFresh(answer, "march_energy_data");
  takeAntiScouting(answer["antiscouting"]);

  if (storeFresh(answer, "energy_data")) campaign.syncEnergySeed();
  for (const auto& [key, message] : {std::pair{"elite_campaign_on", "updateCouldEnableEliteCampaign"},
                                     std::pair{"epic_campaign_on", "updateCouldEnableEpicCampaign"}}) {
    if (answer[key].toInt() == seed[key].toInt() || !store(answer, key)) continue;
    if (const auto menu = MenuMgr::Instance().getMenu("CampaignMenu")) menu->SendMenuMessage(message, {});
  }
  for (const char* key : {"elite_energy_data", "epic_energy_data"})
    if (storeFresh(answer, key)) campaign.syncEnergySeed();
  for (const char* key : {"elite_energy_config", "epic_energy_config", "energy_config"})
    if (store(answer, key)) campaign.syncEnergySeed();
  if (storeFresh(answer, "mineEnergy")) MineMgr::Instance().syncEnergySeed();
}

void UpdateSeed::applyCities(const Hash& answer) {
  if (const Hash incoming = answer["queue_atkinc"]) update_atkinc(incoming);
  update_inventory(answer["updateInventory"]);
  update_items(answer["items"]);
  // Comes only when a wild has been lost to another ruler, which no march of the player's would tell.
  store(answer, "wilderness");
  // A city founded, moved or left on another device of the ruler's is so here too.
  if (answer["cities"] && GameMain::exists()) takeCitiesFromElsewhere(seed, answer);
  if (storeFresh(answer, "fortifications")) {
    for (const int typeId : Constant::FortificationTypesIDS) Walls::instance().UpadateTroopList(typeId);
    MenuMgr::Instance().sendNotification("WallUnitsCntUp", {});
  }
  update_seed(answer["updateSeed"]);
  for (const Hash& city : answer["cityInfo"].values())
    CityQueue::instance().UpdateSeedGateState(city["cityId"].toInt(), city["gateStatus"].toText());
  if (store(answer, "cityReleaseTime")) {
    updateCityComingTime();
    CityQueue::instance().updateQueue();
  }
  if (answer["gemBalance"] && !Resource::instance().gemsChanged().sinceAnswer()) {
    setAmount(seed.at("player.gems"), answer["gemBalance"]);
    Resource::instance().tookGemsBalance();
  }
  setAmount(seed["reassign_time"], answer["reassign_time"]);
  // A sale or a purchase for castar on another device shows here; one of this device's own meanwhile stays.
  if (answerKnowsOwnItems)
    for (const char* key : {"protectTime", "castarValue", "refreshTime", "refreshPrice", "castarSwitch", "cap"})
      setAmount(seed["castar"].child(key), answer["castar"].child(key));
  // Settings that the realm keeps, as another device of the ruler's changed them: the screens read them at opening.
  store(answer, "playerSettings");
  store(answer, "push");
  // A city that another device of the ruler's renamed bears its new name here too.
  for (const auto& [cityKey, name] : answer["cityNames"])
    if (const int cityId = cityOfKey(cityKey)) MyItems::instance().takeCityName(cityId, name.toText());
  downloadNewMail(answer);
  // Mail read or deleted on another device of the ruler's is so here too.
  if (const Hash flags = answer["mailFlags"]) {
    Message::getInstance().TakeFlagsFromElsewhere(flags);
    tellMailScreen();
  }
}

void UpdateSeed::applyArmy(const Hash& answer) {
  updateMarchId(answer["outgoing_marches"]);
  if (store(answer, "allianceDiplomacies")) Alliance::getInstance().followDiplomacies(answer["allianceDiplomacies"]);
  if (!changedSinceAnswer("might") && answer["updateMight"]) {
    setAmount(seed.at("player.might"), answer["updateMight"]);
    tookFresh("might");
  }
  if (const Hash player = answer["player"]) update_player(player);
  if (const Hash setting = answer["serverSetting"]) {
    if (auto* gear = ServiceLocator::GetGearSysController()) gear->UpdateFromSettingSeed(setting);
    Alliance::getInstance().UpdateServerSetting(setting);
  }
  // The counts at home as they stood before a march set out here, or before an order took its troops, stay behind.
  if (!Barracks::instance().unitsChanged().sinceAnswer())
    for (const char* key : {"updateCityUnits", "city_unit_count"})
      if (const Hash units = answer[key]) Barracks::instance().update_cityUnits(units);
  bool slotsChanged = false;
  if (const Hash slots = answer["training_queue"]) slotsChanged |= update_trainslots(slots);
  if (const Hash slots = answer["treating_queue"]) slotsChanged |= update_treatslots(slots);
  slotsChanged |= delete_trainslots(answer["training_bad_queue"]);
  if (const Hash slots = answer["fortify_queue"]) slotsChanged |= update_wallTrainSlots(slots);
  // An order that another device of the ruler's placed or cancelled shows on the screens and the bars at once.
  if (slotsChanged) showSlots();
  // So do a construction or a research that it began, sped up or ended; the city and the bars follow the queues.
  bool queuesChanged = update_constructions(answer["queue_con"], answer["buildings"]);
  queuesChanged |= update_research(answer["queue_tch"]);
  queuesChanged |= Research::instance().takeRealmsLevels(answer["tech"]);
  if (queuesChanged) MenuMgr::Instance().UpdateData();
  if (storeFresh(answer, "LadderWar")) {
    LadderWar::instance().updateData();
    if (const auto hud = GameMain::hud()) hud->setLadderWarFlag();
  }
  if (const Hash knights = answer["knights"]) addKnights(knights);
  if (const Hash knights = answer["updateKnight"]) update_knights(knights);
}

void UpdateSeed::applyEvents(const Hash& answer) {
  if (answer["shopUpgraded"].hasValue() && Shop::exists()) {
    Shop::instance().updateShop = true;
    MenuMgr::Instance().sendNotification("UpdateShopData", {});
  }
  if (store(answer, "geEvent")) KingdomGateLogic::Instance().UpdateEventSeed(seed.at("geEvent.crossWorldEvents"));
  GuardianStatueLogic::UpdateEventSeed();
  constexpr char shopChangedAt[] = "global_update_time.show_shop_uptime";
  if (seed.at(shopChangedAt).toLong() < answer.at(shopChangedAt).toLong() && Shop::exists())
    Shop::instance().updateShop = true;
  if (const Hash privateUpdate = answer["private_update"]) updateGems(privateUpdate);

  storeFresh(answer, "wheelgame");
  store(answer, "config");
  Payment::instance().DirectPurchaseItem(answer["pop_payment"]);
  if (store(answer, "activity")) updateOfferParams();
  seed.set("memoryGame", answer["memoryGame"]);
  if (storeFresh(answer, "moon_runes")) UpdateMoonRune(answer["moon_runes"]);
  if (store(answer, "cityBuff")) GodBuffData::getInstance().updateBuff(seed["cityBuff"]);
  store(answer, "showWarHall");
  if (auto* museum = ServiceLocator::GetMuseum()) museum->UpdateEventNum(answer);
  GearManager::Instance().UpdateBySeed(seed);
  // Arms and mounts changed on another device of the ruler's: their lists are asked for again.
  GearNet::Instance().followRevision(answer["gearRevision"].toText());
  MountManager::Instance().FollowRevision(answer["mountRevision"].toText());
}

// Most of these parts end when an answer leaves them out.
void UpdateSeed::applyClosingParts(const Hash& answer) {
  GameMain& game = GameMain::instance();
  const auto hud = GameMain::hud();

  seed.set("chatSales", answer["chatSales"]);
  seed.set("chatSalesChrome", answer["chatSalesChrome"]);
  saleNotices::instance().InitsaleNotices();
  if (hud) hud->updateSalesIcon();
  ChatNotices::instance().InitChatNotices();
  game.IsTranslate(answer);
  game.SyncPlayerData();
  WorldMerge::WorldMergeMan::GetInstance().UpdateSeed(answer["servermerge"]);
  if (hud) hud->UpdateWorldMerge();

  update_playerEffects(answer);
  update_buffEvent(answer);
  GloryBuff::UpdateData(answer["gloryBuffs"]);
  store(answer, "gloryValue");
  if (!changedSinceAnswer("blueLight")) seed.set("blueLight", answer["blueLight"]);
  // The gems still to buy for the next blue-light chest follow the refresh, as a purchase moves them.
  Payment::instance().blueLightData.init(seed);
  seed.set("isPaidAssign", answer["isPaidAssign"]);
  CommunityController::Update(answer["community"]);
  seed.set("treat_status_hospital", answer["treat_status_hospital"]);
  if (seed["treat_status_hospital"]) game.updateAllAltarStatue();

  PaymentMenuCS::isShowBeginnerOffer = true;
  if (hud) hud->OnUpdateSeed();
}

bool UpdateSeed::noteChangedHere(std::string_view key) { return guardOf(key).note(); }

void UpdateSeed::tookFresh(std::string_view key) { guardOf(key).taken(); }

ChangedHere& UpdateSeed::guardOf(std::string_view key) {
  auto found = changedHere.find(key);
  if (found == changedHere.end()) found = changedHere.emplace(std::string(key), ChangedHere()).first;
  return found->second;
}

bool UpdateSeed::changedSinceAnswer(std::string_view key) const {
  const auto found = changedHere.find(key);
  return found != changedHere.end() && found->second.sinceAnswer();
}

bool UpdateSeed::storeFresh(const Hash& answer, const char* key) {
  if (changedSinceAnswer(key) || !store(answer, key)) return false;
  tookFresh(key);
  return true;
}

void UpdateSeed::SetSeedByFieldName(const Hash& answer, const char* field) {
  if (seed.child(field))
    storeFresh(answer, field);
  else
    LoomNet::reportErrorToServer("update Error", {}, "Client Exception",
                                 "seedObj[hasAdvanced]==null seedObj[magicalBoxHasEvent]==null ", false);
}

void UpdateSeed::updateGems(const Hash& privateUpdate) {
  const Hash player = seed["player"];
  // A refresh that the realm answered before a purchase that is already paid for would give its gems back.
  if (!player || Resource::instance().gemsChanged().sinceAnswer()) return;
  setAmount(player["gems"], privateUpdate["gems"]);
  setAmount(player["worldGems"], privateUpdate["worldGems"]);
  if (privateUpdate["gems"] || privateUpdate["worldGems"]) Resource::instance().tookGemsBalance();
  const std::int64_t total = std::int64_t(player["gems"].toInt()) + player["worldGems"].toInt();
  if (const Hash shown = player["totalGems"]) shown.setValue(Global::INT32(double(total)));
}

void UpdateSeed::UpdateGloryBadge(const Hash& data) { seed.set("gloryIcons", data); }

}  // namespace vellgard
