/*
 * Runs the actions of a delegate found by its event name. Both static triggers only gather
 * candidates, from one node or from its whole tree, and hand them to one search that stops at the
 * first match. A name that is not found is logged and nothing else happens.
 */
#include "Views/Common/VistaEvents.h"

namespace vellgard::Views::Common {

namespace {

void triggerFirst(const std::vector<Component*>& candidates, std::string_view eventName) {
  for (Component* candidate : candidates)
    if (auto* event = dynamic_cast<VistaEventDelegate*>(candidate); event && event->eventName == eventName)
      return event->TriggerEvent();
  engine::log::info("Event name is not find in object:{}", eventName);
}

}  // namespace

VG_DESCRIBE(VistaEventDelegate) {
  VG_FIELDS(eventName, onEventTrigger);
  description.message("TriggerEvent", [](VistaEventDelegate& self, const Value&) { self.TriggerEvent(); });
}
VG_DESCRIBE(VistaEventDispatcher) { VG_MESSAGES(Click, ClickWidget); }
VG_DESCRIBE(ComponentEventTrigger) {
  VG_FIELDS(onEnable, onDisable, onDestory);
  VG_MESSAGES(OnDestory);
}

void VistaEventDelegate::TriggerEvent(Node* obj, std::string_view eventName) {
  if (obj) triggerFirst(obj->components(), eventName);
}

void VistaEventDelegate::TriggerEventInChildren(Node* obj, std::string_view eventName) {
  if (obj) triggerFirst(obj->getAllInTree<Component>(false), eventName);
}

void VistaEventDispatcher::ClickWidget(PaneWidget* widget) {
  if (!widget) return;
  // The loop walks a copy, so a subscriber may add or remove subscribers while it is being called.
  for (const auto& subscriber : std::vector(OnClickUIWidget)) subscriber(*widget);
}

}  // namespace vellgard::Views::Common
