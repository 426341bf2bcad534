// The sales that the HUD advertises.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class saleNotices : public engine::Tracked {
 public:
  static saleNotices& instance() { return PerSession<saleNotices>::get(); }

  void InitsaleNotices() { VG_UNBUILT(); }
  std::vector<Hash> GetNoticesList() {
    VG_UNBUILT();
    return {};
  }
};

}  // namespace vellgard
