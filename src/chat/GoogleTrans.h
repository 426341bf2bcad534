// The translation of another player's line into the game's language.
#pragma once

#include <functional>
#include <string>

#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class GoogleTrans : public engine::Tracked {
 public:
  using Callback = std::function<void(bool ok, const std::string& la, const std::string& text)>;
  static GoogleTrans& instance() { return PerSession<GoogleTrans>::get(); }

  /// Whether rows offer it at all.
  bool isOn() const {
    VG_UNBUILT();
    return false;
  }
  void Trans(const std::string& /*text*/, const Callback& /*callback*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
