// A screen part that is both a touchable and a receiver of gestures over one rectangle: what they all keep alike.
#pragma once

#include <string>

#include "ui/widgets/GestureManager.h"

namespace vellgard {

/// Its hit area is `mAbsoluteRect`, the whole screen until set; it has no name and lies at the bottom. The screen
/// part says whether it is visible, and hears the gestures.
class GestureArea : public GestureReceiver, public ITouchable {
 public:
  engine::Rect GetAbsoluteRect() override { return mAbsoluteRect; }
  std::string GetName() override { return {}; }
  int GetZOrder() override { return 0; }
  void SetTouchableActiveFunction(ITouchable::Activator activated) override { mActivated = std::move(activated); }
  void SetReceiverActiveFunction(GestureReceiver::Activator activated) override {
    receiverActivated = std::move(activated);
  }

 protected:
  engine::Rect mAbsoluteRect{0, 0, 640, 960};
  /// Called back as the part is drawn, to tell the dispatcher that it is still on screen.
  ITouchable::Activator mActivated;
  GestureReceiver::Activator receiverActivated;
};

}  // namespace vellgard
