// The ladder war's pop-ups: another ruler of the ladder with his rung's prize, a scout of him for gems, and the
// outcome of an attack.
#pragma once

#include "core/HashObject.h"
#include "items/InventoryInfo.h"
#include "quests/Leaderboard.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/SimpleLabel.h"

namespace vellgard {

// Forward declarations are enough here, because the classes below hold these types only through
// Ref; code that reaches into their members needs the full headers.
class ImageNumber;
class RotateUI;
class ScrollList;
class SubItem;

class LadderWarPlayerInfo : public PopMenu {
  VG_CLASS(LadderWarPlayerInfo, PopMenu)

 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void OnPopOver() override;
  void Update() override;

  Ref<Label> playerName, level, power, bg_Line, description;
  Ref<RotateUI> waitingLabel;
  Ref<ScrollList> prizeList;
  Ref<SubItem> subItem;
  // Starts false, so a pop-up that has just been built does not count as waiting.
  bool g_waitingDetail = false;

 protected:
  void DrawItem() override;

 private:
  void showDetails(const Hash& answer);
  void stopWaiting();

  std::vector<Shared<InventoryInfo>> m_prizeDataList;
  Shared<LadderWarVO> _LadderWarInfo;
};

class LadderWarScoutMenu : public PopMenu {
  VG_CLASS(LadderWarScoutMenu, PopMenu)

 public:
  void OnPush(const Value& param) override;

  Ref<Label> contentBg, scoutIcon, contentTitleLabel, contentLabel, scoutLabel, resourceIcon;
  Ref<Button> scoutBtn, cancelBtn;

 private:
  void scout();

  // scout() takes no arguments, so the target and the price have to be kept here from the opening
  // of the menu until the scouting is ordered.
  Hash target;
  int price = 0;
};

class LadderWarMarchReport : public PopMenu {
  VG_CLASS(LadderWarMarchReport, PopMenu)

 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void OnPopOver() override;
  void Update() override;

  Ref<Label> flagIcon, flagBG, paper;
  Ref<ImageNumber> ImageTitle;
  Ref<RotateUI> lightBGtoRight, lightBGtoLeft;

 protected:
  void DrawMask() override;
  void DrawItem() override;

 private:
  // Held by value, unlike the Ref parts above, so it is built and destroyed together with the menu
  // itself.
  SimpleLabel mask;
};

}  // namespace vellgard
