/*
 * Runs the wheel screen from its opening to its close: it lays out the widgets, builds the wheel,
 * shows the player's counts and answers the buttons. OnCreate makes what outlives a visit, OnPush
 * brings it up to date with the seed, and OnPopOver ends tasks and subscriptions. The wheel data
 * belongs to the provider and is fetched anew in each method, since it may be absent. The
 * renderer, builder and controller are replaced together by buildWheel, and the controller's
 * events come back here through subscriptions that must be dropped before it is replaced.
 */
#include "minigames/wheel/screens/WheelGameMenu.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "app/UpdateSeed.h"
#include "city/IBuildingController.h"
#include "core/Global.h"
#include "core/Text.h"
#include "engine/gui/Gui.h"
#include "engine/world/Camera.h"
#include "gamedata/assets/TextureMgr.h"
#include "items/ItemPic.h"
#include "items/MyItems.h"
#include "minigames/wheel/CameraCapturer.h"
#include "minigames/wheel/WheelGameDataProvider.h"
#include "minigames/wheel/screens/WheelGameAwardPopMenu.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/QVRSprite.h"

namespace vellgard {
namespace {

using engine::Gui;

constexpr char kWheelAtlas[] = "Atlas/wheel_game";
constexpr char kPopUp[] = "trans_pop";
constexpr float kKeyHoleLabelDrop = 505;
/// What stands between the right edge of the screen and the wheel's rim, or the top bar's button.
constexpr float kRightMargin = 8;
// The first caps a typed spin count while there is no wheel data; the second fills the bonus bar
// until UpdateText gives it real numbers.
constexpr int kNoWheelLimit = 1000, kBonusBarFull = 1000;
constexpr float kKeyFrameEdge = 0.001f;
constexpr Vec2 kKeyHoleAniSize{100, 88}, kChestAniSize{150, 150};
constexpr int kAniFps = 8;

/// The frames that the wheel's layers draw.
constexpr const char* kWheelFrames[] = {
    "Wheel",           "Winning",     "wi2401",         "wg_bronze",       "wg_silver",
    "wg_gold",         "wg_platinum", "key_hole",       "key_hole_open",   "Lock",
    "Lock_black",      "NewPointer",  "Door1",          "Door2",           "chest_back",
    "Wheelgame_girl1", "banner_up",   "banner_center",  "banner_down",     "pillar",
    "plant",           "title_bar",   "Bottom_bg",      "gem_spin_button", "token_spin_button",
    "spin_button",     "stop_button", "rolling_circle", "square_black"};

WheelGameDataProvider& provider() { return WheelGameDataProvider::GetInstance(); }

// Numbers start at 1 and are padded to five digits: ('a', 7) gives a00001 to a00007.
std::vector<std::string> framesNamed(char letter, int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back(fmt::format("{}{:05}", letter, i));
  return names;
}

// A type outside the table gives an empty title, without any text being looked up.
std::string prizeTitle(int prizeType) {
  static const std::map<int, std::string> titles{{WheelGamePrize::Platinum, "WheelGame.CommonPrize1"},
                                                 {WheelGamePrize::Gold, "WheelGame.CommonPrize2"},
                                                 {WheelGamePrize::Silver, "WheelGame.CommonPrize3"},
                                                 {WheelGamePrize::Bronze, "WheelGame.CommonPrize4"},
                                                 {WheelGamePrize::Key, "WheelGame.Key"},
                                                 {WheelGamePrize::Jackpot, "WheelGame.GrandPrize"}};
  const auto found = titles.find(prizeType);
  return found == titles.end() ? std::string() : Datas::getArString(found->second);
}

}  // namespace

VG_DESCRIBE(WheelGameMenu) {
  VG_FIELDS(bgBlack, Bg, labelGem, labelKeyHoleOpen, labelTimeLeft, topWheelFrameUp, topWheelFrameDown, middleFrame,
            middleBg, middleText, bgBlack1, bottomBg, bottomTitle, bottomFrame, currentSpinTimes, claimText,
            bottomDesText, labelActivateWheel, labelHint, labelCost, iconCost, labelBack, labelToken, iconToken,
            btnHome, btnGetMore, btnSpin, btnAdd, btnClaim, spinCnt, bottomPercentBar, chestIcon, wheelCenter,
            wheelRim);
  VG_MESSAGES(UpdateText);
}

// With capturing on, the screen is pushed from the capture's callback, so it opens only once there
// is a picture to hand it.
void WheelGameMenu::CaptureCityViewAndLaunch() {
  const IBuildingController* town = GameMain::instance().GetBuildingController();
  const Ref<engine::Camera> camera = town ? town->getCurCamera() : Ref<engine::Camera>();
  // While capturing is switched off, or there is no city to capture, the screen opens as from the HUD.
  if (!isEnableCapture || !camera) return MenuMgr::Instance().PushMenu("WheelGameMenu");
  // The viewport is saved before it is widened to the full screen, because the callback has to put
  // it back; the size to capture is read after the widening.
  const Rect viewport = camera->viewport;
  camera->viewport = {0, 0, 1, 1};
  const Rect whole = camera->pixelRect();
  CameraCapturer::CaptureImage(camera, {0, 0, whole.width, whole.height}, {}, [camera, viewport](Picture picture) {
    // The city's camera gets its own viewport back before the screen is pushed over it.
    if (camera) camera->viewport = viewport;
    MenuMgr::Instance().PushMenu("WheelGameMenu", Value::box(MenuParam{std::move(picture)}));
  });
}

// The order of steps matters here: the layout gives the margin and footDrop that place the wheel,
// the sprites fill uvStore, buildWheel uses all of these, and the chest's animation needs the
// builder that buildWheel makes.
void WheelGameMenu::OnCreate() {
  Super::OnCreate();
  if (spinCnt) {
    spinCnt->Init();
    spinCnt->type = InputText::kNumberPad;
    spinCnt->SetAltarEnable(true);
    // The filter uses just the second of its two strings, and what it returns is the text that the
    // field is to hold.
    spinCnt->filterInputFunc = [this](const std::string&, const std::string& typed) {
      return handlerFilterInputFunc(typed);
    };
    spinCnt->inputDoneFunc = [this](const std::string& text) { return handlerInputDoneFunc(text); };
  }
  bottomPercentBar->Init(kBonusBarFull, kBonusBarFull);
  isPlayAnimation = false;
  rollingResult.reset();

  // Both layout methods read logicSize, so it is set before they run.
  logicSize = WheelGameScreenAdapter::LogicScreenSize();
  const float margin = layoutToWidth();
  // Kept for the whole life of the screen: the builder and the key hole label both move down by
  // it.
  footDrop = layoutToHeight();
  btnGetMore->txt = Datas::getArString("Common.GetMore");
  // The top bar is laid out from the right edge inwards, so the button is placed before the gem
  // count that stands against it. On a screen 640 wide, a button 100 wide starts at 640 - 100 - 8
  // = 532, and the count ends at 524.
  btnGetMore->rect.x = logicSize.x - btnGetMore->rect.width - kRightMargin;
  labelGem->rect.x = btnGetMore->rect.x - labelGem->rect.width - kRightMargin;
  if (title) title->txt.clear();
  btnGetMore->OnClick = [] { MenuMgr::Instance().PushPaymentMenu(1); };
  // The same test answers the back button, so neither way out works while a spin is being shown.
  btnHome->OnClick = guard([this] {
    if (CanCloseMenu()) MenuMgr::Instance().PopMenu();
  });

  wheelSprite = TextureMgr::instance().CreateSprite(kWheelAtlas);
  itemSprite = TextureMgr::instance().ItemSpt();
  fillUvStore();
  // The wheel stands against the right edge of the screen's body with its whole rim on the screen.
  wheelCenter.x = logicSize.x - margin - WheelUIBuilder::kWheelRadius - kRightMargin;
  // The builder takes wheelCenter and footDrop when it is constructed, so both must be final by
  // now.
  buildWheel();

  keyHoleAni = std::make_unique<SpriteAni>(wheelSprite, framesNamed('a', 7),
                                           Rect(0, 0, kKeyHoleAniSize.x, kKeyHoleAniSize.y), kAniFps);
  // The builder knows where the chest stands, so this cannot move above buildWheel. The
  // animation's rectangle is centred on that point, 75 to each side.
  const Vec2 chest = uiBuilder->ChestCenter();
  chestAni = std::make_unique<SpriteAni>(
      wheelSprite, framesNamed('b', 4),
      Rect(chest.x - kChestAniSize.x / 2, chest.y - kChestAniSize.y / 2, kChestAniSize.x, kChestAniSize.y), kAniFps);
  // Both start switched off, the same state in which OnPopOver leaves them.
  keyHoleAni->isEnabled = chestAni->isEnabled = false;
}

// Each picture is stored under its plain name even when a language's own version is drawn, so
// whoever looks it up need not know the language.
void WheelGameMenu::fillUvStore() {
  const std::string language = Datas::Instance().getGameLanguageAb();
  for (const char* name : kWheelFrames) {
    // A button with a word on it has a picture of its own in a language that says it otherwise.
    const std::string own = fmt::format("{}_{}", name, language);
    // For a language code "de", stop_button is drawn from stop_button_de if the atlas has that
    // tile, and from stop_button if not.
    const std::string drawn = wheelSprite->IsTileExist(own) ? own : name;
    const Picture frame = wheelSprite->frame(drawn);
    // A missing picture is reported and passed over, so the ones after it are still stored.
    if (!frame) {
      Picture::reportMissing(name);
      continue;
    }
    // Only the wi2401 frame is stored with an edge; the others pass 0.
    uvStore.AddUv(name, wheelSprite->GetRelativeSourceRect(drawn),
                  name == std::string_view("wi2401") ? kKeyFrameEdge : 0);
    uvStore.AddSize(name, frame.size());
    uvStore.AddTexture(name, frame.texture());
  }
}

// Replaces the renderer, builder and controller as a set. Without wheel data the set is still
// made, so the calls on it in Update and Draw hold, but no prizes are put on it.
void WheelGameMenu::buildWheel() {
  // The subscriptions are to the controller about to be replaced: they go before it does.
  unsubscribe();
  // The renderer and the builder each need the other, so both are constructed before either Init.
  // The builder also receives a pointer to uvStore, which is declared ahead of it in the class and
  // so is destroyed after it.
  panelRenderer = std::make_unique<WheelPanelRenderer>();
  uiBuilder = std::make_unique<WheelUIBuilder>(wheelCenter, footDrop);
  panelRenderer->Init(uiBuilder.get());
  uiBuilder->Init(panelRenderer.get(), wheelSprite->frame(WheelUVStore::UV_WHEEL_TABLE).texture(), &uvStore);
  controller = std::make_unique<WheelController>(*panelRenderer, *uiBuilder);
  controller->InitUI();
  subscribe();
  if (WheelGameData* wheel = provider().Data()) {
    UpdateKeyHoleOpen();
    // Every prize and the jackpot get their texture and source rectangle before the controller is
    // given the wheel.
    for (auto& [slot, prize] : wheel->prizes) resolvePrize(prize);
    resolvePrize(wheel->jackpot);
    controller->InitWheel(*wheel);
    panelRenderer->LayerJackpot().SetSourceImage(wheel->jackpot.texture);
  }
}

// Finds the picture in the wheel's atlas first and among the item textures second. If neither has
// it, the prize is left as it was and nothing is stored for it.
void WheelGameMenu::resolvePrize(WheelGamePrize& prize) {
  // A key takes this branch even if the atlas lacks its tile, so it never reaches the item
  // textures, and it adds nothing to uvStore.
  if (prize.prizeType == WheelGamePrize::Key || wheelSprite->IsTileExist(prize.uvName)) {
    prize.texture = wheelSprite->frame(prize.uvName).texture();
    if (prize.prizeType != WheelGamePrize::Key) {
      uvStore.AddUv(prize.uvName, wheelSprite->GetRelativeSourceRect(prize.uvName));
      uvStore.AddSize(prize.uvName, wheelSprite->frame(prize.uvName).size());
    }
    return;
  }
  TextureMgr& textures = TextureMgr::instance();
  if (!textures.IsTileExist(prize.uvName)) return;
  const auto sprite = textures.FetchSpriteByImageName(prize.uvName);
  const Picture frame = sprite->frame(prize.uvName);
  prize.texture = frame.texture();
  uvStore.AddUv(prize.uvName, sprite->GetRelativeSourceRect(prize.uvName));
  uvStore.AddSize(prize.uvName, frame.size());
}

// Starts by dropping what is there, so that a second call cannot have a handler run twice for one
// event. There are two lists because the slot events carry a slot number and the others carry
// nothing.
void WheelGameMenu::subscribe() {
  unsubscribe();
  slotSubscriptions = {
      {&controller->OnClickSlot, controller->OnClickSlot.subscribe(guard([this](int slot) { OnClickSlot(slot); }))},
      {&controller->OnRollingStop,
       controller->OnRollingStop.subscribe(guard([this](int slot) { OnRollingStop(slot); }))}};
  plainSubscriptions = {
      {&controller->OnClickJackpotChest,
       controller->OnClickJackpotChest.subscribe(guard([this] { OnClickJackpotChest(); }))},
      {&controller->OnClickClaimChest, controller->OnClickClaimChest.subscribe(guard([this] { OnClickClaimChest(); }))},
      {&controller->OnRollingStart, controller->OnRollingStart.subscribe(guard([this] { OnRollingStart(); }))}};
}

// The stored pointers lead into the controller's own events, so this must run while that
// controller is still alive. The emptied lists also tell OnPush that it has to subscribe again.
void WheelGameMenu::unsubscribe() {
  for (const auto& [event, id] : slotSubscriptions) event->unsubscribe(id);
  for (const auto& [event, id] : plainSubscriptions) event->unsubscribe(id);
  slotSubscriptions.clear();
  plainSubscriptions.clear();
}

void WheelGameMenu::Init() { Super::Init(); }

void WheelGameMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  Active = true;
  // Draw leaves the wheel out until PushDone sets this.
  pushFinished = false;
  // On a first visit buildWheel has already subscribed. On a later one OnPopOver has emptied the
  // lists while the controller lived on, so the handlers are attached again.
  if (slotSubscriptions.empty() && controller) subscribe();
  const Hash seedWheel = GameMain::getSeed().child("wheelgame");
  // The ids are compared as parsed integers, not as text. A different id means that the seed has
  // moved on to another wheel, so the data is parsed afresh and the wheel rebuilt from it.
  if (WheelGameData* wheel = provider().Data();
      wheel && Text::parseInteger(wheel->wheelGameId) != Text::parseInteger(seedWheel.child("wheelGameId").toText())) {
    provider().ParseWheelGameData(seedWheel);
    buildWheel();
  } else if (provider().ReparseIfInDoubt() || std::exchange(presentationCut, false)) {
    // The player left in the midst of a spin, or a failed roll closed the screen with the wheel turning and nowhere
    // to stop: it opens again at rest, doors shut and no key in the air, on the wheel as the seed now tells it, since
    // the realm has played the roll.
    buildWheel();
  }
  // OnPop undoes this; the two calls must stay paired.
  if (GameMain::exists())
    if (IBuildingController* city = GameMain::instance().GetBuildingController()) city->SetFullScreen(true);

