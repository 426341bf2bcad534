// How a widget takes part in gesture dispatch.
#pragma once

#include <functional>
#include <string>

#include "engine/Geometry.h"

namespace vellgard {

class ITouchable {
 public:
  using Activator = std::function<void(ITouchable*)>;

  virtual ~ITouchable() = default;
  /// The hit area on the virtual screen.
  virtual engine::Rect GetAbsoluteRect() = 0;
  virtual std::string GetName() = 0;
  /// Higher is on top.
  virtual int GetZOrder() = 0;
  virtual bool IsVisible() = 0;
  /// The touchable calls this back whenever it is drawn; one that is not drawn soon stops being hit.
  virtual void SetTouchableActiveFunction(Activator activated) = 0;
};

/// The bookkeeping that most touchables share.
class Touchable : public ITouchable {
 public:
  std::string GetName() override { return mName; }
  void SetName(std::string name) { mName = std::move(name); }
  int GetZOrder() override { return mZOrder; }
  void SetZOrder(int order) { mZOrder = order; }
  void SetTouchableActiveFunction(Activator activated) override { mActivated = std::move(activated); }
  /// Tells the dispatcher that the widget is still on screen.
  virtual void DrawInterface() {
    if (mActivated) mActivated(this);
  }

 protected:
  /// The hit area's corner on the virtual screen, as last drawn.
  engine::Vec2 mAbsoluteVector{};

 private:
  std::string mName;
  int mZOrder = 0;
  Activator mActivated;
};

}  // namespace vellgard
