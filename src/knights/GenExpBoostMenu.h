// Gives one knight experience from items. Its parameter is a table with the knight's id under "kid".
#pragma once

#include "ui/menus/NuvexMenu.h"
#include "ui/widgets/IEventHandler.h"

namespace vellgard {

class KnightRow;
class ScrollList;

class GenExpBoostMenu : public NuvexMenu, public IEventHandler {
  VG_CLASS(GenExpBoostMenu, NuvexMenu)

  void OnPush(const Value& param) override;
  void Update() override;
  void HandleItemAction(const std::string& action, const Value& param) override;

 private:
  void show();

  Ref<KnightRow> knight;
  Ref<ScrollList> items;
  int knightId = 0;
};

}  // namespace vellgard
