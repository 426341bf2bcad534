#include "events/center/EventCenterDetail.h"

#include "events/EventCenter.h"
#include "events/detail/EventUIObjectMgr.h"

namespace vellgard {

VG_DESCRIBE(EventCenterDetail) {}

void EventCenterDetail::OnPushed(const eventCenter::EventRecord& eventData) {
  OnPopped();
  // Each detail object's template places it on the page.
  eventCenter::EventUIObjectMgr::AddUIObjectToEventDetail(this, eventData);
  for (UIObject* child : allChildren()) {
    auto* delegate = dynamic_cast<IEventDataUpdateDelegate*>(child);
    if (!delegate) continue;
    // The child goes with the page; a notice that comes after it finds the handle empty.
    listeners.push_back(
        EventCenter::getInstance().RegisterDataUpdatedDelegate([object = Ref<UIObject>(child), delegate](int eventId) {
          if (object) delegate->onDataUpdatedDelegate(eventId);
        }));
  }
}

void EventCenterDetail::OnPopped() {
  for (const int key : listeners) EventCenter::getInstance().UnregisterDataUpdatedDelegate(key);
  listeners.clear();
  clearUIObject();
}

void EventCenterDetail::Draw() {
  if (!visible) return;
  const GuiGroup group(rect);
  for (UIObject* child : allChildren())
    if (child->visible) child->Draw();
}

}  // namespace vellgard
