// Donations to the alliance: resources from the current city, and bundles of the items that the alliance takes.
// Each earns the alliance and the member the points that the alliance's rules give, within today's limits.
#pragma once

#include "core/HashObject.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/IEventHandler.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class Button;
class InputText;
class Label;
class Slider;
class ResourceV1;
class ScrollList;
class SliderInputTextCtrl;
class AllianceExtInfo;

class DonatePopup : public PopMenu, public IEventHandler {
  VG_CLASS(DonatePopup, PopMenu)

 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void OnPopOver() override;
  void HandleItemAction(const std::string& action, const Value& param) override;
  std::int64_t calculatePoints() const;
  void updateStatusBar();
  /// What today still allows of each resource, as the alliance now tells it; a choice beyond it comes down to it.
  void readLimits();
  void Donate();

  Ref<ScrollList> scroll_resource;
  Ref<Button> btnDonate;
  Ref<Label> icon, sumary, sumaryTip, myicon, mysumary, mysumaryTip, resource_background, line;

 private:
  std::vector<Shared<ResourceV1>> resourceList;
  std::int64_t gemsChosen = 0;
};

class DonateItem : public ListItem {
  VG_CLASS(DonateItem, ListItem)

 public:
  static constexpr char kUpdateable[] = "updateable";

  void Init() override;
  void Init(bool batchDonate);
  void SetLayout();
  void SetRowData(const Value& data) override;
  void InitUIEvt();
  void ResetDisplay();
  void batchValChangedFunc(std::int64_t batchNum);
  void Donate();
  void Update() override;
  void Draw() override;

  Ref<Label> line, itemname, stateIcon, own, limitedLbl, batchBg, Des;
  Ref<Button> btnDonate;
  Ref<SliderInputTextCtrl> sliderInputTextCtrl;
  Ref<Slider> batchSlider;
  Ref<InputText> batchInput;
  bool isBatchDonate = true;
  std::int64_t batchSelect = 0;

 private:
  int group() const;

  int itemId = 0;
  std::int64_t alliancePoint = 0, apPerItem = 0;
};

class DonateItemPop : public PopMenu, public IEventHandler {
  VG_CLASS(DonateItemPop, PopMenu)

 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void OnPopOver() override;
  void HandleItemAction(const std::string& action, const Value& param) override;

  Ref<ScrollList> scroll;
};

/// After a donation: the point record, the chat's line when the alliance rose, and the float message.
void AnnounceDonation(const Hash& answer, std::int64_t points);

}  // namespace vellgard
