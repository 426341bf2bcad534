/*
 * Copies the fields of a GearViewObject into the panes of an arm's brief, and picks a category's
 * picture by its number. Panes that are not set are skipped.
 */
#include "gear/views/GearViewWidgets.h"

#include <fmt/format.h>

#include "app/Datas.h"
#include "gear/GearSysHelpUtils.h"
#include "gear_views/JewelCommonLogic.h"

namespace vellgard {

using Models::Gear::GearViewObject;

VG_DESCRIBE(GearBriefWidget) {
  VG_FIELDS(gearIcon, frame, legendaryStar, rareWidget, gearName, heroName, level, attributesValue);
}
VG_DESCRIBE(GearTypeIconWidget) { VG_FIELDS(textures, typeIcon); }

// The brief

void GearBriefWidget::InitWithGearViewObject(const GearViewObject* viewObject) {
  // Only the pointer is kept: the object must outlive its use here, and later changes to it show
  // only after another RefreshView.
  gearViewObject = viewObject;
  RefreshView();
}

void GearBriefWidget::RefreshView() {
  if (!gearViewObject) return;
  const GearViewObject& gear = *gearViewObject;
  const Color rarity = JewelCommonLogic::GetRarityColor(gear.rarity);
  // The name stands on the paper of its card, where the bright rarity colours of a dark row cannot be read.
  if (gearName) {
    gearName->text = gear.name;
    gearName->setTextColor(GearManagerCommon::GetRareColorOnPaper(gear.rarity));
  }
  // An empty icon name leaves the former picture standing.
  if (gearIcon && !gear.iconName.empty()) gearIcon->setPicture(gear.iconName);
  const bool starred = gear.isLegend || gear.gearStar > 0;
  for (engine::PaneWidget* mark : {static_cast<engine::PaneWidget*>(frame.get()), legendaryStar.get()})
    if (mark) mark->node().setActive(starred);
  if (heroName) heroName->text = gear.ownerHeroName;
  if (level) level->text = gear.level > 0 ? fmt::format("+{}", gear.level) : std::string();
  // Values go to labels by position. With fewer values than labels, no label is touched.
  if (!gear.attributes.empty() && gear.attributes.size() >= attributesValue.size())
    for (std::size_t i = 0; i < attributesValue.size(); ++i)
      if (attributesValue[i]) attributesValue[i]->text = gear.attributes[i].value;
  if (rareWidget) rareWidget->tint = rarity;
}

// The category icon

void GearTypeIconWidget::SetGearType(int type) {
  gearType = type;
  // A category without a texture keeps the former picture, though GearType() already reports the
  // new number.
  if (typeIcon && type >= 0 && std::size_t(type) < textures.size()) typeIcon->setPicture(textures[std::size_t(type)]);
}

}  // namespace vellgard
