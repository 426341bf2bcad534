// A small pop-up with an item's picture, name and description. It is pushed with the item's id.
#include "items/ItemPic.h"
#include "items/ItemSupport.h"
#include "ui/menus/PopMenu.h"

namespace vellgard {

class ItemDescDialog : public PopMenu {
  VG_CLASS(ItemDescDialog, PopMenu)
  void OnPush(const Value& param) override;

 private:
  Ref<Label> itemName, itemDesc;
  Ref<ItemPic> itemIcon;
};

VG_DESCRIBE(ItemDescDialog) { VG_FIELDS(itemName, itemDesc, itemIcon); }

void ItemDescDialog::OnPush(const Value& param) {
  Super::OnPush(param);
  const Hash node = param.as<Hash>();
  const int itemId = node ? node.toInt() : param.toInt();
  itemIcon->SetId(itemId);
  itemName->txt = items::nameOf(itemId);
  itemDesc->txt = items::descriptionOf(itemId);
}

}  // namespace vellgard
