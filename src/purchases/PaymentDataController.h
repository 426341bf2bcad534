#pragma once

// Remembers on which tab the payment pane opens, and who wants to hear of a purchase.

#include <functional>
#include <map>

#include "core/Singleton.h"

namespace vellgard {

class PaymentDataController : public engine::Tracked {
 public:
  using MyDelegate = std::function<void()>;
  enum State : int { GemPackages = 1, Specials = 2 };

  static PaymentDataController& instance() { return PerSession<PaymentDataController>::get(); }

  /// Start-up calls this only so that the controller exists.
  void Init() {}

  int GetPayment_CurrentState() const { return payment_current_state; }
  void SetPayment_CurrentState(int state) { payment_current_state = state; }

  /// Returns a number for `removeAction`.
  int addAction(MyDelegate action);
  void removeAction(int id) { actions_.erase(id); }
  void RunDelegateActions() const;

 private:
  int payment_current_state = GemPackages;
  int lastActionId_ = 0;
  std::map<int, MyDelegate> actions_;
};

}  // namespace vellgard
