// The settings: a framed list of entries, each of which slides in a page inside the same frame.
#pragma once

#include <functional>
#include <optional>

#include "core/Engine.h"
#include "ui/menus/ComposedMenu.h"
#include "ui/widgets/SimpleLabel.h"

namespace vellgard {

class About;
class ChooseLanguage;
class CreateZorvikID;
class SelectCountry;
class ShareSubMenu;
class ZorvikID;
class ZorvikLogin;
class Button;
class CreatTorvaneId;
class ForgotPassword;
class GameCenterId;
class HelpMenu;
class LoginState;
class PushSubMenu;
class TorvaneId;
class TorvaneLogin;
class GiftCode;
class Label;
class MapSwitchMenu;
class SoundSubMenu;
class SubContainer;
class SubMenu;

/// One entry of the list: the whole row is one button.
class SettingItem : public UIObject {
  VG_CLASS(SettingItem, UIObject)

  void SetClickFunc(const std::function<void()>& clickFunc);
  void Draw() override;

  Ref<Button> btnRow;
  Ref<Label> l_title;
  Ref<Label> description;  ///< Optional.
  Ref<Button> btnSelect;   ///< Shown on the iPhone only.
  SimpleLabel line;
};

class PlayerSetting : public ComposedMenu {
  VG_CLASS(PlayerSetting, ComposedMenu)

 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void OnPop() override;
  void OnPopOver() override;
  bool OnBackButton() override { return false; }
  void handleNotification(const std::string& type, const Value& body) override;

  void OpenTorvaneId(const Value& param = {});
  void OpenGameCenterId(const Value& param = {});
  void OpenZorvikId(const Value& param = {});
  void OpenMapSwitch(const Value& param = {});
  void OpenSound(const Value& param = {});
  void OpenPush(const Value& param = {});
  void OpenLanguage(const Value& param = {});
  void OpenGiftCode(const Value& param = {});
  void OpenAbout(const Value& param = {});
  void OpenShare(const Value& param = {});
  void OpenRedeem(const Value& param = {});

  /// The bound account's page, alone on the page stack.
  void SwitchToLoginState();
  /// The page that offers an account, as a prompt: with a guest button and no way back to the list.
  void SwitchToTorvaneID();
  /// The partner account's page, alone on the page stack.
  void SwitchToZorvikID();
  /// The help page, alone on the page stack.
  void SwitchToHelp();
  /// Fills the game service's page again, if it is the one in front.
  void refreshGameCenterPage();
  /// Tells the share page, if it is the one in front, that the phone connected a channel.
  void shareSendOk(const std::string& result);

  void CloseMenu(const Value& param = {});

  /// Runs once when the menu has closed, and is then forgotten.
  std::function<void()> CloseCallback;

  Ref<SettingItem> torvaneId, gameCenterId, ZorvikId, language, notification, about, sound, more, giftCode,
      mapSwitchItem, share;
  Ref<Button> redeemBtn;
  Ref<SubContainer> settingContent;
  Ref<About> aboutMenu;
  Ref<SoundSubMenu> soundMenu;
  Ref<MapSwitchMenu> mapSwitchMenu;
  Ref<GiftCode> giftCodeMenu;
  Ref<TorvaneId> torvaneIdMenu;
  Ref<TorvaneLogin> login_;
  Ref<CreatTorvaneId> creatTorvaneIdMenu;
  Ref<LoginState> loginState;
  Ref<ForgotPassword> forgotPassword;
  Ref<vellgard::PushSubMenu> pushMenu;
  Ref<GameCenterId> gameCenterIdMenu;
  Ref<ZorvikID> ZorvikIDMenu;
  Ref<ZorvikLogin> loginZorvik;
  Ref<CreateZorvikID> createZorvikIDMenu;
  Ref<SelectCountry> selectCountryMenu;
  Ref<ChooseLanguage> chooseLanguage;
  Ref<HelpMenu> helpMenu;
  Ref<ShareSubMenu> shareMenu;

 protected:
  void DrawMask() override;
  void DrawBackground() override;
  void drawBody() override;

 private:
  void switchTo(SubMenu* page, const Value& param);
  /// Pushes a page, and keeps it for the menu's push when that is still to come.
  void openPage(SubMenu* page, const Value& param);

  /// The page that a switch or a link opened, until the menu's push has shown it.
  std::pair<Ref<SubMenu>, Value> startPage;
  /// Where the frame stands, on the virtual screen.
  Rect frameRect{20, 96, 600, 800};
  /// Where the list of entries starts and how tall a row is.
  float listTop = 200;
  /// Where the last entry shown ends, once the push has placed them.
  float listEnd = 0;
  /// How much lower and taller the frame is on a notched phone.
  static constexpr float kNotchLower = 40;
  static constexpr float kNotchTaller = 20;
  /// Where the template put the frame, the entries and the title, before a notch moved them.
  struct Layout {
    Rect frame;
    float listTop;
    float titleTop;
  };
  std::optional<Layout> laid;
  SimpleLabel frameLabel, mask;
  /// The frame as drawn now: a page at rest that ends short of it has it end under what the page shows, and the list
  /// of entries at rest, under its last entry, as a realm that leaves some out makes it shorter.
  Rect shownFrame() const;
};

}  // namespace vellgard