  // The label is centred on its point. With the wheel's centre at y 280, no footDrop and a label
  // 40 high, its top is at 280 + 505 - 20 = 765.
  labelKeyHoleOpen->rect.x = wheelCenter.x - labelKeyHoleOpen->rect.width / 2;
  labelKeyHoleOpen->rect.y = wheelCenter.y + kKeyHoleLabelDrop + footDrop - labelKeyHoleOpen->rect.height / 2;
  // A push without a MenuParam leaves the backdrop empty, since OnPopOver has cleared the last
  // one.
  if (const auto* given = param.find<MenuParam>()) backTexture = given->backTexture;
  gradientTexture = TextureMgr::instance().LoadTexture("Textures/UI/background/wheel_back_gradient");

  btnAdd->OnClick = guard([this] { OnBtnAdd(); });
  btnSpin->OnClick = guard([this] { OnBtnSpin(); });
  btnClaim->OnClick = guard([this] { OnBtnClaim(); });
  // The field's text and inputSpinNumber are reset together, so that each visit begins with one
  // spin both shown and counted.
  if (spinCnt) spinCnt->txt = std::to_string(defValue);
  inputSpinNumber = 1;

  // The holes are read before the label below is written, because it counts those still left in
  // the same data.
  refreshKeyHolesFromSeed();
  UpdateKeyHoleOpen();
  UpdateGems();
  UpdateToken();
  UpdateButtonActivate();
  UpdateTitleText();
  UpdateLabelCost();
  UpdateHint();
  UpdateTimeLeft();
  if (const WheelGameData* wheel = provider().Data()) chestIcon->SetId(wheel->bonusRewardItemId);
  enableSpinButtons(true);
  UpdateText();
  // Started anew on each visit, as OnPopOver stops all tasks.
  startTask(Co_Glow());
}

