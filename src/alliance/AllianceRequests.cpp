// The alliance's requests to the realm: its records, joining and leaving, members and officers, diplomacy, help,
// messages and invitations.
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
#include "mail/screens/EmailMenu.h"
#include "net/http/LoomNet.h"
#include "quests/Quests.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

namespace {

/// "ok" present and true.
bool isOk(const Hash& answer) { return answer.child("ok").hasValue() && answer.child("ok").toBool(); }

// Packs ids into one form field, in the caller's order and with duplicates kept: {12, 7} gives
// "12,7", an empty list an empty text.
std::string joined(const std::vector<int>& ids) {
  std::string text;
  for (const int id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
  return text;
}

void tellMenus(const char* notice) { MenuMgr::Instance().sendNotification(notice); }

/// The refusal that the realm puts in "data"."tips"; true when one was shown.
bool showTip(const Hash& answer) {
  // Without this node nothing is shown and the caller hears false.
  const Hash tips = answer.at("data.tips");
  if (!tips) return false;
  std::string key = tips.child("type").toText();
  // The type arrives with '^' where the text keys have '.', so "Alliance^x" is looked up as
  // "Alliance.x".
  std::ranges::replace(key, '^', '.');
  ErrorMgr::instance().PushError("", Datas::getArString(key));
  return true;
}

}  // namespace

// The answer is applied before the callback runs, so a caller can read the new state from the
// model; the callback's own argument is just an empty value. "ok" isn't checked here. Several
// requests below finish with this call, so that the realm's record replaces what they changed
// locally.
void Alliance::reqAllianceInfo(std::function<void(const Value&)> callback) {
  LoomNet::reqWWW("allianceGetInfo.php", {}, guard([this, callback](const Hash& answer) {
                    applyAllianceInfo(answer);
                    if (callback) callback({});
                  }));
}

void Alliance::reqAllianceGetOtherInfO(int pageNo,
                                       std::function<void(const Hash&, const std::vector<Shared<AllianceVO>>&)> cb) {
  // A plain directory page is a search with empty text, so both ways share the same sorting and
  // numbering.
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
                    // Stable, so rows that rankSortFunc holds equal keep the realm's order. It has
                    // to come before the numbering below, which goes by position in the list.
                    std::ranges::stable_sort(list, rankSortFunc);
                    // Places run on from page to page: with 10 records a page, the first row of
                    // page 3 gets 10 * (3 - 1) + 0 + 1 = 21. Pages therefore count from 1.
                    const int perPage = answer.child("recordsPerPage").toInt();
                    for (std::size_t index = 0; index < list.size(); ++index)
                      list[index]->topIndex = perPage * (pageNo - 1) + static_cast<int>(index) + 1;
                    if (cb) cb(answer, list);
                  });
}

// callback hears of a request that this call made, stands of one that the realm already had; at
// most one of them runs for an answer.
void Alliance::reqJoinAlliance(const std::string& message, int allianceId, const std::string& subject, Done callback,
                               Done stands) {
  // A request stands until the officers answer it, and the realm refuses a second one: the screens that ask grey their
  // button for it, this session, whether it went now or the realm had it already.
  LoomNet::reqWWW("allianceJoinRequest.php",
                  {{"message", message}, {"requestToAllianceId", allianceId}, {"subject", subject}},
                  guard([this, allianceId, callback](const Hash& answer) {
                    if (!isOk(answer)) return;
                    // Noted before the callback, so a screen that redraws itself there already
                    // finds the alliance among those asked.
                    _joinsAsked.insert(allianceId);
                    if (callback) callback();
                  }),
                  afterRefusalDialog(guard([this, allianceId, stands](const std::string&, const std::string& code) {
                    // Any other refusal ends with the dialog, and the alliance isn't noted as
                    // asked.
                    if (code != Refusal::kJoinAsked) return;
                    _joinsAsked.insert(allianceId);
                    if (stands) stands();
                  })));
}

