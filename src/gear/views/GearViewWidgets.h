// Two small views of one arm for the jewel screens, beside the attribute line and skill grid of GearWidgets.h: the
// arm's brief (picture, name, owner, level and base values) and its category's icon.
#pragma once

#include <string>
#include <vector>

#include "engine/panes/PaneWidget.h"
#include "engine/runtime/Component.h"
#include "gear/views/GearViewObject.h"

namespace vellgard {

/// The arm itself: picture, name in its rarity's colour, owner, level and the three base values.
class GearBriefWidget : public engine::Component {
  VG_CLASS(GearBriefWidget, engine::Component)

 public:
  void InitWithGearViewObject(const Models::Gear::GearViewObject* viewObject);
  void RefreshView();

  Ref<engine::PaneImage> gearIcon, frame;
  Ref<engine::PaneWidget> legendaryStar, rareWidget;
  Ref<engine::PaneLabel> gearName, heroName, level;
  std::vector<Ref<engine::PaneLabel>> attributesValue;

 private:
  const Models::Gear::GearViewObject* gearViewObject = nullptr;
};

/// The picture of an arm's category.
class GearTypeIconWidget : public engine::Component {
  VG_CLASS(GearTypeIconWidget, engine::Component)

 public:
  void SetGearType(int type);
  int GearType() const { return gearType; }

  /// Indexed by category, 1 weapon to 5 ring.
  std::vector<std::string> textures;
  Ref<engine::PaneImage> typeIcon;

 private:
  int gearType = 0;
};

}  // namespace vellgard
