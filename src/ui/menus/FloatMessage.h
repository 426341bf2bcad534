// A toast: a short text that slides in from an edge, stays a while and slides back out, above every menu.
#pragma once

#include "ui/widgets/SimpleUIObj.h"
#include "ui/widgets/Tile.h"

namespace vellgard {

class Label;

class FloatMessage : public SimpleUIObj {
  VG_CLASS(FloatMessage, SimpleUIObj)

  /// Enters from the bottom edge. An empty sound is the usual one.
  void StartShow(const std::string& msg, const Rect& position, float showTime, bool withImage = true,
                 const std::string& sound = {});
  void StartShow(const std::string& msg, const Rect& startPosition, const Rect& endPosition, float showTime,
                 bool withImage, bool withSound, const std::string& sound = {});
  void forceFinish() { remainTime = 0; }
  void setMessage(std::string msg);

  void Update() override;
  void FixedUpdate() override;
  void Draw() override;

  bool showing = false;
  bool showImage = true;
  /// False makes the next toast vanish instead of sliding out.
  bool drop = true;
  std::function<void()> OnStartShow;
  /// Called on every step of the way out.
  std::function<void()> OnFinishShow;

 protected:
  /// Inside the toast's rectangle.
  virtual void drawBox();

 private:
  void leave();

  Tile icon;
  Rect startPos, endPos, txtRect;
  float remainTime = 0;
};

/// The toast as a banner between two gold lines.
class NewFloatMessage : public FloatMessage {
  VG_CLASS(NewFloatMessage, FloatMessage)

 private:
  void drawBox() override;

  Ref<Label> textLabel, backLabel, icon1, icon2, lineUp, lineDown;
};

}  // namespace vellgard
