/*
 * Fills and draws rows for the contents of a chest or reward. The base row shows picture, name and
 * amount, and for gear adds a coloured title and an overlay painted in Draw. The preview row
 * changes the amount's wording and shades alternate lines; the last row type also accepts glory
 * and names level chests by their level.
 */
#include "items/SubItem.h"

#include "app/Phrases.h"
#include "core/Global.h"
#include "economy/GloryEventReward.h"
#include "gear/GearGDSCS.h"
#include "gear/GearManager.h"
#include "items/ItemSupport.h"

namespace vellgard {

using namespace items;

VG_DESCRIBE(SubItem) { VG_FIELDS(backLabel, frame, pic, colorItemImage); }

void SubItem::SetRowData(const Value& data) {
  m_data = data.as<Shared<InventoryInfo>>();
  const int id = m_data->id;
  // Visibility is set for blank and filled rows alike, because a row may have shown something else
  // before.
  title->visible = description->visible = pic->visible = id >= 1;
  frame->visible = mysteryChests().IsLevelChest(id);
  // Cleared ahead of the early return, or a blank row would still get the overlay of the gear it
  // showed last.
  gearItemColor.reset();
  if (id < 1) return;
  pic->SetId(id);
  title->txt = nameOf(id);
  description->txt = Global::NumFormat(m_data->quant);
  // Comes last because it replaces the plain title set above.
  if (m_data->useGearSpt) showAsGear();
}

void SubItem::showAsGear() {
  const auto arm = GearManager::Instance().GearWeaponry().GetArmsByGId(m_data->id);
  // Gear that is not found is coloured as rarity 0, so gearItemColor has a value when the title
  // reads it.
  gearItemColor = GearManagerCommon::GetRareColor(arm ? arm->Rare() : 0);
  title->txt = colored(Global::ColorToHex(*gearItemColor), Datas::getArString(fmt::format("gearName.g{}", m_data->id)));
}

void SubItem::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  DrawFields();
  if (!gearItemColor) return;
  const GuiScope restore;
  // Set after the fields are drawn, so that the tint covers the picture and leaves the texts
  // alone.
  Gui::setColor(*gearItemColor);
  Gui::picture(pic->rect, colorItemImage);
}

VG_DESCRIBE(SubItem_MysteryPreview) {}

void SubItem_MysteryPreview::SetRowData(const Value& data) {
  Super::SetRowData(data);
  // Has to follow the base call, which writes the bare number into the same label.
  description->txt = timesCount("X{}", m_data->quant);
}

void SubItem_MysteryPreview::SetIndexInList(int index) {
  Super::SetIndexInList(index);
  // Two neighbouring indices form one line: 0 and 1 show the background, 2 and 3 do not, 4 and 5
  // show it again.
  backLabel->visible = index / 2 % 2 == 0;
}

VG_DESCRIBE(NewSubItem) { VG_FIELDS(gloryItem); }

void NewSubItem::SetRowData(const Value& data) {
  const auto* glory = data.find<GloryEventReward>();
  gloryItem->visible = glory != nullptr;
  if (glory) {
    title->txt = Datas::getArString("Glory.TabTitle");
    description->txt = Global::NumFormat(glory->gloryCount);
    title->visible = description->visible = true;
    frame->visible = pic->visible = false;
  } else if (data.find<InventoryInfo>()) {
    Super::SetRowData(data);
    // The base call has just made the frame visible for level chests alone, so it doubles as the
    // test for one.
    if (frame->visible)
      title->txt = Datas::getArString("Common.LevelChestName", {mysteryChests().GetLevelOfChest(m_data->id)});
  }
}

}  // namespace vellgard
