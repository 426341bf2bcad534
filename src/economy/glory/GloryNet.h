// How the badge pane reaches the server. The pane finds the implementation by its type name, "GloryNetJSImpl".
#pragma once

#include <functional>
#include <string>

#include "core/HashObject.h"
#include "engine/runtime/Class.h"

namespace vellgard::Glory {

class IGloryNet : public engine::Described {
 public:
  using Answer = std::function<void(const Hash& answer)>;

  /// Each choice is the server's index of the badge, or "-2" for none of that kind.
  virtual void SaveGloryIconData(const std::string& lastData, const std::string& individualData,
                                 const std::string& allianceData, Answer callback) = 0;
  /// Keeps the badges that the server now shows, and shows them on the open profile.
  virtual void UpdateGloryIconData(const Hash& data) = 0;
};

}  // namespace vellgard::Glory
