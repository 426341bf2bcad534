// What the shop sells, and at which price.
#pragma once

#include <functional>

#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class Shop : public engine::Tracked {
 public:
  static Shop& instance() { return PerSession<Shop>::get(); }

  static bool exists() { return PerSession<Shop>::exists(); }
  void Init() { VG_UNBUILT(); }
  void getShopData(const std::function<void()>& /*callback*/, bool /*forceNoConnectMenu*/ = false) { VG_UNBUILT(); }
  bool IsItemExistInShop(int /*itemId*/) {
    VG_UNBUILT();
    return {};
  }
  int getPriceOfItem(int /*itemId*/, bool /*origin*/ = false) {
    VG_UNBUILT();
    return {};
  }
  bool updateShop = true;
};

}  // namespace vellgard
