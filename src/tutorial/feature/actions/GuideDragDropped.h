// The step that shows how to drag the traced widget onto its target and ends when it is dropped there.
#pragma once

#include <optional>

#include "tutorial/feature/actions/GUIStepAction.h"

namespace vellgard {

class NewFteDragIndicator;

class GuideDragDropped : public GUIStepAction {
 public:
  using GUIStepAction::GUIStepAction;
  void Begin(int fteId, NewFteStep& step) override;
  /// The widget to drag has been found, its menu open: now the target is looked for and shown.
  void OnTraced() override { prepare(); }
  void OnBeginDone() override { startIndicatorAnim(); }
  void Done() override;
  void Active(bool active) override;

  /// The gear screens name the field of `parent` that holds the widget being dragged.
  void OnDragDroppedBegin(const std::string& memberName, const Value& parent);
  void OnDragDroppedCanceled(const Ref<UIObject>& dropped);
  /// `target` names the kind of place it was let go on: "Knight", "Scroll", "Done"...
  void OnDragDroppedDone(const Value& dropped, const std::string& target);

 private:
  /// Finds the target, marks it, shows the indicator and listens for drags; once.
  void prepare();
  bool matches(UIObject& dropped) const;
  void startIndicatorAnim();
  void stopIndicatorAnim();

  Ref<UIObject> draggingObj;
  Ref<UIObject> dropTargetObj;
  Ref<UIObject> targetHighlightBorder;
  Ref<NewFteDragIndicator> dragIndicator;
  /// The stone that the traced tile showed when the step began. Picking up the last of a stone empties its tile, which
  /// the bar then fills with the next stone, so the tile itself no longer says which stone is being dragged.
  std::optional<int> tracedStoneId;
  int beginToken = -1, doneToken = -1;
  bool prepared = false;
};

}  // namespace vellgard
