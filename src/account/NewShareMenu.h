// Shares the game with friends.
#pragma once

#include <string>

#include "core/Engine.h"
#include "core/Unbuilt.h"
#include "ui/menus/NuvexMenu.h"

namespace vellgard {

class NewShareMenu : public NuvexMenu {
 public:
  void shareLogoutOk(const std::string& /*result*/) { VG_UNBUILT(); }
  void shareLoginOk(const std::string& /*result*/) { VG_UNBUILT(); }
  void shareLoginFailed(const std::string& /*result*/) { VG_UNBUILT(); }
  void shareSendOk(const std::string& /*result*/) { VG_UNBUILT(); }
  void shareSendInvite(const std::string& /*result*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
