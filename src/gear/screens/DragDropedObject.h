// A drag of the gear screens: a copy of an entry that follows the finger, and flies to where it was let go or back
// to where it was picked up. The equip tab drags arms, the stone tab stones, the forge hammers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Util.h"
#include "engine/input/Input.h"
#include "ui/animation/GUIAnimationManager.h"
#include "ui/widgets/ITouchable.h"

namespace vellgard {

/// Where a drag stands: picked up, following the finger, let go where it does not take, let go where it takes, and
/// arrived there.
enum class DragDropEvent { Begin, Update, Canceled, Done, OnTarget };

template <class Item>
class DragDropedObject {
 public:
  /// Takes the copy that the drag moves; the drag begins where the copy stands.
  DragDropedObject& operator=(Ref<Item> copy) {
    dragedItem = std::move(copy);
    beginRect = dragedItem ? dragedItem->rect : engine::Rect{};
    evt = DragDropEvent::Begin;
    return *this;
  }
  DragDropedObject& operator=(std::nullptr_t) { return *this = Ref<Item>(); }

  explicit operator bool() const { return bool(dragedItem); }
  Item* get() const { return dragedItem.get(); }
  Item* operator->() const { return dragedItem.get(); }
  const Ref<Item>& Copy() const { return dragedItem; }

  /// Centres the copy on the pointer, raised by `raise` of its own height so that the finger does not hide it.
  void Follow(float raise = 0) {
    if (!dragedItem) return;
    const engine::Vec2 point = UtilityTools::TransCoordFromScrren(engine::Input::pointer());
    engine::Rect& r = dragedItem->rect;
    r.x = point.x - r.width / 2;
    r.y = point.y - r.height / 2 - r.height * raise;
    evt = DragDropEvent::Update;
  }

  /// Flies the copy from where it stands to `to`; `onArrive` runs there, at once when it already stands there.
  engine::Shared<LineGUIAnimation> FlyTo(const engine::Rect& to, std::function<void()> onArrive, float speed,
                                         float acceleration) {
    if (!dragedItem) return nullptr;
    if (dragedItem->rect == to) {
      dragedItem->callAfter("flightDone", 0, std::move(onArrive));
      return nullptr;
    }
    return GUIAnimationManager::Instance().CreateLineAnimation(std::move(onArrive), dragedItem.get(), dragedItem->rect,
                                                               to, 0, speed, acceleration);
  }

  /// Destroys the copy and forgets the drag.
  void Destroy() {
    if (!dragedItem) return;
    dragedItem->OnPopOver();
    *this = nullptr;
  }

  Ref<Item> dragedItem;
  engine::Rect beginRect{};
  DragDropEvent evt = DragDropEvent::Begin;
};

/// Whether the finger is over the screen's own window alone, or over it and the strip that turns its pages.
inline bool OnlyWindowUnder(const std::vector<ITouchable*>& list) {
  return list.size() == 1 || (list.size() == 2 && (list[0]->GetName() == "ocupied" || list[1]->GetName() == "ocupied"));
}

}  // namespace vellgard
