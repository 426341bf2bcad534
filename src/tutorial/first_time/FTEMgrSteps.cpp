// What each step of the first-time tutorial does on the real screens, the actions of its views, and its commit.
#include "account/bridge/NativeCaller.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/IBuildingController.h"
#include "city/screens/CreatBuilding.h"
#include "city/screens/StandardBuilding.h"
#include "city/screens/StandardBuildingContent.h"
#include "core/constants/World.h"
#include "economy/Research.h"
#include "economy/SpeedUp.h"
#include "hud/MainChrom.h"
#include "items/MyItems.h"
#include "items/Shop.h"
#include "net/http/LoomNet.h"
#include "quests/LevelUp.h"
#include "quests/Quests.h"
#include "quests/screens/Mission.h"
#include "troops/TroopInfo.h"
#include "troops/screens/CountPicker.h"
#include "troops/screens/TroopBuildingMenu.h"
#include "tutorial/first_time/FTEConstant.h"
#include "tutorial/first_time/FTEDialog.h"
#include "tutorial/first_time/FTELocalServer.h"
#include "tutorial/first_time/FTEMgr.h"
#include "tutorial/first_time/StepVO.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {
namespace {

using namespace FTEConstant::Step;
namespace Data = FTEConstant::Data;
namespace Module = FTEConstant::Module;
namespace Action = FTEConstant::Action;

constexpr int kHouse = 5, kAcademy = 11, kFarm = 1;
constexpr int kViewSlot = 109;
constexpr int kCityLevel = 3;
constexpr int kCommitLevel = 2;
constexpr int kChestItem = 2;
/// Where the panel of the words over the level's rewards begins, at the foot of the screen.
constexpr float kRewardsPanelTop = 620;

/// Presses a button of a menu as a tap would; the menu is made when it is not there yet.
void tap(const std::string& menu, std::string_view path) {
  const auto screen = MenuMgr::Instance().GetMenu(menu);
  auto* button = screen ? dynamic_cast<Button*>(screen->findMember(path)) : nullptr;
  if (button) button->Click();
}

void message(const std::string& menu, std::string_view name, const Value& param = {}) {
  if (const auto screen = MenuMgr::Instance().GetMenu(menu)) screen->SendMenuMessage(name, param);
}

void selectTab(const std::string& menu, std::string_view bar, int index) {
  const auto screen = MenuMgr::Instance().GetMenu(menu);
  if (auto* tabs = screen ? dynamic_cast<ToolBar*>(screen->findMember(bar)) : nullptr) {
    tabs->SelectTab(index);
    if (tabs->indexChangedFunc) tabs->indexChangedFunc(index);
  }
}

Ref<Mission> openMission() {
  MenuMgr& menus = MenuMgr::Instance();
  return menus.hasMenuByName("Mission") ? menus.GetMenu("Mission").as<Mission>() : Ref<Mission>();
}

void showQuest(int quest, bool finished) {
  if (const auto mission = openMission()) mission->pushSubMenu({.isFinished = finished, .id = quest});
}

void closeMission() {
  if (openMission()) MenuMgr::Instance().PopMenu("Mission");
}

void hitSlot(int slot) { GameMain::instance().onHitSlot(slot); }

void gotoBuilding(int type) {
  if (const auto menu = MenuMgr::Instance().GetMenu("CreatBuilding").as<CreatBuilding>()) menu->gotoCreatBuilding(type);
}

void pressBuild() {
  if (const auto menu = MenuMgr::Instance().GetMenu("CreatBuilding").as<CreatBuilding>())
    if (const auto button = menu->st2_btn_build()) button->Click();
}

void pressUpgrade() {
  const auto menu = MenuMgr::Instance().GetMenu("StandardBuilding").as<StandardBuilding>();
  if (const auto content = menu ? menu->buildingContent : Ref<StandardBuildingContent>())
    if (const auto button = content->sc_btn1()) button->Click();
}

/// The barracks' list of troops, where the militia come first.
void openTroops() {
  if (const auto menu = MenuMgr::Instance().GetMenu("BarrackMenu").as<TroopBuildingMenu>())
    menu->SelectTab(TroopBuildingMenu::Choose);
}

/// The order page shows the count that the tutorial trains, and the time that count takes, as the player reads it.
void orderFirstTroops(const Ref<NuvexMenu>& menu) {
  auto* count = menu ? dynamic_cast<CountPicker*>(menu->findMember("menuTrainTroop.trainCnt")) : nullptr;
  if (!count) return;
  count->show(Data::First_Troops, Data::First_Troops);
  if (count->onChange) count->onChange(count->count());
}

/// Opens the order of the militia, as a tap on their row does.
void chooseFirstTroop() {
  const auto menu = MenuMgr::Instance().GetMenu("BarrackMenu");
  auto* list = menu ? dynamic_cast<ScrollList*>(menu->findMember("troopTab.troopList")) : nullptr;
  for (int row = 0; list && !list->GetDataItem(row).isNull(); ++row) {
    const Value troop = list->GetDataItem(row);
    if (const auto info = troop.as<Shared<TroopInfo>>(); info && info->typeId == Data::First_Troop) {
      menu->SendMenuMessage("ClickTroop", troop);
      orderFirstTroops(menu);
      return;
    }
  }
}

void trainFirstTroops() {
  const auto menu = MenuMgr::Instance().GetMenu("BarrackMenu");
  if (!menu) return;
  orderFirstTroops(menu);
  tap("BarrackMenu", "menuTrainTroop.btnTrain");
}

/// The dialog of a march against the raiders' camp that lies a little way from the city.
void openFirstMarch() {
  const Hash camp = FTELocalServer::firstCamp();
  const Hash target{{"x", camp["x"].toInt()}, {"y", camp["y"].toInt()}, {"type", Constant::MarchType::ATTACK}};
  MenuMgr::Instance().PushMenu("MarchMenu", target.toValue(), "trans_pop");
}

Shared<QueueItem> firstResearch() {
  return Research::instance().getItemAtQueue(0, GameMain::instance().getCurCityId());
}

}  // namespace

