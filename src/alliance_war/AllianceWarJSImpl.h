// The alliance war's door to the rest of the game: mail, the march dialog, the recall question, the map.
#pragma once

#include "alliance_war/IAllianceWarJS.h"

namespace vellgard {

class AllianceWarJSImpl : public IAllianceWarJS {
  VG_CLASS(AllianceWarJSImpl, engine::Described)

 public:
  /// A member can join a siege only from a city with a rally spot.
  static bool VerifyCanSiege();
  /// A siege in the seed's form, which has no name of the castle and no count of chances.
  static Shared<AlliWarDataClass::SiegeData> parseSiege(const Hash& siegeData);

  void SendMsgToReinforcePlayer(int toUsrId, const std::string& toUsrName) override;
  void PopAttendSiegeMenu(int xCoord, int yCoord) override;
  void RecallSiegeTroop(const AlliWarDataClass::SiegeTroopData& troopData) override;
  void SiegeStartNotify(const std::string& siegeToCityName) override;
  Shared<AlliWarDataClass::SiegeData> ParseSiegeData(const Hash& siegeData) override { return parseSiege(siegeData); }
  void JumpToMapView(int coordX, int coordY) override;
};

}  // namespace vellgard
