// What every pop-up of a tile offers.
#pragma once

#include "core/HashObject.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

struct AllianceCityData;

class ITileInfoPopUp : public UIObject {
  VG_CLASS(ITileInfoPopUp, UIObject)

  class TileInfoPopUpListener {
   public:
    virtual ~TileInfoPopUpListener() = default;
    virtual void onTileInfoPopUpDismiss() = 0;
  };

  /// A tile and its holder, worded for showing.
  struct DetailInfo {
    enum Owner { OWNER_OWN_CUR, OWNER_OWN_OTHER, OWNER_SAME_ALLIANCE, OWNER_FRIENDLY_ALLIANCE, OWNER_STRANGER };
    static constexpr int kNoRace = 3;

    void reset() { *this = {}; }

    Owner owner = OWNER_STRANGER;
    std::string tileLevel, x, y, province, desc;
    std::string tileUserId, userName, userLevel, might, allianceName, allianceDip, glory, allianceGlory;
    int tileCityId = 0, allianceId = 0, userRace = kNoRace;
    std::vector<std::string> gloryBadges;  ///< Picture names, the newest last.
  };

  virtual Rect GetPopUpRect() const { return {}; }
  virtual Rect GetPopUpDrawRect() const { return {}; }
  virtual void SetDrawPosition(float /*x*/, float /*y*/) {}
  virtual void DisplayAllianceCity(const Shared<AllianceCityData>& /*cityData*/) {}
  /// Fills the pop-up for a tile; it is neither placed nor shown yet.
  virtual void DisplayOldData(const Hash& /*record*/) {}
  virtual void Dismiss() {}
  /// True when the key was used.
  virtual bool OnBackBtn() { return false; }

  /// The manager, which lives as long as the pop-up below it.
  TileInfoPopUpListener* listener = nullptr;
};

}  // namespace vellgard
