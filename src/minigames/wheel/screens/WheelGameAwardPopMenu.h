// What the wheel gave: one prize with a greeting under a pulsing light, or the list of a many-spin roll.
#pragma once

#include <functional>

#include "minigames/wheel/WheelGameData.h"
#include "ui/menus/PopMenu.h"

namespace vellgard {

class Button;
class Label;
class QVRSprite;
class ScrollList;

class WheelGameAwardPopMenu : public PopMenu {
  VG_CLASS(WheelGameAwardPopMenu, PopMenu)

  struct MenuParam {
    int itemId = 0;
    WheelGamePrize::PrizeType prizeType = WheelGamePrize::Key;
    /// Where keys are drawn from.
    Shared<QVRSprite> wheelSprite;
    /// Runs once the pop-up has gone.
    std::function<void()> callback;
    bool isMovingPrize = false;
    bool isJackpot = false;
  };
  /// One pulse of the light: in over a second, out over the next.
  static float FlashAlpha(float seconds);

  void Init() override;
  void OnPush(const Value& param) override;
  void OnPopOver() override;
  void Draw() override;

 private:
  void showPrize(const MenuParam& param);
  void LayoutCtrlOnCenter(UIObject& ctrl);
  void centreOn(UIObject& ctrl, Vec2 point);
  engine::Task Co_Flash();
  engine::Task Co_MoveChest();

  Ref<Label> labelChestName, labelChestDesc, labelCongratulation, flashBackLight, iconChestIcon, mask;
  Ref<Button> btnOK;
  Vec2 posChestTo{320, 380}, posChestFrom{320, 300};
  Vec2 logicSize{640, 960};
  std::function<void()> callback;
  bool isMovingPrize = false;
};

class WheelGameRewardMenu : public PopMenu {
  VG_CLASS(WheelGameRewardMenu, PopMenu)

  struct MenuParam : WheelGameAwardPopMenu::MenuParam {
    /// The roll's rows of "itemid" and "count".
    Hash reward;
    /// Chests that the roll opened and no key's flight shows, rows of "prizeid" and "count", listed after them.
    Hash prize;
  };

  void Init() override;
  void OnPush(const Value& param) override;
  void OnPopOver() override;
  void Update() override;
  void CloseMenu(const Value&);

 private:
  Ref<Label> bg_Line;
  Ref<ScrollList> prizeList;
  Ref<Button> btnOK;
  std::function<void()> callback;
  Hash reward;
  bool isMovingPrize = false;
  Vec2 posChestFrom, posChestTo, logicSize;
};

}  // namespace vellgard
