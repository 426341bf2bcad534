/*
 * Drives the pages that open one letter or report over the mail lists, and a separate pop-up for a
 * battle's detail. A push hands over a list type and an index; the base page marks that item read,
 * binds the buttons and calls the virtual show(), which fetches the header from Message and fills
 * the view object. Stepping to a neighbour moves the index and calls show() again, so whatever
 * show() sets must be right for any item that follows another. Reply, block, delete and the
 * invitation answers all work from the header and ids that the last show() left behind.
 */
#include "mail/screens/SubEmail.h"

#include "account/InGameHelpSetting.h"
#include "account/UserSetting.h"
#include "alliance/Alliance.h"
#include "alliance/AllianceVO.h"
#include "app/Datas.h"
#include "city/Building.h"
#include "core/Global.h"
#include "mail/GearReport.h"
#include "mail/Message.h"
#include "mail/screens/EmailMenu.h"
#include "mail/screens/InboxObj.h"
#include "mail/screens/ReportObj.h"
#include "net/http/LoomNet.h"
#include "ui/animation/ComponentAnimations.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

std::string T(std::string_view key) { return Datas::getArString(key); }

// May be null, so callers test the result before they use it.
EmailMenu* mailMenu() { return EmailMenu::getInstance(); }

void refuseAction() { ErrorMgr::instance().PushError("", T("MessagesModal.ActionNotAllowed")); }

// Layouts may leave a button out, so a null one is skipped. A null key keeps the text the button
// already has, as for the back and arrow buttons.
void bind(const Ref<Button>& button, const char* key, std::function<void()> action) {
  if (!button) return;
  if (key) button->txt = T(key);
  button->OnClick = std::move(action);
}

void drawIf(const Ref<Button>& button) {
  if (button) button->Draw();
}

}  // namespace

VG_DESCRIBE(BaseSubEmail) {
  VG_FIELDS(btnPre, btnNext, btnDelete, btnBlock, btnReply, btnAccept, btnRefuse, btnInviteBlock, btnFwd);
}

void BaseSubEmail::Init(ComposedMenu* parent) {
  Super::Init(parent);
  // Reports never set this themselves, so the zero is what makes DrawItem give them the delete and
  // reply buttons rather than an invitation's.
  _MessageType = 0;
}

// The type and index must be stored before anything else here, since marking the item read and
// show() both depend on them. show() comes last, so a subclass that needs its own buttons bound by
// then binds them before calling this.
void BaseSubEmail::OnPush(const Value& param) {
  Super::OnPush(param);
  const Hash table = Hash::fromValue(param);
  g_type = table.child("type").toInt();
  g_index = table.child("index").toInt();
  if (EmailMenu* menu = mailMenu()) menu->setEmailItemRead(g_type, g_index);
  bind(btnDelete, "Common.Delete", guard([this] { handleDelete(); }));
  bind(btnBlock, "Common.Block", guard([this] { handleBlock(); }));
  bind(btnFwd, "MessagesModal.FWD", guard([this] { Forward(); }));
  bind(btnReply, "Common.Reply", guard([this] { handleReplyBtn(); }));
  bind(btnBack, nullptr, guard([this] { handleBackBtn(); }));
  bind(btnNext, nullptr, guard([this] { nextEmail(); }));
  bind(btnPre, nullptr, guard([this] { preEmail(); }));
  bind(btnAccept, "Alliance.InviteAccept", guard([this] { OnAccept(); }));
  bind(btnRefuse, "Alliance.InviteRefuse", guard([this] { OnRefuse(); }));
  // An invitation has its own block button, but it leads to the same question as the ordinary one.
  bind(btnInviteBlock, "Alliance.InviteBlock", guard([this] { handleBlock(); }));
  show();
}

void BaseSubEmail::OnPop() {
  Super::OnPop();
  if (EmailMenu* menu = mailMenu()) menu->resetTipAndAlert();
}

void BaseSubEmail::handleBackBtn() {
  if (EmailMenu* menu = mailMenu()) menu->PopSubMenu();
}

