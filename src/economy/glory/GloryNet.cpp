/*
 * Sends the badge choices to the server and spreads the badges that come back to the stored data
 * and the open profile.
 */
#include "economy/glory/GloryNet.h"

#include "account/PlayerInfo.h"
#include "app/UpdateSeed.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::Glory {

// Renaming this class means changing the string in GloryIconSetting::GloryNetObject, which throws
// when it finds no such type.
class GloryNetJSImpl : public IGloryNet {
  VG_CLASS(GloryNetJSImpl, engine::Described)

 public:
  void SaveGloryIconData(const std::string& lastData, const std::string& individualData,
                         const std::string& allianceData, Answer callback) override {
    LoomNet::GetGlorySetting({"save", lastData, individualData, allianceData}, std::move(callback));
  }

  void UpdateGloryIconData(const Hash& data) override {
    // Goes first, because the profile is handed no data of its own to refresh from.
    UpdateSeed::instance().UpdateGloryBadge(data);
    if (const auto profile = MenuMgr::Instance().getMenu<PlayerInfo>()) profile->ProcessGloryBadge();
  }
};

VG_DESCRIBE(GloryNetJSImpl) {}

}  // namespace vellgard::Glory
