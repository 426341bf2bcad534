/*
 * Takes in what the seed and the server's answers tell of the alliance war, keeps the lasting part
 * in the model and passes news to the screens through the UI event manager. Seeds enter by UpSeed,
 * answers by the OnReq methods, and requests leave through a requester. Requester, bridge and
 * event manager are created on first use, the first two by type name. Init creates the model that
 * the seed and answer methods write to, so it has to run before them; it also joins the game
 * clock, which OnDestroy leaves.
 */
#include "alliance_war/AllianceWarController.h"

#include <algorithm>
#include <utility>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "engine/device/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Log.h"
#include "hud/MainChrom.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/GUICommon.h"

namespace vellgard {
namespace {

constexpr int kDebugFrameRate = 20, kFrameRate = 50;
// While the debug switch is on, the requests are answered on the device by the tester's stand-in.
constexpr char kRequesterType[] = "AllianceWarNetRequest", kFakeRequesterType[] = "AllianceWarFakeNetRequest",
               kBridgeType[] = "AllianceWarJSImpl";
/// The last castle battle whose report has popped up.
constexpr char kSeenReportKey[] = "AlliWarReportSeen";

// An object without entries and an empty text count as not filled, just like a missing node, so
// callers can skip all of them with one test.
bool filled(const Hash& node) { return node && (node.size() > 0 || !node.toText().empty()); }

// Creates the object once and keeps it in the slot. If the type name is not found the slot stays
// empty, the caller gets null and the next call looks again.
template <class Interface>
void findByType(std::unique_ptr<Interface>& slot, const char* typeName) {
  if (slot) return;
  if (const auto* type = Global::GetType(typeName)) slot = type->createAs<Interface>();
}

}  // namespace

void AllianceWarController::Init() {
  mAllianceWarModel = std::make_unique<AllianceWarModel>();
  GameTimeUpdateController::Instance().RegistUpdate(this);
}

void AllianceWarController::OnDestroy() {
  // Tests for the instance first, so that teardown does not reach for an update controller that is
  // no longer there.
  if (GameTimeUpdateController::HaveInstance()) GameTimeUpdateController::Instance().UnRegistUpdate(this);
}

std::int64_t AllianceWarController::now() { return GameMain::unixtime(); }

AllianceWarUIEvtManager& AllianceWarController::UIEvtManager() {
  if (!mUIEvtManager) mUIEvtManager = std::make_unique<AllianceWarUIEvtManager>();
  return *mUIEvtManager;
}

IAllianceWarJS* AllianceWarController::JSAllianceWar() {
  findByType(mJSAllianceWar, kBridgeType);
  return mJSAllianceWar.get();
}

IAllianceWarNetRequest* AllianceWarController::NetRequester() {
  findByType(mNetRequester, mIsNetDebug ? kFakeRequesterType : kRequesterType);
  return mNetRequester.get();
}

void AllianceWarController::SetIsNetDebug(bool on) {
  mIsNetDebug = on;
  // Dropped because findByType keeps a filled slot: the next request then creates the requester
  // that fits the switch.
  mNetRequester.reset();
  if (on) model().isAllianceWarSwitchOn = true;
  engine::Screen::setFrameRate(on ? kDebugFrameRate : kFrameRate);
}

bool AllianceWarController::IsAllianceWarOpen() const {
  const std::int64_t t = now();
  // The start second belongs to the war and the end second does not: a war from 1000 to 2000 is
  // open at 1000 and at 1999, and closed at 2000. With both times at 0 it is closed even while the
  // switch is on.
  return IsAllianceWarSwitchOn() && AllianceWarStartTime() <= t && t < AllianceWarEndTime();
}

// The seed.

void AllianceWarController::UpSeed(const Hash& seed) {
  if (!seed) return;
  if (!mSeedHeldByDebug) {
    if (const Hash war = seed.child("allianceWar")) UpSeedWarInfo(war);
    UpSeedVehicles(seed.child("awVehicleInfo"));
    UpSeedSiege(seed.child("awarSiegeInfo"));
  }
  UpdateSeed_ReportView(seed.child("awarSiegeReport"));
}

void AllianceWarController::DebugUpdateSeed(const Hash& seed) {
  // The hold is lifted so that this seed itself gets through UpSeed, then set again if the seed
  // has content. From then on ordinary seeds reach only the report view, until an empty debug seed
  // releases the hold.
  mSeedHeldByDebug = false;
  UpSeed(seed);
  mSeedHeldByDebug = filled(seed);
}

void AllianceWarController::UpdateSeed_ReportView(const Hash& reportObj) {
  if (!filled(reportObj)) return;
  const std::string id = reportObj.child("rid").toText();
  // The preferences outlast the session, so a report that has popped up once does not do so again
  // after a restart.
  if (id.empty() || id == engine::preferences::getString(kSeenReportKey)) return;
  const AlliWarDataClass::SeigeReport report(reportObj.child("boxContent"));
  // The exchange stores the new id and yields the old one, so the listeners hear of a report once
  // while the seeds go on repeating it. This mark is apart from the stored one, because the pop-up
  // may still have to wait.
  if (std::exchange(mToldReportId, id) != id) UIEvtManager().OnUpdateSeed_ReportView(report);
  // The pop-up waits until the city or the map is in front. Every refresh repeats the newest report, so one that came
  // while a screen was open pops up with the first refresh after the player has closed it.
  if (!MenuMgr::exists() || MenuMgr::Instance().GetCurVistaMenu() || !MenuMgr::Instance().CheckOnMainchrom()) return;
  const auto hud = MenuMgr::Instance().getMenu<MainChrom>();
  if (!hud) return;
  // Marked as seen only once the HUD is at hand; a return before this point leaves the report to
  // be tried again with the next seed.
  engine::preferences::setString(kSeenReportKey, id);
  hud->HandleAllianceWarSiegeReport(Value::box(report));
}

void AllianceWarController::UpSeedWarInfo(const Hash& data) {
  AllianceWarModel& war = model();
  war.isAllianceWarSwitchOn = data.child("warOpen").toBool();
  const Hash info = data.child("warInfo");
  // Without war info all four times fall to 0, which closes the war. The troop limit and the
  // under-attack flag below keep their last values when their nodes are absent.
  const bool hasInfo = filled(info);
  war.allianceWarStartTime = hasInfo ? info.child("startTime").toLong() : 0;
  war.allianceWarEndTime = hasInfo ? info.child("endTime").toLong() : 0;
  war.warRewardEndTime = hasInfo ? info.child("rewardEndTime").toLong() : 0;
  war.allianceWarNotifyTime = hasInfo ? info.child("notifyTime").toLong() : 0;
  if (const Hash conf = data.child("conf"); filled(conf)) war.maxTroopNumConf = conf.child("maxPerTroopCnt").toInt();
  if (const Hash notice = data.child("notice"); filled(notice))
    war.isAllyCityUnderAttack = notice.child("underAttk").toBool();
}

// Sieges and attacks have separate stores of chances. A node that is absent leaves its store as it
// was.
void AllianceWarController::UpSeedVehicles(const Hash& data) {
  if (!filled(data)) return;
  AllianceWarModel& war = model();
  if (const Hash siege = data.child("aVehicleInfo"); filled(siege)) {
    war.SiegeCnt = siege.child("num").toInt();
    war.maxSiegeCnt = siege.child("base").toInt();
    war.siegeCntAddInterval = siege.child("interval").toLong();
    war.SiegeCntAddTime = siege.child("nextUT").toLong();
  }
  if (const Hash attack = data.child("pVehicleInfo"); filled(attack)) {
    war.attackCnt = attack.child("num").toInt();
    war.maxAttackCnt = attack.child("base").toInt();
    war.buyAttackCntCost = attack.child("cost").toInt();
    war.attackCntAddInterval = attack.child("interval").toLong();
    war.attackCntAddTime = attack.child("nextUT").toLong();
  }
}

// The seed's form of a siege names neither the besieged castle nor the alliance's siege chances. The chances come
// with the vehicles, which the seed gives first, and a siege against the same castle keeps the name it was given.
void AllianceWarController::UpSeedSiege(const Hash& data) {
  if (!filled(data)) return;
  IAllianceWarJS* bridge = JSAllianceWar();
  if (!bridge) return;
  const Siege siege = bridge->ParseSiegeData(data);
  if (siege && siege->siegeIsValid) {
    const AllianceWarModel& war = model();
    // Copied in before the comparison below, so a change in the chances alone is enough to make
    // the siege count as new.
    siege->siegeCnt = war.SiegeCnt;
    siege->siegeCntAddTime = war.SiegeCntAddTime;
    if (siege->siegeAttackCityName.empty() && siege->siegeAttackXCoord == war.siege.SiegeAttackXCoord &&
        siege->siegeAttackYCoord == war.siege.SiegeAttackYCoord)
      siege->siegeAttackCityName = war.siege.SiegeAttackCityName;
    // Every refresh repeats the siege: one that brings nothing new leaves the lists as they are, scrolled where the
    // player left them.
    SortSiegeItemByPlrId(*siege);
    // Troop lists compare place by place, hence the sort before this: the same two knights in
    // swapped order would otherwise pass for a change.
    if (war.siege.siegeData && *war.siege.siegeData == *siege) return;
  }
  // A null siege or one that is not valid skips the comparison and is handed on as it is.
  OnReqSiegeInfo(siege);
}

// Refreshes the attack chances but not attackCntAddInterval, which stays as the seed gave it and
// which SpendAttackChance needs for its clock.
void AllianceWarController::NotifyAttackInfo(const Hash& data) {
  if (!filled(data)) return;
  AllianceWarModel& war = model();
  war.buyAttackCntCost = data.child("cost").toInt();
  war.attackCnt = data.child("num").toInt();
  war.maxAttackCnt = data.child("base").toInt();
  war.attackCntAddTime = data.child("nextUT").toLong();
}

// Takes one attack chance off the local count; at 0 nothing happens. With 5 of 5 chances and an
// interval of 600, a spend at 1000 sets the next chance to 1600 and leaves 4. A second spend
// leaves 3 and the clock still at 1600, as the store was no longer full.
void AllianceWarController::SpendAttackChance() {
  AllianceWarModel& war = model();
  if (war.attackCnt < 1) return;
  // The clock towards the next chance starts when the first one of a full store is spent.
  if ((war.attackCnt >= war.maxAttackCnt || war.attackCntAddTime == 0) && war.attackCntAddInterval > 0)
    war.attackCntAddTime = now() + war.attackCntAddInterval;
  // Lowered last, because the test above has to see the store while it is still full.
  --war.attackCnt;
}

// Requests. Without a requester (which only a broken build lacks) a request is logged and goes nowhere.

#define VG_WAR_REQUEST(call)                                         \
  if (IAllianceWarNetRequest* requester = NetRequester()) {          \
    requester->call;                                                 \
  } else {                                                           \
    engine::log::error("The alliance war has no requester: " #call); \
  }

// The requester is looked up anew for each request, so a change of the debug switch takes effect
// with the next one.
void AllianceWarController::ReqCastleInfo() { VG_WAR_REQUEST(ReqCastleInfo()) }
void AllianceWarController::ReqEnforceTroops(int page) { VG_WAR_REQUEST(ReqEnforceTroops(page)) }
void AllianceWarController::ReqAttackers(int page) { VG_WAR_REQUEST(ReqAttackers(page)) }
void AllianceWarController::ReqAllianceHonorRank(int page) { VG_WAR_REQUEST(ReqAllianceHonorRank(page)) }
void AllianceWarController::ReqPersonalHonor() { VG_WAR_REQUEST(ReqPersonalHonor()) }
void AllianceWarController::ReqAllianceWarRewardData() { VG_WAR_REQUEST(ReqAllianceWarRewardData()) }
void AllianceWarController::ReqClaimReward() { VG_WAR_REQUEST(ReqClaimReward()) }
void AllianceWarController::ReqBuyAlliAttackCnt(Done callBack) { VG_WAR_REQUEST(ReqBuyAlliAttackCnt(callBack)) }
void AllianceWarController::ReqSiegeInfo() { VG_WAR_REQUEST(ReqSiegeInfo()) }
void AllianceWarController::ReqStartSiege(int allianceId, const std::string& siegeToCityName, Done callback) {
  VG_WAR_REQUEST(ReqStartSiege(allianceId, siegeToCityName, callback))
}
void AllianceWarController::_ReqAttendSiege(int knightId, const std::vector<int>& troop) {
  VG_WAR_REQUEST(ReqAttendSiege(knightId, troop))
}
void AllianceWarController::_ReqRecallSiegeTroop(const AlliWarDataClass::SiegeTroopData& troopData) {
  VG_WAR_REQUEST(ReqRecallSiegeTroop(troopData))
}

#undef VG_WAR_REQUEST

void AllianceWarController::OnReqCastleInfo(const AlliWarDataClass::CastleData& castleData) {
  // Stored before the screens are told, so a listener that reads the model finds the new castle.
  model().castleData = castleData;
  UIEvtManager().OnReqCastleInfo(castleData);
}

// Reinforcements go straight to the screens, as do attackers, ranks, honour and rewards below;
// none of them is stored in the model here.
void AllianceWarController::OnReqEnforceTroops(const AllianceWarUIEvtManager::Troops& troops) {
  UIEvtManager().OnReqReinforceTroops(troops);
}

void AllianceWarController::OnReqAttackers(const AllianceWarUIEvtManager::Attacks& troops) {
  UIEvtManager().OnReqAttackerTroops(troops);
}

void AllianceWarController::OnReqAllianceHonorRank(const Shared<AlliWarDataClass::AlliHonorRankData>& data) {
  // Sorts the shared answer in place, lowest rank number first, so the screens can show the rows
  // in the order they get them. The answer must not be null.
  std::ranges::sort(data->data, {}, &AlliWarDataClass::ItemAlliHonorRankData::rank);
  UIEvtManager().OnReqAllianceWarRank(data);
}

void AllianceWarController::OnReqPersonalHonor(const AlliWarDataClass::PersonalHonorData& data) {
  UIEvtManager().OnReqPersonalHonor(data);
}

void AllianceWarController::OnReqAllianceWarRewardData(const Shared<AlliWarDataClass::RewardData>& data) {
  UIEvtManager().OnReqWarRewardData(data);
}

void AllianceWarController::OnReqClaimReward(bool isOk) { UIEvtManager().OnReqClaimReward(isOk); }

void AllianceWarController::OnReqBuyAlliAttackCnt(const AlliWarDataClass::BuyPAttackCntRetData* data) {
  // A null answer leaves the known chances and their clock alone.
  if (!data) return;
  model().attackCnt = data->curCnt;
  model().maxAttackCnt = data->maxCnt;
  model().attackCntAddTime = data->nextAutoAddTime;
}

void AllianceWarController::OnReqAttendSiege(bool isOk, const AlliWarDataClass::SiegeTroopData& attendTroop) {
  // A refused join leaves the siege unchanged.
  if (isOk) OnSiegeJoin(attendTroop);
}

void AllianceWarController::OnReqRecallSiegeTroop(bool /*isOk*/, const AlliWarDataClass::SiegeTroopData& troopData) {
  OnSiegeLeft(troopData);
}

void AllianceWarController::JumpToMapView(int xCoord, int yCoord) {
  // Without a bridge the jump is dropped silently, whereas a request without a requester is
  // logged.
  if (IAllianceWarJS* bridge = JSAllianceWar()) bridge->JumpToMapView(xCoord, yCoord);
}

void AllianceWarController::SendMsgToReinforcePlayer(int toUsrId, const std::string& toUsrName) {
  if (IAllianceWarJS* bridge = JSAllianceWar()) bridge->SendMsgToReinforcePlayer(toUsrId, toUsrName);
}

void AllianceWarController::OnUpdateGameTime(std::int64_t gameTime) {
  // The siege is brought up to this second before the listeners hear of it. The member is tested
  // directly because UIEvtManager() would create a manager just to tick it.
  UpdateSecondSiege(gameTime);
  if (mUIEvtManager) mUIEvtManager->OnUpdateSecond(gameTime);
}

}  // namespace vellgard
