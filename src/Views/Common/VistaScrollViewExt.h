// The scroll view of the panes: it resists being pulled past its ends, and holds a short list where it rests.
#pragma once

#include "Views/Common/Panes.h"
#include "engine/panes/PaneLayout.h"
#include "engine/panes/PaneScrollView.h"

namespace vellgard::Views::Common {

/// Springs content that is shorter than its panel back to its place after each drag.
class VistaScrollViewContentRestrict : public Component {
  VG_CLASS(VistaScrollViewContentRestrict, Component)

  /// Jumps back instead of springing.
  bool instant = false;

  static void RestrictContent(engine::PaneScrollView& uiScrollView);
  void RecalRestrictContent();
  bool NeedRestrict() const { return mNeedRestrict; }

  void Start() override { RecalRestrictContent(); }

 private:
  void OnDragFinish();

  Ref<engine::PaneScrollView> mUIScrollView;
  /// At rest, in the space of the scroll view's parent.
  engine::Extent ContentBounds;
  bool mNeedRestrict = false;
};

class VistaScrollViewExt : public engine::PaneScrollView {
  VG_CLASS(VistaScrollViewExt, engine::PaneScrollView)
  enum class RestrictPolicy { NonRestrict, RestrictWithPanel, RestrictContent };

  RestrictPolicy restrictPolicy = RestrictPolicy::RestrictWithPanel;
  Ref<VistaScrollViewContentRestrict> contentRestrict;
  Ref<engine::PaneGrid> uiGrid;
  /// The share of a step that is left when it pulls the content further out.
  float outBoundMoveReduce = 0.1f;

  /// Lays the grid out and goes back to the start; call it after refilling the list.
  void ResetPosition();
  void ResetUIGrid();

  void MoveRelative(Vec2 relative) override;
  void Start() override { HandleRestrictPolicy(); }

 private:
  void HandleRestrictPolicy();
  bool holdsContent() const { return restrictPolicy == RestrictPolicy::RestrictContent && contentRestrict; }
};

VG_ENUM(VistaScrollViewExt::RestrictPolicy, NonRestrict, RestrictWithPanel, RestrictContent);

}  // namespace vellgard::Views::Common
