#include "alliance/screens/AllianceUserProfile.h"

#include "alliance/Alliance.h"
#include "alliance/AllianceExtInfo.h"
#include "alliance/AllianceVO.h"
#include "alliance/screens/AllianceMembers.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "core/Text.h"
#include "engine/text/Markup.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

namespace {

std::string text(std::string_view key) { return Datas::getArString(key); }
std::string line(std::string_view key, const std::string& value) { return captioned(key, value); }

/// The player's rank in his alliance, from the record that the info request brought.
int ownType() {
  const auto& alliance = Alliance::getInstance().myAlliance();
  return alliance ? alliance->userOfficerType : 0;
}

/// What a member's record tells of when he was last seen; the realm may give the time alone, which then reads as the
/// member list says it.
std::string seenText(const AllianceMemberVO& member) {
  if (!member.lastLogin.empty()) return member.lastLogin;
  if (member.lastLoginTimeStemp > 0) return MemberItem::lastLoginText(GameMain::unixtime() - member.lastLoginTimeStemp);
  return {};
}

/// From the member's record, or, for a board row that names him alone, from the members and officers that the
/// alliance has loaded; the player himself is here now. Empty when nobody can tell.
std::string lastSeen(const Shared<AllianceMemberVO>& member) {
  if (!member) return {};
  if (member->userId == Datas::Instance().tvuid()) return MemberItem::lastLoginText(0);
  if (std::string seen = seenText(*member); !seen.empty()) return seen;
  const Alliance& alliance = Alliance::getInstance();
  for (const auto* known : {&alliance.memberList(), &alliance.allianceOfficers()})
    for (const auto& other : *known)
      if (other && other->userId == member->userId)
        if (std::string seen = seenText(*other); !seen.empty()) return seen;
  return {};
}

/// The lowest officer's rank; below it are the members.
constexpr int kLowestOfficer = 5;

/// The officers' list takes a change of rank made here at once, as the realm's next answer will tell it: an officer
/// under his new rank, a member lowered to the ranks no longer.
void followRank(int userId, int newType) {
  Alliance& model = Alliance::getInstance();
  if (newType > kLowestOfficer) return model.removeLeaderById(userId);
  model.addLeaderbyId(userId, newType);
  // One whom the member page loaded does not hold keeps his officer's entry, which takes the new rank itself.
  for (const auto& officer : model.allianceOfficers())
    if (officer && officer->userId == userId) officer->changePositionType(newType);
}

}  // namespace

VG_DESCRIBE(AllianceUserProfile) {
  VG_FIELDS(card, l_name, l_city, l_might, l_alliance, l_apos, l_adip, l_time, glory, btn_send, btn_promote, btn_demote,
            btn_remove);
}

void AllianceUserProfile::Init() {
  Super::Init();
  btnClose->OnClick = guard([this] { buttonHandler("CLOSE"); });
  btn_send->OnClick = guard([this] { buttonHandler("SEND"); });
  btn_promote->OnClick = guard([this] { buttonHandler("PROMOTE"); });
  btn_demote->OnClick = guard([this] { buttonHandler("DEMOTE"); });
  btn_remove->OnClick = guard([this] { buttonHandler("REMOVE"); });
  btn_send->txt = text("Common.SendMessage");
  btn_promote->txt = text("Common.Promote");
  btn_demote->txt = text("Common.Demote");
  btn_remove->txt = text("Common.Remove");
}

void AllianceUserProfile::OnPush(const Value& param) {
  Super::OnPush(param);
  gvo = nullptr;
  const auto member = param.as<Shared<AllianceMemberVO>>();
  title->txt = member ? engine::Markup::escape(member->name) : std::string();
  for (Label* label : {l_name.get(), l_city.get(), l_might.get(), l_alliance.get(), l_apos.get(), l_adip.get()})
    label->txt.clear();
  const std::string seen = lastSeen(member);
  l_time->txt = captioned("MembersInfo.LastOnline", seen);
  l_time->SetVisible(!seen.empty());
  // The glory caption waits for its figure, which comes with the answer.
  glory->txt.clear();
  for (Button* button : {btn_promote.get(), btn_demote.get(), btn_remove.get()}) button->visible = false;
  btn_send->visible = false;
  if (member)
    Alliance::getInstance().reqGetUserGeneralInfo(member->userId, guard([this](const Shared<GeneralUserInfoVO>& info) {
                                                    if (visible) info_loaded(info);
                                                  }));
}

void AllianceUserProfile::info_loaded(const Shared<GeneralUserInfoVO>& info) {
  if (!info) return;
  gvo = info;
  title->txt = engine::Markup::escape(gvo->name);
  l_name->txt = line("Common.Name", engine::Markup::escape(gvo->name));
  l_city->txt = line("Common.Cities", std::to_string(gvo->cities));
  l_might->txt = line("Common.Might", Global::NumFormat(gvo->might));
  l_alliance->txt = line("Common.Alliance", engine::Markup::escape(gvo->allianceName));
  l_apos->txt = text("Profile.AlliancePosition") + " " + gvo->positionStr;
  // A member of the own alliance is a friend; one who has left it since the list was loaded, or stands in another,
  // has the standing that the player's alliance keeps with his, as the map tells it.
  const int own = Alliance::getInstance().MyAllianceId();
  const bool ally = own != 0 && gvo->allianceId == own;
  l_adip->txt = text("Profile.AllianceDiplomacy") + " " +
                (ally ? text("Alliance.relationFriendly") : AllianceVO::getAllianceDiplomacy(0, gvo->allianceId));
  // "-1" is the realm's mark for no glory; a realm that runs no glory sends none, and the caption is not left bare.
  const std::string_view gloryValue = Text::trim(gvo->gloryValue);
  const bool none = gloryValue == "-1" || gloryValue.empty();
  glory->txt = captioned("Glory.TabTitle", none ? std::string("-") : gvo->gloryValue);
  // The rank as it now stands: after a promotion made here, the loaded position would be out of date.
  setButtonStatus(gvo->userId == Datas::Instance().tvuid(), ownType() < gvo->officerType);
}

