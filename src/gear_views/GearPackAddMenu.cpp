#include "gear_views/GearPackAddMenu.h"

#include "app/Datas.h"
#include "gear/GearManager.h"
#include "gear/Weaponry.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(GearPackAddMenu) { VG_FIELDS(packs, desc, btnBuy); }

void GearPackAddMenu::Init() {
  Super::Init();
  btnBuy->OnClick = guard([this] { Buy(); });
  // Packs are bought with the gear screens; until then the pop-up only tells the storage.
  btnBuy->SetVisible(false);
}

void GearPackAddMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  const Hash data = param.as<Hash>();
  const int level = data ? data["level"].toInt() : 0, most = data ? data["maxlevel"].toInt() : 0;
  packs->txt = Datas::getArString("Gear.PackLevel", {level, most});
  desc->txt = Datas::getArString("Gear.PackDesc", {Weaponry::kSlotsPerPack, GearManager::Instance().GetStorageCount()});
  btnBuy->SetDisabled(level >= most);
}

}  // namespace vellgard
