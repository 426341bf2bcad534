// A row in a list of provinces, of which one is chosen.
#pragma once

#include "account/ChoiceRows.h"

namespace vellgard {

struct Province : ChoiceRecord {
  int id = 0;
};

class ProvinceItem : public RadioItem {
  VG_CLASS(ProvinceItem, RadioItem)

 public:
  void SetRowData(const Value& data) override;

 protected:
  /// The province list keeps its title's colour in both states.
  std::optional<Color> idleColour() const override { return std::nullopt; }
};

}  // namespace vellgard
