// The table of the current city's production and upkeep, and the page that breaks one resource down into its bonuses.
#pragma once

#include "ui/widgets/ListItem.h"

namespace vellgard {

class ScrollList;

/// Its data is a row of `ResourceMenu::getData`; a tap tells the delegate its resource.
class ProductionRow : public FullClickItem {
  VG_CLASS(ProductionRow, FullClickItem)

  void SetRowData(const Value& data) override;

 private:
  Ref<Label> current, upkeep, arrow;
};

class ResourceViewObj : public UIObject {
  VG_CLASS(ResourceViewObj, UIObject)

  void Init() override;
  void Update() override;
  void Draw() override;
  void setData();

  Ref<ScrollList> rows;
};

class ResourceItemObj : public UIObject {
  VG_CLASS(ResourceItemObj, UIObject)

  void Draw() override;
  void setData(int type, int taxRate);

  Ref<Button> btnBack;

 private:
  Ref<Label> labelName, picIcon, labelItemsName, labelItemsValues;
};

}  // namespace vellgard
