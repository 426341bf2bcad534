// The players that this one ignores or blocks.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class UserSetting : public engine::Tracked {
 public:
  static UserSetting& getInstance() { return PerSession<UserSetting>::get(); }

  void initIgnoredUsers(const Hash& /*seed*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
