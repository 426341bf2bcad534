// Gives one knight experience from items. Its parameter is a table with the knight's id under "kid".
#pragma once

#include "economy/screens/ItemOfferRow.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/widgets/IEventHandler.h"

namespace vellgard {

class KnightRow;
class ScrollList;

/// An experience item, whose use it leaves to its list's delegate. Its data is the item's id.
class ExperienceItemRow : public ItemOfferRow {
  VG_CLASS(ExperienceItemRow, ItemOfferRow)

  void SetRowData(const Value& data) override { offer(data.toInt()); }

 protected:
  void use(int itemId) override;
};

class GenExpBoostMenu : public NuvexMenu, public IEventHandler {
  VG_CLASS(GenExpBoostMenu, NuvexMenu)

  void OnPush(const Value& param) override;
  void Update() override;
  void HandleItemAction(const std::string& action, const Value& param) override;

 private:
  void show();

  Ref<KnightRow> knight;
  Ref<ScrollList> items;
  Ref<Label> nothingLeft;
  int knightId = 0;
};

}  // namespace vellgard