void WheelGameMenu::PushDone() {
  Super::PushDone();
  pushFinished = true;
}

void WheelGameMenu::refreshKeyHolesFromSeed() {
  WheelGameData* wheel = provider().Data();
  if (!wheel) return;
  wheel->ReadKeyHoles(GameMain::getSeed().at("wheelgame.keyslot"));
  controller->UpdateKeyHoleStatus(wheel->keyHoleStatus);
}

// Gives the city back its view; the tasks, animations and subscriptions are ended in OnPopOver.
void WheelGameMenu::OnPop() {
  if (GameMain::exists())
    if (IBuildingController* city = GameMain::instance().GetBuildingController()) city->SetFullScreen(false);
  Super::OnPop();
}

void WheelGameMenu::OnPopOver() {
  // Answers to requests may still arrive after this. Those for a claim and for more spins test
  // this flag before they open a pop-up.
  Active = false;
  // What a spin set off ends with the visit, so that none of it goes on should the screen open again at once.
  stopAllTasks();
  keyHoleAni->Stop();
  chestAni->Stop();
  keyHoleAni->isEnabled = chestAni->isEnabled = false;
  uiBuilder->ClearHighlight();
  panelRenderer->StopFlashArrowLight();
  // Moves the mark of an unfinished spin into presentationCut, where the next OnPush finds it and
  // rebuilds the wheel at rest.
  presentationCut = std::exchange(isPresenting, false);
  isPlayAnimation = false;
  // If the last roll opened the chest, its keys are spent, and the holes are reset in the
  // provider's data however far the showing had come.
  if (rollingResult && rollingResult->isOpenChest)
    if (WheelGameData* wheel = provider().Data()) wheel->ResetKeyHoleStatus();
  unsubscribe();
  backTexture = {};
  Super::OnPopOver();
}

