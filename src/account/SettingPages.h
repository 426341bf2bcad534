// The pages of the settings that keep the player's switches on this device, and the page that redeems gift codes.
#pragma once

#include "ui/menus/SubMenu.h"

namespace vellgard {

class InputText;
class Label;
class SoundItem;

/// Music, sound effects and the three confirmations asked before an action.
class SoundSubMenu : public SubMenu {
  VG_CLASS(SoundSubMenu, SubMenu)

 public:
  using SubMenu::Init;
  void Init(ComposedMenu* parent) override;

  /// Whether the preference is switched on: stored as 1, and 1 when missing.
  static bool isOn(std::string_view key);
  /// The card of the rows ends the page.
  float contentEnd() const override;

  Ref<Label> l_bg;
  Ref<SoundItem> item1, item2, item3, item4, item5;

 protected:
  void DrawItem() override;

 private:
  /// Whether the realm asks before an instant finish, so that its row shows.
  static bool hasInstantRow();
  float cardHeight() const;

  float item4Top = 0, item5Top = 0;
};

/// The world map's kind and the costly effects; both take effect at the next start.
class MapSwitchMenu : public SubMenu {
  VG_CLASS(MapSwitchMenu, SubMenu)

 public:
  using SubMenu::Init;
  void Init(ComposedMenu* parent) override;
  /// The rows end the page, or the notice under them once a change waits for the next start.
  float contentEnd() const override;

  Ref<Label> map_bg, gfx_bg, dayNight_bg, labelNotice;
  Ref<SoundItem> itemMap, itemGfx, itemDayNight;

 protected:
  void DrawItem() override;

 private:
  void showNotice();
  bool mapClientSetValue = false;
};

/// A code typed by the player, which the realm exchanges for items once.
class GiftCode : public SubMenu {
  VG_CLASS(GiftCode, SubMenu)

 public:
  using SubMenu::Init;
  void Init(ComposedMenu* parent) override;
  void OnPush(const Value& param) override;
  /// The card of the code and its result ends the page.
  float contentEnd() const override;

  /// The text of a result, or empty for a status that has none.
  static std::string_view statusText(int status);

  Ref<Label> giftText, backLabel2;
  Ref<Button> btnGiftCode, btnHelp;
  Ref<InputText> txtField;

 private:
  void send();
};

/// A link to the maker's other games, which the realm may offer in its settings. No list of the settings shows it.
class MoreGames : public SubMenu {
  VG_CLASS(MoreGames, SubMenu)

 public:
  using SubMenu::Init;
  void Init(ComposedMenu* parent) override;
  /// With a parameter, the page stands alone, without its back button.
  void OnPush(const Value& param) override;
  /// Whether the realm offers the link.
  static bool ShowMore();

  Ref<Label> l_bg, n;
  Ref<Button> btn_url;

 protected:
  void DrawItem() override;
};

}  // namespace vellgard
