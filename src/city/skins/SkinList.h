// The page of the items that grant one skin. Its parameter is a table of "skinType", the kind, and "skinItemObj".
#pragma once

#include "city/SkinData.h"
#include "economy/screens/ItemOfferRow.h"
#include "ui/menus/SubMenu.h"

namespace vellgard {

class ScrollList;

class SkinListItem : public ItemOfferRow {
  VG_CLASS(SkinListItem, ItemOfferRow)

  void SetRowData(const Value& data) override;

 protected:
  void use(int itemId) override;

 private:
  int skinType = CastleSkinKind;
};

class SkinList : public SubMenu {
  VG_CLASS(SkinList, SubMenu)

  void OnPush(const Value& param) override;
  void Update() override;
  void Clear();

 private:
  Ref<ScrollList> scrolList;
  Ref<Label> skinTextTitle;
};

}  // namespace vellgard
