// What the alliance war leaves to the game around it: mail, the march dialog, the recall question, notices, the
// map, and reading a siege in the seed's form. Found by its type name, "AllianceWarJSImpl".
#pragma once

#include <string>

#include "alliance_war/AlliWarDataClass.h"
#include "engine/runtime/Class.h"

namespace vellgard {

class IAllianceWarJS : public engine::Described {
 public:
  virtual void SendMsgToReinforcePlayer(int toUsrId, const std::string& toUsrName) = 0;
  virtual void PopAttendSiegeMenu(int xCoord, int yCoord) = 0;
  virtual void RecallSiegeTroop(const AlliWarDataClass::SiegeTroopData& troopData) = 0;
  virtual void SiegeStartNotify(const std::string& siegeToCityName) = 0;
  virtual Shared<AlliWarDataClass::SiegeData> ParseSiegeData(const Hash& siegeData) = 0;
  virtual void JumpToMapView(int coordX, int coordY) = 0;
};

}  // namespace vellgard
