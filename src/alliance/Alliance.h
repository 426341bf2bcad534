// The player's alliance.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class QueueItem;

class Alliance : public engine::Tracked {
 public:
  static Alliance& getInstance() { return PerSession<Alliance>::get(); }

  bool hasAllianceInSeed() const {
    VG_UNBUILT();
    return false;
  }
  void init(const Hash& /*seed*/) { VG_UNBUILT(); }
  void UpdateMyAllianceDataFromUpdateSeed(const Hash& /*player*/) { VG_UNBUILT(); }
  void UpdateServerSetting(const Hash& /*setting*/) { VG_UNBUILT(); }
  bool CanInviteUser(int /*userId*/, int /*allianceId*/) const {
    VG_UNBUILT();
    return false;
  }
  void reqAllianceHelp(const QueueItem& /*item*/, const std::function<void(const Hash&)>& /*onAnswer*/) {
    VG_UNBUILT();
  }
  void DoInviteUser(const std::string& /*userName*/, int /*userId*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
