#include "alliance/screens/AllianceInfoItem.h"

#include "account/Player.h"
#include "app/Datas.h"
#include "core/Global.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(AllianceInfoItem) { VG_FIELDS(l_rank, l_name, l_leader, l_members, l_might, l_bg, area_Btn); }

void AllianceInfoItem::Init() {
  Super::Init();
  area_Btn->OnClick = guard([this] {
    if (handlerDelegate && avo) handlerDelegate->HandleItemAction("alliance_item_next", Value(avo));
  });
}

void AllianceInfoItem::SetRowData(const Value& data) {
  avo = data.as<Shared<AllianceVO>>();
  if (!avo) return;
  l_name->txt = avo->name;
  l_leader->txt = avo->leaderName;
  l_members->txt = std::to_string(avo->membersCount);
  // A row of the glory ranking shows the glory and no member count; its place is blank when it has none.
  l_members->visible = !avo->gloryValueFlag;
  l_rank->txt = avo->gloryValueFlag && avo->ranking == 0 ? "" : std::to_string(avo->ranking);
  l_might->txt = Global::NumFormat(avo->gloryValueFlag ? avo->glory : avo->might);
}

void AllianceInfoItem::Draw() {
  const WidgetGroup group(*this);
  drawAll(l_bg, area_Btn, l_rank, l_name, l_leader, l_members, l_might);
}

VG_DESCRIBE(AllianceDetail) {
  VG_FIELDS(l_name, l_leader, l_members, l_level, l_ranking, l_might, l_des, l_reqMight, l_reqLevel);
}

void AllianceDetail::Init() { Super::Init(); }

void AllianceDetail::setAllianceInfo(const Shared<AllianceVO>& alliance) {
  if (!alliance) return Clear();
  l_name->txt = alliance->name;
  l_leader->txt = alliance->leaderName;
  l_members->txt = std::to_string(alliance->membersCount);
  l_level->txt = std::to_string(std::max(alliance->level, 1));
  l_ranking->txt = std::to_string(alliance->ranking);
  l_might->txt = Global::NumFormat(alliance->might);
  l_des->txt = alliance->description;
  l_reqMight->txt = Global::NumFormat(alliance->matchMight);
  l_reqLevel->txt = std::to_string(alliance->matchLevel);
}

void AllianceDetail::Clear() {
  for (Label* label : {l_name.get(), l_leader.get(), l_members.get(), l_level.get(), l_ranking.get(), l_might.get(),
                       l_des.get(), l_reqMight.get(), l_reqLevel.get()})
    if (label) label->txt.clear();
}

void AllianceDetail::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  DrawFields();
}

}  // namespace vellgard
