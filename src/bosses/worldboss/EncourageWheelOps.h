// What the world boss's pane and the dragon's blessing share of their wheel: the paid and free spins, the question
// before a buff in force is replaced, the purchase of a chance, the mask over the pane, and the spin that lands.
// `Pane` has `view` (with `roulette`, `layerMask` and the two dialogs), `model`, `worldBossData` and `menuHead`,
// and a `RefreshWorldBossWindow`; it may add to a landed spin with `KeepLandedSpin`.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "core/Engine.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::WorldBoss {

template <class Pane>
class EncourageWheelOps {
 public:
  static constexpr double kDialogUnmaskDelay = 1.8;
  /// The world boss's own refusals: the boss cannot be fought now, no attack is left, no more can be bought, the city
  /// lacks the troops, the day's attacks are full. None of them is a want of gems.
  static constexpr std::array<std::string_view, 5> kBossRefusals{"4301", "4302", "4303", "4304", "4305"};

  // A tap that a slow frame plays together with the answer to the spin before it comes in before the mask covers the
  // pane: the wheel is turning, and the tap asks for nothing, as the mask would have it.
  void OnEncourageButtonClicked() {
    if (MaskLayerOn()) return;
    CheckExistLastBuff() ? OpenConfirmReplaceBuffWindow(true) : PlayRoulette_Paid();
  }
  void OnFreeEncourageButtonClicked() {
    if (MaskLayerOn()) return;
    CheckExistLastBuff() ? OpenConfirmReplaceBuffWindow(false) : PlayRoulette_Free();
  }
  bool CheckExistLastBuff() const { return pane().worldBossData && pane().worldBossData->lastSectorIndex >= 0; }

  void OpenConfirmReplaceBuffWindow(bool isPaid) {
    const auto& view = pane().view;
    if (!view || !view->confirmWindow_replaceBuff) return;
    view->confirmWindow_replaceBuff->isPaid = isPaid;
    view->confirmWindow_replaceBuff->node().setActive(true);
  }
  void PlayRouletteByConfirmWindow() {
    const auto& view = pane().view;
    if (!view || !view->confirmWindow_replaceBuff) return;
    view->confirmWindow_replaceBuff->isPaid ? PlayRoulette_Paid() : PlayRoulette_Free();
    CloseConfirmReplaceBuffWindow();
  }
  void CloseConfirmReplaceBuffWindow() {
    if (pane().view && pane().view->confirmWindow_replaceBuff)
      pane().view->confirmWindow_replaceBuff->node().setActive(false);
  }

  void OpenConfirmBuyChanceWindow() {
    if (pane().view && pane().view->confirmWindow_payChance)
      pane().view->confirmWindow_payChance->node().setActive(true);
  }
  void BuyFreeTimes() {
    EnableMaskLayer();
    if (pane().model && pane().worldBossData) pane().model->BuyFreeTimes(pane().worldBossData->eventID);
  }
  void CloseConfirmBuyChanceWindow() {
    if (pane().view && pane().view->confirmWindow_payChance)
      pane().view->confirmWindow_payChance->node().setActive(false);
    CancelMaskLayer();
  }
  void OnBuyChallengeSuccess() {
    pane().RefreshWorldBossWindow();
    CloseConfirmBuyChanceWindow();
    CancelMaskLayer();
  }
  /// The store opens, and the dialog takes touches again a moment later.
  void OnBuyChallengeFailed() {
    if (!TellOfRefusal()) OpenPayment();
    pane().startTask(UnmaskDialogLater());
  }

  void PlayRoulette_Paid() {
    if (pane().model && pane().worldBossData) pane().model->GetEncourageResultForPay(pane().worldBossData->eventID);
  }
  /// The count left after the spin goes with it.
  void PlayRoulette_Free() {
    if (!pane().model || !pane().worldBossData) return;
    const auto& data = *pane().worldBossData;
    pane().model->GetEncourageResultForFree(data.eventID, data.freeEncourage_ItemID,
                                            data.currentItemCount - data.freeEncourage_ItemCount);
  }
  /// A free spin refused, as when the drums went on the ruler's other device, leaves the pane counting what the bag no
  /// longer holds: once the dialog has said why, the count is read again from the bag, as the refusal left it.
  void OnFreeEncourageFailed() {
    Pane& self = pane();
    if (!self.worldBossData || !self.model) return;
    self.worldBossData->currentItemCount = self.model->GetItemNum(self.worldBossData->freeEncourage_ItemID);
    if (self.view) self.view->RefreshByData(*self.worldBossData);
  }
  void OnEncourageFailed() {
    if (!TellOfRefusal()) OpenPayment();
  }
  /// A refused spin or purchase sends the player to the gem store, whatever the code, but for a refusal of the boss's
  /// own, as when another ruler has felled the boss meanwhile or the day's attacks were bought on the ruler's other
  /// device: that is no want of gems, so the player reads the realm's reason, not the store, and the pane reads the
  /// event again.
  bool TellOfRefusal() {
    if constexpr (requires { pane().model->refusedCode; }) {
      if (!pane().model || std::ranges::find(kBossRefusals, pane().model->refusedCode) == kBossRefusals.end())
        return false;
      ErrorMgr::instance().PushError("", LoomNet::localError(pane().model->refusedCode));
      pane().RefreshWorldBossWindow();
      return true;
    }
    return false;
  }

  /// The realm has chosen: the wheel spins, under the mask, and brakes onto that sector.
  void OnEncourageSuccess() {
    Pane& self = pane();
    if (!self.view || !self.view->roulette || !self.worldBossData || !self.model) return;
    auto& wheel = *self.view->roulette;
    wheel.Begin();
    EnableMaskLayer();
    wheel.destinationSector = self.model->GetDestinationSectorIndex();
    wheel.hasDestResult = true;
    self.worldBossData->currentItemCount = self.model->GetItemNum(self.worldBossData->freeEncourage_ItemID);
    self.worldBossData->lastSectorIndex = self.model->GetDestinationSectorIndex();
    self.KeepLandedSpin();
    self.view->RefreshByData(*self.worldBossData);
  }
  void KeepLandedSpin() {}

  void EnableMaskLayer() {
    if (pane().view && pane().view->layerMask) pane().view->layerMask->setActive(true);
  }
  void CancelMaskLayer() {
    if (pane().view && pane().view->layerMask) pane().view->layerMask->setActive(false);
  }
  bool MaskLayerOn() const { return pane().view && pane().view->layerMask && pane().view->layerMask->active(); }
  void OpenPayment() { MenuMgr::Instance().PushPaymentMenu(1); }
  void UpdateStarsilver() {
    if (pane().menuHead) pane().menuHead->UpdateStarsilv();
  }

 private:
  Pane& pane() { return static_cast<Pane&>(*this); }
  const Pane& pane() const { return static_cast<const Pane&>(*this); }

  engine::Task UnmaskDialogLater() {
    co_await engine::seconds(kDialogUnmaskDelay);
    if (pane().view && pane().view->confirmWindow_payChance) pane().view->confirmWindow_payChance->CancelMask2();
  }
};

}  // namespace vellgard::WorldBoss
