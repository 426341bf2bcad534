#include "mount/views/KnightInfoMountItem.h"

#include "app/Datas.h"
#include "mount/MountTables.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(KnightInfoMountItem) { VG_FIELDS(background, icon, mountName, level, stars, emptyPrompt); }

void KnightInfoMountItem::Init() {
  UIObject::Init();
  emptyPrompt->txt = Datas::getArString("Mount.NoMount");
  SetUIData(nullptr);
}

void KnightInfoMountItem::SetUIData(const MountBatReport* mount) {
  const bool shown = mount && mount->mountId > 0;
  for (const auto& label : {icon, mountName, level, stars}) label->SetVisible(shown);
  emptyPrompt->SetVisible(!shown);
  if (!shown) return;
  const auto row = MountGDS::Instance().GetMountGDS(mount->mountId, std::max(mount->level, 1));
  icon->image = row ? Picture::find(row->iconPic) : Picture();
  mountName->txt = MountContants::MountName(mount->mountId);
  mountName->SetTextColor(MountContants::GetRareLvColor(row ? row->rare : 1));
  level->txt = Datas::getArString("Common.Lv") + " " + std::to_string(mount->level);
  stars->txt = mount->star > 0 ? Datas::getArString("Mount.StarCount", {mount->star}) : std::string();
}

void KnightInfoMountItem::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(background, icon, mountName, level, stars, emptyPrompt);
}

}  // namespace vellgard
