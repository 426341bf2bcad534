// The knight and troop icons that panes share. They only display.
#pragma once

#include "Views/Common/VistaScrollView.h"
#include "Views/Common/VistaSwitchers.h"

namespace vellgard::Views::CommonVO {

struct GeneralIconViewObject : engine::Record {
  std::string name;
  /// For a knight with stars, only the last three digits are its type.
  int generalId = 0;
  int cityId = 0;  ///< The city's order.
  int starLevel = 0, level = 0, race = 0;
};

struct TroopViewObject : engine::Record {
  int typeId = 0, race = 0;
  std::int64_t number = 0;
  int level = 0;  ///< In stars.
  int category = 0;
};

}  // namespace vellgard::Views::CommonVO

namespace vellgard::Views::GameCommonWidgets {

using CommonVO::GeneralIconViewObject;
using CommonVO::TroopViewObject;

class GeneralIconWidget : public Component {
  VG_CLASS(GeneralIconWidget, Component)

  static std::string GetIconName(const GeneralIconViewObject& vo);
  /// The states of the five stars: gold ones fill up from the right, and then red ones.
  static std::vector<std::string> starStates(int starLevel);

  void Init(const Shared<GeneralIconViewObject>& vo);
  /// An empty slot.
  void InitAsNull() { icon->setEnabled(false); }
  Ref<PaneImage> GetIconSprite() const { return icon; }

 private:
  Ref<PaneImage> icon;
  Ref<Common::VistaFiniteStateIndicator> star;
  Ref<PaneWidget> legendaryBorder, normalBorder;
  Ref<PaneLabel> level;
};

class TroopIconWidget : public Component {
  VG_CLASS(TroopIconWidget, Component)

  void Init(const Shared<TroopViewObject>& vo);

 private:
  Ref<PaneImage> icon;
  Ref<Common::VistaSetImageInArray> categoryIcon;
  Ref<Common::VistaFiniteStateIndicator> star;
};

/// A troop's icon, name, description and count.
class TroopDetailWidget : public Component {
  VG_CLASS(TroopDetailWidget, Component)

  void Init(const Shared<TroopViewObject>& vo);

  Shared<TroopViewObject> viewObject;

 private:
  Ref<PaneLabel> name, desc, number;
  Ref<TroopIconWidget> iconWidget;
};

class TroopDetailListItem : public Common::VistaScrollViewItem {
  VG_CLASS(TroopDetailListItem, Common::VistaScrollViewItem)

  void OnDataChanged() override { troopDetail->Init(itemData().as<Shared<TroopViewObject>>()); }
  int CompareTo(const VistaScrollViewItem&) const override { return 0; }

 private:
  Ref<TroopDetailWidget> troopDetail;
};

}  // namespace vellgard::Views::GameCommonWidgets
