// The player's alliance: the membership that the seed tells, and the whole record that the info request fetches.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "alliance/AllianceMemberVO.h"
#include "alliance/AllianceVO.h"
#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "net/http/Request.h"

namespace vellgard {

class QueueItem;
struct UserDetailInfo;

/// Officer types: 1 chancellor, 2 vice chancellor, 3 to 5 officers, 6 members, 0 outside an alliance.
class AllianceBase : public engine::Tracked {
 public:
  int MyAllianceId() const { return _MyAllianceId; }
  const std::string& MyAllianceName() const { return _MyAllianceName; }
  bool MyAllianceDataDirty() const { return _MyAllianceDataDirty; }
  int MyOfficerType() const { return _MyOfficerType; }
  bool IsPoachInviteEnable() const { return _PoachInviteEnable; }
  bool IsAdmin() const { return _MyOfficerType == 1 || _MyOfficerType == 2; }
  bool IsChancellor() const { return _MyOfficerType == 1; }
  /// Whether the ruler's request to join that alliance stands, as far as the game has heard: sent, refused as asked
  /// already, or named by the realm with his alliance page.
  bool JoinAsked(int allianceId) const { return _joinsAsked.contains(allianceId); }

  /// A new id arrives without its name; the name is taken from a later update for the same id.
  void SetMyAlliance(int id, const std::string& name, int officerType);

 protected:
  int _MyAllianceId = 0;
  std::string _MyAllianceName;
  bool _MyAllianceDataDirty = false;
  int _MyOfficerType = 0;
  bool _PoachInviteEnable = false;
  /// Joining an alliance ends every request that stands, and leaving it leaves none.
  std::set<int> _joinsAsked;
};

struct AllianceWallItemData;

class Alliance : public AllianceBase {
 public:
  using Done = std::function<void()>;
  using Member = Shared<AllianceMemberVO>;
  using Members = std::vector<Member>;

  static Alliance& getInstance() { return PerSession<Alliance>::get(); }

  static std::array<std::string, 3> DIP;
  static void SInit();
  static std::string getPositionStr(int officerType);
  static std::string getDipStr(int diplomacy);
  /// The sprite of an officer's rank; empty for a member.
  static std::string IconForAlliance(int officerType);
  /// Lower rankings first.
  static bool rankSortFunc(const Shared<AllianceVO>& a, const Shared<AllianceVO>& b) { return a->ranking < b->ranking; }

  void init(const Hash& seed);
  void UpdateMyAllianceDataFromGetSeed();
  void UpdateServerSetting(const Hash& setting);
  void UpdateMyAllianceDataFromUpdateSeed(const Hash& player);
  void UpdateMyAllianceDataFromVO();

  bool hasGetAllianceInfo() const { return _hasGetAllianceInfo; }
  const Shared<AllianceVO>& myAlliance() const { return _alliance; }
  const Members& pendingApprovals() const { return _pendingApprovals; }
  const Members& allianceOfficers() const { return _officers; }
  const Members& memberList() const { return _memberList; }
  const std::vector<Shared<DipAllianceVO>>& dipAllianceList() const { return _dipList; }
  const std::optional<std::string>& getjoinCoolDown() const { return _joinCoolDown; }
  bool hasAllianceInSeed() const;

  bool CanInviteUser(int userId, int allianceId) const;
  bool CanInviteUser(const UserDetailInfo& user) const;
  bool isAvailablePosForViceChancellor() const;

  void removeLeaderById(int userId);
  void removeLeaderByType(int officerType);
  void addLeaderbyId(int userId, int newType);
  void addDipObjects2List(const Hash& list, int status);
  /// The standings towards the other alliances as a refresh repeats them, so that the list of friends and foes shows
  /// their chancellors and figures of now without another info request.
  void followDiplomacies(const Hash& diplomacy);

  /// The help that allies gave, by city and queue, as the chat poll brings it.
  void updateAllianceHelpData(const Hash& help);
  /// Applies an answer of the info request.
  void applyAllianceInfo(const Hash& answer);

