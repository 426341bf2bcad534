// The two screens that lead to the privacy policy and the terms: the consent pop-up of start-up, and the about page.
#pragma once

#include "core/HashObject.h"
#include "ui/menus/PopMenu.h"
#include "ui/menus/SubMenu.h"

namespace vellgard {

class ScrollView;

/// Holds the loading screen until the player agrees. The consent is kept on the device, for that player only.
class PrivacyPolicyMenu : public PopMenu {
  VG_CLASS(PrivacyPolicyMenu, PopMenu)

 public:
  /// Empty until it has been loaded.
  static Ref<PrivacyPolicyMenu> getInstance();

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  /// Takes the server's word that the player has agreed before.
  void ok(const Hash& answer);

 private:
  void handleBtnConfirm();
  void handleBtnCancel();
  void handleBtnPrivacy();
  void handleBtnTos();
  /// Lays each link's line under its caption, as wide as the caption is.
  void underline();

  Ref<Button> btnConfirm, btnCancel, btnPrivacy, btnTos;
  Ref<Label> underlineLeft, underlineRight;
  Ref<ScrollView> scrollView;
  Ref<Label> description;
};

class About : public SubMenu {
  VG_CLASS(About, SubMenu)

 public:
  using SubMenu::Init;
  void Init(ComposedMenu* parent) override;
  float contentEnd() const override;

 private:
  Ref<Label> gameTitle, version, legalNotice;
  Ref<Button> btnPrivacy, btnTos;
};

}  // namespace vellgard
