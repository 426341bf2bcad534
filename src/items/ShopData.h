// What the item list says about each item.
#pragma once

#include <string>

#include "core/Unbuilt.h"

namespace vellgard {

class ShopData {
 public:
  static std::string GetItemTileName(int itemId) {
    VG_UNBUILT();
    return "i" + std::to_string(itemId);
  }
};

}  // namespace vellgard
