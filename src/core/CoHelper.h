#pragma once

// The shared host of tasks, for code that is not itself a component.

#include "engine/runtime/Component.h"

namespace vellgard {

class CoHelper : public engine::Component {
  VG_CLASS(CoHelper, engine::Component)

  /// The first live host. Without one, a host is made that lasts until the scenes are replaced.
  static CoHelper& Instance();

  engine::TaskHandle StartCo(engine::Task task) { return startTask(std::move(task)); }

  void OnCreate() override;
};

}  // namespace vellgard
