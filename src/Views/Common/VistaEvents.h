// Small components that tie a template's events to its actions and to code.
#pragma once

#include "Views/Common/Panes.h"

namespace vellgard::Views::Common {

/// Actions that code can trigger by name.
class VistaEventDelegate : public Component {
  VG_CLASS(VistaEventDelegate, Component)

  std::string eventName;
  Actions onEventTrigger;

  void TriggerEvent() { onEventTrigger.run(*this); }
  /// Triggers the first of that name on the node.
  static void TriggerEvent(Node* obj, std::string_view eventName);
  static void TriggerEventInChildren(Node* obj, std::string_view eventName);
};

/// Turns the clicks that a template sends it into calls of its subscribers.
class VistaEventDispatcher : public Component {
  VG_CLASS(VistaEventDispatcher, Component)

  Actions OnClick;
  std::vector<std::function<void(PaneWidget&)>> OnClickUIWidget;

  void Click() { OnClick.run(*this); }
  void ClickWidget(PaneWidget* widget);
};

class ComponentEventTrigger : public Component {
  VG_CLASS(ComponentEventTrigger, Component)

  Actions onEnable, onDisable;
  /// Runs only when `OnDestory` is called.
  Actions onDestory;

  void OnEnable() override { onEnable.run(*this); }
  void OnDisable() override { onDisable.run(*this); }
  void OnDestory() { onDestory.run(*this); }
};

}  // namespace vellgard::Views::Common
