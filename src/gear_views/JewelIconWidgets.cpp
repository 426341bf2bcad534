/*
 * Fills the retained jewel widgets from table rows, scroll view rows or ids. The pop-up passes
 * each request on to its detail widget after a short wait; the detail stores the jewel and
 * refreshes its labels, and its icon picks a scheme and paints the layers. The refresh is virtual,
 * so the gear variant adds its highlight on top of the plain detail each time.
 */
#include "gear_views/JewelIconWidgets.h"

#include "Views/Common/VistaEvents.h"
#include "Views/Common/VistaLocalize.h"
#include "Views/Common/VistaScrollView.h"
#include "core/Global.h"
#include "gamedata/assets/TextureMgr.h"
#include "gear_views/JewelCommonLogic.h"

namespace vellgard {

using Views::Common::VistaScrollViewItem;

VG_DESCRIBE(JewelIconWidget) { VG_FIELDS(elite, rune, front, middle, back, locked, schemeList, iconRootWidget, alpha); }
VG_DESCRIBE(JewelDetailWidget) { VG_FIELDS(name, level, might, icon, attributes); }
VG_DESCRIBE(JewelGearDetailWidget) {
  VG_FIELDS(currentEffect, highlightBar, hideHighlightedAttribute, highlightGearTypeIcon);
}
VG_DESCRIBE(JewelPopupDetail) {
  VG_FIELDS(detailWidget);
  VG_MESSAGES(OnClosed);
}

namespace {

constexpr char kAtlas[] = "VistaAtalas/jewelNewIcon/";

// Null for no row as well as for a row whose data holds no jewel, so callers need one check.
const JewelViewObject* jewelOfRow(VistaScrollViewItem* row) {
  return row ? row->itemData().find<JewelViewObject>() : nullptr;
}

}  // namespace

// The icon

const JewelIconSchemeList* JewelIconWidget::schemes() const {
  // The layout's own list wins; otherwise the shared prefab is loaded at the first need and kept
  // for later calls.
  if (schemeList) return schemeList.get();
  if (!schemesHeld_) schemesHeld_ = TextureMgr::instance().LoadPrefab("Vista/Jewel/JewelIconSchemeList");
  return schemesHeld_ ? schemesHeld_->get<JewelIconSchemeList>() : nullptr;
}

void JewelIconWidget::OnCreate() {
  if (!iconRootWidget) iconRootWidget = node().get<engine::PaneWidget>();
}

void JewelIconWidget::Init(int category, int level) {
  // The lock comes off before the schemes are looked up, so an icon without a list is unlocked too
  // but keeps its former pictures.
  ToggleLock(false);
  const auto* list = schemes();
  if (!list) return;
  scheme = list->GetSchema(category, level);
  ApplySchemeToWidget(elite, scheme, IconLayer::Elite);
  ApplySchemeToWidget(rune, scheme, IconLayer::Rune);
  ApplySchemeToWidget(front, scheme, IconLayer::Front);
  ApplySchemeToWidget(middle, scheme, IconLayer::Middle);
  ApplySchemeToWidget(back, scheme, IconLayer::Back);
}

void JewelIconWidget::InitWithJewelData(const JewelRow& data) {
  if (data) Init(data->category, data->level);
}

void JewelIconWidget::ToggleLock(bool enable) {
  if (locked) locked->setActive(enable);
  // The lock and the three base layers swap places: showing one hides the other.
  for (const auto& layer : {front, middle, back})
    if (layer) layer->node().setActive(!enable);
}

// A layer that the level lacks is switched off, and paint switches it on again, so one icon can be
// reused for any level. Level 9 shows neither rune nor elite, level 10 the rune, level 19 both.
// Those two are tinted white; the scheme's colours go to the other three.
void JewelIconWidget::ApplySchemeToWidget(engine::PaneImage* widget, const JewelIconScheme& scheme, IconLayer layer) {
  if (!widget) return;
  const auto paint = [&](const std::string& name, Color color) {
    widget->node().setActive(true);
    widget->tint = color;
    widget->setPicture(kAtlas + name);
  };
  switch (layer) {
    case IconLayer::Elite:
      if (scheme.hasElite())
        paint(scheme.iconNameElite(), Color::white());
      else
        widget->node().setActive(false);
      break;
    case IconLayer::Rune:
      if (scheme.hasRune())
        paint(scheme.iconNameRune(), Color::white());
      else
        widget->node().setActive(false);
      break;
    case IconLayer::Front:
      paint(scheme.iconNameFront(), scheme.frontColor);
      break;
    case IconLayer::Middle:
      paint(scheme.iconNameMiddle(), scheme.middleColor);
      break;
    case IconLayer::Back:
      paint(scheme.iconNameBack(), scheme.backColor);
      break;
  }
  widget->node().setLocalScale({scheme.scale, scheme.scale, 1});
}

void JewelIconWidget::SetAlpha(float value) {
  alpha = value;
  if (iconRootWidget) iconRootWidget->tint.a = value;
  // Keeping both values equal stops the next Update from applying the alpha again; a change made
  // straight to `alpha` differs from savedAlpha and is picked up there.
  savedAlpha = value;
}

// The detail

void JewelDetailWidget::InitWithJewelData(const JewelRow& data) {
  shown = data;
  RefreshView();
}

void JewelDetailWidget::InitWithScrollViewItem(VistaScrollViewItem* row) {
  if (const auto* jewel = jewelOfRow(row)) InitWithJewelData(jewel->jewelData);
}

void JewelDetailWidget::RefreshView() {
  DoRefreshView();
  // The loop runs over a copy, so a listener may add or remove listeners without upsetting it.
  const auto listeners = onRefreshedView;
  for (const auto& listener : listeners)
    if (listener) listener();
}

void JewelDetailWidget::DoRefreshView() {
  if (!shown) return;
  if (name) {
    // The name's text is set directly when no localized suffix could be applied.
    if (!Views::Common::VistaLocalize::TrySetLocalizeSuffix(&name->node(), std::to_string(shown->id)))
      name->text = JewelCommonLogic::GetJewelName(shown->id);
  }
  if (level) level->text = std::to_string(shown->level);
  if (might) might->text = Global::NumFormat(shown->might);
  if (icon) icon->Init(shown->category, shown->level);
  if (!attributes) return;
  const auto& labels = attributes->allElements();
  // Label 0 shows effect 1, as entry 0 of the effects stands for no arm kind. With six entries, at
  // most the first five labels are filled.
  for (std::size_t i = 0; i < labels.size() && i + 1 < shown->effects.size(); ++i)
    if (auto* label = dynamic_cast<engine::PaneLabel*>(labels[i].get()))
      label->text = JewelCommonLogic::GetEffectString(shown->effects[i + 1]);
}

void JewelGearDetailWidget::InitWithJewelDataAndGearType(const JewelRow& data, int gearType) {
  InitWithJewelData(data);
  currentGearType = gearType;
  // InitWithJewelData has already refreshed once with the former arm kind; this second refresh
  // moves the highlight to the new one. Listeners are therefore called twice.
  RefreshView();
}

void JewelGearDetailWidget::InitWithJewelIdAndGearViewObject(int jewelId, const Models::Gear::GearViewObject* gear) {
  // This may load the jewel table first. An id without a row, or no gear, leaves the detail as it
  // was.
  const auto row = JewelGDS::Instance().GetJewelData(jewelId);
  if (row && gear) InitWithJewelDataAndGearType(row, gear->gearType);
}

void JewelGearDetailWidget::InitWithScrollItemAndGearViewObject(VistaScrollViewItem* row,
                                                                const Models::Gear::GearViewObject* gear) {
  if (const auto* jewel = jewelOfRow(row); jewel && gear)
    InitWithJewelDataAndGearType(jewel->jewelData, gear->gearType);
}

void JewelGearDetailWidget::DoRefreshView() {
  JewelDetailWidget::DoRefreshView();
  if (!shown) return;
  // Kinds 1 to 5 count as picked. With 0 or 6 the effect line, the type icon and the bar are
  // hidden, and effects is not indexed by the kind.
  const bool picked = currentGearType > 0 && currentGearType < JewelData::kGearTypes;
  if (currentEffect) {
    currentEffect->node().setActive(picked);
    if (picked) currentEffect->text = JewelCommonLogic::GetEffectString(shown->effects[std::size_t(currentGearType)]);
  }
  if (highlightGearTypeIcon) {
    highlightGearTypeIcon->node().setActive(picked);
    if (picked) highlightGearTypeIcon->SetGearType(currentGearType);
  }
  if (highlightBar) highlightBar->setActive(picked);
  if (!picked || !attributes) return;
  const auto& labels = attributes->allElements();
  // Labels count from 0 and arm kinds from 1, so kind 4 is label 3. A layout with fewer labels
  // simply gets no bar movement.
  const std::size_t index = std::size_t(currentGearType - 1);
  if (index >= labels.size() || !labels[index]) return;
  if (highlightBar) {
    // Only the height follows the label; the bar keeps its own x and z.
    Vec3 place = highlightBar->localPosition();
    place.y = labels[index]->node().localPosition().y;
    highlightBar->setLocalPosition(place);
  }
  // Every label is set, not just the picked one, so that the label hidden for the former kind
  // comes back when the kind changes.
  for (std::size_t i = 0; i < labels.size(); ++i)
    if (labels[i]) labels[i]->node().setActive(!(hideHighlightedAttribute && i == index));
}

// The pop-up

void JewelPopupDetail::Start() {
  if (!detailWidget) detailWidget = node().getInTree<JewelGearDetailWidget>();
}

void JewelPopupDetail::later(std::function<void(JewelGearDetailWidget&)> fill) {
  if (!node().active()) node().setActive(true);
  // The popup and the fill are passed as parameters because a coroutine keeps its parameters in
  // its own frame, whereas captures would die with this temporary lambda at the first wait. The
  // popup may be gone after the wait, hence the check.
  startTask([](Ref<JewelPopupDetail> popup, std::function<void(JewelGearDetailWidget&)> fill) -> engine::Task {
    co_await engine::seconds(0.01f);
    if (!popup) co_return;
    if (!popup->detailWidget) popup->detailWidget = popup->node().getInTree<JewelGearDetailWidget>();
    if (popup->detailWidget) fill(*popup->detailWidget);
  }(this, std::move(fill)));
}

void JewelPopupDetail::InitWithJewelIdAndGearViewObject(int jewelId, const Models::Gear::GearViewObject* gear) {
  later([jewelId, gear](JewelGearDetailWidget& detail) { detail.InitWithJewelIdAndGearViewObject(jewelId, gear); });
}

void JewelPopupDetail::InitWithScrollItemAndGearViewObject(VistaScrollViewItem* row,
                                                           const Models::Gear::GearViewObject* gear) {
  // The row's data is read when the fill runs, so the jewel shown is the one the row holds then,
  // not at the time of the call.
  later([row = Ref<VistaScrollViewItem>(row), gear](JewelGearDetailWidget& detail) {
    detail.InitWithScrollItemAndGearViewObject(row.get(), gear);
  });
}

// No arm kind is passed here, so the detail keeps the one it had; a fresh detail has 0 and shows
// no highlight.
void JewelPopupDetail::InitWithScrollViewItem(VistaScrollViewItem* row) {
  later([row = Ref<VistaScrollViewItem>(row)](JewelGearDetailWidget& detail) {
    detail.InitWithScrollViewItem(row.get());
  });
}

void JewelPopupDetail::InitWithScrollViewItemStageObject(Node* row) {
  if (row) InitWithScrollViewItem(row->getInTree<VistaScrollViewItem>());
}

void JewelPopupDetail::OnClosed() {
  // The event goes out before the node is switched off, so the pop-up is still active when it is
  // triggered.
  Views::Common::VistaEventDelegate::TriggerEvent(&node(), "OnClosed");
  node().setActive(false);
}

}  // namespace vellgard