void Alliance::reqCreateAlliance(const std::string& name, const std::string& description, int cityId, Done callback) {
  LoomNet::reqWWW("allianceCreate.php",
                  {{"allianceDescription", description},
                   {"cityId", cityId},
                   {"allianceName", name},
                   {"lang", Datas::Instance().GetLanguageAb()}},
                  guard([this, callback](const Hash& answer) {
                    if (!isOk(answer)) return;
                    // The callback below doesn't wait for this refresh, so it can't count on the
                    // new alliance's record being there.
                    reqAllianceInfo();
                    if (callback) callback();
                  }));
}

void Alliance::reqGetUserGeneralInfo(int userId, std::function<void(const Shared<GeneralUserInfoVO>&)> callback) {
  LoomNet::reqWWW("getUserGeneralInfo.php", {{"uid", userId}}, [callback](const Hash& answer) {
    // An answer without "ok" calls nothing, so a caller can't rely on the callback to end a
    // waiting state.
    if (!isOk(answer)) return;
    auto info = makeShared<GeneralUserInfoVO>();
    // One user is asked for, and his record is read from the entry "a0" of "userInfo".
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
                    // The model keeps the page fetched last, which need not be the whole
                    // membership: each answer replaces the list, even with an empty one.
                    _memberList = list;
                    if (callback)
                      callback(answer.child("currentPage").toInt(), answer.child("noOfPages").toInt(), list);
                  }));
}

void Alliance::reqAllianceMemberNames(std::function<void(const std::vector<Hash>&)> callback) {
  LoomNet::reqWWW("allianceGetMemberNames.php", {}, [callback](const Hash& answer) {
    // The rows go out as raw nodes, not as AllianceMemberVO, and _memberList isn't touched.
    if (isOk(answer) && callback) callback(answer.child("allianceMembers").values());
  });
}

// One call gives several applicants the same answer: for {12, 7} the realm gets targetUserIds
// "12,7". A success and a refusal both lead to a fresh alliance record.
void Alliance::reqPendingAction(const std::vector<int>& userIds, const std::string& actionType, Done callback) {
  LoomNet::reqWWW("alliancePendingAction.php", {{"targetUserIds", joined(userIds)}, {"actionType", actionType}},
                  guard([this, callback](const Hash& answer) {
                    if (!isOk(answer)) return;
                    reqAllianceInfo();
                    if (callback) callback();
                  }),
                  guard([this](const std::string& message, const std::string& code) {
                    // This handler isn't wrapped in afterRefusalDialog as others here are, so it
                    // has to show the refusal itself.
                    AllianceMemberFullError(message, code);
                    // Another officer may have answered the same ruler a moment before: the page shows the
                    // alliance as it now stands rather than a request that can no longer be answered.
                    reqAllianceInfo();
                  }));
}

// Builds a refusal handler for requests that only a member may make. If the code says that he has
// no alliance, a refresh is sent and then hears true; any other code gives false and no refresh.
// then doesn't wait for the refreshed record. The handler holds nothing but then and reaches the
// model through getInstance(), so it isn't tied to the object that asked for it.
FailureFunc Alliance::refusedAsMember(std::function<void(bool noAlliance)> then) {
  return afterRefusalDialog([then = std::move(then)](const std::string&, const std::string& code) {
    const bool noAlliance = code == Refusal::kNoAlliance;
    if (noAlliance) getInstance().reqAllianceInfo();
    if (then) then(noAlliance);
  });
}

// Unlike refusedAsMember, this refreshes whatever the code is and holds then back until the new
// record has been applied, so a page redrawn in it shows the present state.
FailureFunc Alliance::refusedAsStale(Done then) {
  return afterRefusalDialog([then = std::move(then)](const std::string&, const std::string&) {
    getInstance().reqAllianceInfo([then](const Value&) {
      if (then) then();
    });
  });
}

