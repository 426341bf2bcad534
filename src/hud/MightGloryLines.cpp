#include "hud/MightGloryLines.h"

#include <algorithm>

#include "ui/widgets/Label.h"

namespace vellgard {

void MightGloryLines::Place(Label& might, Label& glory) {
  showTime = 0;
  mightMoveStart = true;
  mightStart = gloryStart = true;
  might.rect.y = kRest;
  might.SetVisible(true);
  glory.rect.y = moveHeight;
  glory.SetVisible(false);
}

void MightGloryLines::Step(Label& might, Label& glory, float frameTime) {
  showTime += frameTime;
  if (showTime <= displayTime) return;
  const float step = moveSpeed * frameTime;
  Label& leaving = mightMoveStart ? might : glory;
  Label& entering = mightMoveStart ? glory : might;
  bool& leavingOn = mightMoveStart ? mightStart : gloryStart;
  bool& enteringOn = mightMoveStart ? gloryStart : mightStart;
  if (leavingOn) {
    leaving.SetVisible(true);
    if (leaving.rect.y > maxLimit) leaving.rect.y -= step;
    if (leaving.rect.y <= minLimint) {
      leaving.SetVisible(false);
      leavingOn = false;
      leaving.rect.y = moveHeight;
    }
  }
  if (enteringOn) {
    // It stops where the other line rested, however long the frame: a line that went past its place and was put back
    // would be seen to jump.
    if (entering.rect.y > kRest) {
      entering.SetVisible(true);
      entering.rect.y = std::max(entering.rect.y - step, kRest);
    } else {
      entering.rect.y = kRest;
      enteringOn = false;
    }
  }
  if (mightStart || gloryStart) return;
  mightMoveStart = !mightMoveStart;
  mightStart = gloryStart = true;
  showTime = 0;
}

}  // namespace vellgard
