// The current city's people, and a row for each resource with its stock, yield and boost.
#pragma once

#include "core/HashObject.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class ScrollList;

class ResItem : public ListItem {
  VG_CLASS(ResItem, ListItem)

  void SetRowData(const Value& data) override;
  void UpdateData() override { InitBuff(); }
  void Update() override;

 private:
  void showUpkeep(const Hash& row);
  void InitBuff();

  Ref<Label> product, owned, cap, boostTime, protection, upkeep, upkeepContent;
  std::int64_t buffEndTime = 0;
};

class ResourceMenu : public NuvexMenu {
  VG_CLASS(ResourceMenu, NuvexMenu)

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void OnPopOver() override;
  void handleNotification(const std::string& type, const Value& body) override;

  /// "ID", "owned", "product" (less the upkeep, for food), "cap" and "upkeep".
  static Hash getData(int type);
  /// The resources that the current city deals in, as they are listed.
  static std::vector<int> shownTypes();
  void GetList();

 private:
  void showCity();

  Ref<ScrollList> resourceList;
  Ref<Label> population, idle, populationCap, happy, baseHappy, taxRate;
};

}  // namespace vellgard
