// The HUD's set-up and drawing.
#include "hud/MainChrom.h"

#include "Map/bookmarks/CoordinateBar.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/LoadingLabel.h"
#include "city/CityQueue.h"
#include "core/Constant.h"
#include "core/ServiceLocator.h"
#include "economy/BuffIcon.h"
#include "engine/gui/Codecs.h"
#include "events/MoonDataPhase1.h"
#include "events/MoonModel.h"
#include "events/Museum.h"
#include "gamedata/assets/TextureMgr.h"
#include "gamedata/assets/TextureType.h"
#include "hud/ButtonGroup.h"
#include "hud/ChromeButtonObj.h"
#include "hud/NotifyBug.h"
#include "hud/ProgressList.h"
#include "hud/ProgressSlot.h"
#include "purchases/Payment.h"
#include "purchases/SaleIconItem.h"
#include "tutorial/feature/NewFteMgr.h"
#include "tutorial/first_time/FTEMgr.h"
#include "tutorial/first_time/MoonRuneFTEMgr.h"
#include "tutorial/first_time/TipFTEMgr.h"
#include "ui/animation/AnimatedLabels.h"
#include "ui/animation/GemsAnimation.h"
#include "ui/animation/WidgetTweeners.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {
namespace {

constexpr float kMoonDelay = 2;
constexpr float kHaloSpeed = 32;
constexpr int kViewSwitchTip = 1;

Picture pictureOfRace(const std::string& name, TextureType type) {
  return TextureMgr::instance().LoadTextureByRace(name, type);
}

}  // namespace

VG_DESCRIBE(MainChrom) {
  VG_FIELDS(topBar, bottomBar, portrait, userName, level, might, glory, mightBox, crown, money, specialRed, time);
  VG_FIELDS(btnHome, btnMoney, btnCities, btnRes, xpBar, energyBar, gemsAnimation, buffObj);
  VG_FIELDS(cityBack, l_city, cityName, citycoord, hiddenTroopsIcon, unhideIcon, coordinateBar, waitingLabel);
  VG_FIELDS(food, lumber, stone, steel, gold, pearl, auralite);
  VG_FIELDS(foodIcon, lumberIcon, stoneIcon, steelIcon, goldIcon, pearlIcon, auraliteIcon);
  VG_FIELDS(redFrame, plotRedFrame, fullScreenFrame, fullScreenMapFrame);
  VG_FIELDS(btnSwitchView, chromBtnsScroll, lblLeft, lblRight, lblSlider);
  VG_FIELDS(redDotHints, redPaymnetHints, paymentTimeValue);
  VG_FIELDS(chromBtnQuest, chromBtnMail, chromBtnGamble, chromBtnAlliance, chromBtnShop, chromBtnSetting);
  VG_FIELDS(chromBtnLeaderBoard, chromBtnCommunity, chromBtnPVE, chromBtnGear, chromBtnWarHall, chromBtnAllianceWar);
  VG_FIELDS(btnChat, btnShowHideChat, chatText, chatText1, chatText2, chatIcon1, chatIcon2);
  VG_FIELDS(TextureGlobal, TextureAlliance, TextureWhisper, redColor, blackColor);
  VG_FIELDS(btnBuildQueue, btnTrain, btnMarch, btnAltar, btnShowList, buildNote, trainNote, marchNote, altarNote);
  VG_FIELDS(buidingList, trainList, marchList, altarList, researchShortcut, trainShortcut, altarShortcut, progressSlot);
  VG_FIELDS(selectedBtnTexture, normalBtnTexture, upTexture, downBtnTexture, redBackground, blueBackground);
  VG_FIELDS(btnEventCenter, btnEventHalo, btnWorldBoss, btnWorldMerge, btnRoundTower, btnPVE, btnSignup,
            btnAlliwarSiegeBtn);
  VG_FIELDS(eventAnimation, gfxWorldMerge, labelWorldMerge, lblSignupDay, lblSignupMonth, lb_SignupLight, btnSaleIcon);
  VG_FIELDS(btnGroup, miniGameBtnGroup, btnBeginner, btnUniversalOffer, btnBlueLight, btnWheel, btnMemGame);
  VG_FIELDS(labelBeginnerTimer, labelOfferTimer, labelWheel, labMemGame, noticeRow, noticeIcon, noticeButton);
  VG_FIELDS(MoonFbxObj, MonnBtn, MoonTime);
  VG_MESSAGES(updateEnergySeed, HitSlot, InitAfterChangeCity);
}

bool MainChrom::onWorldMap() { return GameMain::IsWorldLevel(GameMain::instance().curSceneLevel()); }

void MainChrom::bind(const Ref<Button>& button, void (MainChrom::*action)()) {
  button->OnClick = guard([this, action] { (this->*action)(); });
}

