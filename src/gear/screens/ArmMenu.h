// The menu in which the player works on one arm: levelling it up, strengthening it, setting jewels in it and stones in
// its skills, one tab each, as far as the realm has opened those features. Pushed by name with a table of
// "currentarm", "arms", "armItem" and "UIIndex" (0 level-up, 1 strengthen, 2 gems, 3 stones in the skills).
#pragma once

#include <string>

#include "core/HashObject.h"
#include "gear/Arm.h"
#include "gear/GearSysController.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/menus/TabControl.h"

namespace vellgard {

class ArmMenu;
class Label;

/// A tab of the arm menu. It hears the notifications that reach the menu, and is refreshed each time it is shown.
class ArmTabContent : public TabContentUIObject {
  VG_CLASS(ArmTabContent, TabContentUIObject)

 public:
  virtual void handleNotification(const std::string& type, const Value& body) {}
  /// Runs whenever the tab comes to the front unlocked, before it is selected.
  virtual void RefreshOnShow() {}
  /// The back key, before the menu's own: true when the tab took it, say to close a pop-up of its own.
  virtual bool OnBackButton() { return false; }
  ArmMenu* Owner() const { return owner; }
  void SetOwner(ArmMenu* menu) { owner = menu; }

 private:
  ArmMenu* owner = nullptr;
};

class ArmMenu : public NuvexMenu {
  VG_CLASS(ArmMenu, NuvexMenu)

 public:
  static constexpr int kLevelUp = 0, kStrengthen = 1, kGems = 2, kStones = 3;

  void Init() override;
  void OnPush(const Value& param) override;
  void OnPop() override;
  void OnPopOver() override;
  void Update() override;
  bool OnBackButton() override;
  void handleNotification(const std::string& type, const Value& body) override;

  void SetEnableTabClick(bool enable);
  bool EnableTabClick() const { return enableTabClick; }
  /// The strengthen flow holds the back key while its request is out.
  void SetIsBack(bool back) { isBack = back; }
  TabContentUIObject* GetTopUIInStack() const;
  /// The tab content at a content index, whatever is shown.
  TabContentUIObject* Content(int index) const;
  const Shared<Arm>& CurrentArm() const { return currentArm; }
  static std::string GetNameByMapppingIndex(int index);
  static int GetItemMappingIndexByName(const std::string& caption);
  static bool CheckIsUnlocked(const std::string& caption, const GearSysController::YesFunc& yes,
                              const GearSysController::NoFunc& no);
  void SetTitle(const std::string& text);
  /// The same text for the blacksmith's arms tab: the first four values of the building conditions.
  static std::string LockedText(const GearSysController::Conditions& conditions);
  /// Pops this menu and goes back to where the arm was opened from.
  void menuLeftHandler() { ReturnToBlacksmith(currentArm); }
  /// Pops the menu on top and goes back to where the arm was opened from: to the knight's gear menu that closed to
  /// open it, else to the blacksmith's arms unless the knights' menu is open beneath. The way out of every gear page
  /// that the blacksmith or a knight's gear opens. The arms tab shows the list of the kind of arm shown here.
  static void ReturnToBlacksmith(const Shared<Arm>& shown);
  /// The arm menu when it is the menu on top; null otherwise.
  static ArmMenu* Open();
  /// The arm menu wherever it stands on the stack, as under a pop-up that opened over it by itself; null otherwise.
  static ArmMenu* Held();

 protected:
  void DrawBackground() override;
  void DrawItem() override;
  /// Not while the tabs are held: by an arm's tip, the page of what a level-up opened, or the forge's blow.
  bool headTakesTouches() override { return captionCount() < 2 || enableTabClick; }

 private:
  void setUpTabs();
  void SetDefaultLayout();
  void OnMenuTabChangedBySwitch(int position);
  bool CheckTabIndexValid(int position);
  std::size_t captionCount() const;

  Ref<TabControl> tabControl;
  Ref<Label> lockedPrompt;
  Ref<Label> tabNameWhenNotOpened;
  int lastMappingIndex = -1;
  bool enableTabClick = true;
  bool isBack = true;
  Shared<Arm> currentArm;
  /// Follows the arm in front as the stone tab moves from arm to arm.
  int armListener = 0;
};

}  // namespace vellgard