  // Requests. A callback runs only after an answer that the realm accepted.
  void reqAllianceInfo(std::function<void(const Value&)> callback = {});
  void reqAllianceGetOtherInfO(int pageNo, std::function<void(const Hash&, const std::vector<Shared<AllianceVO>>&)> cb);
  void reqAllianceGetOtherInfO(int pageNo, const std::string& search,
                               std::function<void(const Hash&, const std::vector<Shared<AllianceVO>>&)> cb);
  /// `stands` hears, once the standard dialog tells it, that the realm holds a request from the ruler already.
  void reqJoinAlliance(const std::string& message, int allianceId, const std::string& subject, Done callback,
                       Done stands = {});
  void reqCreateAlliance(const std::string& name, const std::string& description, int cityId, Done callback);
  void reqGetUserGeneralInfo(int userId, std::function<void(const Shared<GeneralUserInfoVO>&)> callback);
  void reqAllianceMemberList(int pageNo, std::function<void(int page, int pages, const Members&)> callback);
  void reqAllianceMemberNames(std::function<void(const std::vector<Hash>&)> callback);
  void reqPendingAction(const std::vector<int>& userIds, const std::string& actionType, Done callback);
  /// `refused` hears the realm's error code when the hand-over is refused.
  void reqAllianceNewChancellor(const std::string& newChancellorId, const std::string& name, int requestType,
                                Done callback, std::function<void(const std::string& code)> refused = {});
  void reqLeaveAlliance(Done callback);
  void reqAllianceSearch(const std::string& name, std::function<void(const std::vector<Shared<DipAllianceVO>>&)> cb);
  void reqSetAllianceDiplomacies(const std::vector<int>& allianceIds, int status, Done callback);
  /// When the realm refuses because the member's rank has changed meanwhile, the alliance is asked for again once the
  /// refusal has been told, and then `refused` runs.
  void reqAlliancePromoteMembers(int memberId, int oldType, int newType, std::function<void(int)> callback,
                                 Done refused = {});
  void reqAllianceRemoveMember(int memberId, int oldType, int newType, Done callback);
  void reqAllianceSendMessage(int toId, const std::string& tileId, const std::string& subject,
                              const std::string& message, const std::string& type, Done callback);
  /// Asks the allies to shorten a research or a construction; anything else posts nothing.
  void reqAllianceHelp(const QueueItem& item, const std::function<void(const Hash&)>& onAnswer);
  void SendInvite(const std::string& emailTo, const std::string& subject, const std::string& message,
                  std::function<void(const Hash&)> callback, const Hash& param);
  /// A refusal goes to `refused` when given, else to the standard dialog.
  void DoAccept(int fromUserId, int fromAllianceId, std::function<void(const Hash&)> callback, ErrorFunc refused = {});
  void DoRefuse(int fromUserId, int fromAllianceId);
  void DoInviteUser(const std::string& userName, int userId);
  void DoInviteUser(const UserDetailInfo& user);
  void RealInviteUser(const std::string& userName, int userId);

  // The wall. Each callback runs only after an answer that the realm accepted.
  void reqGetWallText(std::function<void(const Hash&)> callback);
  void reqSendWallText(const std::string& message, std::function<void(const AllianceWallItemData&)> callback);
  void reqEditAllianceNotice(std::int64_t messageId, const std::string& message,
                             std::function<void(const AllianceWallItemData&)> callback);
  void reqDelAllianceWallText(std::int64_t messageId, Done callback);
  /// The player's own post or notice, as the wall shows it before it is loaded again.
  AllianceWallItemData wallItemFromCurrentUser(int type, std::int64_t messageId, const std::string& message);

  /// The realm's codes for the refusals that the alliance's screens answer in a way of their own.
  struct Refusal {
    /// The ruler is in no alliance: he was removed, or the alliance disbanded, meanwhile.
    static constexpr char kNoAlliance[] = "9181";
    /// The ruler named has left the alliance.
    static constexpr char kNotAMember[] = "9198";
    /// The member's rank has changed since the screen read it.
    static constexpr char kRankChanged[] = "9199";
    /// The ruler's request to join that alliance stands already.
    static constexpr char kJoinAsked[] = "9188";
  };

  static void AllianceMemberFullError(const std::string& message, const std::string& code);
  /// How a request that only a member may make takes a refusal. The standard dialog tells it; then, when the realm
  /// says that the ruler is in no alliance (he was removed, or the alliance disbanded, while the screen was open), the
  /// alliance is asked for again, so that the menu turns to its join page. `then` hears whether that was the reason.
  static FailureFunc refusedAsMember(std::function<void(bool noAlliance)> then = {});
  /// How a request that spends or claims points takes a refusal. The standard dialog tells it; then the alliance is
  /// asked for again, for another officer or another of the ruler's devices may have spent the points, raised the buff
  /// or claimed the reward meanwhile, and the screen shows what the realm now holds once `then` runs.
  static FailureFunc refusedAsStale(Done then = {});

 private:
  void fillDipList(const Hash& diplomacy);
  void clearRecords();
  void syncSeedMembership();

  Hash seed;
  Shared<AllianceVO> _alliance;
  Members _pendingApprovals, _officers, _memberList;
  std::vector<Shared<DipAllianceVO>> _dipList;
  bool _hasGetAllianceInfo = false;
  std::optional<std::string> _joinCoolDown;
};

}  // namespace vellgard
