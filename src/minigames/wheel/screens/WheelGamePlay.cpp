// What a spin sets off on the wheel screen: the roll, the stop, the award, the keys' flight and the jackpot.
#include "app/Datas.h"
#include "app/GameMain.h"
#include "engine/runtime/Clock.h"
#include "minigames/wheel/WheelGameDataProvider.h"
#include "minigames/wheel/screens/WheelGameAwardPopMenu.h"
#include "minigames/wheel/screens/WheelGameMenu.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"

namespace vellgard {
namespace {

constexpr char kPopUp[] = "trans_pop";
constexpr double kHighlightSeconds = 0.5, kHoleOpening = 0.8, kBeforeChest = 0.5, kChestOpening = 1;
constexpr double kGlowPeriod = 1;
constexpr float kGlowLow = 0.4f;
constexpr Vec2 kHoleAniOffset{50, 50};

WheelGameDataProvider& provider() { return WheelGameDataProvider::GetInstance(); }

}  // namespace

void WheelGameMenu::OnBtnSpin() {
  if (!provider().IsWheelGameEnabled() || isLocked) return;
  const WheelGameData* wheel = provider().Data();
  if (!wheel) return;
  if (wheel->spinTimes < 1 || wheel->spinTimes < inputSpinNumber) {
    MenuMgr& menus = MenuMgr::Instance();
    const auto dialog = menus.getConfirmDialog();
    dialog->setLayout(600, 320);
    dialog->setContentRect(100, 110, 400, 100);
    menus.PushConfirmDialog(Datas::getArString("WheelGame.Spinerror1"), "", guard([this] {
                              MenuMgr::Instance().PopMenu();
                              OnBtnAdd();
                            }),
                            nullptr);
    return;
  }
  enableSpinButtons(false);
  isPresenting = true;
  controller->ClearSlotToStop();
  controller->AutoStartRolling();
}

void WheelGameMenu::OnRollingStart() {
  isWaitingRollingResult = true;
  provider().RollAndRetrieveRollingResult(
      inputSpinNumber, guard([this](const WheelGameRollingResult& result) {
        isWaitingRollingResult = false;
        isLocked = false;
        // An answer that comes after the screen has gone is the model's alone: the screen opens again at rest.
        if (!Active) return;
        rollingResult = result;
        controller->SetSlotToStop(result.wheelSlot);
        isPlayAnimation = true;
      }),
      guard([this](const std::string& message, const std::string& code) { rollFailed(message, code); }));
  UpdateButtonActivate();
}

void WheelGameMenu::rollFailed(const std::string& message, const std::string& code) {
  isWaitingRollingResult = false;
  const std::string text =
      code == LoomNet::NET_ERROR ? Datas::getArString("Error.Network_error") : LoomNet::localError(code, message);
  // The wheel keeps turning, with nowhere to stop, until the player leaves.
  ErrorMgr::instance().PushError("", text, true, Datas::getArString("Common.OK_Button"),
                                 [] { MenuMgr::Instance().PopMenu(); });
}

void WheelGameMenu::OnRollingStop(int) { startTask(Co_ShowAward()); }

engine::Task WheelGameMenu::Co_ShowAward() {
  if (!rollingResult) co_return;
  const WheelGameRollingResult result = *rollingResult;
  uiBuilder->AddHighlight(result.wheelSlot);
  co_await engine::seconds(kHighlightSeconds);
  if (!Active) co_return;
  WheelGameData* wheel = provider().Data();
  const WheelGamePrize* prize = wheel ? wheel->GetPrizeBySlot(result.wheelSlot) : nullptr;
  if (!prize) {
    uiBuilder->ClearHighlight();
    co_return endPresentation();
  }
  const bool isKey = prize->prizeType == WheelGamePrize::Key;
  WheelGameRewardMenu::MenuParam award;
  award.itemId = prize->itemId;
  award.prizeType = prize->prizeType;
  award.wheelSprite = wheelSprite;
  award.isMovingPrize = true;
  award.callback = guard([this, isKey] {
    uiBuilder->ClearHighlight();
    UpdateText();
    if (isKey) return static_cast<void>(startTask(Co_FlyKeys()));
    endPresentation();
  });
  // Over the bonus chest's award, should the player have claimed it meanwhile, this one waits for it to close.
  MenuMgr& menus = MenuMgr::Instance();
  if (result.spinAmount == 1) {
    menus.PushMenuOver(*this, "WheelGameAwardPopMenu", Value::box(WheelGameAwardPopMenu::MenuParam(award)), kPopUp);
  } else {
    award.reward = result.reward;
    // A roll that stops on a key opens its chests as the keys fly in, each with its own award; one that stops
    // elsewhere flies none, so the chests that its keys opened on the way are listed with the rest.
    if (!isKey) award.prize = result.prize;
    menus.PushMenuOver(*this, "WheelGameRewardMenu", Value::box(award), kPopUp);
  }
}

void WheelGameMenu::endPresentation(bool keysFlown) {
  // Keys won on a roll that stopped on a chest do not fly: the holes show them as the realm counted them. After a
  // flight the holes are already right, whether or not the answer told the realm's count.
  if (!keysFlown) refreshKeyHolesFromSeed();
  UpdateKeyHoleOpen();
  controller->ActivateWheel(false);
  isLocked = false;
  isPresenting = false;
  enableSpinButtons(true);
  isPlayAnimation = false;
  UpdateButtonActivate();
  UpdateHint();
}

engine::Task WheelGameMenu::waitFor(std::optional<engine::TaskHandle> task) {
  if (task)
    co_await *task;
  else
    co_await engine::nextFrame();
}

engine::Task WheelGameMenu::openKeyHole(int hole) {
  co_await controller->FlyKeyToKeyHole(hole);
  if (!Active) co_return;
  const Vec2 at = uiBuilder->GetKeyHolePos(hole) - kHoleAniOffset;
  keyHoleAni->SetPos(at.x, at.y);
  keyHoleAni->isEnabled = true;
  keyHoleAni->Play(true);
  co_await engine::seconds(kHoleOpening);
  if (!Active) co_return;
  keyHoleAni->isEnabled = false;
  keyHoleAni->Stop();
}

engine::Task WheelGameMenu::Co_FlyKeys() {
  WheelGameData* wheel = provider().Data();
  if (!wheel) co_return;
  const int keys = wheel->keyCount;
  int hole = std::max(0, wheel->keyStartSlot);
  for (int key = 1; key <= keys; ++key) {
    if (hole < WheelConstants::KEY_HOLE_COUNT) {
      co_await openKeyHole(hole);
      if (!Active) co_return;
      if (WheelGameData* current = provider().Data()) {
        current->OpenKeyHole(hole, true);
        controller->UpdateKeyHoleStatus(current->keyHoleStatus);
        // The count under the chest goes down with each key that goes in, not only once all have flown.
        UpdateKeyHoleOpen();
      }
      ++hole;
    }
    if (hole == WheelConstants::KEY_HOLE_COUNT) {
      auto closed = std::make_shared<bool>(false);
      co_await Co_Jackpot(closed);
      if (!Active) co_return;
      hole = 0;
    } else {
      controller->ActivateWheel(false);
      isPlayAnimation = false;
    }
  }
  endPresentation(true);
}

engine::Task WheelGameMenu::Co_Jackpot(std::shared_ptr<bool> closed) {
  co_await engine::seconds(kBeforeChest);
  if (!Active) co_return;
  co_await waitFor(controller->OpenChestDoor(true));
  if (!Active) co_return;
  chestAni->isEnabled = true;
  chestAni->Play(true);
  co_await engine::seconds(kChestOpening);
  if (!Active) co_return;
  const WheelGameData* wheel = provider().Data();
  WheelGameAwardPopMenu::MenuParam award;
  award.itemId = wheel ? wheel->jackpot.itemId : 0;
  award.prizeType = WheelGamePrize::Jackpot;
  award.wheelSprite = wheelSprite;
  award.callback = guard([this, closed] {
    *closed = true;
    if (!Active) return;
    chestAni->isEnabled = false;
    chestAni->Stop();
    controller->OpenChestDoor(false);
    if (WheelGameData* current = provider().Data(); current && provider().IsWheelGameEnabled()) {
      current->ResetKeyHoleStatus();
      controller->UpdateKeyHoleStatus(current->keyHoleStatus);
    }
    UpdateKeyHoleOpen();
    controller->ActivateWheel(false);
    isPlayAnimation = false;
    isConfirmed = true;
  });
  MenuMgr::Instance().PushMenuOver(*this, "WheelGameAwardPopMenu", Value::box(award), kPopUp);
  co_await engine::until([this, closed] { return *closed || !Active; });
}

engine::Task WheelGameMenu::Co_Glow() {
  double timer = 0;
  bool rising = true;
  while (Active) {
    timer += engine::clock::deltaTime();
    if (timer > kGlowPeriod) {
      timer -= kGlowPeriod;
      rising = !rising;
      UpdateTimeLeft();
    }
    const float share = float(std::min(timer / kGlowPeriod, 1.0));
    const float alpha = rising ? kGlowLow + (1 - kGlowLow) * share : 1 - (1 - kGlowLow) * share;
    panelRenderer->LayerKeyHoleOpen().SetMulColor({1, 1, 1, alpha});
    co_await engine::nextFrame();
  }
}

engine::Task WheelGameMenu::Co_FlyKeyAndChangeKeyHoleStatus() {
  const WheelGameData* wheel = provider().Data();
  if (!provider().IsWheelGameEnabled() || !Active || !rollingResult || !wheel || rollingResult->reward.size() < 1)
    co_return;
  const int keyId = wheel->keyId, start = wheel->keyStartSlot;
  for (const Hash& row : rollingResult->reward.items()) {
    if (row.child("itemid").toInt() != keyId) continue;
    const int keys = KeysToFly(start, row.child("count").toInt());
    for (int j = 1; j <= keys; ++j) {
      const int hole = start + j - 1;
      co_await openKeyHole(hole);
      if (!Active) co_return;
      if (const WheelGameData* current = provider().Data()) controller->UpdateKeyHoleStatus(current->keyHoleStatus);
    }
  }
}

engine::Task WheelGameMenu::WaitForConfirmation() {
  isConfirmed = false;
  while (!isConfirmed) co_await engine::nextFrame();
}

engine::Task WheelGameMenu::Co_WaitAndClose() {
  isWaitingClose = true;
  while (isWaitingRollingResult) co_await engine::nextFrame();
  isWaitingClose = false;
  MenuMgr::Instance().PopMenu();
}

}  // namespace vellgard