void WheelGameMenu::Update() {
  Super::Update();
  isWheelGameEnabled = provider().IsWheelGameEnabled();
  controller->Update();
  keyHoleAni->Update();
  chestAni->Update();
  // Closes without asking CanCloseMenu, which would agree in any case once the game is disabled.
  // It comes last, after this frame's updates.
  if (!isWheelGameEnabled) MenuMgr::Instance().PopMenu();
}

void WheelGameMenu::Draw() {
  if (!visible) return;
  const engine::GuiScope restore;
  Global::setGUIMatrix(logicSize.x, logicSize.y);
  rect.width = logicSize.x;
  rect.height = logicSize.y;
  {
    // This group ends at the brace, so the black ground still covers the screen from its very top
    // when the group below is shifted for a notch.
    const engine::GuiGroup whole(rect);
    drawAll(bgBlack);
  }
  // On a notched phone the rest stands clear of the notch, as far down as the wheel's touches are read.
  const engine::GuiGroup group(Global::isIphoneX() ? rect.moved({0, WheelController::kNotchShift}) : rect);
  drawAll(Bg);
  if (backTexture) Gui::picture({0, 0, logicSize.x, logicSize.y}, backTexture);
  if (pushFinished) {
    panelRenderer->Draw();
    // The wheel is drawn by its layers, not by a widget: its place is told so that it can be found.
    const float radius = WheelUIBuilder::kWheelRadius;
    if (wheelRim) Gui::mark(wheelRim.get(), {wheelCenter.x - radius, wheelCenter.y - radius, 2 * radius, 2 * radius});
  }
  drawAll(btnHome, btnGetMore, labelGem, title, labelKeyHoleOpen, labelTimeLeft);
  keyHoleAni->Draw();
  chestAni->Draw();
  // What is drawn later lies on top: the flying key passes over the labels and both animations,
  // but under the frames, buttons and bonus panel that follow.
  panelRenderer->DrawFlyKey();
  drawAll(topWheelFrameUp, topWheelFrameDown, middleFrame, spinCnt, btnSpin, middleBg, middleText, btnAdd, bgBlack1,
          bottomBg, bottomTitle, bottomFrame, bottomPercentBar, currentSpinTimes, btnClaim, claimText, bottomDesText,
          chestIcon);
}

