// Hands every recognised gesture, with the touchables under the pointer, to the screens that asked for gestures.
#pragma once

#include "ui/widgets/Gestures.h"
#include "ui/widgets/ITouchable.h"
#include "ui/widgets/InterfaceRef.h"

namespace vellgard {

class GestureReceiver;

class GestureManager {
 public:
  /// The long ones carry their timer in seconds, the slides a boxed `SlideGesture::Data`, the clicks nothing.
  enum class GestureEventType {
    LongPress,
    LongRelease,
    LongMove,
    Clicked,
    DoubleClicked,
    SlidePress,
    SlideMove,
    SlideOver
  };

  GestureManager();
  static GestureManager& Instance();

  void RegistTouchable(ITouchable* touch);
  void RegistReceiver(GestureReceiver* receiver);
  void RemoveTouchable(ITouchable* touchable);
  void RemoveReceiver(GestureReceiver* receiver);
  /// Forgets the touchables; the receivers stay.
  void Clear() { mTouchables.clear(); }

  bool Enable() const { return enable; }
  void SetEnable(bool value);
  /// Gestures are still recognised, but reach nobody.
  void SetDisableTouch(bool value) { disableTouch = value; }

  /// One step, once per GUI event and before the menus are drawn.
  void Draw();

  static Vec2 AbsoluteVectore2(Vec2 point);
  static Rect AbsoluteRect(const Rect& rect);

 private:
  template <class Interface>
  struct Entry {
    InterfaceRef<Interface> object;
    /// Steps until it counts as no longer drawn.
    int activation = 0;
  };

  void dispatch(GestureEventType type, const Value& payload = {});

  LongPressGesture longPress;
  ClickGesture click;
  SlideGesture slide;
  std::vector<Entry<ITouchable>> mTouchables;
  std::vector<Entry<GestureReceiver>> mReceivers;
  std::vector<ITouchable*> mList;
  bool enable = true;
  bool disableTouch = false;
  /// The finger that is down, or was last, came down while touches were off: what it sets going comes to nothing,
  /// also a click that is told only once the wait for a second tap is over.
  bool pressedWhileDisabled = false;
  bool mCanInvoke = false;
};

class GestureReceiver {
 public:
  using Activator = std::function<void(GestureReceiver*)>;

  virtual ~GestureReceiver() = default;
  /// `touchables` has the topmost first, may be empty, and must not be kept.
  virtual void OnGesture(GestureManager::GestureEventType type, const std::vector<ITouchable*>& touchables,
                         const Value& payload) = 0;
  /// The receiver calls this back whenever it is drawn.
  virtual void SetReceiverActiveFunction(Activator activated) = 0;
};

}  // namespace vellgard
