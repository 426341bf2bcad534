// The windows in which the server's notices appear.
#pragma once

#include "app/PopupInfor.h"
#include "core/BaseTemplate.h"

namespace vellgard {

/// Offers an update that can wait.
class NormalUpdate : public BaseTemplate {
 public:
  void openWindow(engine::Shared<PopupInfor> notice) override;
};

/// Leads only to the store.
class HardUpdate : public BaseTemplate {
 public:
  void openWindow(engine::Shared<PopupInfor> notice) override;
};

class Maintenance : public BaseTemplate {
 public:
  void openWindow(engine::Shared<PopupInfor> notice) override;
};

/// Counts down to the end of the ban, then restarts the game.
class BanUser : public BaseTemplate {
 public:
  void openWindow(engine::Shared<PopupInfor> notice) override;
};

/// A broadcast to all players.
class PopupMessage : public BaseTemplate {
 public:
  void openWindow(engine::Shared<PopupInfor> notice) override;
  void closeWindow() override;
};

}  // namespace vellgard
