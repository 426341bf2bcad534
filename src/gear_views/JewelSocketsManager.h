// The jewels set into the sockets of every arm.
#pragma once

#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class JewelSocketsManager : public engine::Tracked {
 public:
  static JewelSocketsManager& Instance() { return PerSession<JewelSocketsManager>::get(); }

  /// Of the answer to the list of jewels on gear.
  void InitWithData(const Hash& /*answer*/) { VG_UNBUILT(); }
  /// The socket values of an arm: a jewel id, the empty value or the locked one; empty for an arm without sockets.
  std::vector<int> GetJewelSockets(int /*armId*/) const {
    VG_UNBUILT();
    return {};
  }
};

}  // namespace vellgard