void AllianceUserProfile::setButtonStatus(bool isself, bool canset) {
  const int mine = ownType();
  const bool enabled = (mine == 1 || mine == 2) && canset;
  btn_send->visible = !isself;
  btn_send->rect.x = enabled ? 45 : 175;
  btn_send->rect.y = enabled ? 552 : 615;
  for (Button* button : {btn_promote.get(), btn_demote.get(), btn_remove.get()}) button->visible = enabled;
  endUnderShown();
  if (!enabled || !gvo) return;
  canPromote = !(gvo->officerType == 3 && (!Alliance::getInstance().isAvailablePosForViceChancellor() || mine == 2));
  canPromote ? btn_promote->changeToBlue() : btn_promote->changeToGrey();
  canDemote = gvo->officerType != 6;
  canDemote ? btn_demote->changeToBlue() : btn_demote->changeToGrey();
}

// One's own profile holds no button, and the frame ends under the card rather than keep the room of the officers'.
void AllianceUserProfile::endUnderShown() {
  endUnderLowest(*card, {btn_send.get(), btn_promote.get(), btn_demote.get(), btn_remove.get()});
}

void AllianceUserProfile::buttonHandler(const std::string& parameter) {
  Alliance& model = Alliance::getInstance();
  if (parameter == "CLOSE") return close();
  if (!gvo) return;
  if (parameter == "SEND") {
    const Hash mail{{"title", text("Alliance.MessageCouncil")},
                    {"toIds", gvo->userId},
                    {"type", "user"},
                    {"tileId", ""},
                    {"toname", gvo->name}};
    MenuMgr::Instance().PushMenuForTap("AllianceMail", mail.toValue(), "trans_pop");
  } else if (parameter == "PROMOTE") {
    if (!canPromote) return;
    model.reqAlliancePromoteMembers(gvo->userId, gvo->officerType, gvo->officerType - 1,
                                    guard([this](int newType) { mote_result1(newType); }), reloadWhenRefused());
  } else if (parameter == "DEMOTE") {
    if (gvo->officerType >= 6) return ErrorMgr::instance().PushError("", text("MembersInfo.Demote_Error"));
    model.reqAlliancePromoteMembers(gvo->userId, gvo->officerType, gvo->officerType + 1,
                                    guard([this](int newType) { mote_result2(newType); }), reloadWhenRefused());
  } else if (parameter == "REMOVE") {
    model.reqAllianceRemoveMember(gvo->userId, gvo->oldOfficerType, gvo->officerType,
                                  guard([this] { removeM_result(); }));
  }
}

// Another officer may have changed the member's rank meanwhile: the pop-up shows him again as the realm has him.
std::function<void()> AllianceUserProfile::reloadWhenRefused() {
  return guard([this] {
    if (!visible || !gvo) return;
    Alliance::getInstance().reqGetUserGeneralInfo(gvo->userId, guard([this](const Shared<GeneralUserInfoVO>& info) {
                                                    if (visible) info_loaded(info);
                                                  }));
  });
}

void AllianceUserProfile::mote_result1(int newType) {
  Alliance& model = Alliance::getInstance();
  gvo->changeOfficeType(newType);
  if (newType > 1) followRank(gvo->userId, newType);
  if (newType == 1) {
    if (const auto& alliance = model.myAlliance()) {
      alliance->setUserOfficerType(6);
      alliance->leaderName = gvo->name;
      alliance->leaderId = gvo->userId;
    }
    model.removeLeaderByType(1);
    model.removeLeaderById(gvo->userId);
    model.addLeaderbyId(gvo->userId, 1);
    model.UpdateMyAllianceDataFromVO();
  }
  MenuMgr::Instance().sendNotification("alliance_info_loaded");
  info_loaded(gvo);
  MenuMgr::Instance().PushMessage(text("ToastMsg.Alliance_PromoteSuccess"));
}

void AllianceUserProfile::mote_result2(int newType) {
  gvo->changeOfficeType(newType);
  followRank(gvo->userId, newType);
  // The officers' list behind the pop-up shows the new rank.
  MenuMgr::Instance().sendNotification("alliance_info_loaded");
  info_loaded(gvo);
  MenuMgr::Instance().PushMessage(text("ToastMsg.Alliance_DemoteSuccess"));
}

void AllianceUserProfile::removeM_result() {
  close();
  std::string message = text("ToastMsg.Alliance_Kicksuccess");
  const AllianceExtInfo& ext = AllianceExtInfo::instance();
  if (ext.Enable()) message += "\r\n" + Datas::getArString("Alliance.FPLost_RemovedFromAlliance_Toaster", {ext.LBK()});
  MenuMgr::Instance().PushMessage(message);
}

// An officer may have changed the player's rank from another device, or he may have left the alliance: the buttons
// offer what his rank now allows, rather than changes that the realm would refuse.
void AllianceUserProfile::handleNotification(const std::string& type, const Value& /*body*/) {
  if (type == "alliance_info_loaded" && gvo && visible)
    setButtonStatus(gvo->userId == Datas::Instance().tvuid(), ownType() < gvo->officerType);
}

void AllianceUserProfile::OnPop() {
  Super::OnPop();
  MenuMgr::Instance().sendNotification("alliace_member_promote");
}

}  // namespace vellgard