void FTEMgr::advanceAfter(int step) { checkNextFTE(step); }

void FTEMgr::handlerStepAction(int step) {
  const int next = getNextStepBy(step);
  switch (step) {
    case MAP_1:
    case BUILD_HOUSE_BEGIN:
      showGlobalMask(false);
      break;
    case BUILD_HOUSE_CLICK_SLOT:
      hitSlot(Data::Slot_House);
      break;
    case BUILD_HOUSE_CLICK_NEXT:
      gotoBuilding(kHouse);
      break;
    case BUILD_HOUSE_CLICK_BUILD:
    case BUILD_ACADEMY_CLICK_BUILD:
      pressBuild();
      break;
    case TASK_1_CLICK_QUESTS:
    case TASK_2_CLICK_QUEST:
      if (fteLS) fteLS->readyForNextFTEModule(step / 100);
      // The refresh after a building's end would have the quests look at the city again, but the tutorial answers it
      // with a failure: the ledger looks at the new cottage or farm level here, before it opens.
      Quests::instance().checkForBuilding();
      if (const auto hud = GameMain::hud()) hud->OpenMission();
      break;
    case TASK_1_CLICK_NEXT:
      showQuest(Data::Quest_Comoplete_Id1, true);
      break;
    case TASK_1_CLICK_REWARD:
      tap("Mission", "missionItemObj.btnGetReward");
      break;
    case TASK_1_CLICK_DETAIL:
      // The keeper opens the quest that he calls the next, the one that the ledger puts at its head once the cottage's
      // has been claimed, and not another one further down.
      showQuest(Quests::instance().recommendedId() ? Quests::instance().recommendedId() : Data::Quest_Detail_Id1,
                false);
      break;
    case TASK_1_CLICK_HOME:
    case TASK_2_CLICK_HOME:
      closeMission();
      break;
    case VIEW_CHANGE:
      if (IBuildingController* city = GameMain::instance().GetBuildingController()) {
        city->MoveCameraToSlot(kViewSlot, true, [this, next] { checkNextFTE(next); });
        return;
      }
      break;
    case UP_BUILD_CLICK_FARM:
      hitSlot(Data::Slot_Farm);
      break;
    case UP_BUILD_CLICK_UPGRADE:
      pressUpgrade();
      break;
    case TASK_2_CLICK_REWARD:
      if (openMission()) tap("Mission", "btnClaim");
      break;
    case TASK_2_CLICK_SWITCH:
      GameMain::instance().loadLevel(kCityLevel);
      return;
    case BUILD_ACADEMY_CLICK_SLOT:
    case UP_TECH_CLICK_ACADEMY:
      hitSlot(Data::Slot_Academy);
      break;
    case BUILD_ACADEMY_CLICK_NEXT:
      gotoBuilding(kAcademy);
      break;
    case UP_TECH_CLICK_TAB:
      message("AcademyBuilding", "SetSelectedIndex", 1);
      break;
    case UP_TECH_CLICK_NEXT:
      message("AcademyBuilding", "showTechnologyContent", 1);
      break;
    case UP_TECH_CLICK_RESEARCH:
      message("AcademyBuilding", "InvokeBtnResearchClick");
      break;
    case SPEED_UP_OPEN:
      if (fteLS) fteLS->readyForNextFTEModule(Module::SPEED_UP);
      // A slow reader may have let the research end already: there is no hourglass to light then, and the tutorial
      // goes on past it to the scholars' last work.
      if (const auto item = firstResearch()) {
        MenuMgr::Instance().PushMenu("SpeedUpMenu", item, "trans_pop");
        message("SpeedUpMenu", "SetListViewUpdateable", false);
      } else {
        advanceAfter(next);
        skipFTE(SPEED_UP_CLICK_INSTANT);
        return;
      }
      break;
    case SPEED_UP_CLICK_INSTANT:
      if (const auto item = firstResearch())
        SpeedUp::instance().apply(SpeedUp::PLAYER_ACTION_RESEARCH, Data::SpeedUp_ItemId, item);
      MenuMgr::Instance().PopMenu("SpeedUpMenu");
      message("SpeedUpMenu", "SetListViewUpdateable", true);
      break;
    case SPEED_UP_COMPLETE:
      if (fteLS) fteLS->readyForNextFTEModule(Module::LEVEL_UP);
      LevelUp::instance().check();
      break;
    case LEVEL_UP_CLAIM:
      tap("LevelupMenu", "bntClaim");
      message("LevelRewards", "ShowRewards", kRewardsPanelTop);
      break;
    case LEVEL_UP_OK:
      tap("LevelRewards", "bntClaim");
      break;
    case ITEMS_CLICK_ITEMS:
      if (fteLS) fteLS->readyForNextFTEModule(Module::ITEMS);
      MenuMgr::Instance().PushMenu("InventoryMenu", Hash{{"selectedTab", 0}}.toValue());
      break;
    case ITEMS_CLICK_TAB_1:
      selectTab("InventoryMenu", "itemShop", 1);
      selectTab("InventoryMenu", "listbar", 0);
      break;
    case ITEMS_CLICK_TAB_2:
      selectTab("InventoryMenu", "listbar", 4);
      break;
    case ITEMS_CLICK_USE:
      MyItems::instance().Use(Data::Used_ItemId);
      MenuMgr::Instance().PopMenu("InventoryMenu");
      break;
    case TRAIN_CLICK_BARRACKS:
      hitSlot(Data::Slot_Barracks);
      break;
    case TRAIN_CLICK_TAB:
      openTroops();
      break;
    case TRAIN_CLICK_TROOP:
      chooseFirstTroop();
      break;
    case TRAIN_CLICK_TRAIN:
      trainFirstTroops();
      break;
    case TRAIN_WAIT:
      FTELocalServer::addFirstTroops();
      break;
    case TRAIN_COMPLETE:
      if (MenuMgr::Instance().hasMenuByName("BarrackMenu")) MenuMgr::Instance().PopMenu("BarrackMenu");
      break;
    case MARCH_OPEN:
      openFirstMarch();
      break;
    case MARCH_CLICK_ALL:
      tap("MarchMenu", "btnAll");
      break;
    case MARCH_CLICK_SEND:
      tap("MarchMenu", "btnMarch");
      break;
    case END_NPC_1:
      selectTab("InventoryMenu", "listbar", 0);
      break;
    case END_NPC_2:
      for (const int quest : {Data::Quest_UseChestId, Data::Quest_ResearchId, Data::Quest_Detail_Id1})
        FTELocalServer::claimQuest(quest);
      if (const auto hud = GameMain::hud()) hud->StopQuestAnimation();
      Quests::instance().checkForBuilding();
      break;
    default:
      break;
  }
  advanceAfter(next);
}

