// The blue-light offer on the older screens: the pop-up of the progress toward the next chest, the same progress as
// the head row of the payment menu, and the pop-up of a prize won.
#pragma once

#include "core/HashObject.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ProgressBar.h"

namespace vellgard {

/// The bar and texts that the pop-up and the row share: any progress fills a twentieth of the bar at least, and no
/// progress at all leaves a full bar that pulses.
struct BlueLightProgress {
  int max = 0, cur = 0;
  double dtime = 0;
  float toAlpha = 1;

  /// Fills the bar from the model; answers the gems still missing.
  int show(PercentBar& bar);
  /// Once a frame while nothing has been bought.
  void pulse(PercentBar& bar, double seconds);
};

class BlueLight : public PopMenu {
  VG_CLASS(BlueLight, PopMenu)
 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void DrawItem() override;

  Ref<Label> l_title, l_percent, l_img, l_gem, l_name;
  Ref<PercentBar> p_percent;
  Ref<Button> btn_buy;

 private:
  void openPayment();

  BlueLightProgress progress;
};

/// The head row of the payment menu while the blue-light offer is its notice.
class BlueLightBar : public UIObject {
  VG_CLASS(BlueLightBar, UIObject)
 public:
  using UIObject::Init;
  /// The notice is not read: the row shows the model of the purchase manager.
  void Init(const Value& notice);
  void Update() override;
  void Draw() override;

  Ref<Label> l_title, l_percent, l_img;
  Ref<PercentBar> p_percent;

 private:
  BlueLightProgress progress{.toAlpha = 0.5f};
};

class BlueLightPrize : public PopMenu {
  VG_CLASS(BlueLightPrize, PopMenu)
 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void DrawItem() override;

  Ref<Label> l_title, l_img, l_name;
  Ref<Button> btn_view;

 private:
  void openMyItem();
};

}  // namespace vellgard