// Moves the index and wraps it against the list's present length, which is asked for anew because
// deletions can shorten it. With 5 items, stepping on from 4 gives 5, which becomes 0; stepping
// back from 0 gives -1, which becomes 4. An empty list closes the page and returns false, so that
// the callers don't show an item that isn't there.
bool BaseSubEmail::step(int by) {
  g_index += by;
  const int count = Message::getInstance().getHeadersCount(static_cast<MessageCacheType>(g_type));
  if (count == 0) {
    if (EmailMenu* menu = mailMenu()) {
      menu->resetPageInfor();
      menu->PopSubMenu();
    }
    return false;
  }
  if (g_index >= count) g_index = 0;
  if (g_index < 0) g_index = count - 1;
  // Runs after the wrap, so that the index marked read is one the list holds.
  if (EmailMenu* menu = mailMenu()) menu->setEmailItemRead(g_type, g_index);
  return true;
}

void BaseSubEmail::nextEmail() {
  if (step(1)) show();
}

void BaseSubEmail::preEmail() {
  if (step(-1)) show();
}

void BaseSubEmail::handleReplyBtn() {
  if (!mayAddressSender()) return refuseAction();
  if (EmailMenu* menu = mailMenu())
    // The letter names its writer as he was when he wrote it; his id goes along, so that the reply finds him under
    // the name he bears when it is sent, and not whoever may have taken the old one since.
    menu->clickCompose(Hash{{"name", g_header.child("displayName").toText()},
                            {"subject", T("Common.Rep") + ":" + g_header.child("subject").toText()},
                            {"param", Hash{{"userId", g_userId}}}});
}

void BaseSubEmail::handleBlock() {
  if (!mayAddressSender()) return refuseAction();
  // Players cannot block themselves; the click is dropped without a message.
  if (g_userId == Datas::Instance().tvuid()) return;
  const auto dialog = MenuMgr::Instance().getConfirmDialog();
  dialog->setLayout(600, 360);
  dialog->setTitleY(60);
  dialog->setContentRect(70, 140, 0, 260);
  MenuMgr::Instance().PushConfirmDialog(T("Common.BlockUser"), "", guard([this] { sureToBlockUser(); }), nullptr,
                                        false);
}

// The success handler uses no member of this page, because it closes the page itself. It fetches
// the mail menu afresh when the answer comes, as that may be null by then, and the toast and
// PopMenu happen either way. The page information and the current page are reset last, once the
// letter is closed.
void BaseSubEmail::sureToBlockUser() {
  const std::string name = g_header.child("displayName").toText();
  UserSetting::getInstance().BlockUser(g_messageId, g_userId, name, guard([](const Hash&) {
                                         EmailMenu* menu = mailMenu();
                                         if (menu) menu->PopSubMenu();
                                         MenuMgr::Instance().PushMessage(T("ToastMsg.BlockSuccess"));
                                         MenuMgr::Instance().PopMenu();
                                         if (menu) {
                                           menu->resetPageInfor();
                                           menu->resetMessageCurPage();
                                         }
                                       }));
}

// Shared end of a successful delete for letters and reports, each of which deletes a single item
// at a time. The page closes first, then the list behind it adjusts.
void BaseSubEmail::successDeleteFunc() {
  if (EmailMenu* menu = mailMenu()) {
    menu->PopSubMenu();
    menu->changePageWhenDelMessage(1);
  }
}

// The mail screen's head and parchment show through.
void BaseSubEmail::DrawTitle() {}

// Message type 1 is an invitation: it swaps delete, reply, block and forward for accept, refuse
// and its own block button. Reports leave before that choice, so they get neither block nor
// forward.
void BaseSubEmail::DrawItem() {
  drawIf(btnBack);
  drawIf(btnPre);
  drawIf(btnNext);
  if (_MessageType != 1) drawIf(btnDelete);
  if (_MessageType != 1) drawIf(btnReply);
  if (g_type == EmailMenu::REPORT_TYPE) return;
  if (_MessageType == 1) {
    drawIf(btnAccept);
    drawIf(btnRefuse);
    drawIf(btnInviteBlock);
  } else {
    drawIf(btnBlock);
    drawIf(btnFwd);
  }
}

// Mail.

VG_DESCRIBE(SubEmailInbox) { VG_FIELDS(inboxObject); }

void SubEmailInbox::Init(ComposedMenu* parent) {
  Super::Init(parent);
  inboxObject->Init();
}

void SubEmailInbox::Update() { inboxObject->Update(); }

void SubEmailInbox::OnPop() {
  Super::OnPop();
  if (EmailMenu* menu = mailMenu()) menu->resetComponentsUnclicked();
}

