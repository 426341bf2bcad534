// The alliance's level, points and buffs.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class AllianceExtInfo : public engine::Tracked {
 public:
  static AllianceExtInfo& instance() { return PerSession<AllianceExtInfo>::get(); }

  void InitAllianceBuffs(const Hash& /*bonus*/) { VG_UNBUILT(); }
  void SyncAllianceBuffs(const Hash& /*bonus*/) { VG_UNBUILT(); }
  void SyncFromUpdateSeed(const Hash& /*info*/) { VG_UNBUILT(); }
  void Clear() { VG_UNBUILT(); }
};

}  // namespace vellgard
