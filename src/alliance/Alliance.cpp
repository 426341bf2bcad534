#include "alliance/Alliance.h"

#include <algorithm>

#include "alliance/AllianceExtInfo.h"
#include "app/CurrentCity.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "app/UserDetailInfo.h"
#include "city/BuildingQueueMgr.h"
#include "core/Global.h"
#include "economy/Research.h"
#include "net/http/LoomNet.h"
#include "quests/Quests.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

std::array<std::string, 3> Alliance::DIP{"Neutral", "Friendly", "Hostile"};

namespace {

void tellMenus(const char* notice) { MenuMgr::Instance().sendNotification(notice); }

}  // namespace

void AllianceBase::SetMyAlliance(int id, const std::string& name, int officerType) {
  if (id == 0) {
    _MyOfficerType = 0;
    _MyAllianceDataDirty = false;
    _MyAllianceName.clear();
    _MyAllianceId = 0;
    return;
  }
  if (id != _MyAllianceId) {
    _joinsAsked.clear();
    _MyAllianceDataDirty = true;
    _MyAllianceName.clear();
  } else if (!name.empty()) {
    _MyAllianceDataDirty = false;
    _MyAllianceName = name;
  }
  _MyOfficerType = officerType;
  _MyAllianceId = id;
}

void Alliance::SInit() {
  DIP = {Datas::getArString("Alliance.relationNeutral"), Datas::getArString("Alliance.relationFriendly"),
         Datas::getArString("Alliance.relationHostile")};
  DipAllianceVO::SInit();
}

std::string Alliance::getPositionStr(int officerType) {
  return Datas::getArString("allianceTitle.title" + std::to_string(officerType));
}

std::string Alliance::getDipStr(int diplomacy) {
  return diplomacy >= 0 && diplomacy < static_cast<int>(DIP.size()) ? DIP[diplomacy] : std::string();
}

std::string Alliance::IconForAlliance(int officerType) {
  switch (officerType) {
    case 1:
      return "icon_Chancellors";
    case 2:
      return "icon_Vice_Chancellors";
    case 3:
      return "alliance_icon1";
    case 4:
      return "DefenseMinister";
    case 5:
      return "DeputyDefenseMinister";
    default:
      return {};
  }
}

void Alliance::init(const Hash& playerSeed) {
  seed = playerSeed;
  SInit();
  UpdateMyAllianceDataFromGetSeed();
  if (const Hash setting = seed.child("serverSetting")) UpdateServerSetting(setting);
}

void Alliance::UpdateMyAllianceDataFromGetSeed() {
  const Hash players = seed.child("players");
  if (!players) return;
  if (const Hash self = players.child("u" + std::to_string(Datas::Instance().tvuid())))
    SetMyAlliance(self.child("a").toInt(), {}, self.child("officerType").toInt());
}

void Alliance::UpdateServerSetting(const Hash& setting) {
  if (setting && setting.has("allowJumpAllianceFromInvitation"))
    _PoachInviteEnable = setting.child("allowJumpAllianceFromInvitation").toBool();
}

void Alliance::UpdateMyAllianceDataFromUpdateSeed(const Hash& player) {
  if (!player) return;
  const int heldId = _MyAllianceId, heldType = _MyOfficerType;
  SetMyAlliance(player.child("allianceId").toInt(), player.child("allianceName").toText(),
                player.child("officerType").toInt());
  // The alliance that the model holds is no longer the ruler's: removed by an officer or gone on another device, or let
  // in, or gone over to another alliance, while he waited. The alliance's own answer settles it and turns an open
  // alliance menu to the page that now fits, rather than one that acts for an alliance he no longer belongs to, or
  // asks him to join one when he is already in.
  const int heldInfo = _alliance ? _alliance->allianceId : 0;
  if (player.has("allianceId") && _hasGetAllianceInfo && heldInfo != _MyAllianceId &&
      (_MyAllianceId == 0 || _MyAllianceId != heldId))
    return reqAllianceInfo();
  // An officer changed his rank from another device: the alliance's page, its officers' rows and the officers' list
  // come again with the rank, rather than rows that the rank no longer answers, or none where it now gives them.
  if (player.has("officerType") && _alliance && _MyAllianceId != 0 && _MyAllianceId == heldId &&
      _MyOfficerType != heldType && _MyOfficerType != _alliance->userOfficerType)
    return reqAllianceInfo();
  // A ruler asked to join, or another officer answered one, while the page stood open: its count and the list of
  // those asking come again.
  if (player.has("allianceAsking") && _alliance && IsAdmin() && _MyAllianceId == heldInfo &&
      player.child("allianceAsking").toInt() != static_cast<int>(_pendingApprovals.size()))
    reqAllianceInfo();
}

