// Plays the steps of a tutorial script.
#pragma once

#include <functional>
#include <string>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Unbuilt.h"

namespace vellgard {

class FTEDialog : public engine::Tracked {
 public:
  using Handler = std::function<void(const std::string& action, const Value& param)>;
  void Init(Handler handler) { del = std::move(handler); }
  void SetFTEData(const Hash& /*steps*/) { VG_UNBUILT(); }
  void loadStep(int /*step*/) { VG_UNBUILT(); }
  /// Until steps can be shown, each ends at once.
  void Update() {
    VG_UNBUILT();
    if (del) del("next", {});
  }
  void Draw() { VG_UNBUILT(); }

 private:
  Handler del;
};

}  // namespace vellgard
