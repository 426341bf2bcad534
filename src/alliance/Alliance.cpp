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

/// "ok" present and true.
bool isOk(const Hash& answer) { return answer.child("ok").hasValue() && answer.child("ok").toBool(); }

std::string joined(const std::vector<int>& ids) {
  std::string text;
  for (const int id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
  return text;
}

void tellMenus(const char* notice) { MenuMgr::Instance().sendNotification(notice); }

/// The refusal that the realm puts in "data"."tips"; true when one was shown.
bool showTip(const Hash& answer) {
  const Hash tips = answer.at("data.tips");
  if (!tips) return false;
  std::string key = tips.child("type").toText();
  std::ranges::replace(key, '^', '.');
  ErrorMgr::instance().PushError("", Datas::getArString(key));
  return true;
}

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
  SetMyAlliance(player.child("allianceId").toInt(), player.child("allianceName").toText(),
                player.child("officerType").toInt());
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
// refresh; a chat socket signs in again under the new alliance, as the refresh would have made it do.
void Alliance::syncSeedMembership() {
  const Hash held = (seed ? seed : GameMain::getSeed()).child("player");
  if (!held) return;
  const bool changed = held.child("allianceId").toInt() != _MyAllianceId;
  held.setLeaf("allianceId", _MyAllianceId);
  held.setLeaf("officerType", _MyOfficerType);
  if (!changed || !Datas::bChatSocket || !GameMain::exists()) return;
  GameMain::instance().InitUserInfo();
  GameMain::instance().ReSign();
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
    _alliance = makeShared<AllianceVO>();
    _alliance->allianceBossNum_normal = answer.child("pveBossCnt").toInt();
    _alliance->allianceBossNum_elite = answer.child("pveEliteBossCnt").toInt();
    _alliance->allianceBossReward_normal = answer.child("pveRewardAvaliabeCnt").toInt();
    _alliance->allianceBossReward_elite = answer.child("pveEliteRewardAvaliabeCnt").toInt();
    if (const Hash info = answer.child("allianceInfo"); info && info.size() > 0) _alliance->mergeDataFromMy(info);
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
    _dipList.clear();
    const Hash diplomacy = answer.child("diplomaticAlliances");
    if (playerSeed) {
      if (diplomacy)
        playerSeed.set("allianceDiplomacies", diplomacy);
      else
        playerSeed.remove("allianceDiplomacies");
    }
    int status = 1;
    for (const char* list : {"friendly", "hostile", "friendlyToThem", "friendlyToYou"}) {
      if (diplomacy) addDipObjects2List(diplomacy.child(list), status);
      status = std::min(status + 1, 3);
    }
    Quests::instance().checkForElse();
  } else {
    clearRecords();
    if (playerSeed && playerSeed.has("allianceDiplomacies")) playerSeed.remove("allianceDiplomacies");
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

void Alliance::reqAllianceInfo(std::function<void(const Value&)> callback) {
  LoomNet::reqWWW("allianceGetInfo.php", {}, guard([this, callback](const Hash& answer) {
                    applyAllianceInfo(answer);
                    if (callback) callback({});
                  }));
}

void Alliance::reqAllianceGetOtherInfO(int pageNo,
                                       std::function<void(const Hash&, const std::vector<Shared<AllianceVO>>&)> cb) {
  reqAllianceGetOtherInfO(pageNo, {}, std::move(cb));
}

void Alliance::reqAllianceGetOtherInfO(int pageNo, const std::string& search,
                                       std::function<void(const Hash&, const std::vector<Shared<AllianceVO>>&)> cb) {
  LoomNet::reqWWW("allianceGetOtherInfo.php", {{"pageNo", pageNo}, {"searchString", search}},
                  [pageNo, cb](const Hash& answer) {
                    std::vector<Shared<AllianceVO>> list;
                    for (const Hash& row : answer.child("otherAlliances").values()) {
                      auto alliance = makeShared<AllianceVO>();
                      alliance->mergeDataFromOthers(row);
                      list.push_back(alliance);
                    }
                    std::ranges::stable_sort(list, {}, &AllianceVO::ranking);
                    const int perPage = answer.child("recordsPerPage").toInt();
                    for (std::size_t index = 0; index < list.size(); ++index)
                      list[index]->topIndex = perPage * (pageNo - 1) + static_cast<int>(index) + 1;
                    if (cb) cb(answer, list);
                  });
}

void Alliance::reqJoinAlliance(const std::string& message, int allianceId, const std::string& subject, Done callback) {
  LoomNet::reqWWW("allianceJoinRequest.php",
                  {{"message", message}, {"requestToAllianceId", allianceId}, {"subject", subject}},
                  [callback](const Hash& answer) {
                    if (isOk(answer) && callback) callback();
                  });
}

void Alliance::reqCreateAlliance(const std::string& name, const std::string& description, int cityId, Done callback) {
  LoomNet::reqWWW("allianceCreate.php",
                  {{"allianceDescription", description},
                   {"cityId", cityId},
                   {"allianceName", name},
                   {"lang", Datas::Instance().GetLanguageAb()}},
                  guard([this, callback](const Hash& answer) {
                    if (!isOk(answer)) return;
                    reqAllianceInfo();
                    if (callback) callback();
                  }));
}

void Alliance::reqGetUserGeneralInfo(int userId, std::function<void(const Shared<GeneralUserInfoVO>&)> callback) {
  LoomNet::reqWWW("getUserGeneralInfo.php", {{"uid", userId}}, [callback](const Hash& answer) {
    if (!isOk(answer)) return;
    auto info = makeShared<GeneralUserInfoVO>();
    info->mergeDataFrom(answer.at("userInfo.a0"));
    if (callback) callback(info);
  });
}

void Alliance::reqAllianceMemberList(int pageNo, std::function<void(int, int, const Members&)> callback) {
  LoomNet::reqWWW("allianceGetMembersInfo.php", {{"pageNo", pageNo}}, guard([this, callback](const Hash& answer) {
                    Members list;
                    for (const Hash& row : answer.child("memberInfo").values()) {
                      auto member = makeShared<AllianceMemberVO>();
                      member->mergeDataFrom(row);
                      list.push_back(member);
                    }
                    _memberList = list;
                    if (callback)
                      callback(answer.child("currentPage").toInt(), answer.child("noOfPages").toInt(), list);
                  }));
}

void Alliance::reqAllianceMemberNames(std::function<void(const std::vector<Hash>&)> callback) {
  LoomNet::reqWWW("allianceGetMemberNames.php", {}, [callback](const Hash& answer) {
    if (isOk(answer) && callback) callback(answer.child("allianceMembers").values());
  });
}

void Alliance::reqPendingAction(const std::vector<int>& userIds, const std::string& actionType, Done callback) {
  LoomNet::reqWWW("alliancePendingAction.php", {{"targetUserIds", joined(userIds)}, {"actionType", actionType}},
                  guard([this, callback](const Hash& answer) {
                    if (!isOk(answer)) return;
                    reqAllianceInfo();
                    if (callback) callback();
                  }),
                  AllianceMemberFullError);
}

void Alliance::AllianceMemberFullError(const std::string& message, const std::string& /*code*/) {
  ErrorMgr::instance().PushError(" ", message);
}

void Alliance::reqAllianceNewChancellor(const std::string& newChancellorId, const std::string& name, int requestType,
                                        Done callback) {
  LoomNet::reqWWW("allianceNewChancellor.php",
                  {{"newChancellorId", newChancellorId}, {"newChancellorName", name}, {"requestType", requestType}},
                  guard([this, callback](const Hash& answer) {
                    if (!isOk(answer)) return;
                    if (_alliance) {
                      _alliance->setUserOfficerType(6);
                      UpdateMyAllianceDataFromVO();
                      tellMenus("alliance_info_loaded");
                    }
                    if (callback) callback();
                  }));
}

void Alliance::reqLeaveAlliance(Done callback) {
  LoomNet::reqWWW("allianceLeave.php", {}, guard([this, callback](const Hash& answer) {
                    if (!isOk(answer)) return;
                    if (answer.has("data")) {
                      showTip(answer);
                      return;
                    }
                    clearRecords();
                    AllianceExtInfo::instance().Clear();
                    UpdateMyAllianceDataFromVO();
                    if (const Hash playerSeed = seed ? seed : GameMain::getSeed())
                      playerSeed.remove("allianceDiplomacies");
                    if (callback) callback();
                    UpdateSeed::instance().update_seed_ajax(true);
                  }));
}

void Alliance::reqAllianceSearch(const std::string& name,
                                 std::function<void(const std::vector<Shared<DipAllianceVO>>&)> cb) {
  LoomNet::reqWWW("allianceGetSearchResults.php", {{"allianceName", name}}, [cb](const Hash& answer) {
    if (!isOk(answer)) return;
    std::vector<Shared<DipAllianceVO>> list;
    for (const Hash& row : answer.child("alliancesMatched").values()) {
      auto alliance = makeShared<DipAllianceVO>();
      alliance->mergeDataFromSearch(row);
      list.push_back(alliance);
    }
    if (cb) cb(list);
  });
}

void Alliance::reqSetAllianceDiplomacies(const std::vector<int>& allianceIds, int status, Done callback) {
  LoomNet::reqWWW("allianceSetDiplomacies.php",
                  {{"allianceSelected", joined(allianceIds)}, {"diplomacyStatus", status}},
                  guard([this, callback](const Hash& answer) {
                    if (!isOk(answer)) return;
                    if (callback) callback();
                    reqAllianceInfo();
                  }));
}

void Alliance::reqAlliancePromoteMembers(int memberId, int oldType, int newType, std::function<void(int)> callback) {
  LoomNet::reqWWW("alliancePromoteMember.php",
                  {{"memberId", memberId}, {"memberOfficerType", oldType}, {"newOfficerType", newType}},
                  [callback, newType](const Hash& answer) {
                    if (isOk(answer) && callback) callback(newType);
                  });
}

void Alliance::reqAllianceRemoveMember(int memberId, int oldType, int newType, Done callback) {
  LoomNet::reqWWW("allianceRemoveMember.php",
                  {{"memberId", memberId}, {"memberOfficerType", oldType}, {"newOfficerType", newType}},
                  guard([this, callback](const Hash& answer) {
                    if (!isOk(answer)) return;
                    showTip(answer);
                    if (callback) callback();
                    if (_alliance) {
                      _alliance->membersCount -= 1;
                      tellMenus("alliance_info_loaded");
                    }
                  }));
}

void Alliance::reqAllianceSendMessage(int toId, const std::string& tileId, const std::string& subject,
                                      const std::string& message, const std::string& type, Done callback) {
  LoomNet::reqWWW("sendMessage.php",
                  {{"toIds", toId}, {"tileId", tileId}, {"message", message}, {"subject", subject}, {"type", type}},
                  [callback](const Hash& answer) {
                    if (isOk(answer) && callback) callback();
                  });
}

void Alliance::reqAllianceHelp(const QueueItem& item, const std::function<void(const Hash&)>& onAnswer) {
  FieldTable fields{{"htype", "help"}, {"cid", item.cityId}};
  if (dynamic_cast<const Research::ResearchQueueElement*>(&item)) {
    fields["dtype"] = 2;
    fields["dstype"] = item.id;
  } else if (dynamic_cast<const BuildingQueueMgr::QueueElement*>(&item)) {
    fields["dtype"] = 1;
    fields["dstype"] = item.itemType;
  } else {
    return;
  }
  fields["did"] = item.id;
  fields["dlv"] = item.level;
  LoomNet::reqWWW("allianceHelp.php", fields, [onAnswer](const Hash& answer) {
    if (onAnswer) onAnswer(answer);
  });
}

void Alliance::SendInvite(const std::string& emailTo, const std::string& subject, const std::string& message,
                          std::function<void(const Hash&)> callback, const Hash& param) {
  const auto alliance = param.child("allianceVO").value().as<Shared<AllianceVO>>();
  std::string body;
  if (alliance)
    body = Datas::getArString("Alliance.InviteReceived") + alliance->name + "\r\n" +
           Datas::getArString("Alliance.InviteRegent") + alliance->leaderName + "\r\n" +
           Datas::getArString("Alliance.InviteRank") + std::to_string(alliance->ranking) + "\r\n" +
           Datas::getArString("Alliance.InviteMight") + std::to_string(alliance->might) + "\r\n";
  body += message;
  LoomNet::reqWWW("allianceInvites.php",
                  {{"action", "send"},
                   {"toUserId", param.child("userId").toText()},
                   {"emailTo", emailTo},
                   {"subject", subject},
                   {"msg", body},
                   {"fromAllianceId", alliance ? alliance->allianceId : _MyAllianceId}},
                  [callback](const Hash& answer) {
                    if (callback) callback(answer);
                  });
}

void Alliance::DoAccept(int fromUserId, int fromAllianceId, std::function<void(const Hash&)> callback) {
  LoomNet::reqWWW("allianceInvites.php",
                  {{"action", "accept"}, {"fromUserId", fromUserId}, {"fromAllianceId", fromAllianceId}},
                  [callback](const Hash& answer) {
                    if (callback) callback(answer);
                  });
}

void Alliance::DoRefuse(int fromUserId, int fromAllianceId) {
  LoomNet::reqWWW("allianceInvites.php",
                  {{"action", "refuse"}, {"fromUserId", fromUserId}, {"fromAllianceId", fromAllianceId}});
}

void Alliance::DoInviteUser(const std::string& userName, int userId) {
  // The mail quotes the alliance's record: fetch it first when the id is new or nothing was ever fetched.
  if (!MyAllianceDataDirty() && _alliance) return RealInviteUser(userName, userId);
  reqAllianceInfo(guard([this, userName, userId](const Value&) { RealInviteUser(userName, userId); }));
}

void Alliance::DoInviteUser(const UserDetailInfo& user) { DoInviteUser(user.userName, user.userId); }

void Alliance::RealInviteUser(const std::string& userName, int userId) {
  if (!IsAdmin()) return MenuMgr::Instance().PushMessage(Datas::getArString("Alliance.InvitePermissions"));
  const Hash param{{"userName", userName}, {"userId", userId}, {"allianceVO", Value(_alliance)}};
  const Hash mail{{"subMenu", "compose"},
                  {"name", userName},
                  {"readonlyto", "true"},
                  {"title", Datas::getArString("Alliance.InviteTitle")},
                  {"subject", Datas::getArString("Alliance.InviteSubject") + MyAllianceName()},
                  {"readonlysubject", "true"},
                  {"messageBody", Datas::getArString("Alliance.InviteBody") + MyAllianceName()},
                  {"param", param},
                  {"type", 1}};
  MenuMgr& menus = MenuMgr::Instance();
  if (menus.hasMenuByName("EmailMenu")) {
    menus.getMenu("EmailMenu")->SendMenuMessage("clickCompose", mail.toValue());
    return;
  }
  menus.PushMenuForTap("EmailMenu", mail.toValue());
}

}  // namespace vellgard
