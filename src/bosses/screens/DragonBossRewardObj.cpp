/*
 * Turns an item id into its icon, so 12 asks for "i12"; null data or a missing icon changes
 * nothing.
 */
#include "bosses/screens/DragonBossRewardObj.h"

#include "app/Datas.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(DragonBossRewardObj) {}

void DragonBossRewardObj::SetRowData(const Value& data) {
  if (data.isNull() || !icon) return;
  icon->image = Picture::load(Datas::Instance().FixIconImageName("i" + std::to_string(data.as<int>())));
}

}  // namespace vellgard
