#include "alliance/AllianceVO.h"

#include "account/Player.h"
#include "alliance/Alliance.h"
#include "alliance/AllianceMemberVO.h"
#include "app/CurrentCity.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"

namespace vellgard {

std::array<std::string, 4> DipAllianceVO::SS{"", "Friendly", "Hostile", "Pending"};

namespace {

std::string textIfPresent(const Hash& src, std::string_view key) {
  const Hash node = src[key];
  return node && node.hasValue() ? node.toText() : std::string();
}

}  // namespace

void AllianceVO::mergeDataFromOthers(const Hash& src) {
  BaseVO::mergeDataFrom(src);
  allianceId = src["allianceId"].toInt();
  description = src["description"].toText();
  membersCount = src["membersCount"].toInt();
  name = src["name"].toText();
  founderUserId = src["founderUserId"].toInt();
  avatarId = src["avatarId"].toInt();
  might = src["might"].toLong();
  ranking = src["ranking"].toInt();
  hostAvatarId = src["hostAvatarId"].toInt();
  hostUserId = src["hostUserId"].toInt();
  host = src["host"].toText();
  hostGenderAndName = src["hostGenderAndName"].toText();
  founderName = src["founderName"].toText();
  founderGenderAndName = src["founderGenderAndName"].toText();
  leaderName = src["leaderName"].toText();
  leaderId = src["leaderId"].toInt();
  level = src["level"].toInt();
  matchMight = Global::INT64(src["mightLimit"]);
  matchLevel = src["levelLimit"].toInt();
  coordX = src["ac_x"].toInt();
  coordY = src["ac_y"].toInt();
  gloryIcon = textIfPresent(src, "gloryIcon");
  gloryTitle = textIfPresent(src, "gloryTitle");
  glory = src["glory"].toLong();
  if (src.has("gloryBuffValue") && src.has("gloryBuffType")) {
    gloryBuffValue = std::to_string(src["gloryBuffValue"].toLong());
    gloryBuffType = src["gloryBuffType"].toInt();
  }
}

void AllianceVO::mergeDataFromMy(const Hash& src) {
  BaseVO::mergeDataFrom(src);
  allianceId = src["allianceId"].toInt();
  description = src["description"].toText();
  membersCount = src["members"].toInt();
  name = src["allianceName"].toText();
  might = src["might"].toLong();
  ranking = src["ranking"].toInt();
  founderName = src["founder"].toText();
  founderGenderAndName = src["founderGenderAndName"].toText();
  leaderName = src["leaderName"].toText();
  leaderId = src["leaderId"].toInt();
  level = src["level"].toInt();
  founderAvatarId = src["founderAvatarId"].toInt();
  matchMight = Global::INT64(src["mightLimit"]);
  matchLevel = src["levelLimit"].toInt();
  for (const auto& [key, field] : {std::pair{"gloryIcon", &gloryIcon}, {"gloryTitle", &gloryTitle}})
    if (const Hash node = src[key]; node && !node.toText().empty()) *field = node.toText();
  if (const Hash node = src["glory"]; node && !node.toText().empty()) glory = node.toLong();
  if (src.has("gloryBuffValue") && src.has("gloryBuffType")) {
    gloryBuffValue = std::to_string(src["gloryBuffValue"].toLong());
    gloryBuffType = src["gloryBuffType"].toInt();
  }
}

void AllianceVO::setUserOfficerType(const Hash& type) { setUserOfficerType(type ? type.toInt() : 0); }

void AllianceVO::setUserOfficerType(int type) {
  userOfficerType = type;
  role = Alliance::getPositionStr(type);
}

bool AllianceVO::CanJoin() const {
  const auto& player = Player::getInstance().playerVO();
  const std::int64_t ownMight = player ? player->might : 0;
  const int ownLevel = player ? player->level() : 0;
  return ownMight >= matchMight && ownLevel >= matchLevel;
}

std::string AllianceVO::getAllianceDiplomacy(int cityId, int allianceId) {
  const Hash seed = GameMain::getSeed();
  if (cityId != 0 && cityId == currentCity()) return Datas::getArString("Alliance.relationFriendly");
  if (cityId != 0 && seed)
    for (const Hash& city : seed["cities"].values())
      if (city[0].toInt() == cityId) return Datas::getArString("Alliance.relationFriendly");
  const Hash diplomacy = seed ? seed["allianceDiplomacies"] : Hash();
  if (allianceId == 0 || !diplomacy || !diplomacy.has("allianceId"))
    return Datas::getArString("Alliance.relationNeutral");
  if (allianceId == diplomacy["allianceId"].toInt()) return Datas::getArString("Alliance.relationFriendly");
  constexpr std::array<std::pair<const char*, const char*>, 4> kLists{{{"friendly", "Alliance.relationFriendly"},
                                                                       {"hostile", "Alliance.relationHostile"},
                                                                       {"friendlyToThem", "Alliance.statusPending"},
                                                                       {"friendlyToYou", "Alliance.statusPending"}}};
  for (const auto& [list, text] : kLists)
    for (const Hash& entry : diplomacy[list].values())
      if (entry["allianceId"].toInt() == allianceId) return Datas::getArString(text);
  return Datas::getArString("Alliance.relationNeutral");
}

void DipAllianceVO::SInit() {
  SS = {"", Datas::getArString("Alliance.relationFriendly"), Datas::getArString("Alliance.relationHostile"),
        Datas::getArString("Alliance.statusPending")};
}

void DipAllianceVO::mergeDataFromDipView(const Hash& src) {
  BaseVO::mergeDataFrom(src);
  allianceId = src["allianceId"].toInt();
  name = src["allianceName"].toText();
  relation = src["relation"].toInt();
  membersCount = src["membersCount"].toInt();
  ranking = src["rank"].toInt();
  might = src["might"].toLong();
  founderName = src["founderUserName"].toText();
  statusStr = status >= 0 && status < static_cast<int>(SS.size()) ? SS[status] : std::string();
}

void DipAllianceVO::mergeDataFromSearch(const Hash& src) {
  BaseVO::mergeDataFrom(src);
  allianceId = src["allianceId"].toInt();
  name = src["allianceName"].toText();
  relation = src["relation"].toInt();
  membersCount = src["membersCount"].toInt();
  ranking = src["ranking"].toInt();
  might = src["might"].toLong();
  founderName = src["founder"].toText();
  founderUserId = src["founderUserId"].toInt();
  host = src["host"].toText();
}

void AllianceMemberVO::mergeDataFrom(const Hash& src) {
  BaseVO::mergeDataFrom(src);
  userId = src["userId"].toInt();
  positionType = src["positionType"].toInt();
  cities = src["cities"].toInt();
  population = src["population"].toInt();
  might = src["might"].toLong();
  dateJoined = src["dateJoined"].toText();
  daysInPosition = src["daysInPosition"].toInt();
  name = src["name"].toText();
  genderAndName = src["genderAndName"].toText();
  fbuid = src["fbuid"].toInt();
  prestige = src["prestige"].toLong();
  ranking = src["ranking"].toText();
  title = src["title"].toInt();
  lastLogin = src["lastLogin"].toText();
  lastLoginTimeStemp = src["lastLoginTimestamp"].toLong();
  avatarurl = src["avatarurl"].toText();
  race = src["race"].toInt();
  positionStr = Alliance::getPositionStr(positionType);
}

void AllianceMemberVO::mergeDataFromApproval(const Hash& src) {
  BaseVO::mergeDataFrom(src);
  cities = src["cities"].toInt();
  might = src["might"].toLong();
  name = src["name"].toText();
  genderAndName = src["genderAndName"].toText();
  race = src["race"].toInt();
}

void AllianceMemberVO::mergeDataFromOfficer(const Hash& src) {
  BaseVO::mergeDataFrom(src);
  userId = src["id"].toInt();
  positionType = src["type"].toInt();
  positionStr = Alliance::getPositionStr(positionType);
  cities = src["cities"].toInt();
  might = src["might"].toLong();
  name = src["name"].toText();
  genderAndName = src["genderAndName"].toText();
  race = src["race"].toInt();
}

void AllianceMemberVO::changePositionType(int type) {
  positionType = type;
  positionStr = Alliance::getPositionStr(type);
}

void GeneralUserInfoVO::mergeDataFrom(const Hash& src) {
  BaseVO::mergeDataFrom(src);
  userId = src["userId"].toInt();
  name = src["name"].toText();
  genderAndName = src["genderAndName"].toText();
  fbuid = src["fbuid"].toInt();
  might = src["might"].toLong();
  title = src["title"].toInt();
  avatar = src["avatar"].toInt();
  allianceId = src["allianceId"].toInt();
  officerType = src["officerType"].toInt();
  ranking = src["ranking"].toText();
  allianceName = src["allianceName"].toText();
  province = src["province"].toInt();
  cities = src["cities"].toInt();
  population = src["population"].toInt();
  positionType = src["positionType"].toInt();
  race = src["race"].toInt();
  positionStr = Alliance::getPositionStr(positionType);
  oldOfficerType = officerType;
  gloryValue = src["glory"].toText();
}

void GeneralUserInfoVO::changeOfficeType(int type) {
  oldOfficerType = officerType;
  officerType = type;
  positionStr = Alliance::getPositionStr(type);
}

}  // namespace vellgard
