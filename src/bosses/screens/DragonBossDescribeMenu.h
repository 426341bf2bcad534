// A pop-up that tells the rules of a boss, by the key of their text.
#pragma once

#include "ui/menus/PopMenu.h"

namespace vellgard {

class DragonBossDescribeMenu : public PopMenu {
  VG_CLASS(DragonBossDescribeMenu, PopMenu)

  void Init() override;
  void OnPush(const Value& param) override;
  void DrawItem() override;

 private:
  Ref<Label> rulesContent, bgLine;
};

}  // namespace vellgard