// The player reads his own language's text for the refusal: the realm's message is meant for its log.
void Alliance::AllianceMemberFullError(const std::string& message, const std::string& code) {
  // When localError has no text for the code, the realm's own message is shown instead of an empty
  // box.
  const std::string shown = LoomNet::localError(code, message);
  ErrorMgr::instance().PushError(" ", shown.empty() ? message : shown);
}

void Alliance::reqAllianceNewChancellor(const std::string& newChancellorId, const std::string& name, int requestType,
                                        Done callback, std::function<void(const std::string& code)> refused) {
  // A refusal is told by the standard dialog; the caller then hears its code.
  ErrorFunc onRefused;
  // onRefused is filled only when the caller wants to hear the code; otherwise an empty function
  // is passed on.
  if (refused)
    onRefused = afterRefusalDialog(guard([refused](const std::string&, const std::string& code) { refused(code); }));
  // The id travels as text while the model keeps a number, so heir is converted when the request
  // is made and waits in the handler for the realm's consent.
  LoomNet::reqWWW("allianceNewChancellor.php",
                  {{"newChancellorId", newChancellorId}, {"newChancellorName", name}, {"requestType", requestType}},
                  guard([this, callback, name, heir = Global::INT32(Value(newChancellorId))](const Hash& answer) {
                    if (!isOk(answer)) return;
                    if (_alliance) {
                      // 6 lies outside the 1 to 5 of isOfficer() and the 1 and 2 of isAdmin(), so
                      // the record stops granting the player those rights as soon as the realm
                      // agrees.
                      _alliance->setUserOfficerType(6);
                      // The page names the heir as its chancellor at once, not only from the next answer.
                      _alliance->leaderName = name;
                      _alliance->leaderId = heir;
                      // Comes after the changes to the record and before the notice, so that a
                      // menu which redraws on the notice finds the player's alliance data already
                      // updated.
                      UpdateMyAllianceDataFromVO();
                      tellMenus("alliance_info_loaded");
                    }
                    // Runs even when no record is held, and before the refresh is sent.
                    if (callback) callback();
                    // The officers' list comes again from the realm, with the heir at its head.
                    reqAllianceInfo();
                  }),
                  onRefused);
}

void Alliance::reqLeaveAlliance(Done callback) {
  LoomNet::reqWWW("allianceLeave.php", {}, guard([this, callback](const Hash& answer) {
                    if (!isOk(answer)) return;
                    // "ok" together with "data" isn't a departure: the realm explains itself in a
                    // tip, the records stay and the callback isn't called.
                    if (answer.has("data")) {
                      showTip(answer);
                      // The realm holds him to a rank that his page may not show yet, as when the chancellor has
                      // just handed him the alliance: the page catches up with what the tip speaks of.
                      reqAllianceInfo();
                      return;
                    }
                    // The records go first and the player's data is updated from them afterwards;
                    // the other way round, the alliance he left would be carried over. The
                    // callback comes after both, so it sees him without an alliance.
                    clearRecords();
                    AllianceExtInfo::instance().Clear();
                    UpdateMyAllianceDataFromVO();
                    // The model's own seed is taken when it has one, otherwise the game's. In a
                    // seed without this node, AllianceVO::getAllianceDiplomacy calls other
                    // alliances neutral; left in place, it would still give the relations of the
                    // alliance he left.
                    if (const Hash playerSeed = seed ? seed : GameMain::getSeed())
                      playerSeed.remove("allianceDiplomacies");
                    if (callback) callback();
                    // By now the callback has run on the local changes alone; the seed update is
                    // asked for after it.
                    UpdateSeed::instance().update_seed_ajax(true);
                  }));
}

void Alliance::reqAllianceSearch(const std::string& name,
                                 std::function<void(const std::vector<Shared<DipAllianceVO>>&)> cb) {
  LoomNet::reqWWW("allianceGetSearchResults.php", {{"allianceName", name}}, [cb](const Hash& answer) {
    // A search that finds nothing still calls cb, with an empty list, while an answer without "ok"
    // doesn't call it at all.
    if (!isOk(answer)) return;
    // The rows keep the realm's order and get no topIndex, unlike those of the directory pages.
    std::vector<Shared<DipAllianceVO>> list;
    for (const Hash& row : answer.child("alliancesMatched").values()) {
      auto alliance = makeShared<DipAllianceVO>();
      alliance->mergeDataFromSearch(row);
      list.push_back(alliance);
    }
    if (cb) cb(list);
  });
}

