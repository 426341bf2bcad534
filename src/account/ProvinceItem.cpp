/*
 * Unwraps the shared province in a row's data and binds it under its name.
 */
#include "account/ProvinceItem.h"

namespace vellgard {

VG_DESCRIBE(ProvinceItem) {}

void ProvinceItem::SetRowData(const Value& data) {
  const auto province = data.as<Shared<Province>>();
  bind(province, province->name, data);
}

}  // namespace vellgard