void FTEMgr::HandleItemAction(const std::string& action, const Value& param) {
  if (action == Action::Next) {
    // Once the end is being committed, the last words still on screen lead nowhere.
    if (!isFinished()) handlerStepAction(curStep);
  } else if (action == "end") {
    status = ST_LASTEND;
    sendCurBI();
    retiredDlg = std::move(fteDlg);
    checkFinished();
  } else if (action == Action::Show_GlobalMask) {
    showGlobalMask(param);
  } else if (action == Action::SkipToEnd) {
    curStep = LAST_STEP;
    if (fteLS) fteLS->firstInitSeed(FTE_FIRST_STEP);
    LevelUp::instance().reInit();
    loadStep(LAST_STEP);
  } else if (action == Action::SkipToEnd_NPC_3) {
    curStep = END_NPC_2;
    showGlobalMask(param);
    if (fteLS) fteLS->firstInitSeed(FTE_FIRST_STEP);
    GameMain::instance().onBuildingFinish(Data::Slot_Farm, kFarm, 2, 0);
    LevelUp::instance().reInit();
    MyItems::instance().subtractItem(kChestItem, 1);
    handlerStepAction(END_NPC_2);
  }
}

void FTEMgr::commitFTE() {
  LoomNet::reqWWW("fte.php", {{"cid", GameMain::instance().getCurCityId()}, {"step", curStep}, {"act", "finish"}},
                  guard([this](const Hash& result) { commitSucess(result); }),
                  // The tutorial's last step has a retry dialog of its own for every failure.
                  hearingLostAnswers(guard(
                      [this](const std::string& message, const std::string& code) { commitFailed(message, code); })));
}

