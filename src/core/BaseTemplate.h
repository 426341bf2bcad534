#pragma once

// The base of the windows that the server can ask for: ban, update, maintenance and message.

#include "engine/runtime/Ref.h"

namespace vellgard {

class PopupInfor;

class BaseTemplate : public engine::Tracked {
 public:
  virtual void openWindow(engine::Shared<PopupInfor> description) { infor = std::move(description); }
  virtual void closeWindow() {}

 protected:
  engine::Shared<PopupInfor> infor;
};

}  // namespace vellgard
