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

  /// The "alliancePointInfo" of the info answer; none clears the points.
  void Init(const Hash& /*pointInfo*/) { VG_UNBUILT(); }
  void InitAllianceBuffs(const Hash& /*bonus*/) { VG_UNBUILT(); }
  void SyncAllianceBuffs(const Hash& /*bonus*/) { VG_UNBUILT(); }
  void SyncFromUpdateSeed(const Hash& /*info*/) { VG_UNBUILT(); }
  void Clear() { VG_UNBUILT(); }
  /// When the protection that the alliance has bought for its members begins and ends.
  std::int64_t ProtectionStartTime() const {
    VG_UNBUILT();
    return 0;
  }
  std::int64_t ProtectionEndTime() const {
    VG_UNBUILT();
    return 0;
  }
  float BuffEffect(std::string_view /*key*/) const {
    VG_UNBUILT();
    return 0;
  }
  /// The most that the donation rule of that key still allows; negative without a limit.
  std::int64_t LimitedBy(std::string_view /*ruleKey*/) const {
    VG_UNBUILT();
    return -1;
  }
  /// A member's purchase earned the alliance and the member points; the alliance may have risen to `level`.
  void AddPurchasePoints(std::int64_t /*alliancePoints*/, std::int64_t /*ownPoints*/, int /*level*/) { VG_UNBUILT(); }
  /// Tells the alliance's chat that it rose a level.
  void AnnounceLevel(const std::string& /*message*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
