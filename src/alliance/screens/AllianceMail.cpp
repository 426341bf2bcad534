/*
 * Lets the player write a letter and sends it through the alliance's message request. The table
 * given at opening is kept, because sending takes the recipient, tile and type from it, while the
 * subject and message are read from the input fields as they stand at that moment. Sending does
 * not close the letter; the callback passed with the request does, and then shows a message.
 */
#include "alliance/screens/AllianceMail.h"

#include "alliance/Alliance.h"
#include "app/Datas.h"
#include "app/Phrases.h"
#include "engine/text/Markup.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

namespace {

std::string text(std::string_view key) { return Datas::getArString(key); }

}  // namespace

VG_DESCRIBE(AllianceMail) {
  VG_FIELDS(l_to, l_toname, l_subject, l_message, l_line, it_subject, it_message, btn_cancel, btn_send);
}

void AllianceMail::Init() {
  Super::Init();
  l_to->txt = text("Common.To");
  l_subject->txt = withColon(text("Common.Subject"));
  l_message->txt = withColon(text("Common.Message"));
  btn_cancel->txt = text("Common.Cancel");
  btn_send->txt = text("Common.Send_button");
  btn_cancel->OnClick = guard([this] { buttonHandler("CANCEL"); });
  btn_send->OnClick = guard([this] { buttonHandler("SEND"); });
  it_message->setKeyboardMultiLine();
}

void AllianceMail::OnPush(const Value& param) {
  Super::OnPush(param);
  data = Hash::fromValue(param);
  title->txt = data.child("title").toText();
  l_toname->txt = engine::Markup::escape(data.child("toname").toText());
  // The caption's width changes with the language, so it is measured: a caption at 20 and 45 wide
  // puts the name at 75.
  l_toname->rect.x = l_to->rect.x + l_to->GetWidth() + 10;
  it_subject->txt = data.child("subject").toText();
  it_message->txt = data.child("message").toText();
}

void AllianceMail::buttonHandler(const std::string& parameter) {
  // Whatever is not "SEND" closes the letter unsent.
  if (parameter == "SEND") return senderFunc();
  MenuMgr::Instance().PopMenu("AllianceMail");
}

void AllianceMail::senderFunc() {
  Alliance::getInstance().reqAllianceSendMessage(data.child("toIds").toInt(), data.child("tileId").toText(),
                                                 it_subject->txt, it_message->txt, data.child("type").toText(),
                                                 guard([this] { sendOk(); }));
}

void AllianceMail::sendOk() {
  MenuMgr& menus = MenuMgr::Instance();
  // The player may have cancelled while the letter was on its way, so it is closed only if still
  // open; the message appears either way.
  if (menus.hasMenuByName("AllianceMail")) menus.PopMenu("AllianceMail");
  menus.PushMessage(text("ToastMsg.Alliance_MailSucess"));
}

}  // namespace vellgard