// A disabled game can be left at any moment, even in mid-spin. Otherwise both the animation and
// the roll must be over.
bool WheelGameMenu::CanCloseMenu() const {
  if (!provider().IsWheelGameEnabled()) return true;
  if (isPlayAnimation) return false;
  return !controller || !controller->IsRolling();
}

void WheelGameMenu::UpdateTitleText() {
  static const std::map<int, std::string> titles{{2, "WheelGame.PageTitle1"},
                                                 {3, "WheelGame.PageTitle2"},
                                                 {4, "WheelGame.PageTitle3"},
                                                 {6, "WheelGame.PageTitle4"}};
  const WheelGameData* wheel = provider().Data();
  // With no wheel, or a heroType outside the table such as 5, this is the end iterator and the
  // general title is used.
  const auto found = wheel ? titles.find(wheel->heroType) : titles.end();
  if (title) title->txt = Datas::getArString(found == titles.end() ? "WheelGame.PageTitle" : found->second);
}

void WheelGameMenu::UpdateTimeLeft() {
  labelTimeLeft->txt = Datas::getArString("WheelGame.LabelTimeLeft") + " " + provider().TimeLeftStr(true);
}

void WheelGameMenu::UpdateKeyHoleOpen() {
  const WheelGameData* wheel = provider().Data();
  if (!provider().IsWheelGameEnabled() || !wheel) return;
  labelKeyHoleOpen->txt = Datas::getArString(
      "WheelGame.LabelCollectKeys", {fmt::format("<color=#ddf82bff>{}</color>", wheel->GetLeftKeyHoleCount())});
}

