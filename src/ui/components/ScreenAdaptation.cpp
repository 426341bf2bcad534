/*
 * Fits cameras, frame rate and labels to the device. Most of these components act once, as they
 * are created or started, while UIRootAdjustment recomputes its height at every update and so
 * follows a screen that turns or changes size.
 */
#include "ui/components/ScreenAdaptation.h"

#include "core/Global.h"
#include "engine/gui/Codecs.h"
#include "engine/render/Screen.h"

namespace vellgard {

VG_DESCRIBE(RateRangeHeightPair) { VG_FIELDS(RateRange, Height); }
VG_DESCRIBE(ResolutionModify) { VG_FIELDS(RateRangeHeightPairList, Camera, Error); }
VG_DESCRIBE(SetTargetFrame) { VG_FIELDS(TargetFrame); }
VG_DESCRIBE(UIRootAdjustment) { VG_FIELDS(targetHeight); }
VG_DESCRIBE(CheckIphoneXAdapterVista) {}
VG_DESCRIBE(ModifyChildrenUiLablesForAndroidFont) { VG_FIELDS(AndroidFont); }
VG_DESCRIBE(UiLocalizationLabelBase) { VG_FIELDS(Key); }

void ResolutionModify::OnCreate() {
  for (const RateRangeHeightPair& pair : RateRangeHeightPairList)
    if (std::abs(pair.RateRange.x / pair.RateRange.y - Camera->aspect) <= std::abs(Error))
      Camera->manualHeight = float(pair.Height);
}

void SetTargetFrame::OnCreate() {
  engine::Screen::setFrameRate(TargetFrame);
  engine::destroyComponent(this);
}

void UIRootAdjustment::Update() {
  const Vec2 screen = engine::Screen::size();
  Ref(node().get<engine::PaneCamera>())->manualHeight =
      std::nearbyint(float(targetHeight) * std::max(screen.y / screen.x, 1.f));
}

void CheckIphoneXAdapterVista::Start() { setEnabled(Global::isIphoneX()); }

void CheckIphoneXAdapterVista::checkIphoneXAdapter() {
  // In fractions of the screen: 0.04 of the height stays free at one end and 0.06 at the other.
  constexpr Rect clearOfNotch{0, 0.04, 1, 0.9};
  for (const Node* node : engine::scene::findAllWithTag("UICamera"))
    if (auto* camera = node->get<engine::PaneCamera>()) camera->viewport = clearOfNotch;
}

void ModifyChildrenUiLablesForAndroidFont::OnCreate() {
  for (engine::PaneLabel* label : node().getAllInTree<engine::PaneLabel>()) {
    // Only weight and slant are copied, so each label keeps the rest of its style.
    label->style.text.weight = AndroidFont.text.weight;
    label->style.text.italic = AndroidFont.text.italic;
  }
}

}  // namespace vellgard
