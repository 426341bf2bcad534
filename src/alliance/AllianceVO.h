// An alliance as the answers describe it: the player's own, a row of the directory, or a diplomatic partner.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/BaseVO.h"

namespace vellgard {

class AllianceVO : public BaseVO {
 public:
  /// A row of another alliance.
  void mergeDataFromOthers(const Hash& src);
  /// The "allianceInfo" of the player's own alliance.
  void mergeDataFromMy(const Hash& src);
  /// A node or a number; missing is 0.
  void setUserOfficerType(const Hash& type);
  void setUserOfficerType(int type);

  bool isChairman() const { return userOfficerType == 1; }
  bool isVC() const { return userOfficerType == 2; }
  bool isAdmin() const { return userOfficerType == 1 || userOfficerType == 2; }
  bool isOfficer() const { return userOfficerType >= 1 && userOfficerType <= 5; }
  /// The player's might and level meet the alliance's limits.
  bool CanJoin() const;

  /// The relation, in words, between the player and a city or an alliance; city 0 asks of the alliance alone.
  static std::string getAllianceDiplomacy(int cityId, int allianceId);

  int allianceId = 0;
  std::string description;
  int membersCount = 0;
  std::string name;
  int founderUserId = 0;
  int avatarId = 0;
  std::int64_t might = 0;
  int ranking = 0;
  int hostAvatarId = 0;
  int hostUserId = 0;
  std::string host, hostGenderAndName, founderName, founderGenderAndName, role, leaderName;
  int leaderId = 0;
  int level = 0;
  int userOfficerType = 0;
  int founderAvatarId = 0;
  bool selected = false;
  int topIndex = 0;
  /// 64-bit: a limit beyond two thousand million must not wrap.
  std::int64_t matchMight = 0;
  int matchLevel = 0;
  int allianceBossNum_normal = 0, allianceBossNum_elite = 0;
  int allianceBossReward_normal = 0, allianceBossReward_elite = 0;
  int coordX = 0, coordY = 0;
  std::string gloryIcon, gloryTitle;
  std::int64_t glory = 0;
  bool gloryValueFlag = false;
  std::string gloryBuffValue;
  int gloryBuffType = 0;
};

/// An alliance with a relation to the player's: 1 friendly, 2 hostile, 3 pending.
class DipAllianceVO : public AllianceVO {
 public:
  static void SInit();
  void mergeDataFromDipView(const Hash& src);
  void mergeDataFromSearch(const Hash& src);

  static std::array<std::string, 4> SS;

  int relation = 0;
  int status = 0;
  std::string statusStr;
};

}  // namespace vellgard