void FTEMgr::commitSucess(const Hash& result) {
  const std::string user = std::to_string(Datas::Instance().tvuid());
  NativeCaller::getInstance().RoleCreate(user, std::to_string(Datas::Instance().worldid()));
  NativeCaller::getInstance().SetRoleLevel(kCommitLevel, user);
  GameMain::instance().playerLevelInfo(kCommitLevel);
  if (fteLS) fteLS->fillFTEEndData(result);
  // The shop that the tutorial showed was its own: the realm's is fetched the next time the shop is looked at.
  if (Shop::exists()) Shop::instance().updateShop = true;
  if (!Datas::Instance().IsStrGDSFileExist()) return GameMain::instance().restartGame();
  GameMain::instance().ProcessAfterCommitFTE();
  if (fteDlg) curSVO = fteDlg->loadStep(LAST_STEP);
}

void FTEMgr::commitFailed(const std::string&, const std::string&) {
  --commitRetry;
  const std::string title = Datas::getArString("FTE.Commit_Title_Failed");
  if (commitRetry >= 1)
    ErrorMgr::instance().PushError(title, Datas::getArString("FTE.Commit_Content_Retry"), false,
                                   Datas::getArString("FTE.Retry"), guard([this] { commitFTE(); }));
  else
    ErrorMgr::instance().PushError(title, Datas::getArString("FTE.Commit_Content_Restart"), false,
                                   Datas::getArString("FTE.Restart"), [] { GameMain::instance().restartGame(); });
}

}  // namespace vellgard
