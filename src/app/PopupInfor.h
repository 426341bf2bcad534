// One notice from the server, waiting for its window.
#pragma once

#include <cstdint>
#include <string>

namespace vellgard {

class PopupInfor {
 public:
  /// Names the window that shows the notice.
  std::string type;
  int priority = 0;
  int id = 0;
  std::string message;
  /// The store page of an update.
  std::string URL;
  std::string version;
  /// The end of a ban or of maintenance, in Unix seconds.
  std::int64_t endTime = 0;
};

}  // namespace vellgard
