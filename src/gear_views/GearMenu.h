// The menu in which the player dresses one knight at a time: the equip tab, where arms are dragged onto him, and the
// attributes tab, with his values and the arms he wears. Pushed by name with the knight's id.
#pragma once

#include "gear/screens/ArcSelectControl.h"
#include "gear/screens/GearWidgets.h"
#include "gear/screens/StoneWidgets.h"
#include "gear_views/GearScrollViewItem.h"
#include "ui/animation/AnimatedLabels.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/menus/TabControl.h"

namespace vellgard {

class GearEquipment;
class GearGeneralsInfoPanel;

class GearMenu : public NuvexMenu {
  VG_CLASS(GearMenu, NuvexMenu)

 public:
  static constexpr char kUpdateKnightInfo[] = "UpdateKnightInfo";

  void Init() override;
  void Update() override;
  void OnPush(const Value& param) override;
  void OnPop() override;
  void OnPopOver() override;
  void handleNotification(const std::string& type, const Value& body) override;
  /// The back key closes an open arm card first, as the card's close button does, and leaves the menu open.
  bool OnBackButton() override;

  void menuLeftHandler();
  void SetTitle(const std::string& text);
  void SetEnableTabClick(bool enable);
  bool EnableTabClick() const { return enableTabClick; }
  void OnTopMenuChanged(const Value& body);
  void UpdateKnightInfoPage();
  GearGeneralsInfoPanel* InfoPanel() const;
  GearEquipment* EquipTab() const;

  Ref<TabControl> tabControl;
  Ref<GearScrollViewItem> item;
  Ref<Button> backgroundButton;
  Ref<Label> weaponImage, weaponLightImage, number;
  Ref<StarLevel> star;
  Ref<StoneItem> stoneItem;
  Ref<FlashLabel> flash;
  Ref<ArcSelectControl> arcSelectControl;

 protected:
  void drawBody() override;
  void DrawItem() override;

 private:
  void InitGearItems();
  void InitTabControl();

  bool enableTabClick = true;
};

}  // namespace vellgard
