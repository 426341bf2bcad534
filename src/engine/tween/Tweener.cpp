/*
 * Moves a share between 0 and 1 by unscaled frame time and hands it, eased, to the subclass's
 * `step`. Share, direction and waited delay outlast disabling, so `play` resumes where the tween
 * stood, while `restart` sets them back first.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>

#include "engine/runtime/Clock.h"

namespace engine {

VG_DESCRIBE(Tweener) {
  VG_FIELDS(duration, delay, ease, repeat, onFinished);
  VG_MESSAGES(playForward, playReverse, restart);
}
VG_DESCRIBE(VectorTweener) { VG_FIELDS(from, to); }
VG_DESCRIBE(ScaleTweener) {}
VG_DESCRIBE(PositionTweener) {}
VG_DESCRIBE(RotationTweener) {}
VG_DESCRIBE(TweenTrigger) { VG_FIELDS(target); }

void Tweener::play(bool forward) {
  forward_ = forward;
  setEnabled(true);
}

void Tweener::resetToBeginning() {
  share_ = forward_ ? 0 : 1;
  waited_ = 0;
  sample(share_, false);
}

void Tweener::restart() {
  forward_ = true;
  resetToBeginning();
  play();
}

// Without this, the frame in which a tween starts would show its end state.
void Tweener::OnEnable() { sample(share_, false); }

void Tweener::Update() {
  const float elapsed = clock::unscaledDeltaTime();
  if ((waited_ += elapsed) <= delay) return;
  const float stride = duration > 0 ? elapsed / duration : 1;
  share_ += forward_ ? stride : -stride;

  const bool atEnd = forward_ ? share_ >= 1 : share_ <= 0;
  // A loop keeps its overshoot: 1.15 goes on at 0.15, and in reverse -0.1 at 0.9. PingPong loses
  // it in the clamp.
  if (atEnd && repeat == Repeat::Loop) share_ -= std::floor(share_);
  if (atEnd && repeat == Repeat::PingPong) forward_ = !forward_;
  share_ = std::clamp(share_, 0.f, 1.f);

  const bool finished = atEnd && repeat == Repeat::Once;
  sample(share_, finished);
  if (!finished) return;
  // Disabled before the actions run, so that one of them can play this tweener again and leave it
  // enabled.
  setEnabled(false);
  onFinished.run(*this);
}

void TweenTrigger::play(bool forward) {
  for (Tweener* tweener : (target ? *target : node()).getAllInTree<Tweener>(false)) tweener->play(forward);
}

}  // namespace engine
