// A component that counts the clicks its widget is told of, for tests that build widgets from templates and tap them.
#pragma once

#include "engine/runtime/Component.h"

namespace engine {

/// Stands in a template as `{type: ClickCounter}`.
class ClickCounter : public Component {
  VG_CLASS(ClickCounter, Component)
  int clicks = 0;
  void OnClick() { ++clicks; }
};

}  // namespace engine
