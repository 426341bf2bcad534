// The title bars of menus and of their pages.
#pragma once

#include "core/Engine.h"
#include "ui/widgets/Tile.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class Button;
class GemsAnimation;
class Label;
class NavigatorController;

enum class MenuHead_ButtonType { HOME, BACK };
VG_ENUM(MenuHead_ButtonType, HOME, BACK);

/// Title, back button and gem count. A height of 150 uncovers a second band, for a row of tabs.
class MenuHead : public UIObject {
  VG_CLASS(MenuHead, UIObject)

  void OnCreate() override;
  void Init() override;
  void Update() override;
  void Draw() override;

  void setTitle(std::string text);
  /// "Name (Lv5)", after up to three stars.
  void setTitle(const std::string& name, int level, int prestigeLevel);
  void resetTitlePosition(int prestigeLevel);
  /// Reads the gems and the colour of the button that buys them, as `Init` does. The head reads them at no other
  /// time: a change of them is told by the notice `Constant::Notice::GEMS_UPDATED`, which every menu on the stack
  /// hands to its head, behind a pop-up too.
  void updateGold();
  void setGems(std::int64_t gems);
  void handleNotification(std::string_view type);

  /// Shows the left button, with this action, in place of the back button; an empty one brings that back.
  void SetLeftHandler(std::function<void()> handler);
  void setBackButtonTexture();
  void setBackBtnDisabled(bool disabled);
  void setBackBtnVisible(bool shown);
  /// Sets the visibility too, to the same value: false is how callers hide the button.
  void setPaymentBtnDisabled(bool disabled);
  void SetGemsAnimationVisible(bool shown);

  Ref<Label> l_title, l_gem, l_star1, l_star2, l_star3;
  /// Unless its owner gives it another action, a back arrow does what the back key does and a house closes the menu.
  Ref<Button> btn_back;
  Ref<Button> btn_getmore, btn_left;
  Tile backTile, backTile_second;
  Ref<GemsAnimation> gemAnimation;
  MenuHead_ButtonType backButtonType = MenuHead_ButtonType::HOME;

 private:
  void updateButtonBackGround();

  std::optional<bool> showsTestGems;
};

/// A title and a back button for a page stack.
class NavigatorHead : public UIObject {
  VG_CLASS(NavigatorHead, UIObject)

  void Init() override;
  void Draw() override;
  void showBackButton(bool shown);
  /// Shows the button exactly while there is a page to go back to.
  void updateBackButton();
  void SetTitleTxt(std::string text);

  Ref<Button> btn_back;
  Ref<Label> l_title;
  Ref<NavigatorController> controller;
};

}  // namespace vellgard
