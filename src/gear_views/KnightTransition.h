// The page switch of the gear screens: three copies of a page side by side follow the finger, then glide to the
// previous, current or next page, and the screen hears which one it reached.
#pragma once

#include <functional>

#include "gear/Knight.h"
#include "ui/animation/Screenplays.h"
#include "ui/menus/HorizontalTransition.h"
#include "ui/widgets/Label.h"

namespace vellgard {

class KnightPanel;

class KnightTransition {
 public:
  enum class TouchDir { all = 0, disableLeft = 1, disableRight = 2 };

  void Init();
  void InitLabel();
  void MTouchDir(TouchDir dir) { touchDir = dir; }
  TouchDir MTouchDir() const { return touchDir; }
  bool IsTransiting() const { return isTransition; }
  bool IsGliding() const { return isAutoTrans; }
  /// `datas` is the previous, current and next page; none for a missing one.
  void Begin(UIObject* widget, HorizontalTransition::Items datas);
  void InputCurrent();
  void Finish();
  /// Glides to page -1, 0 or 1.
  void Finish(double destination);
  void ForceStop() { Finish(0); }
  double Position() const { return transition.Current(); }
  void Update();
  void Draw();
  void OnPopOver() { transition.OnPopOver(); }

  std::function<void(double destination)> OnTransitionFinish;
  Ref<Label> previousLabel, nextLabel;

 private:
  void OnFinish();
  static double pointerX();

  HorizontalTransition transition;
  ArcOutScreenplay transcreenplay;
  Ref<UIObject> uiobject;
  bool canNext = false, canPrevious = false, isTransition = false, isAutoTrans = false;
  TouchDir touchDir = TouchDir::all;
  double originX = 0, distance = 0, startposition = 0, transitiondestination = 0;
};

/// A backdrop for a knight panel: a picture and a back light. Its owner steps and draws the panel.
class KnightViewPort : public UIObject {
  VG_CLASS(KnightViewPort, UIObject)

 public:
  void Init() override;
  void Update() override;
  void Draw() override;
  void TheKnight(const Shared<Knight>& knight);

  Ref<KnightPanel> panel;
  Ref<Label> back, backlight;
  std::string imageName, backlightName;
};

}  // namespace vellgard
