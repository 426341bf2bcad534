#include "account/ProvinceItem.h"

namespace vellgard {

VG_DESCRIBE(ProvinceItem) {}

void ProvinceItem::SetRowData(const Value& data) {
  province = data.as<Shared<Province>>();
  title->txt = province->name;
  btnSelect->OnClick = guard([this] { handlerDelegate->HandleItemAction(kSelect, province); });
  Update();
}

void ProvinceItem::Update() {
  if (province) icon->image = Picture::load(province->selected ? "radio_on" : "radio_off");
}

}  // namespace vellgard