void Alliance::UpdateMyAllianceDataFromVO() {
  if (!_hasGetAllianceInfo) return;
  if (_alliance)
    SetMyAlliance(_alliance->allianceId, _alliance->name, _alliance->userOfficerType);
  else
    SetMyAlliance(0, {}, 0);
  syncSeedMembership();
}

// The realm has confirmed the membership, so the seed's record of the player follows it now rather than at the next
// refresh; the sockets sign in again under the new alliance, as the refresh would have made them do.
void Alliance::syncSeedMembership() {
  const Hash held = (seed ? seed : GameMain::getSeed()).child("player");
  if (!held) return;
  const bool changed = held.child("allianceId").toInt() != _MyAllianceId;
  held.setLeaf("allianceId", _MyAllianceId);
  held.setLeaf("officerType", _MyOfficerType);
  if (changed && GameMain::exists()) GameMain::instance().AllianceChanged(_MyAllianceId);
}

bool Alliance::hasAllianceInSeed() const {
  const Hash theSeed = seed ? seed : GameMain::getSeed();
  return theSeed && theSeed.at("allianceDiplomacies.allianceId").toInt() > 0;
}

bool Alliance::CanInviteUser(int /*userId*/, int allianceId) const {
  return IsAdmin() && allianceId != _MyAllianceId && (allianceId == 0 || _PoachInviteEnable);
}

bool Alliance::CanInviteUser(const UserDetailInfo& user) const { return CanInviteUser(0, user.allianceId); }

bool Alliance::isAvailablePosForViceChancellor() const {
  return std::ranges::count_if(_officers, [](const Member& officer) { return officer->positionType == 2; }) < 2;
}

void Alliance::removeLeaderById(int userId) {
  const auto found = std::ranges::find_if(_officers, [&](const Member& officer) { return officer->userId == userId; });
  if (found != _officers.end()) _officers.erase(found);
}

void Alliance::removeLeaderByType(int officerType) {
  const auto found =
      std::ranges::find_if(_officers, [&](const Member& officer) { return officer->positionType == officerType; });
  if (found != _officers.end()) _officers.erase(found);
}

void Alliance::addLeaderbyId(int userId, int newType) {
  const auto found = std::ranges::find_if(_memberList, [&](const Member& member) { return member->userId == userId; });
  if (found == _memberList.end()) return;
  // One record per officer: a member already listed under his old rank is moved, not listed twice.
  removeLeaderById(userId);
  (*found)->changePositionType(newType);
  _officers.push_back(*found);
}

void Alliance::addDipObjects2List(const Hash& list, int status) {
  for (const Hash& entry : list.values()) {
    auto partner = makeShared<DipAllianceVO>();
    partner->status = status;
    partner->mergeDataFromDipView(entry);
    _dipList.push_back(partner);
  }
}

void Alliance::fillDipList(const Hash& diplomacy) {
  _dipList.clear();
  int status = 1;
  for (const char* list : {"friendly", "hostile", "friendlyToThem", "friendlyToYou"}) {
    if (diplomacy) addDipObjects2List(diplomacy.child(list), status);
    status = std::min(status + 1, 3);
  }
}

void Alliance::followDiplomacies(const Hash& diplomacy) {
  // Only the standings of the alliance whose page was loaded; another's wait for its own info answer.
  if (!_alliance || !diplomacy || diplomacy.child("allianceId").toInt() != _alliance->allianceId) return;
  fillDipList(diplomacy);
}

void Alliance::clearRecords() {
  _alliance = nullptr;
  _officers.clear();
  _pendingApprovals.clear();
  _dipList.clear();
  _memberList.clear();
}

