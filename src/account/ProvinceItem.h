// A row in a list of provinces, of which one is chosen.
#pragma once

#include "ui/widgets/ListItem.h"

namespace vellgard {

struct Province : engine::Record {
  int id = 0;
  std::string name;
  bool selected = false;
};

class ProvinceItem : public ListItem {
  VG_CLASS(ProvinceItem, ListItem)

  static constexpr char kSelect[] = "province_select";

  void SetRowData(const Value& data) override;
  void Update() override;

 private:
  Shared<Province> province;
};

}  // namespace vellgard
