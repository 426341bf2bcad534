/*
 * Fills alliance, member and player records from the realm's answers, and works out whether the
 * player may join an alliance and how a city or alliance stands to him. Each merge method fits one
 * form of answer, since the same fact comes under different keys, such as "name" and
 * "allianceName". Rank texts from Alliance::getPositionStr are stored beside their numbers, so a
 * rank should be changed through the setters, which update both. DipAllianceVO objects share the
 * words in SS, and a merge copies from them, so SInit has to run before it for the text to be in
 * the player's language.
 */
#include "alliance/AllianceVO.h"

#include "alliance/Alliance.h"
#include "alliance/AllianceMemberVO.h"
#include "app/CurrentCity.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/QVRPlayer.h"
#include "core/Global.h"

namespace vellgard {

// These English words stand until SInit replaces them.
std::array<std::string, 4> DipAllianceVO::SS{"", "Friendly", "Hostile", "Pending"};

namespace {

// A missing node and one without a value both give an empty text, which also clears whatever the
// assigned field held before.
std::string textIfPresent(const Hash& src, std::string_view key) {
  const Hash node = src.child(key);
  return node && node.hasValue() ? node.toText() : std::string();
}

}  // namespace

void AllianceVO::mergeDataFromOthers(const Hash& src) {
  BaseVO::mergeDataFrom(src);
  allianceId = src.child("allianceId").toInt();
  description = src.child("description").toText();
  membersCount = src.child("membersCount").toInt();
  name = src.child("name").toText();
  founderUserId = src.child("founderUserId").toInt();
  avatarId = src.child("avatarId").toInt();
  might = src.child("might").toLong();
  ranking = src.child("ranking").toInt();
  hostAvatarId = src.child("hostAvatarId").toInt();
  hostUserId = src.child("hostUserId").toInt();
  host = src.child("host").toText();
  hostGenderAndName = src.child("hostGenderAndName").toText();
  founderName = src.child("founderName").toText();
  founderGenderAndName = src.child("founderGenderAndName").toText();
  leaderName = src.child("leaderName").toText();
  leaderId = src.child("leaderId").toInt();
  level = src.child("level").toInt();
  // Read as 64 bits because a might limit such as 3000000000 is beyond the 2147483647 of a 32-bit
  // int.
  matchMight = Global::INT64(src.child("mightLimit"));
  matchLevel = src.child("levelLimit").toInt();
  coordX = src.child("ac_x").toInt();
  coordY = src.child("ac_y").toInt();
  gloryIcon = textIfPresent(src, "gloryIcon");
  gloryTitle = textIfPresent(src, "gloryTitle");
  glory = src.child("glory").toLong();
  // Value and type belong together: if either key is missing, both fields keep what they had, so a
  // new type is never paired with an old value.
  if (src.has("gloryBuffValue") && src.has("gloryBuffType")) {
    gloryBuffValue = std::to_string(src.child("gloryBuffValue").toLong());
    gloryBuffType = src.child("gloryBuffType").toInt();
  }
}

void AllianceVO::mergeDataFromMy(const Hash& src) {
  BaseVO::mergeDataFrom(src);
  allianceId = src.child("allianceId").toInt();
  description = src.child("description").toText();
  // The player's own record has "members" and "allianceName" where a directory row has
  // "membersCount" and "name", so the two merge methods can't be exchanged.
  membersCount = src.child("members").toInt();
  name = src.child("allianceName").toText();
  might = src.child("might").toLong();
  ranking = src.child("ranking").toInt();
  founderName = src.child("founder").toText();
  founderGenderAndName = src.child("founderGenderAndName").toText();
  leaderName = src.child("leaderName").toText();
  leaderId = src.child("leaderId").toInt();
  level = src.child("level").toInt();
  founderAvatarId = src.child("founderAvatarId").toInt();
  matchMight = Global::INT64(src.child("mightLimit"));
  matchLevel = src.child("levelLimit").toInt();
  // A missing or empty text leaves the field as it was, whereas mergeDataFromOthers would clear
  // it. An answer that says nothing of glory therefore doesn't wipe what is already shown.
  for (const auto& [key, field] : {std::pair{"gloryIcon", &gloryIcon}, {"gloryTitle", &gloryTitle}})
    if (const Hash node = src.child(key); node && !node.toText().empty()) *field = node.toText();
  // The same rule for the number: an empty text keeps an earlier 1500, but a "0" from the realm is
  // written.
  if (const Hash node = src.child("glory"); node && !node.toText().empty()) glory = node.toLong();
  if (src.has("gloryBuffValue") && src.has("gloryBuffType")) {
    gloryBuffValue = std::to_string(src.child("gloryBuffValue").toLong());
    gloryBuffType = src.child("gloryBuffType").toInt();
  }
}

void AllianceVO::setUserOfficerType(const Hash& type) { setUserOfficerType(type ? type.toInt() : 0); }

// Keeps role in step with the number; writing userOfficerType directly would leave the former
// rank's text in role.
void AllianceVO::setUserOfficerType(int type) {
  userOfficerType = type;
  role = Alliance::getPositionStr(type);
}

bool AllianceVO::CanJoin() const {
  const QVRPlayer& player = QVRPlayer::CurrentPlayer();
  // Both limits are inclusive and both must be met: with matchMight 5000 and matchLevel 4, a
  // player of 5000 might and Title 4 may join, one of Title 3 may not. Title is what counts as the
  // level here.
  return player.Might >= matchMight && player.Title >= matchLevel;
}

std::string AllianceVO::getAllianceDiplomacy(int cityId, int allianceId) {
  const Hash seed = GameMain::getSeed();
  // Cities are tested before alliances: one of the player's own is friendly whatever allianceId
  // says, even when he has no alliance.
  if (cityId != 0 && cityId == currentCity()) return Datas::getArString("Alliance.relationFriendly");
  // A city in the seed is a list whose first element is its id.
  if (cityId != 0 && seed)
    for (const Hash& city : seed.child("cities").values())
      if (city[0].toInt() == cityId) return Datas::getArString("Alliance.relationFriendly");
  const Hash diplomacy = seed ? seed.child("allianceDiplomacies") : Hash();
  // Neutral when there is no alliance to ask about or the player's side has none. Stopping id 0
  // here also keeps it from matching an entry below whose id reads as 0.
  if (allianceId == 0 || !diplomacy || !diplomacy.has("allianceId"))
    return Datas::getArString("Alliance.relationNeutral");
  if (allianceId == diplomacy.child("allianceId").toInt()) return Datas::getArString("Alliance.relationFriendly");
  // The order is the priority, as the first list that holds the id decides: an alliance in both
  // "friendly" and "friendlyToYou" is friendly, not pending. Friendship offered by one side only,
  // whichever it is, reads as pending.
  constexpr std::array<std::pair<const char*, const char*>, 4> kLists{{{"friendly", "Alliance.relationFriendly"},
                                                                       {"hostile", "Alliance.relationHostile"},
                                                                       {"friendlyToThem", "Alliance.statusPending"},
                                                                       {"friendlyToYou", "Alliance.statusPending"}}};
  for (const auto& [list, text] : kLists)
    for (const Hash& entry : diplomacy.child(list).values())
      if (entry.child("allianceId").toInt() == allianceId) return Datas::getArString(text);
  return Datas::getArString("Alliance.relationNeutral");
}

void DipAllianceVO::SInit() {
  // The order must stay that of the initial array, because the words are picked by index. Records
  // merged earlier keep the words they copied.
  SS = {"", Datas::getArString("Alliance.relationFriendly"), Datas::getArString("Alliance.relationHostile"),
        Datas::getArString("Alliance.statusPending")};
}

void DipAllianceVO::mergeDataFromDipView(const Hash& src) {
  BaseVO::mergeDataFrom(src);
  allianceId = src.child("allianceId").toInt();
  name = src.child("allianceName").toText();
  relation = src.child("relation").toInt();
  membersCount = src.child("membersCount").toInt();
  // The diplomacy view calls this "rank" and the founder "founderUserName"; a search row has
  // "ranking" and "founder".
  ranking = src.child("rank").toInt();
  might = src.child("might").toLong();
  founderName = src.child("founderUserName").toText();
  // The founder may have handed the alliance over since: its chancellor of now, where the realm names him.
  host = src.child("host").toText();
  statusStr = status >= 0 && status < static_cast<int>(SS.size()) ? SS[status] : std::string();
}

void DipAllianceVO::mergeDataFromSearch(const Hash& src) {
  BaseVO::mergeDataFrom(src);
  allianceId = src.child("allianceId").toInt();
  name = src.child("allianceName").toText();
  relation = src.child("relation").toInt();
  membersCount = src.child("membersCount").toInt();
  ranking = src.child("ranking").toInt();
  might = src.child("might").toLong();
  founderName = src.child("founder").toText();
  founderUserId = src.child("founderUserId").toInt();
  host = src.child("host").toText();
}

void AllianceMemberVO::mergeDataFrom(const Hash& src) {
  BaseVO::mergeDataFrom(src);
  userId = src.child("userId").toInt();
  positionType = src.child("positionType").toInt();
  cities = src.child("cities").toInt();
  population = src.child("population").toInt();
  might = src.child("might").toLong();
  dateJoined = src.child("dateJoined").toText();
  daysInPosition = src.child("daysInPosition").toInt();
  name = src.child("name").toText();
  genderAndName = src.child("genderAndName").toText();
  fbuid = src.child("fbuid").toInt();
  prestige = src.child("prestige").toLong();
  ranking = src.child("ranking").toText();
  title = src.child("title").toInt();
  lastLogin = src.child("lastLogin").toText();
  lastLoginTimeStemp = src.child("lastLoginTimestamp").toLong();
  avatarurl = src.child("avatarurl").toText();
  race = src.child("race").toInt();
  // Worked out from the number just read, so it must come after positionType is set.
  positionStr = Alliance::getPositionStr(positionType);
}

void AllianceMemberVO::mergeDataFromApproval(const Hash& src) {
  BaseVO::mergeDataFrom(src);
  // No user id or rank is read for an applicant, so userId, positionType and positionStr are left
  // alone here.
  cities = src.child("cities").toInt();
  might = src.child("might").toLong();
  name = src.child("name").toText();
  genderAndName = src.child("genderAndName").toText();
  race = src.child("race").toInt();
}

void AllianceMemberVO::mergeDataFromOfficer(const Hash& src) {
  BaseVO::mergeDataFrom(src);
  // An officer's row has "id" and "type" where a member page has "userId" and "positionType".
  userId = src.child("id").toInt();
  positionType = src.child("type").toInt();
  positionStr = Alliance::getPositionStr(positionType);
  cities = src.child("cities").toInt();
  might = src.child("might").toLong();
  name = src.child("name").toText();
  genderAndName = src.child("genderAndName").toText();
  race = src.child("race").toInt();
}

void AllianceMemberVO::changePositionType(int type) {
  positionType = type;
  positionStr = Alliance::getPositionStr(type);
}

void GeneralUserInfoVO::mergeDataFrom(const Hash& src) {
  BaseVO::mergeDataFrom(src);
  userId = src.child("userId").toInt();
  name = src.child("name").toText();
  genderAndName = src.child("genderAndName").toText();
  fbuid = src.child("fbuid").toInt();
  might = src.child("might").toLong();
  title = src.child("title").toInt();
  avatar = src.child("avatar").toInt();
  allianceId = src.child("allianceId").toInt();
  officerType = src.child("officerType").toInt();
  ranking = src.child("ranking").toText();
  allianceName = src.child("allianceName").toText();
  province = src.child("province").toInt();
  cities = src.child("cities").toInt();
  population = src.child("population").toInt();
  positionType = src.child("positionType").toInt();
  race = src.child("race").toInt();
  positionStr = Alliance::getPositionStr(positionType);
  // After a merge the old and the current type are equal; they differ only once changeOfficeType
  // has set another one.
  oldOfficerType = officerType;
  gloryValue = src.child("glory").toText();
}

void GeneralUserInfoVO::changeOfficeType(int type) {
  // Saved before the overwrite, or both would hold the new type. Going from 5 to 3 leaves old 5
  // and current 3; a further change to 2 leaves old 3, so only one step is remembered.
  oldOfficerType = officerType;
  officerType = type;
  // The text now follows the office type, while positionType keeps its merged value.
  positionStr = Alliance::getPositionStr(type);
}

}  // namespace vellgard
