// The hook through which a button that its template gave an `action` pushes or pops a menu.
#pragma once

#include <functional>
#include <string>

namespace vellgard {

class ButtonActionListener {
 public:
  /// Returns whether it dealt with the action.
  using Callback =
      std::function<bool(const std::string& action, const std::string& actionParameter, const std::string& transition)>;

  static ButtonActionListener& GetInstance() {
    static ButtonActionListener instance;
    return instance;
  }

  void RegisterCallback(Callback handler) { callback = std::move(handler); }
  bool HandleButtonAction(const std::string& action, const std::string& actionParameter,
                          const std::string& transition) const {
    return callback && callback(action, actionParameter, transition);
  }

 private:
  Callback callback;
};

}  // namespace vellgard
