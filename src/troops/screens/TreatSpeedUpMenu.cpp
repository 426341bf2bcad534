// The speed-up pop-up, with the hospital's hourglasses and prices.
#include "economy/SpeedUpMenu.h"
#include "troops/TreatSpeedUp.h"

namespace vellgard {

// SpeedUpMenu runs the pop-up and asks these overrides for prices, items and actions, so the
// treatment's rules replace the general ones.
class TreatSpeedUpMenu : public SpeedUpMenu {
  VG_CLASS(TreatSpeedUpMenu, SpeedUpMenu)

 protected:
  GemPrice priceOf(std::int64_t seconds) const override {
    return {TreatSpeedUp::getTotalGemCost(seconds), TreatSpeedUp::instance().getTotalGemDiscount(seconds)};
  }

  std::vector<int> hourglasses() const override { return TreatSpeedUp::sortSpeedUpItems(getTimeLeft()); }

  std::function<void()> useOf(int itemId) const override {
    // Item and treatment ids are copied into the callback, so it does not depend on the pop-up or
    // its record later.
    return [itemId, targetId = speedUpData->id] { TreatSpeedUp::instance().apply(itemId, targetId); };
  }

  void finishFor(int gems) override {
    // The items are worked out from the time left at this moment, not from when the pop-up opened.
    TreatSpeedUp::instance().useInstantSpeedUp(gems, TreatSpeedUp::getItemListString(getTimeLeft()), speedUpData->id);
  }
};

VG_DESCRIBE(TreatSpeedUpMenu) {}

}  // namespace vellgard
