// What the equip and stone tabs share: a page strip that turns to the neighbouring knight or arm with a slide, of the
// strip or of the whole window, unless something is held; and the drag of what is held.
#pragma once

#include "gear/screens/DragDropedObject.h"
#include "gear/screens/GearWidgets.h"
#include "gear_views/KnightTransition.h"
#include "ui/widgets/GestureManager.h"

namespace vellgard {

template <class Item>
class CarouselDragTab {
 public:
  using Type = GestureManager::GestureEventType;

  virtual ~CarouselDragTab() = default;
  /// Starts turning the pages, when the tab allows it.
  virtual void Begin() = 0;
  virtual void OnLongMove() = 0;
  virtual void OnWindowRelease() = 0;

  /// The pages follow the finger, but not while something is held: then they settle.
  void InputCurrent() {
    if (mDragedItem)
      transition.Finish();
    else
      transition.InputCurrent();
  }
  void DestroyDragedItem() { mDragedItem.Destroy(); }
  const Ref<Item>& DraggedItem() const { return mDragedItem.Copy(); }

 protected:
  /// A slide over the window drags the pages along, and letting go lets them glide; a held thing follows the finger.
  void OnWindow(Type type) {
    if (turnPages(type)) return;
    if (type == Type::LongRelease) OnWindowRelease();
    if (type == Type::LongMove) OnLongMove();
  }

  /// The strip starts the pages turning.
  void OnOcupied(Type type) {
    if (type == Type::SlidePress) return Begin();
    turnPages(type);
  }

  bool turnPages(Type type) {
    if (type == Type::SlideMove) InputCurrent();
    if (type == Type::SlideOver) transition.Finish();
    return type == Type::SlideMove || type == Type::SlideOver;
  }

  KnightTransition transition;
  OcupiedTouchable ocupied;
  DragDropedObject<Item> mDragedItem;
};

}  // namespace vellgard
