// How a row tells its owner what the player did with it.
#pragma once

#include <string>

#include "engine/runtime/Value.h"
#include "ui/widgets/InterfaceRef.h"

namespace vellgard {

class IEventHandler {
 public:
  virtual ~IEventHandler() = default;
  virtual void HandleItemAction(const std::string& action, const engine::Value& param) = 0;
};

}  // namespace vellgard