// Copies what the buttons need out of the header, then hands the view its own set of values.
// UpdateButtonState has to come last, as it reads the message type and id set here.
void SubEmailInbox::show() {
  g_header = Message::getInstance().getMessageHeader(static_cast<MessageCacheType>(g_type), g_index);
  if (!g_header) return;
  g_messageId = g_header.child("messageId").toText();
  // Zero stands for no player to address. Sent letters get it even if their header names a sender,
  // and so do inbox letters without a fromUserId; mayAddressSender then refuses reply and block,
  // and isInvitationFromOther refuses the invitation answers.
  g_userId = g_type == EmailMenu::INBOX_TYPE && g_header.has("fromUserId") ? g_header.child("fromUserId").toInt() : 0;
  g_isSystemUser = g_header.child("isSys").toInt() == 1;
  _MessageType = g_header.child("messageType").toInt();
  // A missing language and an empty one are treated alike: both reach the view as "default".
  const Hash lang = g_header.child("lang");
  inboxObject->setData(Hash{{"type", g_type},
                            {"name", g_header.child("displayName").toText()},
                            {"subject", g_header.child("subject").toText()},
                            {"messageId", g_header.child("messageId").toInt()},
                            {"userId", g_userId},
                            {"date", g_header.child("unixTime").toLong()},
                            {"isSystemUser", g_isSystemUser},
                            {"isSys", g_header.child("isSys").toInt()},
                            {"messageType", _MessageType},
                            {"lang", lang && !lang.toText().empty() ? lang.toText() : std::string("default")}});
  UpdateButtonState();
}

// Does nothing for ordinary letters. For invitations the answers work only from the inbox, and the
// check for a void invitation must follow that loop, which would otherwise enable the accept
// button again.
void SubEmailInbox::UpdateButtonState() {
  if (_MessageType != 1) return;
  for (const auto& button : {btnAccept, btnRefuse, btnInviteBlock})
    if (button) button->EnableBlueButton(g_type == EmailMenu::INBOX_TYPE);
  // An invitation that the realm no longer holds can only be refused, which lets the letter go.
  if (btnAccept && voidInvitations().contains(g_messageId)) btnAccept->EnableBlueButton(false);
}

std::set<std::string>& SubEmailInbox::voidInvitations() {
  static std::set<std::string> letters;
  return letters;
}

void SubEmailInbox::handleReplyBtn() { Super::handleReplyBtn(); }
void SubEmailInbox::handleBlock() { Super::handleBlock(); }

// The recipient is left empty for the player to fill in, and the quoted body is whatever text the
// view gives for the letter it holds.
void SubEmailInbox::Forward() {
  if (EmailMenu* menu = mailMenu())
    menu->clickCompose(Hash{{"name", ""},
                            {"subject", T("MessagesModal.FWD") + ":" + g_header.child("subject").toText()},
                            {"messageBody", T("MessagesModal.ForwardedMessage") + GetDetailContent()}});
}

std::string SubEmailInbox::GetDetailContent() const { return inboxObject->Content(); }

// Each kind of letter is deleted through its own call. The sent list is tested before the system
// flag, so a letter in it goes through the outbox call whatever its header says of the sender.
void SubEmailInbox::handleDelete() {
  if (g_type == EmailMenu::REPORT_TYPE) return;
  const Message::Ids ids{g_messageId};
  const auto done = guard([this] { successDeleteFunc(); });
  Message& mail = Message::getInstance();
  if (g_type == EmailMenu::SENT_TYPE)
    mail.DeleteOutboxMessages(ids, done);
  else if (g_isSystemUser)
    mail.DeleteSysMessages(ids, done);
  else
    mail.DeleteInboxMessages(ids, done);
}

// Tells whether there is another player behind the letter to answer. It does not look at the
// message type; the accept and refuse buttons are drawn only for invitations.
bool SubEmailInbox::isInvitationFromOther() const {
  return !g_isSystemUser && g_userId != 0 && g_userId != Datas::Instance().tvuid();
}

/// The shared question as an invitation asks it, short, with its two answers.
void SubEmailInbox::layOutQuestion(const char* yes, const char* no, bool tall) {
  const auto dialog = MenuMgr::Instance().getConfirmDialog();
  if (!dialog) return;
  dialog->setButtonText(T(yes), T(no));
  tall ? dialog->setTallLayout() : dialog->setShortLayout();
}

