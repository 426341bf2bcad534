// Where the HUD's buttons lead.
#include "Map/merge/WorldMergeMan.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "bosses/WarHallDataController.h"
#include "chat/ChatNotices.h"
#include "city/Building.h"
#include "city/CityQueue.h"
#include "core/Constant.h"
#include "core/ServiceLocator.h"
#include "economy/AcademyBuilding.h"
#include "events/EventCenter.h"
#include "events/MoonDataPhase1.h"
#include "events/MoonRuneDataProvider.h"
#include "hud/MainChrom.h"
#include "hud/Offers.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "tutorial/first_time/MoonRuneFTEMgr.h"
#include "ui/animation/AnimatedLabels.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"

namespace vellgard {
namespace {

/// Where the store was opened from, as its tracking counts it: the gem button of the head.
constexpr int kPaymentFromHud = 2;

using Pane = MenuMgr::PaneName;
namespace Type = Constant::Building;

/// The tab of a building's screen on which its work is ordered.
constexpr int kWorkTab = 1;

// The answer to a tap on a pane that the menu manager did not push; `pushPane` falls back on it so
// that the tap is not left without a reply.
void sayClosed() { MenuMgr::Instance().SayCannotOpen(); }

/// A button must answer its tap even when its screen cannot be loaded.
void push(const char* menu, const Value& param = {}, std::string_view transition = {}) {
  MenuMgr::Instance().PushMenuForTap(menu, param, transition);
}

void popUp(const char* menu, const Value& param = {}) { push(menu, param, "trans_pop"); }

// `PushVistaMenuPane` reports a failure only through its result, so the result is tested here.
// Panes opened past this helper would fail in silence.
void pushPane(Pane pane, const Value& param = {}, bool isFullScreen = false) {
  if (!MenuMgr::Instance().PushVistaMenuPane(pane, param, isFullScreen)) sayClosed();
}

// Takes a text key, not a text. It returns void, so a caller can refuse and leave in one
// statement, as `return refuse(key)`.
void refuse(const char* reasonKey) { ErrorMgr::instance().PushError("", Datas::getArString(reasonKey)); }

/// Opens the current city's building of that type, and turns its screen to the work tab with a message.
void openWorkTab(int type, const char* missingKey, const char* menuName, const char* message) {
  // The slot is looked up first because a negative number means that the city has no such
  // building. Slot 0 counts as a real one, so the test is for less than zero, not for zero.
  const int slot = Building::instance().getPositionForType(type);
  if (slot < 0) return refuse(missingKey);
  Building::instance().openStandardBuilding(type, slot);
  // The message goes to the screen that has just been opened, so it must come after the opening.
  // If no menu stands under `menuName` yet, the message is dropped and no tab is chosen.
  if (const auto menu = MenuMgr::Instance().getMenu(menuName)) menu->SendMenuMessage(message, kWorkTab);
}

/// A building still being raised to its first level is no building yet: it has no page of its own to open.
bool cityHas(int type) { return Building::instance().getPositionForType(type) >= 0; }

// Does not check that the building exists: with none, a negative slot would go on to
// `buildingInfo`. Both callers ask `cityHas` first.
Value infoOf(int type) {
  return Building::instance().buildingInfo(Building::instance().getPositionForType(type), type);
}

}  // namespace

void MainChrom::OpenShop() { push("InventoryMenu", Hash{{"selectedTab", 0}}); }
void MainChrom::OpenMission() { push("Mission"); }
void MainChrom::OpenEmail() { push("EmailMenu", Hash::make()); }
void MainChrom::OpenGamble() { push("GambleMenu"); }
void MainChrom::OpenPVE() { push("CampaignMenu"); }
void MainChrom::OpenCommunity() { push("CommunityMenu"); }
void MainChrom::OpenChat() { push("ChatMenu"); }
void MainChrom::OpenWheelGame() { push("WheelGameMenu"); }
void MainChrom::OpenShare() { push("NewShareMenu"); }
void MainChrom::OpenPlayerInfo() { push("PlayerInfo"); }
void MainChrom::OpenSetting() { popUp("PlayerSetting"); }
void MainChrom::OpenSignup() { popUp("SignupPop"); }
void MainChrom::OpenAllianceWar() { pushPane(Pane::AllianceWarInfoPane); }
void MainChrom::OpenAllianceWarSiege() { pushPane(Pane::SelectSiegeTroopPane); }
// The empty braces stand in for the parameter, so that the third argument can ask for a
// full-screen pane.
void MainChrom::OpenMemGame() { pushPane(Pane::CardFlipGameMain, {}, true); }

void MainChrom::OpenBarrack() { openWorkTab(Type::BARRACKS, "MainChrome.trainWarning", "BarrackMenu", "SelectTab"); }

void MainChrom::OpenAltar() {
  openWorkTab(Type::HOLLOWPEAKS_HOSPITAL, "MainChrome.HealWarning", "AltarMenu", "OpenTreatTroopList");
}

void MainChrom::OpenAcademy() {
  const int slot = Building::instance().getPositionForType(Type::ACADEMY);
  if (slot < 0) return refuse("MainChrome.researchWarning");
  Building::instance().openStandardBuilding(Type::ACADEMY, slot, "default_transition", kWorkTab);
  // The academy's screen takes no tab with its building, so it is turned to the technologies once it is open.
  MenuMgr::Instance().WhenOpen("AcademyBuilding", [](NuvexMenu& menu) {
    // The cast leaves the menu alone if it is of another class. The callback captures nothing, so
    // it does not depend on the HUD when it runs.
    if (auto* academy = dynamic_cast<AcademyBuilding*>(&menu)) academy->SetSelectedIndex(kWorkTab);
  });
}

void MainChrom::OpenGear() {
  // The count of new gear is cleared by the tap itself, before it is known whether the city has a
  // blacksmith. The icon is refreshed only when there was a count to clear.
  if (Datas::NewGear() > 0) {
    Datas::SetNewGear(0);
    UpdateGearIcon();
  }
  openWorkTab(Type::BLACKSMITH, "Gear.BuildBlackSmith", "BlackSmithMenu", "SetTablIndex");
}

void MainChrom::OpenPayment() {
  // While a test world's free gems last there is no store to open: the purchase manager explains why.
  if (!Payment::instance().IsDisplayRealGems()) return Payment::instance().PushPaymentMenu(kPaymentFromHud);
  pushPane(Pane::PaymentNewMenuCS);
  // Tells the payment side which offer the store advertises. `InitBtnOffer` and the offer updates
  // keep `topOfferType`; it is `kNoOffer` (8) when no offer is on top.
  Payment::setCurNoticeType(topOfferType);
}

// Looks through all the ruler's cities, not just the current one, and stops at the first that has
// an embassy. With counts of 0, 2 and 1 the menu gets 2; with `param` 101 it gets 101 instead, and
// any other parameter is ignored in favour of the count.
void MainChrom::openAlliance(int param) {
  constexpr int kFirstLink = 100, kSecondLink = 101;
  for (const Hash& city : GameMain::getSeed().child("cities").values()) {
    const int embassies = Building::instance().getCountForType(Type::EMBASSY, city[0].toInt());
    if (embassies > 0)
      return MenuMgr::Instance().PushMenu("AllianceMenu",
                                          param == kFirstLink || param == kSecondLink ? param : embassies);
  }
  // Reached only when no city has an embassy, so the linked parameters 100 and 101 are refused
  // here too.
  refuse("Alliance.BuildAnEmbassy");
}

void MainChrom::OpenLeaderBoard() {
  // `rankFlag` notes the visit only while `ladderWarFlag` is up; the menu opens either way.
  if (ladderWarFlag) rankFlag = true;
  push("LeaderboardMenu");
}

void MainChrom::OpenWarHall() {
  // These numbers (0, 1, 2) are handed to the controller and compared with its answer, so their
  // order must stay as it is.
  enum State { Closed, PersonalBoss, RallyBoss };
  WarHallDataController& hall = WarHallDataController::instance();
  const Hash bosses = GameMain::getSeed().child("showWarHall");
  // A personal boss goes before a rally boss when the seed has both. With neither, the controller
  // keeps the state it had, and that state decides whether the pane opens.
  if (bosses.child("personal_boss").hasValue())
    hall.SetWarHall_CurrentState(PersonalBoss);
  else if (bosses.child("rally_boss").hasValue())
    hall.SetWarHall_CurrentState(RallyBoss);
  if (hall.GetWarHall_CurrentState() != Closed) pushPane(Pane::WarHall);
}

void MainChrom::reqEventCenter() {
  eventAnimation->SetVisible(false);
  btnEventHalo->SetVisible(false);
  // Hiding the halo is not enough, as `updateEventCenter` would set it spinning again at the next
  // seed. The cleared flag holds it back while an event still runs.
  eventAnimationFlag = false;
  EventCenter::getInstance().reqGetEventList(false);
}

void MainChrom::handleWorldBoss(int eventId) {
  // An id below 1 names no event, so the event list is asked for instead of one boss. The id comes
  // from the button's `clickParam`, which `OnUpdateSeed` fills.
  if (eventId < 1) return EventCenter::getInstance().reqGetEventList(false);
  EventCenter::getInstance().reqGetWorldBossInfo(eventId, GameMain::instance().CheckIsCrossWorldEvent(eventId));
}

void MainChrom::handleDragonBoss(int eventId) {
  if (eventId < 1) EventCenter::getInstance().reqGetEventList(false);
}

void MainChrom::handleEventIcon() {
  constexpr int kEventTab = 2;
  // The first of these types that the city has is opened, so their order is a preference.
  // `cityHas` comes before `infoOf`, which needs a real slot.
  for (const int type : {Type::MUSEUM, Type::REEDMERE_MUSEUM, Type::HOLLOWPEAKS_MUSEUM})
    if (cityHas(type)) return push("MuseumBuilding", Hash{{"toolbarIndex", kEventTab}, {"infor", infoOf(type)}});
  refuse("MessagesModal.BuildMuseum");
}

void MainChrom::handleMoonRune() {
  // Done whatever follows, a refusal included. `updateMoon` makes the model active again at its
  // next pass while the moon is rising or full.
  HideMoonModel();
  if (!cityHas(Type::ACADEMY)) return refuse("MessagesModal.ACADEMY");
  auto* tutorial = ServiceLocator::GetMoonRuneFteMgr();
  // The tutorial goes first, but not while the countdown is on show, which `updateMoon` allows
  // only for a rising moon. The manager may be null, and the tap then goes on to the next case.
  if (tutorial && !tutorial->isFinished() && !MoonTime->visible) return tutorial->startFTE();
  // A finished phase turns the tap into the claim of its reward, and the academy is not opened.
  if (MoonDataPhase1::instance().InProc == MoonDataPhase1::Complete) return MoonRuneDataProvider::ClaimPhaseOneReward();
  push("AcademyBuilding", Hash{{"ShowMoonRune", true}, {"infor", infoOf(Type::ACADEMY)}});
}

void MainChrom::OpenCities() {
  // The pop-up waits for the server: the gate states are first written into `CityQueue`, then it
  // is pushed, so that it opens on the new states. Nothing is shown until the answer comes.
  LoomNet::ReqCityInfo({}, guard([](const Hash& answer) {
                         for (const Hash& city : answer.child("cityInfo").values())
                           CityQueue::instance().ChangeGateState(city["cityId"].toInt(), city["gateStatus"].toText());
                         popUp("NewCities");
                       }));
}

void MainChrom::OpenWorldMergeMenu() {
  // Cleared before `UpdateWorldMerge`, which reads it to decide whether the halo spins. In the
  // other order the halo would go on turning until the next update.
  WorldMerge::WorldMergeMan::GetInstance().ShowButtonGfx = false;
  UpdateWorldMerge();
  WorldMerge::WorldMergeMan::GetInstance().OpenWorldMergeMenu(false);
}

void MainChrom::OpenBeginnerOffer() {
  // `curSlot1Offer` is 1 or 2, the slot that `updateBeginnerOffer` last found running, while
  // `offer1` dates from `InitBtnOffer`.
  Payment::setCurNoticeType(curSlot1Offer);
  popUp("BeginnerOffer", offer1);
}

void MainChrom::OpenUniversalOffer() {
  // The numbers are compared with the seed's `offerType`, so the kinds must keep the values 1 to
  // 4.
  enum Kind { RewardChest = 1, Mystery, Freebie, CustomChest };
  Payment::setCurNoticeType(kUniversalOffer);
  // An offer that is over (closed for good, or its last box opened) is not opened again: the button then leads to
  // the chest offers that still run, of the kind that they are.
  if (!offers::isRunning(GameMain::getSeed().at("activity.t3"))) {
    // `offer4` holds the chest choices under "t4", and "a0" is the first of them. When
    // `InitBtnOffer` had none to store, the tap opens nothing.
    const Hash first = offer4.at("t4.a0");
    if (!first) return;
    return pushPane(first["offerType"].toInt() == CustomChest ? Pane::CustomChestOfferMenu : Pane::MysteryOfferMenu,
                    offer4);
  }
  // Kinds 1 and 3 are shown from `offer2`, the universal offer itself; kinds 2 and 4 are shown
  // from `offer4`, the chest choices. Another number opens nothing.
  switch (offer2.child("offerType").toInt()) {
    case RewardChest:
      return pushPane(Pane::RewardChestOffer, offer2);
    case Mystery:
      return pushPane(Pane::MysteryOfferMenu, offer4);
    case Freebie:
      return pushPane(Pane::FreebieOffer, offer2);
    case CustomChest:
      return pushPane(Pane::CustomChestOfferMenu, offer4);
    default:
      return;
  }
}

void MainChrom::OpenNoticePop() {
  // The row goes even when the list turns out to be empty, and the buff icon is enabled again with
  // it.
  showUrgentNotice(false);
  if (!ChatNotices::instance().GetNoticesList().empty()) popUp("NoticePopup");
}

void MainChrom::OpenBlueLight() {
  // A reference, so that both changes stay in the purchase manager's own record. They are made
  // before the pop-up is pushed.
  BlueLightData& offer = Payment::instance().blueLightData;
  offer.hide_flag = true;
  offer.openWithMainChrome();
  popUp("BlueLight");
}

void MainChrom::HandleAllianceWarSiegeReport(const Value& report) {
  // A report that comes while the HUD is not in front is dropped here, not kept for later.
  if (MenuMgr::Instance().CheckOnMainchrom()) popUp("AllianceWarReportPopMenu", report);
}

void MainChrom::HitSlot(int slotId) { GameMain::instance().onHitSlot(slotId); }

void MainChrom::opemPVEReportLater(const Value& campaignLevel) {
  constexpr float kDelay = 0.5f;
  // The level is captured by value, because the caller's reference may be gone when the half
  // second is over.
  callAfter("openPVEReport", kDelay, [campaignLevel] { popUp("PVEMarchReport", campaignLevel); });
}

}  // namespace vellgard
