/*
 * Files callbacks under rising numbers and runs them in that order from a copy, so one may add or
 * remove entries meanwhile.
 */
#include "purchases/PaymentDataController.h"

#include "engine/runtime/Log.h"

namespace vellgard {

int PaymentDataController::addAction(MyDelegate action) {
  actions_.emplace(++lastActionId_, std::move(action));
  return lastActionId_;
}

void PaymentDataController::RunDelegateActions() const {
  if (actions_.empty()) engine::log::info("<color=#ff0ff0>actions 等于 null ！！！ </color>");
  for (const auto& [id, action] : std::map(actions_)) action();
}

}  // namespace vellgard