// Gives one status to every id in the list with a single request.
void Alliance::reqSetAllianceDiplomacies(const std::vector<int>& allianceIds, int status, Done callback) {
  LoomNet::reqWWW("allianceSetDiplomacies.php",
                  {{"allianceSelected", joined(allianceIds)}, {"diplomacyStatus", status}},
                  guard([this, callback](const Hash& answer) {
                    if (!isOk(answer)) return;
                    // Runs before the refresh is sent, so the callback can't expect the changed
                    // relations in the model yet; they come with the answer to reqAllianceInfo.
                    if (callback) callback();
                    reqAllianceInfo();
                  }));
}

void Alliance::reqAlliancePromoteMembers(int memberId, int oldType, int newType, std::function<void(int)> callback,
                                         Done refused) {
  LoomNet::reqWWW(
      "alliancePromoteMember.php",
      {{"memberId", memberId}, {"memberOfficerType", oldType}, {"newOfficerType", newType}},
      [callback, newType](const Hash& answer) {
        // The model isn't changed here: the caller gets newType back and has to bring its own
        // records up to date, for instance with changePositionType.
        if (isOk(answer) && callback) callback(newType);
      },
      refused ? ErrorFunc(afterRefusalDialog([refused](const std::string&, const std::string& code) {
        // refused runs for this code alone, and only once the fresh record is applied: the rank
        // sent as oldType was out of date, so the caller can redraw from the new one. Other codes
        // end with the dialog.
        if (code == Refusal::kRankChanged) getInstance().reqAllianceInfo([refused](const Value&) { refused(); });
      }))
              : ErrorFunc());
}

