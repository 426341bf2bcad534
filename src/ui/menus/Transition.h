// The animations of a change of screen. The owner calls `StartTrans`, then `FadeinUpdate` (a push) or `FadeoutUpdate`
// (a pop) once per fixed step until `IsFin`. A transition only moves, tints, shows and hides; the owner draws.
#pragma once

#include "engine/Geometry.h"
#include "engine/runtime/Ref.h"

namespace vellgard {

class UIObject;

/// "trans_up": slides up from the bottom edge and back down. Also the base of the other kinds.
class Transition {
 public:
  virtual ~Transition() = default;

  /// `curMenu` is covered or removed, and `nextMenu` is shown. Either may be missing.
  virtual void StartTrans(UIObject* curMenu, UIObject* nextMenu);
  void FadeinUpdate();
  void FadeoutUpdate();
  bool IsFin() const { return m_bFin; }

 protected:
  /// Design units per step.
  static constexpr int fadeinSpeed = 180;

  /// Each is called only while its moving widget exists, with `steps` counting from 1.
  virtual void stepIn(UIObject& arriving);
  virtual void stepOut(UIObject& leaving);

  float travelled() const { return static_cast<float>(steps * fadeinSpeed); }
  void finish();
  /// Hides the leaving widget, tells it so if it is a menu, and gives input back to the uncovered one.
  void finishPop();

  engine::Ref<UIObject> m_curMenu, m_nextMenu;
  engine::Rect rectCurMenu, rectNextMenu;
  int steps = 0;

 private:
  bool m_bFin = true;
};

/// "trans_horiz": the new page comes in from the right and pushes the old one out.
class TransHorMove : public Transition {
 public:
  void instantFinishTrans(bool isFadeIn);

 private:
  void stepIn(UIObject& arriving) override;
  void stepOut(UIObject& leaving) override;
  void restorePlaces();
};

/// "trans_pop": zooms in with an overshoot, and shrinks away. Menus scale about their own centre, so a dialog may be
/// laid out afresh while it zooms.
class Transition_ZoomPop : public Transition {
 public:
  /// Ends a running zoom-out at once.
  void FadeOut2End();

 private:
  void stepIn(UIObject& arriving) override;
  void stepOut(UIObject& leaving) override;
};

/// "trans_immediate": no animation.
class Transition_immediate : public Transition {
 private:
  void stepIn(UIObject& arriving) override;
  void stepOut(UIObject&) override { finishPop(); }
};

}  // namespace vellgard
