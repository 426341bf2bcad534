// The castle's actions: taxes, levies, festivals and the gate.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class CityCastle : public engine::Tracked {
 public:
  static CityCastle& instance() { return PerSession<CityCastle>::get(); }

  void init(const Hash& /*seed*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