void MainChrom::bindButtons() {
  bind(btnSwitchView, &MainChrom::SwitchView);
  bind(btnHome, &MainChrom::OpenPlayerInfo);
  bind(btnMoney, &MainChrom::OpenPayment);
  bind(btnCities, &MainChrom::OpenCities);
  bind(btnChat, &MainChrom::OpenChat);
  bind(btnShowHideChat, &MainChrom::clickShowHideChat);
  bind(btnShowList, &MainChrom::ClickShowList);
  bind(btnEventCenter, &MainChrom::reqEventCenter);
  bind(btnEventHalo, &MainChrom::reqEventCenter);
  bind(btnWorldMerge, &MainChrom::OpenWorldMergeMenu);
  bind(btnRoundTower, &MainChrom::handleEventIcon);
  bind(btnSignup, &MainChrom::OpenSignup);
  bind(btnBeginner, &MainChrom::OpenBeginnerOffer);
  bind(btnUniversalOffer, &MainChrom::OpenUniversalOffer);
  bind(btnBlueLight, &MainChrom::OpenBlueLight);
  bind(btnPVE, &MainChrom::OpenPVE);
  bind(btnWheel, &MainChrom::OpenWheelGame);
  bind(btnMemGame, &MainChrom::OpenMemGame);
  bind(noticeButton, &MainChrom::OpenNoticePop);
  bind(MonnBtn, &MainChrom::handleMoonRune);
  bind(researchShortcut->btnSelect, &MainChrom::OpenAcademy);
  bind(trainShortcut->btnSelect, &MainChrom::OpenBarrack);
  bind(altarShortcut->btnSelect, &MainChrom::OpenAltar);
  btnWorldBoss->OnClick = guard([this](const Value& eventId) { handleWorldBoss(eventId.as<int>()); });
  for (const QueueTab& queue : queueTabs())
    queue.tab->OnClick = guard([this, list = queue.list] { clickQueueTab(list); });
}

void MainChrom::Init() {
  const Hash seed = GameMain::getSeed();
  waitingLabel->Init();
  coordinateBar->Init();
  buffObj->Init();
  callAfter("InitMoon", kMoonDelay, [this] { InitMoon(); });
  // The museum read the seed before the HUD was there to show its icon.
  if (auto* museum = ServiceLocator::GetMuseum()) museum->UpdateEventNum(seed);
  bindButtons();
  curProgressList = buidingList;
  for (const QueueTab& queue : queueTabs()) queue.note->rect.x = queue.tab->rect.xMax() - queue.note->rect.width;

  readAttackTargets();
  for (const auto& frame : {redFrame, plotRedFrame, fullScreenFrame, fullScreenMapFrame})
    frame->node().get<TweenLabelAlpha>()->Init();

  InitBtnOffer();
  InitMiniGameBtns();
  InitChromBtn();
  SetBtnMoneyStyle(Payment::instance().IsDisplayRealGems());
  updateSalesIcon();
  AdjustReedmereIcon();
  UpdateData();
  updateEnergySeed();

  mailCnt = engine::saturate<int>(seed.child("newMailCount").toDouble() + seed.child("newReportCount").toDouble());
  portrait->image = pictureOfRace("hud_ruler", TextureType::DECORATION);
  l_city->image = pictureOfRace("hud_city", TextureType::DECORATION);
  btnRoundTower->SetBackground(pictureOfRace("RoundTower_icon", TextureType::DECORATION));
  eventAnimation->InitSpeed(kHaloSpeed, 1);
  gfxWorldMerge->InitSpeed(kHaloSpeed, 1);
  UpdateWorldMerge();
  maskOfUIObjects = {btnWorldBoss, btnChat, bottomBar};
  headMask = {MonnBtn, btnRoundTower, btnPVE, btnSaleIcon, time};
}

void MainChrom::OnPush(const Value& param) {
  Super::OnPush(param);
  if (const Hash flag = GameMain::getSeed().child("gloryFlag")) gloryFlag = flag.toBool();
  chromBtnsScroll->MoveToTop();
  InitProgress();
  CityQueue::instance().CheckNewCtiyRequirement();
  ShowChatBar();
  OnUpdateSeed();
  mightLines.Place(*might, *glory);
  // The head would otherwise stay blank for its first second.
  updateHead();
  updateResources();
}

std::vector<MainChrom::ResourceCell> MainChrom::resourceCells() const {
  namespace Type = Constant::ResourceType;
  std::vector<ResourceCell> cells{{Type::FOOD, food, foodIcon},
                                  {Type::LUMBER, lumber, lumberIcon},
                                  {Type::STONE, stone, stoneIcon},
                                  {Type::IRON, steel, steelIcon},
                                  {Type::GOLD, gold, goldIcon}};
  const int order = GameMain::instance().getCurCityOrder();
  if (order == GameMain::REEDMERE_CITY_ORDER) cells.push_back({Type::PEARL, pearl, pearlIcon});
  if (order == GameMain::HOLLOWPEAKS_CITY_ORDER) cells.push_back({Type::AURALITE, auralite, auraliteIcon});
  return cells;
}