void WheelGameMenu::UpdateGems() { labelGem->txt = Global::NumFormat(Payment::instance().ChromGems()); }

void WheelGameMenu::UpdateToken() {
  // The token count has no place on this screen while activation is unused; the text is made and dropped.
  if (const WheelGameData* wheel = provider().Data())
    static_cast<void>(fmt::format("<color=#ddf82bff>{}</color>", MyItems::instance().countForItem(wheel->tokenId)));
}

void WheelGameMenu::UpdateLabelCost() {
  if (provider().Data()) static_cast<void>(std::to_string(provider().GetCost()));
}

void WheelGameMenu::UpdateButtonActivate() {
  const WheelGameData* wheel = provider().Data();
  if (wheel && !controller->IsRolling() && !wheel->isActive) provider().CanActivateWheelByToken();
}

void WheelGameMenu::UpdateHint() { provider().Data(); }

void WheelGameMenu::UpdateWheelGameState() {
  if (!controller->IsActive()) controller->ActivateWheel(true);
  UpdateButtonActivate();
  UpdateGems();
  UpdateToken();
  UpdateHint();
  UpdateTitleText();
  UpdateLabelCost();
}

void WheelGameMenu::UpdateText() {
  if (const WheelGameData* wheel = provider().Data()) {
    middleText->txt = captioned("WheelGame.LabelRemainingSpin", std::to_string(wheel->spinTimes));
    claimText->txt = Datas::getArString("WheelGame.Labelclaim", {wheel->rewardLeftClaimTime});
    currentSpinTimes->txt = fmt::format("{}/{}", wheel->rewardProgress, wheel->rewardSpinConfig);
    // A configured target of 0 would give the bar an empty range, so its full value is at least 1.
    bottomPercentBar->Init(wheel->rewardProgress, std::max(1, wheel->rewardSpinConfig));
    // A full bar is not enough: at 10/10 with no claims left the button stays disabled and grey.
    const bool claimable = wheel->rewardProgress >= wheel->rewardSpinConfig && wheel->rewardLeftClaimTime >= 1;
    btnClaim->SetDisabled(!claimable);
    const char* look = claimable ? "Textures/UI/button/Claim_button" : "Textures/UI/button/Claim_button_grey";
    btnClaim->setNorAndActBG(look, look);
  }
  bottomTitle->txt = Datas::getArString("WheelGame.LabelUltimate");
  bottomDesText->txt = Datas::getArString("WheelGame.LabelClean");
}

