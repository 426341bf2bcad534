#include "mail/screens/ComposeObj.h"

#include "account/LocaleHelper.h"
#include "alliance/Alliance.h"
#include "alliance/AllianceMemberVO.h"
#include "app/Datas.h"
#include "core/Text.h"
#include "mail/Message.h"
#include "mail/screens/EmailMenu.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/InputTextArea.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

std::string T(std::string_view key) { return Datas::getArString(key); }

}  // namespace

VG_DESCRIBE(ComposeObj) { VG_FIELDS(btnSend, labelTitle, labelTo, labelSubject, icon, txtTo, txtSubject, txtMessage); }

void ComposeObj::Init() {
  Super::Init();
  txtTo->Init();
  txtSubject->Init();
  txtMessage->Init();
  txtMessage->Text->setKeyboardMultiLine();
  btnSend->OnClick = guard([this] { handleSend(); });
}

void ComposeObj::placeRows(bool titled) {
  if (!rowsTop) rowsTop = labelTo->rect.y;
  const float by = (titled ? *rowsTop : labelTitle->rect.y) - labelTo->rect.y;
  if (by == 0) return;
  for (Rect* row : {&labelTo->rect, &txtTo->rect, &icon->rect, &labelSubject->rect, &txtSubject->rect}) row->y += by;
  txtMessage->rect.y += by;
  txtMessage->rect.height -= by;
  // The area lays out its frame and scroll from its rectangle.
  txtMessage->Init();
}

void ComposeObj::setData(const Hash& param) {
  placeRows(!param.child("title").toText().empty());
  txtTo->maxChar = LocaleHelper::GetMaxNameLimit();
  txtTo->SetDisabled(param.child("readonlyto").toBool());
  txtTo->txt = param.child("name").toText();
  txtSubject->maxChar = kSubjectLimit;
  txtSubject->SetDisabled(param.child("readonlysubject").toBool());
  txtSubject->txt = param.child("subject").toText();
  param_ = param.child("param");
  Type = param.child("type").toInt();
  // A reply knows its writer by id as well as by the name that his letter bears.
  replyTo_ = Type == InviteMail || !param_ ? 0 : param_.child("userId").toInt();
  replyName_ = replyTo_ ? std::string(Text::trim(txtTo->txt)) : std::string();
  txtMessage->Text->maxChar = kBodyLimit;
  txtMessage->SetTextContent(param.child("messageBody").toText());
  labelTitle->txt = param.child("title").toText();
  btnSend->txt = T("Common.Send_button");
  labelSubject->txt = T("Common.Subject");
  labelTo->txt = T("Common.To");
  icon->SetVisible(Type == InviteMail);
  if (Type == InviteMail) icon->image = Picture::load("Textures/UI/decoration/Invitations_small2");
}

void ComposeObj::handleSend() {
  const std::string to = txtTo->txt, subject = txtSubject->txt, body = txtMessage->Text->txt;
  // A name of blanks alone names nobody, as the realm reads it too.
  if (Text::trim(to).empty()) return;
  clearKeyboard();
  // Both requests cover the screen until they are answered, so a second tap cannot send the mail twice.
  const auto answered = guard([this](const Hash& answer) { handleResult(answer); });
  if (Type == InviteMail) return Alliance::getInstance().SendInvite(to, subject, body, answered, param_);
  // Names pass from one ruler to another: a reply still addressed to its letter's writer goes to the name that he
  // bears now, which the realm gives by his id, and not to whoever has taken the name that his letter bears.
  if (replyTo_ == 0 || Text::trim(to) != replyName_)
    return Message::getInstance().SendMessage(to, subject, body, answered);
  const int writer = replyTo_;
  Alliance::getInstance().reqGetUserGeneralInfo(
      writer, guard([this, writer, subject, body, answered](const Shared<GeneralUserInfoVO>& info) {
        if (info->userId != writer || info->name.empty())
          return ErrorMgr::instance().PushError("", T("MessagesModal.WriterGone"));
        // The panel says to whom the reply went, should the realm refuse it.
        txtTo->txt = replyName_ = info->name;
        Message::getInstance().SendMessage(info->name, subject, body, answered);
      }));
}

void ComposeObj::handleResult(const Hash& answer) {
  if (!answer.child("ok").toBool()) return;
  MenuMgr::Instance().PushMessage(T("ToastMsg.SentMailSuccess"));
  // The letter is fetched into the Sent box at once, where its writer goes to look for it, rather than with the next
  // refresh that announces it.
  Message::getInstance().DownLoadOutboxs([] {
    if (const auto open = MenuMgr::Instance().openMenu("EmailMenu").as<EmailMenu>()) open->mailArrived();
  });
  EmailMenu* menu = EmailMenu::getInstance();
  if (menu && menu->isInSubMenu())
    menu->PopSubMenu();
  else
    MenuMgr::Instance().PopMenu();
  if (successFunc) successFunc();
}

void ComposeObj::clearKeyboard() { InputText::closeActiveInput(); }

void ComposeObj::Update() { txtMessage->Update(); }

void ComposeObj::Draw() {
  if (!visible) return;
  GuiGroup group(rect);
  DrawDecor();
  labelTitle->Draw();
  btnSend->Draw();
  labelTo->Draw();
  labelSubject->Draw();
  txtTo->Draw();
  if (icon->isVisible()) icon->Draw();
  txtSubject->Draw();
  txtMessage->Draw();
}

VG_DESCRIBE(SubEmailCompose) { VG_FIELDS(composeObject); }

void SubEmailCompose::Init(ComposedMenu* parent) {
  Super::Init(parent);
  composeObject->Init();
  if (btnBack) btnBack->OnClick = guard([this] { handleBackBtn(); });
}

void SubEmailCompose::handleBackBtn() {
  if (EmailMenu* menu = EmailMenu::getInstance()) menu->PopSubMenu();
}

void SubEmailCompose::OnPush(const Value& param) {
  Super::OnPush(param);
  if (btnBack) {
    btnBack->txt = T("Common.Back");
    btnBack->OnClick = guard([this] { handleBackBtn(); });
  }
  composeObject->setData(Hash::fromValue(param));
}

void SubEmailCompose::OnPop() {
  ComposeObj::clearKeyboard();
  Super::OnPop();
}

void SubEmailCompose::Update() { composeObject->Update(); }

// The mail screen's head and parchment show through.
void SubEmailCompose::DrawTitle() {}

void SubEmailCompose::DrawItem() {
  composeObject->Draw();
  if (btnBack) btnBack->Draw();
}

}  // namespace vellgard
