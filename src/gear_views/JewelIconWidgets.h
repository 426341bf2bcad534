// The retained jewel widgets that every jewel screen shares: the layered icon, the detail of a jewel with its effect
// on each kind of arm, and the pop-up that shows that detail.
#pragma once

#include <functional>
#include <vector>

#include "Views/Common/VistaSwitchers.h"
#include "core/Engine.h"
#include "engine/panes/PaneWidget.h"
#include "gear/views/GearViewObject.h"
#include "gear/views/GearViewWidgets.h"
#include "gear_views/JewelIconSchemeList.h"

namespace vellgard {

namespace Views::Common {
class VistaScrollViewItem;
}

class JewelIconWidget : public Component {
  VG_CLASS(JewelIconWidget, Component)

 public:
  enum class IconLayer { Elite, Rune, Front, Middle, Back };

  Ref<engine::PaneImage> elite, rune, front, middle, back;
  Ref<Node> locked;
  /// The shared schemes when the layout sets none.
  Ref<JewelIconSchemeList> schemeList;
  /// Its own widget when the layout sets none.
  Ref<engine::PaneWidget> iconRootWidget;
  float alpha = 1;

  const JewelIconScheme& iconScheme() const { return scheme; }
  void Init(int category, int level);
  void InitWithJewelData(const JewelRow& data);
  void InitLocked() { ToggleLock(true); }
  void ToggleLock(bool enable);
  static void ApplySchemeToWidget(engine::PaneImage* widget, const JewelIconScheme& scheme, IconLayer layer);
  void SetAlpha(float value);
  void UpdateAlpha() {
    if (alpha != savedAlpha) SetAlpha(alpha);
  }

  void OnCreate() override;
  void Update() override { UpdateAlpha(); }

 private:
  const JewelIconSchemeList* schemes() const;

  JewelIconScheme scheme;
  /// The shared list, when the template names none, held while the icon lives.
  mutable engine::templates::Held schemesHeld_;
  float savedAlpha = 1;
};

/// A jewel's name, level, might, icon and what it gives each kind of arm.
class JewelDetailWidget : public Component {
  VG_CLASS(JewelDetailWidget, Component)

 public:
  Ref<engine::PaneLabel> name, level, might;
  Ref<JewelIconWidget> icon;
  Ref<Views::Common::VistaWidgetArray> attributes;
  std::vector<std::function<void()>> onRefreshedView;

  const JewelRow& viewObject() const { return shown; }
  void InitWithJewelData(const JewelRow& data);
  void InitWithScrollViewItem(Views::Common::VistaScrollViewItem* row);
  void RefreshView();
  void Start() override { RefreshView(); }

 protected:
  virtual void DoRefreshView();
  JewelRow shown;
};

/// The detail with the effect on one kind of arm picked out.
class JewelGearDetailWidget : public JewelDetailWidget {
  VG_CLASS(JewelGearDetailWidget, JewelDetailWidget)

 public:
  Ref<engine::PaneLabel> currentEffect;
  Ref<Node> highlightBar;
  bool hideHighlightedAttribute = false;
  /// The kind of arm whose share the current effect line tells.
  Ref<GearTypeIconWidget> highlightGearTypeIcon;
  int currentGearType = 0;

  void InitWithJewelDataAndGearType(const JewelRow& data, int gearType);
  void InitWithJewelIdAndGearViewObject(int jewelId, const Models::Gear::GearViewObject* gear);
  void InitWithScrollItemAndGearViewObject(Views::Common::VistaScrollViewItem* row,
                                           const Models::Gear::GearViewObject* gear);

 protected:
  void DoRefreshView() override;
};

class JewelPopupDetail : public Component {
  VG_CLASS(JewelPopupDetail, Component)

 public:
  Ref<JewelGearDetailWidget> detailWidget;

  void InitWithJewelIdAndGearViewObject(int jewelId, const Models::Gear::GearViewObject* gear);
  void InitWithScrollItemAndGearViewObject(Views::Common::VistaScrollViewItem* row,
                                           const Models::Gear::GearViewObject* gear);
  void InitWithScrollViewItem(Views::Common::VistaScrollViewItem* row);
  void InitWithScrollViewItemStageObject(Node* row);
  /// Bound to the pop-up's close button.
  void OnClosed();
  void Start() override;

 private:
  /// The detail is filled a moment after the pop-up wakes, as the widget's first frame has come by then.
  void later(std::function<void(JewelGearDetailWidget&)> fill);
};

}  // namespace vellgard