void WheelGameMenu::enableSpinButtons(bool enabled) {
  btnSpin->SetDisabled(!enabled);
  btnAdd->SetDisabled(!enabled);
}

// Keeps the digits of an edit and holds them within the spins left and the wheel's limit for one
// roll, whichever is smaller. With 30 spins left and a limit of 50, "99" becomes "30" and "0"
// becomes an empty field.
std::string WheelGameMenu::handlerFilterInputFunc(const std::string& typed) {
  const WheelGameData* wheel = provider().Data();
  const std::int64_t limit = wheel ? std::min(wheel->spinTimes, wheel->multiLuckyDrawLimit) : kNoWheelLimit;
  const std::string digits = Global::FilterStringToNumberStr(typed);
  // Digits that do not parse, such as a number too long for the type, count as the limit. The
  // upper bound is kept at 0 or more because std::clamp requires it not to be below the lower one.
  const std::int64_t value = std::clamp<std::int64_t>(digits.empty() ? 0 : Text::parseInteger(digits).value_or(limit),
                                                      0, std::max<std::int64_t>(limit, 0));
  // An empty field still stands for one spin, so the count is never 0 while the player is typing.
  inputSpinNumber = value == 0 ? 1 : value;
  return value == 0 ? "" : std::to_string(value);
}

// A field left without digits shows the default again; other text stays as typed. The upper limit
// is applied in the filter, not here.
std::string WheelGameMenu::handlerInputDoneFunc(const std::string& text) {
  const std::string digits = Global::FilterStringToNumberStr(text);
  if (digits.empty()) return std::to_string(defValue);
  const std::int64_t value = Text::parseInteger(digits).value_or(1);
  inputSpinNumber = value == 0 ? 1 : value;
  return text;
}