void Alliance::applyAllianceInfo(const Hash& answer) {
  _hasGetAllianceInfo = true;
  if (const Hash cooldown = answer.child("allianceJoinCooldown"); cooldown && !cooldown.toText().empty())
    _joinCoolDown = Global::timeFormatStrShort(cooldown.toLong());
  else
    _joinCoolDown.reset();

  const Hash playerSeed = seed ? seed : GameMain::getSeed();
  if (answer.child("inAlliance").toBool()) {
    const Hash info = answer.child("allianceInfo");
    const bool toldOfAlliance = info && info.size() > 0;
    // The realm writes a record that holds nothing as an empty one: it tells nothing of the alliance, so the page keeps
    // what it showed and the ruler stays in his alliance, rather than being taken for one who belongs to none.
    if (toldOfAlliance || !_alliance) {
      _alliance = makeShared<AllianceVO>();
      if (!toldOfAlliance) {
        _alliance->allianceId = _MyAllianceId;
        _alliance->name = _MyAllianceName;
      }
    } else {
      _alliance = makeShared<AllianceVO>(*_alliance);
    }
    _alliance->allianceBossNum_normal = answer.child("pveBossCnt").toInt();
    _alliance->allianceBossNum_elite = answer.child("pveEliteBossCnt").toInt();
    _alliance->allianceBossReward_normal = answer.child("pveRewardAvaliabeCnt").toInt();
    _alliance->allianceBossReward_elite = answer.child("pveEliteRewardAvaliabeCnt").toInt();
    if (toldOfAlliance) _alliance->mergeDataFromMy(info);
    _pendingApprovals.clear();
    for (const auto& [key, entry] : answer.child("pendingApprovals")) {
      auto joiner = makeShared<AllianceMemberVO>();
      joiner->mergeDataFromApproval(entry);
      joiner->userId = Global::INT32(Value(key));
      _pendingApprovals.push_back(joiner);
    }
    _officers.clear();
    for (const Hash& entry : answer.child("officers").values()) {
      auto officer = makeShared<AllianceMemberVO>();
      officer->mergeDataFromOfficer(entry);
      _officers.push_back(officer);
    }
    _alliance->setUserOfficerType(answer.child("userOfficerType"));
    const Hash diplomacy = answer.child("diplomaticAlliances");
    if (playerSeed) {
      if (diplomacy)
        playerSeed.set("allianceDiplomacies", diplomacy);
      else
        playerSeed.remove("allianceDiplomacies");
    }
    fillDipList(diplomacy);
    Quests::instance().checkForElse();
  } else {
    clearRecords();
    if (playerSeed && playerSeed.has("allianceDiplomacies")) playerSeed.remove("allianceDiplomacies");
    // The realm names the requests that still stand: one turned down meanwhile may be sent again, and one sent before
    // the game was started again stays asked.
    if (answer.has("joinRequests")) {
      _joinsAsked.clear();
      for (const Hash& asked : answer.child("joinRequests").values()) _joinsAsked.insert(asked.toInt());
    }
  }
  UpdateMyAllianceDataFromVO();
  AllianceExtInfo& ext = AllianceExtInfo::instance();
  if (answer.has("alliancePointInfo")) {
    const Hash points = answer.child("alliancePointInfo");
    ext.Init(points);
    ext.SyncAllianceBuffs(points ? points.child("allianceBuff") : Hash());
  } else {
    ext.Init({});
    ext.SyncAllianceBuffs({});
  }
  tellMenus("alliance_info_loaded");
}

void Alliance::updateAllianceHelpData(const Hash& help) {
  for (const auto& [cityKey, queues] : help) {
    const int cityId = Global::INT32(Value(cityKey.substr(std::min<std::size_t>(4, cityKey.size()))));
    for (const auto& [queueKey, entries] : queues) {
      const std::vector<Hash> records = entries.items();
      if (records.empty()) continue;
      if (queueKey.starts_with('b'))
        BuildingQueueMgr::instance().updateBuildingQueueWithHelpData(cityId, records.back());
      else if (queueKey.starts_with('t'))
        Research::instance().updateSearchWithHelpData(cityId, records.back());
    }
  }
  tellMenus("alliance_help_arrived");
}

}  // namespace vellgard
