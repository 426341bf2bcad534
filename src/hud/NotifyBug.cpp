/*
 * Keeps the number and its text in step and draws nothing at zero or below.
 */
#include "hud/NotifyBug.h"

#include "core/Engine.h"

namespace vellgard {

VG_DESCRIBE(NotifyBug) {}

void NotifyBug::SetCnt(int count) {
  notifyCnt = count;
  txt = std::to_string(count);
}

void NotifyBug::Draw() {
  if (notifyCnt > 0) Super::Draw();
}

}  // namespace vellgard