// Nothing is granted until the realm answers. The reward then goes into the items, and the new
// progress into both the wheel data and the seed.
void WheelGameMenu::OnBtnClaim() {
  const WheelGameData* wheel = provider().Data();
  if (!wheel) return;
  LoomNet::ClaimBonusReward(wheel->wheelGameId, guard([this](const Hash& answer) {
                              // Fetched again because the data may have been replaced or dropped
                              // while the request was under way.
                              WheelGameData* claimed = provider().Data();
                              if (!claimed) return;
                              const int reward = answer.child("rewardId").toInt();
                              MyItems::instance().AddItem(reward, 1);
                              claimed->rewardProgress = answer.child("rewardProgress").toInt();
                              claimed->rewardLeftClaimTime = answer.child("rewardLeftClaimTime").toInt();
                              // The seed is kept in step, since readClaimsAgain takes these two
                              // values from it and would otherwise bring back the old ones.
                              provider().PredictInSeed("rewardProgress", answer.child("rewardProgress"));
                              provider().PredictInSeed("rewardLeftClaimTime", answer.child("rewardLeftClaimTime"));
                              // The claim is booked even if the player has left; only the pop-up
                              // needs the screen to be open.
                              if (Active)
                                MenuMgr::Instance().PushMenuOver(
                                    *this, "WheelGameAwardPopMenu",
                                    Value::box(WheelGameAwardPopMenu::MenuParam{.itemId = reward,
                                                                                .prizeType = WheelGamePrize::Jackpot,
                                                                                .wheelSprite = wheelSprite,
                                                                                .isMovingPrize = true}),
                                    kPopUp);
                              UpdateText();
                            }),
                            afterRefusalDialog(guard([this](const std::string&, const std::string&) {
                              // The ruler's other device may have claimed the chest meanwhile: the seed tells what is
                              // left to claim, which the wheel read at its start would never learn.
                              UpdateSeed::instance().update_seed_ajax(true, guard([this] { readClaimsAgain(); }));
                            })));
}

// Takes over the two claim values alone and leaves the prizes and key holes as they are.
void WheelGameMenu::readClaimsAgain() {
  WheelGameData* wheel = provider().Data();
  const Hash node = GameMain::getSeed().child("wheelgame");
  // If the seed already describes another wheel, its numbers do not belong to the one on screen;
  // OnPush parses the new wheel at the next opening.
  if (!wheel || Text::parseInteger(node.child("wheelGameId").toText()) != Text::parseInteger(wheel->wheelGameId))
    return;
  wheel->rewardProgress = node.child("rewardProgress").toInt();
  wheel->rewardLeftClaimTime = node.child("rewardLeftClaimTime").toInt();
  UpdateText();
}

void WheelGameMenu::OnBtnAdd() {
  const WheelGameData* wheel = provider().Data();
  if (!wheel) return;
  // The answer is passed on unchanged as the pop-up's parameter, and is dropped if the screen has
  // closed meanwhile.
  LoomNet::GetSpinInfo(wheel->wheelGameId, guard([this](const Hash& offer) {
                         if (Active) MenuMgr::Instance().PushMenu("GainSpinMenu", offer, kPopUp);
                       }));
}

void WheelGameMenu::OnClickSlot(int slot) {
  if (!provider().IsWheelGameEnabled()) return;
  WheelGameData* wheel = provider().Data();
  // With no wheel data, or no prize at that slot, the touch does nothing.
  if (const WheelGamePrize* prize = wheel ? wheel->GetPrizeBySlot(slot) : nullptr)
    showPrizeDetail(prize->itemId, prize->prizeType);
}

void WheelGameMenu::OnClickJackpotChest() {
  if (const WheelGameData* wheel = provider().Data()) showPrizeDetail(wheel->jackpot.itemId, WheelGamePrize::Jackpot);
}

// The bonus chest is shown with the jackpot's type, so it carries the same title as the jackpot
// chest.
void WheelGameMenu::OnClickClaimChest() {
  if (const WheelGameData* wheel = provider().Data())
    showPrizeDetail(wheel->bonusRewardItemId, WheelGamePrize::Jackpot);
}

void WheelGameMenu::showPrizeDetail(int itemId, int prizeType) {
  MenuMgr::Instance().PushMenu("ChestDetail",
                               Hash{{"ID", itemId},
                                    {"Category", MyItems::GetItemCategory(itemId)},
                                    {"inShop", false},
                                    {"title", prizeTitle(prizeType)}},
                               kPopUp);
}

}  // namespace vellgard
