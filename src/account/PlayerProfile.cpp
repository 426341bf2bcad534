/*
 * Shows another ruler's profile as a pop-up, in one of two forms. Opened from the chat or a leader
 * board, it lays out the action buttons, shows bare captions and asks the realm for the details,
 * which showAnswer or infoFailed then fills in; opened from elsewhere, it shows the record it was
 * given and offers mail and invitation. g_waitingDetail holds the form for the whole opening,
 * while waitingUserId names the ruler still awaited and is 0 when none is. The button handlers
 * work from record, which showAnswer brings up to date.
 */
#include "account/PlayerProfile.h"

#include <fmt/format.h>

#include "account/UserSetting.h"
#include "alliance/Alliance.h"
#include "alliance/AllianceVO.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "chat/ChatData.h"
#include "chat/ChatMenu.h"
#include "chat/ChatRows.h"
#include "city/Building.h"
#include "core/Global.h"
#include "core/Util.h"
#include "engine/text/Markup.h"
#include "gamedata/assets/TextureMgr.h"
#include "march/Attack.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

namespace vellgard {

namespace {

constexpr int kRallySpot = 12;
constexpr int kTopRallyLevel = 10;
constexpr int kTransport = 1, kReinforce = 2;
/// The grid of the action buttons, inside the pop-up.
constexpr float kGridTop = 330, kRowHeight = 76, kGridLeft = 40, kColumnGap = 20;

std::string caption(std::string_view key) { return withColon(Datas::getArString(key)) + " "; }

/// What is not known, or that he has none of, such as an alliance, reads as a dash after its caption.
constexpr char kUnknown[] = "-";
std::string orUnknown(const std::string& text) { return text.empty() ? kUnknown : text; }

// Blank text and "-1" both read as a dash. For " -1 " the first kept character is at 1 and the
// last at 2, so two characters remain, "-1", and the dash is returned.
std::string gloryText(const std::string& glory) {
  const auto first = glory.find_first_not_of(" \t\r\n");
  // Has to be tested before the cut below, which would otherwise count from npos.
  if (first == std::string::npos) return "-";
  const std::string trimmed = glory.substr(first, glory.find_last_not_of(" \t\r\n") - first + 1);
  return trimmed == "-1" ? "-" : trimmed;
}

/// Openers that know the player only as a table, such as links, hand over its fields by name.
Shared<UserDetailInfo> recordOf(const Hash& table) {
  // The record is reset first, so an empty table still gives a usable one. Glory and race replace
  // the reset values only when the table names them; the other fields are taken from it
  // regardless.
  auto made = makeShared<UserDetailInfo>();
  made->reset();
  if (!table) return made;
  made->userId = table.child("userId").toInt();
  made->userName = table.child("userName").toText();
  made->userLevel = table.child("userLevel").toText();
  made->might = table.child("might").toText();
  made->allianceName = table.child("allianceName").toText();
  made->allianceDip = table.child("allianceDip").toText();
  made->allianceId = table.child("allianceId").toInt();
  if (table.has("glory")) made->glory = table.child("glory").toText();
  made->viewFrom = table.child("viewFrom").toInt();
  if (table.has("race")) made->race = table.child("race").toInt();
  return made;
}

// Asks only whether the flag is there and not empty; its value is not read as true or false.
bool hasGloryFlag() {
  const Hash flag = GameMain::getSeed().child("gloryFlag");
  return flag && !flag.toText().empty();
}

}  // namespace

VG_DESCRIBE(PlayerProfile) {
  VG_FIELDS(playerName, level, might, allianceName, allianceDip, raceCaption, raceIcon, loading, btnMarch, btnWhisper,
            btnSendMessage, btnViewAlliance, btnIgnore, btnReport, btnInvite, btnMail);
}

void PlayerProfile::Init() {
  Super::Init();
  btnMarch->txt = Datas::getArString("Common.March");
  btnWhisper->txt = Datas::getArString("Common.Whisper");
  btnSendMessage->txt = Datas::getArString("Common.SendMessage");
  btnViewAlliance->txt = Datas::getArString("Embassy.ViewAlliance");
  btnIgnore->txt = Datas::getArString("Common.Ignore");
  btnReport->txt = Datas::getArString("Common.ReportAbusive");
  btnInvite->txt = Datas::getArString("Common.Invite_button");
  btnMarch->OnClick = guard([this](const Value& param) { handleMarchClick(param); });
  btnSendMessage->OnClick = guard([this](const Value& param) { OnBtnEmail(param); });
  btnMail->OnClick = guard([this](const Value& param) { OnBtnEmail(param); });
  btnViewAlliance->OnClick = guard([this](const Value& param) { OnBtnAlliance(param); });
  btnInvite->OnClick = guard([this](const Value& param) { OnBtnInvite(param); });
  btnWhisper->OnClick = guard([this] {
    // The name is copied before the pop, so that the steps after it need nothing of the pop-up.
    const std::string name = record->userName;
    MenuMgr::Instance().PopMenu();
    if (const auto chat = MenuMgr::Instance().getChatMenu()) chat->activeKeyboard(name);
  });
  btnIgnore->OnClick = guard(
      [this] { ChatClient::ignoreUser(record->userId, record->userName, guard([this](bool ok) { resultFunc(ok); })); });
  btnReport->OnClick = guard([this] { ChatData::getInstance().reportUser(record->userId, 0, 0); });
}

// Settles the record first, then the form, then the texts and buttons. Visibility must be set
// before layOut, which leaves out hidden buttons, and the end of the pop-up is worked out after
// the buttons have their places.
void PlayerProfile::OnPush(const Value& param) {
  Super::OnPush(param);
  record = param.as<Shared<UserDetailInfo>>();
  // Clears the place of a ruler shown before, so that his city cannot become the target of a march
  // from this opening.
  targetX = targetY = 0;
  // Openers pass either a finished record or a table of fields. After this line record is set in
  // both cases, and the code below uses it without a test.
  if (!record) record = recordOf(param.as<Hash>());
  g_waitingDetail =
      record->viewFrom == UserDetailInfo::ViewFromChat || record->viewFrom == UserDetailInfo::ViewFromLeaderBoard;
  const bool glory = hasGloryFlag();
  raceCaption->txt = glory ? caption("Glory.TabTitle") + gloryText(record->glory) : caption("Common.Faction");
  raceIcon->image = TextureMgr::instance().LoadLocalRaceTexture("icon_Race40", record->race);
  // The icon stands after the caption's text, so it is placed once that text is known.
  layOutRaceRow();
  const bool mayInvite = Alliance::getInstance().CanInviteUser(*record);

  // The short form: all that is shown comes from the record, nothing is asked for, and
  // waitingUserId is left alone.
  if (!g_waitingDetail) {
    playerName->txt = engine::Markup::escape(record->userName);
    might->txt = caption("MainChrome.MightInfo_Title") + Global::NumFormatText(record->might);
    level->txt = caption("MainChrome.LevelInfo_Title") + record->userLevel;
    allianceName->txt =
        caption("ShowCreateAlliance.AllianceName") + engine::Markup::escape(orUnknown(record->allianceName));
    allianceDip->txt = caption("AllianceInfo.AllianceDiplomacy") + orUnknown(record->allianceDip);
    if (title) title->txt = Datas::getArString("Common.PlayerProfile_Tilte");
    g_hasEmailMenu = MenuMgr::Instance().hasMenuByName("EmailMenu");
    loading->SetVisible(false);
    for (const auto& button : {btnMarch, btnWhisper, btnSendMessage, btnViewAlliance, btnIgnore, btnReport})
      button->SetVisible(false);
    // Mail is offered only when no "EmailMenu" is open already.
    btnMail->SetVisible(!g_hasEmailMenu);
    btnInvite->SetVisible(mayInvite);
    btnInvite->SetDisabled(!mayInvite);
    layOut({btnMail, btnInvite}, 1);
    endUnderShown();
    return;
  }

  // Stays disabled until showAnswer has the ruler's present alliance and asks CanInviteUser again.
  btnInvite->SetDisabled(true);
  const int myAlliance = Alliance::getInstance().MyAllianceId();
  const bool chat = record->viewFrom == UserDetailInfo::ViewFromChat;
  // A fellow member can be marched to but not invited. The first test matters: two rulers without
  // an alliance both have the id 0 and would otherwise pass as members of the same one.
  if (chat && myAlliance != 0 && myAlliance == record->allianceId) {
    btnInvite->SetVisible(false);
    layOut({btnMarch, btnWhisper, btnViewAlliance, btnSendMessage, btnIgnore, btnReport}, 2);
  } else if (chat) {
    // For a ruler of another alliance, or of none, the invitation takes the first place in the
    // grid, where the march stands for a fellow member.
    btnMarch->SetVisible(false);
    layOut({btnInvite, btnWhisper, btnViewAlliance, btnSendMessage, btnIgnore, btnReport}, 2);
  } else {
    for (const auto& button : {btnMarch, btnWhisper, btnIgnore, btnReport}) button->SetVisible(false);
    layOut({btnSendMessage, btnViewAlliance, btnInvite}, 1);
  }
  btnMail->SetVisible(false);
  endUnderShown();
  // Set before the request leaves, since both showAnswer and infoFailed drop what does not match
  // it.
  waitingUserId = record->userId;
  if (title) title->txt = engine::Markup::escape(record->userName);
  g_hasEmailMenu = false;
  // No message to oneself. The id decides for now; showAnswer decides again by the name.
  btnSendMessage->SetDisabled(record->userId == Datas::Instance().tvuid());
  btnViewAlliance->SetDisabled(record->allianceId == 0);
  // The march goes to his city, which only his details name.
  btnMarch->SetDisabled(true);
  loading->SetVisible(true);
  level->txt = caption("MainChrome.LevelInfo_Title");
  might->txt = caption("MainChrome.MightInfo_Title");
  allianceName->txt = caption("ShowCreateAlliance.AllianceName");
  allianceDip->txt = caption("AllianceInfo.AllianceDiplomacy");
  playerName->txt = caption("Common.Name");
  // A failure is told only while the popup still asks for this ruler, and without a retry that could come after the
  // player has moved on: opened again, the popup asks again.
  LoomNet::GetUserInfo(
      record->userId, guard([this](const Hash& answer) { showAnswer(answer); }),
      hearingLostAnswers(guard([this, userId = record->userId](const std::string& message, const std::string& code) {
        infoFailed(userId, message, code);
      })),
      true);
}

// The id is the one the request was sent for, not the one now shown. If the pop-up was closed for
// ruler 5 and opened for 8, a late failure for 5 finds 8 awaited and changes nothing.
void PlayerProfile::infoFailed(int userId, const std::string& message, const std::string& code) {
  if (waitingUserId == 0 || waitingUserId != userId) return;
  // Ends the wait, so that an answer arriving after the failure is dropped by showAnswer. The
  // march and the invitation stay disabled, as OnPush left them.
  waitingUserId = 0;
  loading->SetVisible(false);
  // Without his details the popup names the ruler it was opened for and marks the rest as unknown, rather than leave
  // bare captions.
  playerName->txt = caption("Common.Name") + engine::Markup::escape(record->userName);
  level->txt = caption("MainChrome.LevelInfo_Title") + kUnknown;
  might->txt = caption("MainChrome.MightInfo_Title") + kUnknown;
  allianceName->txt = caption("ShowCreateAlliance.AllianceName") + kUnknown;
  allianceDip->txt = caption("AllianceInfo.AllianceDiplomacy") + kUnknown;
  LoomNet::defaultErrorDlg("getUserGeneralInfo.php", code, message);
}

// Places the visible buttons row by row. At a width of 640, one column gives buttons 440 wide from
// 100; two columns give 270 wide from 40 and 330. The fourth visible button of two columns has
// slot 3, so it stands at 330 across and 330 + 76 = 406 down.
void PlayerProfile::layOut(const std::vector<Ref<Button>>& buttons, int columns) {
  const float width = columns == 1 ? rect.width - 2 * kGridLeft - 120 : (rect.width - 2 * kGridLeft - kColumnGap) / 2;
  const float left = columns == 1 ? (rect.width - width) / 2 : kGridLeft;
  int slot = 0;
  for (const auto& button : buttons) {
    // A hidden button takes no slot, so the next one moves up and no hole is left in the grid.
    if (!button->visible) continue;
    button->rect = {left + float(slot % columns) * (width + kColumnGap), kGridTop + float(slot / columns) * kRowHeight,
                    width, button->rect.height};
    ++slot;
  }
}

// The diplomacy line is passed along with the buttons as the place to end under.
void PlayerProfile::endUnderShown() {
  endUnderLowest(*allianceDip, {btnMarch.get(), btnWhisper.get(), btnSendMessage.get(), btnViewAlliance.get(),
                                btnIgnore.get(), btnReport.get(), btnInvite.get(), btnMail.get()});
}

// Fills in the details of the ruler that the pop-up waits for, and brings the record into line
// with them for the button handlers.
void PlayerProfile::showAnswer(const Hash& answer) {
  if (!answer.child("ok").toBool()) return;
  const Hash info = answer.at("userInfo.a0");
  const int userId = info.child("userId").toInt();
  // The answer counts only while it is awaited and names the ruler now shown. Once the pop-up is
  // closed or has taken an answer, waitingUserId is 0 and later ones are dropped.
  if (waitingUserId == 0 || waitingUserId != userId || userId != record->userId) return;
  waitingUserId = 0;
  const std::string name = info.child("name").toText();
  const int allianceId = info.child("allianceId").toInt();
  // The alliance's id decides: with id 0 any name sent along is ignored, and both the alliance and
  // the diplomacy read as a dash.
  const std::string alliance = allianceId != 0 ? info.child("allianceName").toText() : "";
  const std::string diplomacy = allianceId != 0 ? AllianceVO::getAllianceDiplomacy(0, allianceId) : "";
  playerName->txt = caption("Common.Name") + engine::Markup::escape(name);
  allianceName->txt = caption("ShowCreateAlliance.AllianceName") + engine::Markup::escape(orUnknown(alliance));
  might->txt = caption("MainChrome.MightInfo_Title") + Global::NumFormat(info.child("might").toLong());
  level->txt = caption("MainChrome.LevelInfo_Title") + info.child("title").toText();
  allianceDip->txt = caption("AllianceInfo.AllianceDiplomacy") + orUnknown(diplomacy);
  if (title) title->txt = engine::Markup::escape(name);
  // Written back before CanInviteUser is asked below, so that it judges by the present alliance.
  // Whisper, mail and the alliance page also take the name or id from here.
  record->userName = name;
  record->allianceId = allianceId;
  raceIcon->image = TextureMgr::instance().LoadLocalRaceTexture("icon_Race40", info.child("race").toInt());
  layOutRaceRow();
  // Both coordinates are needed. With one alone the target stays 0, 0 and the march stays
  // disabled.
  const bool located = info.has("xCoord") && info.has("yCoord");
  if (located) {
    targetX = info.child("xCoord").toInt();
    targetY = info.child("yCoord").toInt();
  }
  btnMarch->SetDisabled(!located);
  loading->SetVisible(false);
  btnViewAlliance->SetDisabled(allianceId == 0);
  btnInvite->SetDisabled(!Alliance::getInstance().CanInviteUser(*record));
  const std::string ownName = GameMain::getSeed().at(fmt::format("players.u{}.n", Datas::Instance().tvuid())).toText();
  btnSendMessage->SetDisabled(ownName == name);
  if (info.has("glory")) {
    raceCaption->txt = caption("Glory.TabTitle") + gloryText(info.child("glory").toText());
    // A longer or shorter glory text changes the caption's width, so the icon is placed again.
    layOutRaceRow();
  }
}

// Must follow any change of the caption's text: the icon's place is the caption's left edge, plus
// its measured width, plus 5.
void PlayerProfile::layOutRaceRow() {
  constexpr float kAfterCaption = 5;
  raceIcon->rect.x = raceCaption->rect.x + raceCaption->GetWidth() + kAfterCaption;
}

// Returns true when a march may go, and otherwise tells the player why not. The text depends on
// the highest building of type 12 in the current city: at level 10 it is
// "ModalAttack.MaxMarchLimit", at level 9 still "ModalAttack.OverMarch".
bool PlayerProfile::checkMarch() {
  if (Attack::instance().checkOverMarch()) return true;
  const int cityId = GameMain::instance().getCurCityId();
  const bool top = Building::instance().getMaxLevelForType(kRallySpot, cityId) == kTopRallyLevel;
  ErrorMgr::instance().PushError("", Datas::getArString(top ? "ModalAttack.MaxMarchLimit" : "ModalAttack.OverMarch"));
  return false;
}

// The target comes from showAnswer, which enables the button only once it has the city's place.
// Two kinds of march are offered, transport and reinforcement, with transport chosen at first.
void PlayerProfile::handleMarchClick(const Value&) {
  if (!checkMarch()) return;
  MenuMgr::Instance().PushMenuForTap("MarchMenu",
                                     Hash{{"x", targetX},
                                          {"y", targetY},
                                          {"types", Hash::array({kTransport, kReinforce})},
                                          {"defaultSelectType", kTransport}},
                                     "trans_pop");
}

// Serves both the message button of the long form and the mail button of the short one. The name
// is taken before the pop, and the mail page opens on a new letter to it.
void PlayerProfile::OnBtnEmail(const Value&) {
  const std::string name = record->userName;
  MenuMgr::Instance().PopMenu();
  MenuMgr::Instance().PushMenuForTap("EmailMenu", Hash{{"subMenu", "compose"}, {"name", name}});
}

void PlayerProfile::OnBtnAlliance(const Value&) {
  const int allianceId = record->allianceId;
  MenuMgr::Instance().PopMenu("PlayerProfile");
  MenuMgr::Instance().PushMenuForTap("AllianceInfoPopup", Hash{{"allianceId", allianceId}}, "trans_pop");
}

void PlayerProfile::OnBtnInvite(const Value&) {
  // A second hold on the record, which keeps it alive through the pop for the two calls that
  // follow.
  const auto invited = record;
  MenuMgr::Instance().PopMenu();
  Alliance::getInstance().DoInviteUser(*invited);
  LoomNet::SendAllianceInvitationClickBI(invited->viewFrom);
}

// Hears how ignoring the ruler ended. On failure the pop-up stays open and nothing is said here;
// on success it closes before the message is shown.
void PlayerProfile::resultFunc(bool ok) {
  if (!ok) return;
  MenuMgr::Instance().PopMenu();
  MenuMgr::Instance().PushMessage(Datas::getArString("Common.actionSucess"));
}

void PlayerProfile::OnPop() {
  // Nothing is awaited from a closed pop-up, so an answer or a failure that comes later is
  // dropped.
  waitingUserId = 0;
  Super::OnPop();
}

void PlayerProfile::DrawItem() {
  for (const auto& label : {playerName, level, might, allianceName, allianceDip, raceIcon, raceCaption}) label->Draw();
  // True for the whole opening in the long form, even after the details have come, so the action
  // buttons go on being drawn. Whether the loading sign still shows is up to its own visibility.
  if (g_waitingDetail) {
    for (const auto& button : {btnMarch, btnWhisper, btnSendMessage, btnViewAlliance, btnIgnore, btnReport})
      if (button->visible) button->Draw();
    if (loading->visible) loading->Draw();
  }
  if (btnInvite->visible) btnInvite->Draw();
  if (!g_hasEmailMenu && btnMail->visible) btnMail->Draw();
}

}  // namespace vellgard