// A race city has a sixth resource, so the bar is shared out anew for each city.
void MainChrom::AdjustReedmereIcon() {
  const auto cells = resourceCells();
  const float pitch = btnRes->rect.width / float(cells.size());
  for (float x = btnRes->rect.x; const ResourceCell& cell : cells) {
    cell.icon->rect.x = x;
    cell.count->rect.x = cell.icon->rect.xMax();
    cell.count->rect.width = pitch - cell.icon->rect.width;
    x += pitch;
  }
}

void MainChrom::SetBtnMoneyStyle(bool isReal) {
  btnMoney->setNorAndActBG(isReal ? "button_60_green_new_normal" : "button_60_blue_normal",
                           isReal ? "button_60_green_new_down" : "button_60_blue_down");
}

void MainChrom::showCoordinates(int x, int y) {
  coordinateBar->setXFieldContent(std::to_string(x));
  coordinateBar->setYFieldContent(std::to_string(y));
}

float MainChrom::headBottom(bool onWorldMap) const { return (onWorldMap ? coordinateBar->rect : btnRes->rect).yMax(); }

void MainChrom::Draw() {
  // A restart takes the game away a frame before the menus.
  if (GameMain::exists()) Super::Draw();
}

void MainChrom::drawBody() {
  DrawBackground();
  DrawItem();
}

void MainChrom::DrawBackground() { bottomBar->Draw(); }

void MainChrom::DrawItem() {
  // The first control drawn gets a tap, and the last one drawn is on top.
  if (!IsPaint()) DrawItems();
  if (onWorldMap())
    drawAll(coordinateBar, waitingLabel);
  else
    DrawMainHead();
  // The event halo's ring answers a tap as its button does. It shows nothing itself, and it takes its touches after
  // the head, whose buffs it overlaps, so that they keep theirs.
  if (IsPaint())
    DrawItems();
  else
    btnEventHalo->Draw();
  drawAll(fullScreenFrame, fullScreenMapFrame);
}

void MainChrom::DrawResource() {
  btnRes->Draw();
  if (!IsPaint()) return;
  for (const ResourceCell& cell : resourceCells()) drawAll(cell.icon, cell.count);
}

void MainChrom::DrawMainHead() {
  // The head is not stepped while a dialog or a pop-up is in front, but it shows around and under them: its clock
  // keeps the time of now wherever it is seen.
  updateClock();
  drawAll(time, topBar);
  DrawResource();
  drawAll(cityBack, btnCities, l_city, redFrame, citycoord, cityName, hiddenTroopsIcon, buffObj);
  drawAll(btnMoney, money, specialRed, gemsAnimation);
  drawAll(btnHome);
  {
    // The crown and the level shield sit on the portrait's rim, which keeps its shape on any screen.
    const GuiKeepsShape kept(portrait ? portrait->rect : Rect{});
    drawAll(portrait, crown, level);
  }
  drawAll(userName, xpBar, energyBar);
  {
    const GuiGroup clip(mightBox);
    drawAll(might, glory);
  }
  drawAll(btnRoundTower, btnSaleIcon, btnPVE, lb_SignupLight, btnSignup, lblSignupDay, lblSignupMonth);
  drawAll(btnGroup, miniGameBtnGroup, noticeButton, noticeRow, noticeIcon);
  drawMoon();
  drawAll(gfxWorldMerge, btnWorldMerge, labelWorldMerge);
}

void MainChrom::drawMoon() {
  MonnBtn->Draw();
  if (FTEMgr::isFTERuning()) return;
  if (MoonCtr && MonnBtn->visible && !MoonDataPhase1::instance().SystemLock) {
    drawAll(MoonCtr);
    // The countdown stands on the moon, which keeps its shape on any screen: on a tall one it would otherwise rise to
    // the moon's rim and under the gift's timer above it.
    const GuiKeepsShape kept(MonnBtn->rect);
    drawAll(MoonTime);
  }
  // The hint waits while a feature's guide is on the screen, so that two hands never point at once.
  if (NewFteMgr::Instance().IsDoingFte()) return;
  if (auto* tutorial = ServiceLocator::GetMoonRuneFteMgr(); tutorial && !tutorial->isStarted()) tutorial->Draw();
}

void MainChrom::DrawItems() {
  drawAll(btnSwitchView, plotRedFrame, chatText, chatText1, chatText2, chatIcon1, chatIcon2, btnChat);
  drawAll(eventAnimation, btnEventCenter, btnWorldBoss);
  ShowProgress();
  drawAll(chromBtnsScroll, lblSlider);
  if (auto* tips = ServiceLocator::GetTipFteMgr()) tips->Draw({kViewSwitchTip});
}

}  // namespace vellgard
