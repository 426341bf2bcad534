// The foot of the building screens: the gem action on the left, the ordinary one on the right, and above each what it
// costs. It decides between them by the requirements, the city's queue and the player's level.
#pragma once

#include "city/Building.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class Button;
class Label;
class PriceLabel;
class RequireContent;

class BuildActionBar : public UIObject {
  VG_CLASS(BuildActionBar, UIObject)

  /// Younger players are shown nothing that costs gems.
  static constexpr int kGemLevel = 4;

  void Draw() override;

  void showNothing();
  void showOffer(const BuildingInfo& info, const RequireContent& requirements, std::string_view buildKey,
                 ClickAction build, std::function<void(int price)> buildInstantly);
  void showPrestige(const BuildingInfo& info, ClickAction confirm);
  void showRunning(const BuildingInfo& info, ClickAction cancel, ClickAction speedUp);
  void lock();
  Ref<Button> ordinaryButton() const { return btn_ac1; }

  /// The bar stands on dark wood rather than paper, and writes its state and time in light letters.
  bool onWood = false;

 private:
  void offer(std::string_view key, ClickAction action, int seconds, bool possible);
  void countDown(BuildingQueueMgr::Element construction, std::string prefix);
  void explain(std::string_view key);

  Ref<Button> btn_ac1, btn_ac2;  ///< The ordinary action, and the other one.
  Ref<Label> l_time, l_status, sc_l_err, sc_l_instanttip;
  Ref<PriceLabel> sc_l_price;
  BuildingQueueMgr::Element watched;
  std::string watchedPrefix;
};

}  // namespace vellgard