void Alliance::reqAllianceRemoveMember(int memberId, int oldType, int newType, Done callback) {
  LoomNet::reqWWW("allianceRemoveMember.php",
                  {{"memberId", memberId}, {"memberOfficerType", oldType}, {"newOfficerType", newType}},
                  guard([this, callback, memberId](const Hash& answer) {
                    if (!isOk(answer)) return;
                    showTip(answer);
                    // A removed officer leaves the officers' list too, and with it the post he held: a vice
                    // chancellor's place is free again.
                    removeLeaderById(memberId);
                    std::erase_if(_memberList, [memberId](const Member& member) { return member->userId == memberId; });
                    if (callback) callback();
                    // No refresh follows a removal, so the count is corrected by hand, from 40 to
                    // 39 for example, before the menus are told. Without a record there is neither
                    // a count to correct nor a notice to send.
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
                    // Only success is passed on; the caller gets no word of an answer without
                    // "ok".
                    if (isOk(answer) && callback) callback();
                  });
}

// The runtime class of the queue item decides what is asked. onAnswer gets the answer as it came,
// with "ok" unchecked, so the caller has to look at it.
void Alliance::reqAllianceHelp(const QueueItem& item, const std::function<void(const Hash&)>& onAnswer) {
  FieldTable fields{{"htype", "help"}, {"cid", item.cityId}};
  // Research sends its id twice, as dstype and as did, while a building sends its itemType as
  // dstype. A building item with id 301, itemType 5 and level 3 thus gives dtype 1, dstype 5, did
  // 301 and dlv 3.
  if (dynamic_cast<const Research::ResearchQueueElement*>(&item)) {
    fields["dtype"] = 2;
    fields["dstype"] = item.id;
  } else if (dynamic_cast<const BuildingQueueMgr::QueueElement*>(&item)) {
    fields["dtype"] = 1;
    fields["dstype"] = item.itemType;
  } else {
    // Any other kind of queue item sends nothing and onAnswer is never called, so a caller mustn't
    // wait for it.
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
  // param is the node that RealInviteUser packs. If it holds no alliance, the letter is the
  // message alone and the sending alliance is _MyAllianceId.
  const auto alliance = param.child("allianceVO").value().as<Shared<AllianceVO>>();
  std::string body;
  if (alliance)
    body = Datas::getArString("Alliance.InviteReceived") + alliance->name + "\r\n" +
           Datas::getArString("Alliance.InviteRegent") + alliance->leaderName + "\r\n" +
           Datas::getArString("Alliance.InviteRank") + std::to_string(alliance->ranking) + "\r\n" +
           Datas::getArString("Alliance.InviteMight") + Global::NumFormat(alliance->might) + "\r\n";
  // The player's own text follows the lines with the alliance's name, leader, rank and might, each
  // of which ends in its own line break.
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

void Alliance::DoAccept(int fromUserId, int fromAllianceId, std::function<void(const Hash&)> callback,
                        ErrorFunc refused) {
  LoomNet::reqWWW("allianceInvites.php",
                  {{"action", "accept"}, {"fromUserId", fromUserId}, {"fromAllianceId", fromAllianceId}},
                  guard([this, callback](const Hash& answer) {
                    // Called for an answer without "ok" too, so the caller must check it. The
                    // refresh hasn't been sent at this point, and the model still shows the state
                    // before joining.
                    if (callback) callback(answer);
                    // He is in the alliance now, as after founding one: the model, the seed and the chat's alliance
                    // channel follow at once rather than at the next refresh.
                    if (isOk(answer)) reqAllianceInfo();
                  }),
                  std::move(refused));
}

// No handlers are passed, so the caller learns neither of success nor of failure and has to update
// its own view.
void Alliance::DoRefuse(int fromUserId, int fromAllianceId) {
  LoomNet::reqWWW("allianceInvites.php",
                  {{"action", "refuse"}, {"fromUserId", fromUserId}, {"fromAllianceId", fromAllianceId}});
}

void Alliance::DoInviteUser(const std::string& userName, int userId) {
  // The mail quotes the alliance's record: fetch it first when the id is new or nothing was ever fetched.
  if (!MyAllianceDataDirty() && _alliance) return RealInviteUser(userName, userId);
  // Goes on to RealInviteUser and not back to DoInviteUser: if the record were still missing after
  // the answer, coming back here would send the same request again and again.
  reqAllianceInfo(guard([this, userName, userId](const Value&) { RealInviteUser(userName, userId); }));
}

void Alliance::DoInviteUser(const UserDetailInfo& user) { DoInviteUser(user.userName, user.userId); }

void Alliance::RealInviteUser(const std::string& userName, int userId) {
  // Checked after any fetch and not in DoInviteUser, so that the rank is judged with the
  // alliance's record at hand.
  if (!IsAdmin()) return MenuMgr::Instance().PushMessage(Datas::getArString("Alliance.InvitePermissions"));
  // SendInvite reads "userId" and "allianceVO" under these very names; with a key renamed on one
  // side only, the letter would lose its addressee or its lines about the alliance.
  const Hash param{{"userName", userName}, {"userId", userId}, {"allianceVO", Value(_alliance)}};
  // Recipient and subject are marked read-only, and the body starts from a text that names the
  // alliance. param travels inside the mail for the later sending.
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
  // The mail is open beneath (the profile came from a letter): back down to it, and its composer takes the invitation.
  if (menus.hasMenuByName("EmailMenu")) {
    // The menus above the mail are closed before the composer opens. If the menu found isn't an
    // EmailMenu, nothing is composed, and no second one is pushed either.
    menus.pop2Menu("EmailMenu");
    if (const auto email = menus.getMenu("EmailMenu").as<EmailMenu>()) email->clickCompose(mail);
    return;
  }
  menus.PushMenuForTap("EmailMenu", mail.toValue());
}

}  // namespace vellgard
