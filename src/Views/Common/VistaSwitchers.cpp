/*
 * Switches parts of a pane: exclusive widgets, rows of states, groups of nodes, cloned content,
 * pictures and tween triggers. The exclusive controller only queues widgets in Push and Pop; its
 * Update plays their tweeners and then deactivates those whose exit has ended. The state indicator
 * can also wait for its Update, while the others act within the call.
 */
#include "Views/Common/VistaSwitchers.h"

namespace vellgard::Views::Common {

namespace {

bool holds(const std::vector<Ref<Node>>& nodes, const Node* node) {
  return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

// Looping tweeners are left out because they do not end by themselves, and retireFinished would
// wait for them for good.
std::vector<engine::Tweener*> oneShotTweeners(Node& widget) {
  auto tweeners = widget.getAllInTree<engine::Tweener>();
  std::erase_if(tweeners, [](const engine::Tweener* tweener) { return tweener->repeat != engine::Repeat::Once; });
  return tweeners;
}

}  // namespace

VG_DESCRIBE(VistaExclusiveWidgetController) {
  VG_FIELDS(allWidgets, disableAfterPopOver, maskOnShown, maskExceptionWidgets);
}
VG_DESCRIBE(VistaFiniteStateIndicator) { VG_FIELDS(grid, widgetMap); }
VG_DESCRIBE(KeyObjectPair) { VG_FIELDS(shownObjects, hiddenObjects); }
VG_DESCRIBE(VistaActiveObjectsByState) {
  VG_FIELDS(stateObjectMap);
  VG_MESSAGES(SetState);
}
VG_DESCRIBE(VistaAutoCloneTemplate) { VG_FIELDS(templateToClone, onTemplateCloned); }
VG_DESCRIBE(VistaSetImageInArray) { VG_FIELDS(texture, sprite, textureArray, spriteArray); }
VG_DESCRIBE(VistaPlayTweenByTarget) { VG_MESSAGES(PlayTweenForwardByTarget, PlayTweenReverseByTarget); }
VG_DESCRIBE(VistaWidgetArray) { VG_FIELDS(elements); }

void VistaExclusiveWidgetController::Push(Node* targetWidget) {
  // A push that has not been played yet becomes a pop: after pushing A and then B in one frame, B
  // enters and A is told to leave. With nothing pending, Pop ignores the null.
  if (objectToPush != targetWidget) Pop(objectToPush);
  objectToPush = targetWidget;
  if (maskOnShown && !maskOnShown->active()) maskOnShown->setActive(!holds(maskExceptionWidgets, targetWidget));
}

void VistaExclusiveWidgetController::Pop(Node* widget) {
  if (widget && !holds(objectsToPop, widget)) objectsToPop.emplace_back(widget);
}

void VistaExclusiveWidgetController::Update() {
  if (const Ref<Node> entering = std::exchange(objectToPush, nullptr)) {
    for (const Ref<Node>& widget : allWidgets) {
      if (widget == entering)
        play(*widget, true);
      else if (widget->active())
        Pop(widget);
    }
  }
  // Takes the queue out first, so a pop made while these play waits for the next frame.
  for (const Ref<Node>& widget : std::exchange(objectsToPop, {}))
    if (widget) play(*widget, false);
  if (!playingObject.empty()) retireFinished();
}

void VistaExclusiveWidgetController::play(Node& widget, bool forward) {
  // A widget called back while it is leaving must drop off this list, or retireFinished would
  // deactivate it once its entrance ended.
  std::erase(playingObject, &widget);
  if (forward) widget.setActive(true);
  for (engine::Tweener* tweener : oneShotTweeners(widget)) tweener->play(forward);
  if (!forward && disableAfterPopOver) playingObject.emplace_back(widget);
}

void VistaExclusiveWidgetController::retireFinished() {
  std::erase_if(playingObject, [](const Ref<Node>& widget) {
    if (!widget) return true;
    for (const engine::Tweener* tweener : oneShotTweeners(*widget))
      if (tweener->isRunning()) return false;
    widget->setActive(false);
    return true;
  });
  if (maskOnShown && playingObject.empty() && objectsToPop.empty()) maskOnShown->setActive(false);
}

void VistaFiniteStateIndicator::SetStateValue(std::vector<std::string> value) {
  states_ = std::move(value);
  refresh = true;
}

void VistaFiniteStateIndicator::SetValue(std::vector<std::string> value) {
  states_ = std::move(value);
  RefreshView();
}

void VistaFiniteStateIndicator::Update() {
  if (refresh) RefreshView();
}

void VistaFiniteStateIndicator::RefreshView() {
  // Cleared before the grid check, so a missing grid does not cause a new attempt in each frame.
  // SetValue also cancels a waiting rebuild this way.
  refresh = false;
  if (!grid) return;
  for (Node* child : grid->node().children()) engine::destroy(child);
  // Unknown states take no number: if only the middle one of three is unknown, the children are
  // child1 and child2.
  for (int count = 0; const std::string& state : states_)
    if (const auto found = widgetMap.find(state); found != widgetMap.end())
      engine::clone(*found->second, &grid->node()).node().name = fmt::format("child{}", ++count);
  grid->reposition();
}

void KeyObjectPair::apply(bool on) const {
  for (const Ref<Node>& node : shownObjects) node->setActive(on);
  for (const Ref<Node>& node : hiddenObjects) node->setActive(!on);
}

void VistaActiveObjectsByState::OnCreate() {
  if (!current_) SetState({});
}

void VistaActiveObjectsByState::SetState(const std::string& state) {
  // The groups all go off first because a node may be in several; the chosen group is applied last
  // and decides.
  for (const auto& entry : stateObjectMap) entry.second.apply(false);
  const auto found = stateObjectMap.find(state);
  // Points into the map, so the entry must not be erased while it is current.
  current_ = found == stateObjectMap.end() ? nullptr : &found->second;
  if (current_) current_->apply(true);
}

void VistaAutoCloneTemplate::Init() {
  if (std::exchange(initialized, true)) return;
  if (templateToClone) cloned_ = engine::clone(*templateToClone, &node());
  // Runs after cloned_ is set, so the actions can read clonedObject().
  onTemplateCloned.run(*this);
}

void VistaSetImageInArray::SetIndex(int value) {
  const auto show = [&](const Ref<PaneImage>& image, const std::vector<engine::Picture>& pictures) {
    if (!image || value < 0 || value >= std::ssize(pictures)) return false;
    image->picture = pictures[_index = value];
    return true;
  };
  // The sprite is tried only when the texture cannot show the index: with 2 textures and 5
  // sprites, index 3 goes to the sprite.
  if (!show(texture, textureArray)) show(sprite, spriteArray);
}

void VistaPlayTweenByTarget::PlayTweenByTarget(Node* target, bool forward) {
  for (Component* component : node().components())
    if (auto* trigger = dynamic_cast<engine::TweenTrigger*>(component); trigger && trigger->target == target)
      trigger->play(forward);
}

}  // namespace vellgard::Views::Common
