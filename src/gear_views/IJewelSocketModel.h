// What the jewel screens know of an arm's sockets.
#pragma once

#include <vector>

namespace vellgard {

class IJewelSocketModel {
 public:
  virtual ~IJewelSocketModel() = default;
  /// A jewel id, the empty value or the locked one for each socket of the arm.
  virtual std::vector<int> GetJewelSockets(int armId) const = 0;
};

}  // namespace vellgard
