// The relay through which a menu asks to be closed, or notifies the other menus, without knowing the menu manager.
#pragma once

#include "engine/runtime/Value.h"

#include <functional>
#include <string>

namespace vellgard {

class MenuActionListener {
 public:
  using CloseCallback = std::function<void(const std::string& menuName)>;
  using NotificationCallback = std::function<void(const std::string& type, const engine::Value& body)>;

  static MenuActionListener& GetInstance() {
    static MenuActionListener listener;
    return listener;
  }

  void RegisterCloseCallback(CloseCallback callback) { closeCallback = std::move(callback); }
  void RegisterSendNotificationCallback(NotificationCallback callback) { notificationCallback = std::move(callback); }

  void OnMenuClose(const std::string& menuName) const {
    if (closeCallback) closeCallback(menuName);
  }
  void OnSendNotification(const std::string& type, const engine::Value& body) const {
    if (notificationCallback) notificationCallback(type, body);
  }

 private:
  CloseCallback closeCallback;
  NotificationCallback notificationCallback;
};

}  // namespace vellgard
