// The settings' page of share channels, and where the phone reports the account that a channel connected with.
#pragma once

#include "ui/menus/SubMenu.h"

namespace vellgard {

class ShareContainer;

class ShareSubMenu : public SubMenu {
  VG_CLASS(ShareSubMenu, SubMenu)

 public:
  using SubMenu::Init;
  void Init(ComposedMenu* parent) override;
  void Update() override;
  void shareSendOk(const std::string& result);
  float contentEnd() const override;

  Ref<ShareContainer> shareCon;

 protected:
  void DrawItem() override;
};

}  // namespace vellgard
