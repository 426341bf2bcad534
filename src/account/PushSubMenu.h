// The settings' page of notifications: what the realm may tell this ruler while he is away.
#pragma once

#include <array>

#include "ui/menus/SubMenu.h"

namespace vellgard {

class Label;
class SoundItem;

class PushSubMenu : public SubMenu {
  VG_CLASS(PushSubMenu, SubMenu)

 public:
  using SubMenu::Init;
  void Init(ComposedMenu* parent) override;
  /// Also when the game comes back to the front while the page shows: the switches are read again.
  void OnPush(const Value& param) override;
  /// Writes changed switches into the seed and sends them, once.
  void OnPop() override;
  /// The words under the switches end the page.
  float contentEnd() const override;

  Ref<Label> l_bg, l_tip;
  Ref<SoundItem> item1, item2, item3;

 protected:
  void DrawItem() override;

 private:
  std::array<SoundItem*, 3> rows() const { return {item1.get(), item2.get(), item3.get()}; }

  std::array<bool, 3> vList{};
  int global_set = 0;
  bool openMenu = false;
};

}  // namespace vellgard
