// A screen whose drag moves a copy that no described field holds tells the tutorial display which widget is being
// dragged, so that a drag step can draw it above its mask.
#pragma once

#include <string_view>

namespace vellgard {

class UIObject;

class FteDragSource {
 public:
  virtual ~FteDragSource() = default;
  /// The widget that the drag reported under `member` moves just now; null when there is none.
  virtual UIObject* FteDraggedWidget(std::string_view member) const = 0;
};

}  // namespace vellgard
