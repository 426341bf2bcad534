// The player's inventory.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"
#include "events/MoonDataPhase2.h"

namespace vellgard {

class MyItems : public engine::Tracked {
 public:
  static MyItems& instance() { return PerSession<MyItems>::get(); }

  void init(const Hash& /*seed*/) { VG_UNBUILT(); }
  void AddItem(int /*itemId*/, int /*quant*/) { VG_UNBUILT(); }
  void UpdateItemCastarValue() { VG_UNBUILT(); }
  MoonDataPhase2 moonItemData;
};

}  // namespace vellgard
