// A member of an alliance, an applicant or an officer; and a player's general information.
#pragma once

#include <cstdint>
#include <string>

#include "core/BaseVO.h"

namespace vellgard {

struct AllianceMemberVO : BaseVO {
  /// A row of a member page.
  void mergeDataFrom(const Hash& src) override;
  void mergeDataFromApproval(const Hash& src);
  void mergeDataFromOfficer(const Hash& src);
  void changePositionType(int type);

  int userId = 0;
  int positionType = 0;
  int cities = 0;
  int population = 0;
  std::int64_t might = 0;
  std::string dateJoined;
  int daysInPosition = 0;
  std::string name, genderAndName;
  int fbuid = 0;
  std::int64_t prestige = 0;
  std::string ranking;
  int title = 0;
  std::string lastLogin;
  std::int64_t lastLoginTimeStemp = 0;
  std::string avatarurl;
  int race = 0;
  std::string positionStr;
  /// Ticked in the list of applicants.
  bool selected = false;
};

struct GeneralUserInfoVO : BaseVO {
  void mergeDataFrom(const Hash& src) override;
  /// Keeps the current type as the old one.
  void changeOfficeType(int type);

  int userId = 0;
  std::string name, genderAndName;
  int fbuid = 0;
  std::int64_t might = 0;
  int title = 0, avatar = 0, allianceId = 0, officerType = 0;
  std::string ranking, allianceName;
  int province = 0, cities = 0, population = 0, positionType = 0, race = 0;
  std::string positionStr;
  int oldOfficerType = 0;
  std::string gloryValue;
};

}  // namespace vellgard