// Goes through the obstacles in order and reaches RealAccept only when none is left. An invitation
// without an alliance, or to the player's own, has nothing to accept, so its letter is simply
// deleted. After that come the embassy, the chancellor's duties and, for a member of another
// alliance, a question before leaving it.
void SubEmailInbox::OnAccept() {
  if (!isInvitationFromOther()) return;
  Alliance& alliance = Alliance::getInstance();
  const int inviting = g_header.child("fromAllianceId").toInt();
  if (inviting == 0 || inviting == alliance.MyAllianceId()) return handleDelete();
  constexpr int kEmbassy = 8;
  // A highest level of 0 means the player has no embassy, and the invitation stays where it is
  // until one is built.
  if (Building::instance().getMaxLevelForType(kEmbassy) == 0)
    return ErrorMgr::instance().PushError("", T("Alliance.BuildAnEmbassy"));
  MenuMgr& menus = MenuMgr::Instance();
  if (alliance.IsChancellor()) {
    // The member count is needed below, so without the alliance's information this asks for it and
    // starts again from the top when it arrives.
    if (!alliance.hasGetAllianceInfo()) return alliance.reqAllianceInfo(guard([this](const Value&) { OnAccept(); }));
    // A chancellor with others in the alliance must name a successor first: with 2 members this
    // question opens the leader menu and nothing is accepted yet, so the player has to accept
    // again afterwards. With 1 member there is no one to hand over to, and the ordinary question
    // below applies.
    if (alliance.myAlliance() && alliance.myAlliance()->membersCount >= 2) {
      layOutQuestion("AllianceInfo.Resign", "Common.Cancel", true);
      return menus.PushConfirmDialog(
          T("AllianceInfo.ResignDescription"), T("AllianceInfo.LeaveAlliance"),
          [] { MenuMgr::Instance().PushMenuForTap("AssignLeaderMenu"); }, nullptr, true);
    }
  }
  // A player without an alliance gives nothing up, so no question is asked.
  if (alliance.MyAllianceId() == 0) return RealAccept();
  layOutQuestion("Common.Yes", "Common.No");
  menus.PushConfirmDialog(T("Alliance.AlreadyInAlliance"), "", guard([this] {
                            MenuMgr::Instance().PopMenu();
                            RealAccept();
                          }),
                          nullptr, false);
}

void SubEmailInbox::RealAccept() {
  // The realm's reason is shown as it gives it; an invitation that no longer holds marks its letter so.
  constexpr const char* kInvitationVoid = "9204";
  // The letter's id is copied when the request is sent, because the player may have stepped to
  // another letter before the answer arrives. The void mark then lands on the right letter, while
  // UpdateButtonState looks at the one on screen.
  Alliance::getInstance().DoAccept(
      g_userId, g_header.child("fromAllianceId").toInt(), guard([this](const Hash&) { handleDelete(); }),
      guard([this, letter = g_messageId](const std::string& message, const std::string& code) {
        ErrorMgr::instance().PushError("", LoomNet::localError(code, message));
        if (code != kInvitationVoid) return;
        voidInvitations().insert(letter);
        UpdateButtonState();
      }));
}

// The refusal is sent without waiting for an answer, and the letter is deleted at once. Where the
// invitation names no alliance, or the player's own, there is nothing to refuse and only the
// letter goes.
void SubEmailInbox::OnRefuse() {
  if (!isInvitationFromOther()) return;
  const int inviting = g_header.child("fromAllianceId").toInt();
  if (inviting != 0 && inviting != Alliance::getInstance().MyAllianceId())
    Alliance::getInstance().DoRefuse(g_userId, inviting);
  handleDelete();
}

void SubEmailInbox::DrawItem() {
  Super::DrawItem();
  inboxObject->Draw();
}

// Reports.

VG_DESCRIBE(SubEmailReport) { VG_FIELDS(reportObject, btnCompose, btnReplay, lblFrame); }

void SubEmailReport::Init(ComposedMenu* parent) {
  Super::Init(parent);
  reportObject->Init();
}

void SubEmailReport::Update() { reportObject->Update(); }

// Binds its own buttons first, because the base class ends its push by showing the report.
void SubEmailReport::OnPush(const Value& param) {
  bind(btnCompose, "Common.Compose", guard([] {
         if (EmailMenu* menu = mailMenu()) menu->handleCompose();
       }));
  bind(btnReplay, "Battlepop.battlereplay", guard([this] { handleReplay(); }));
  Super::OnPush(param);
}

void SubEmailReport::OnPop() {
  reportObject->Clear();
  Super::OnPop();
  if (EmailMenu* menu = mailMenu()) menu->resetComponentsUnclicked();
}

