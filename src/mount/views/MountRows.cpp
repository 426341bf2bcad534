/*
 * Fills a row from a shared record of one troop kind and the amount chosen of it, and writes
 * slider moves back into that same record.
 */
#include "mount/views/MountRows.h"

#include "app/Datas.h"
#include "core/Global.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(TroopSoulRow) { VG_FIELDS(owned, chosen, slider); }

void TroopSoulRow::SetRowData(const Value& data) {
  auto choice = data.as<Shared<TroopChoice>>();
  icon->SetTileName(choice->troop.troopIcon);
  title->txt = choice->troop.troopName;
  owned->txt = fmt::format("{}: {}", Datas::getArString("Common.Owned"), Global::NumFormat(choice->troop.troopOwnNum));
  description->txt = Datas::getArString("Mount.SoulsEach", {choice->troop.soulPerUnit});
  chosen->txt = Global::NumFormat(choice->chosen);
  slider->Init(choice->troop.troopOwnNum);
  slider->SetCurValue(choice->chosen);
  // The lambda keeps the shared record alive and sets `chosen` before telling the delegate, which
  // therefore finds the new count in `data`.
  slider->valueChangedFunc = guard([this, choice, data](std::int64_t value) {
    choice->chosen = value;
    chosen->txt = Global::NumFormat(value);
    if (handlerDelegate) handlerDelegate->HandleItemAction(kChanged, data);
  });
}

}  // namespace vellgard
