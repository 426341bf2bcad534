// The pop-up that shows the player's march energy and refills it, and the one that explains a kind of energy.
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "core/Global.h"
#include "hud/MainChrom.h"
#include "items/MyItems.h"
#include "items/Shop.h"
#include "march/Energy.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

class EnergyMenu : public PopMenu {
  VG_CLASS(EnergyMenu, PopMenu)

  void Init() override {
    Super::Init();
    // The stock is counted at the tap. With a ration in hand it is used at once; with none, use()
    // is handed to the purchase as its callback, so both ways end in the same request.
    btnUse->OnClick =
        guard([this] { rations() > 0 ? use() : Shop::instance().swiftBuy(kRations, guard([this] { use(); })); });
  }

  void OnPush(const Value& param) override {
    Super::OnPush(param);
    // Loaded before show(), which reads only this copy and never the seed.
    energy.SetDataBySeed(GameMain::getSeed());
    show();
  }

  void Update() override {
    Super::Update();
    show();
  }
  // Redraws as Update does, because the countdown and the stock can change while the pop-up is
  // open.
  void FollowClock() override { show(); }

 private:
  static constexpr int kRations = 7003;

  static std::int64_t rations() { return MyItems::instance().countForItem(kRations); }
  static int price() { return Shop::instance().getPriceOfItem(kRations); }

  // Rebuilds every figure from the energy copy and the present stock and keeps nothing between
  // calls, so it can run at any time after OnPush has loaded the energy.
  void show() {
    // No time left to wait is what counts as full here; it picks the caption and locks the button.
    const bool isFull = energy.getEnergyTimeRemaining() == 0;
    const std::int64_t wait = energy.secondsToNextPoint();
    // The bar's maximum is kept at 1 or more, even when MAX_Energy is 0.
    bar->Init(energy.GetCurEnergy(), std::max(1, energy.MAX_Energy));
    bar->txt = fmt::format("{} / {}", energy.GetCurEnergy(), energy.MAX_Energy);
    next->txt = Datas::getArString(isFull ? "March.Energy.Full" : "March.Energy.Next", {Global::timeFormatStr(wait)});
    owned->txt = Datas::getArString("March.Energy.Owned", {rations()});
    btnUse->txt = Datas::getArString(rations() > 0 ? "March.Energy.Use" : "March.Energy.Buy", {price()});
    // The gem icon marks a purchase; with rations in stock an empty picture clears it.
    btnUse->image = rations() > 0 ? Picture() : Picture::find("icon_gem");
    // Locked at full energy, so that no ration or gem is spent for nothing.
    btnUse->EnableBlueButton(!isFull);
  }

  void use() {
    LoomNet::reqAddEnergy({kRations, price()}, guard([this](const Hash& answer) {
                            // Taken off only once the answer is in, not at the tap.
                            MyItems::instance().subtractItem(kRations);
                            // The answer's record replaces the seed's before SetDataBySeed reads
                            // it. The other way round, this pop-up would go on showing the old
                            // energy.
                            GameMain::getSeed().set("march_energy_data", answer["march_energy_data"]);
                            UpdateSeed::instance().noteChangedHere("march_energy_data");
                            energy.SetDataBySeed(GameMain::getSeed());
                            // Sent after the seed is updated, so that a listener which reads the
                            // seed finds the new energy.
                            GameMain::hud()->SendMenuMessage("updateEnergySeed");
                            // The profile that led here shows the energy too.
                            if (const auto profile = MenuMgr::Instance().getMenu("PlayerInfo"))
                              profile->SendMenuMessage("updateEnergySeed");
                            MenuMgr::Instance().PushMessage(Datas::getArString("March.Energy.Restored"));
                          }));
  }

  Ref<PercentBar> bar;
  Ref<Label> next, owned;
  Ref<Button> btnUse;
  Energy energy;
};

VG_DESCRIBE(EnergyMenu) { VG_FIELDS(bar, next, owned, btnUse); }

class EnergyExplain : public PopMenu {
  VG_CLASS(EnergyExplain, PopMenu)

  void OnPush(const Value& param) override {
    Super::OnPush(param);
    // The opener passes the finished text as the parameter; it is shown as given.
    explanation->txt = param.toString();
  }

 private:
  Ref<Label> explanation;
};

VG_DESCRIBE(EnergyExplain) { VG_FIELDS(explanation); }

}  // namespace vellgard