// Puts the extra buttons back to their plain state before anything else, so that a replay button
// from the previous report does not linger after a step. Compose and replay take turns: exactly
// one of them is visible when this is done.
void SubEmailReport::show() {
  btnCompose->SetVisible(true);
  btnReplay->SetVisible(false);
  lblFrame->SetVisible(false);
  g_header = Message::getInstance().getMessageHeader(MessageCacheType::report, g_index);
  if (!g_header) return;
  const Hash content = g_header.child("boxContent");
  if (content && g_header.has("side")) {
    // Knights that cannot be read are let go here; the report view says what failed when it reads them again.
    try {
      // The sides are numbered 0 and 1, so the other one is 1 - side: a player on side 1 has the
      // enemy on side 0. If either fails to parse, Forget runs, so a half-read pair is not kept.
      const int side = g_header.child("side").toInt();
      GearReport::Instance().ParseSelf(content, side);
      GearReport::Instance().ParseEnemy(content, 1 - side);
    } catch (const std::exception&) {
      GearReport::Instance().Forget();
    }
  }
  // Only a report with all three signs of an alliance war offers a replay; the animation's id is
  // kept for handleReplay.
  if (content && content.has("awar") && content.has("anima_id") && g_header.child("marchtype").toInt() == 13) {
    allianceAnimationId = content.child("anima_id").toText();
    btnReplay->SetVisible(true);
    // The frame glows around the replay for as long as the report is open.
    AlphaFlareAnim::StartAnim(lblFrame.get(), -1)->upperLimit = 0.8f;
    lblFrame->SetVisible(true);
    btnCompose->SetVisible(false);
  } else {
    // Stepping here from an alliance war report would otherwise leave the frame's animation
    // running.
    AlphaFlareAnim::StopAnim(lblFrame.get(), true);
  }
  reportObject->setData(g_header);
}

// Reports are deleted by the "rid" in their header; the message id that letters use is not set for
// them.
void SubEmailReport::handleDelete() {
  Message::getInstance().DeleteReportMessages({g_header.child("rid").toText()}, guard([this] { successDeleteFunc(); }));
}

void SubEmailReport::handleReplay() {
  Global::Log(allianceAnimationId);
  MenuMgr::Instance().PushMenuForTap("AllianceWarReplayMenu", allianceAnimationId, "trans_immediate");
}

// The frame is drawn before the replay button, so the glow lies beneath it.
void SubEmailReport::DrawItem() {
  Super::DrawItem();
  reportObject->Draw();
  if (btnCompose->isVisible()) btnCompose->Draw();
  if (lblFrame->isVisible()) lblFrame->Draw();
  if (btnReplay->isVisible()) btnReplay->Draw();
}

}  // namespace vellgard

namespace vellgard {

VG_DESCRIBE(SubEmailDetail) { VG_FIELDS(detailObject, btnHelp); }

void SubEmailDetail::Init() {
  Super::Init();
  if (btnClose) btnClose->OnClick = [] { MenuMgr::Instance().PopMenu("SubEmailDetail"); };
  detailObject->Init();
}

// A failure to read the battle does not stop the pop-up from opening: the half-built detail is
// cleared, the failure is reported to the server and the player sees an error. The help button is
// set up in both cases.
void SubEmailDetail::OnPush(const Value& param) {
  Super::OnPush(param);
  try {
    detailObject->setData(Hash::fromValue(param));
  } catch (const std::exception& failure) {
    // A battle whose figures cannot be read shows none of them, and says why.
    detailObject->clearComponent();
    LoomNet::reportErrorToServer("SubEmailDetail", {}, "Client Exception",
                                 std::string("a battle's detail: ") + failure.what(), false);
    ErrorMgr::instance().PushError("", Datas::getArString("ModalMessagesViewReports.Unreadable"));
  }
  btnHelp->SetVisible(hasInGameHelp());
  btnHelp->OnClick = [] { openInGameHelp("other", "spirit", Datas::getArString("IngameHelp.wound_Title")); };
}

void SubEmailDetail::Update() {
  Super::Update();
  detailObject->Update();
}

// Clears the detail while the menu is still closing, so that the next battle does not start from
// this one's components.
void SubEmailDetail::OnPop() {
  detailObject->clearComponent();
  Super::OnPop();
}

void SubEmailDetail::DrawItem() {
  detailObject->Draw();
  if (btnHelp->isVisible()) btnHelp->Draw();
}

}  // namespace vellgard
