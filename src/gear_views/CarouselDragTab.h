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
  void OnWindow(Type type) {
    switch (type) {
      case Type::LongRelease:
        return OnWindowRelease();
      case Type::LongMove:
        return OnLongMove();
      case Type::SlideMove:
        return InputCurrent();
      case Type::SlideOver:
        return transition.Finish();
      default:
        return;
    }
  }

  void OnOcupied(Type type) {
    switch (type) {
      case Type::SlidePress:
        return Begin();
      case Type::SlideMove:
        return InputCurrent();
      case Type::SlideOver:
        return transition.Finish();
      default:
        return;
    }
  }

  KnightTransition transition;
  OcupiedTouchable ocupied;
  DragDropedObject<Item> mDragedItem;
};

}  // namespace vellgard
