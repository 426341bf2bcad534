#include "mail/screens/InboxObj.h"

#include "alliance/Alliance.h"
#include "alliance/AllianceMemberVO.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "app/UserDetailInfo.h"
#include "chat/GoogleTrans.h"
#include "core/Global.h"
#include "engine/text/Markup.h"
#include "hud/MainChrom.h"
#include "mail/Message.h"
#include "ui/menus/Linker.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {
namespace {

std::string T(std::string_view key) { return Datas::getArString(key); }

bool lists(const Hash& diplomacies, const char* list, int allianceId) {
  for (const Hash& entry : diplomacies.child(list).values())
    if (entry.child("allianceId").toInt() == allianceId) return true;
  return false;
}

/// How the player's alliance stands to another, in the player's words.
std::string allianceDiplomacy(const Hash& seed, int allianceId) {
  const Hash diplomacies = seed ? seed.child("allianceDiplomacies") : Hash();
  if (allianceId == 0 || !diplomacies || !diplomacies.has("allianceId")) return T("Alliance.relationNeutral");
  if (allianceId == diplomacies.child("allianceId").toInt()) return T("Alliance.relationFriendly");
  if (lists(diplomacies, "friendlyToYou", allianceId) || lists(diplomacies, "friendlyToThem", allianceId))
    return T("Alliance.statusPending");
  if (lists(diplomacies, "hostile", allianceId)) return T("Alliance.relationHostile");
  if (lists(diplomacies, "friendly", allianceId)) return T("Alliance.relationFriendly");
  return T("Alliance.relationNeutral");
}

}  // namespace

VG_DESCRIBE(InboxObj) {
  VG_FIELDS(labelDate, iconEnvelope, messageToOrFrom, messageSubject, messageBody, divideline1, translateOriginText,
            userName, actionBtn, translateBtn, linker, scrollView);
}

void InboxObj::Init() {
  Super::Init();
  scrollView->Init();
  messageBody->maxChar = 2000;
  content.clear();
  linkStyle = userName->mystyle;
}

void InboxObj::setData(const Hash& table) {
  scrollView->clearUIObject(true);
  underBody = nullptr;
  // The panel is reused for the next mail, which starts at its first line, however far the last was read.
  scrollView->MoveToTop();
  seed = GameMain::getSeed();
  g_type = table.child("type").toInt();
  g_name = table.child("name").toText();
  g_subject = table.child("subject").toText();
  isSystemUser = table.child("isSystemUser").toBool();
  MessageType = table.child("messageType").toInt();
  g_messageId = table.child("messageId").toInt();
  iconEnvelope->image = Picture::load(MessageType == 1 ? "Textures/UI/decoration/Invitations_icon"
                                                       : "Textures/UI/decoration/fuction_icon_Mail2_big");
  actionBtn->txt = T(MessageType == 1 ? "Alliance.InviteSettings" : "Common.ClickToAction");
  g_userId = table.child("userId").toInt();
  messageToOrFrom->txt = withColon(T(g_type != 0 ? "Common.To" : "Common.From")) + "  ";
  labelDate->txt = Global::DateTime(table.child("date").toLong());
  // A ruler's letter shows any tags in it as typed; the realm's own mails may colour theirs.
  messageSubject->mystyle.text.markup = messageBody->mystyle.text.markup = isSystemUser;
  messageSubject->txt = g_subject;
  messageBody->txt.clear();
  content.clear();
  userName->txt = engine::Markup::escape(g_name);
  userName->OnClick = guard([this] { handleProfile(); });
  // The name follows its caption and the caption's two blanks, however long the caption runs in the player's
  // language; it reads as a link only when it opens a profile, which the realm's own mail and the addressee of a sent
  // one have none of.
  userName->rect.x = messageToOrFrom->rect.x + messageToOrFrom->GetWidth();
  userName->mystyle = linkStyle;
  if (isSystemUser || g_userId == 0)
    userName->mystyle.normal.textColor = userName->mystyle.active.textColor = messageSubject->mystyle.normal.textColor;
  senderLang = table.child("lang").toText();
  translateBtn->OnClick = guard([this] { translateClick(); });
  translateOriginText->txt = T("Chat.Translate_Text1");
  translateBtn->SetVisible(false);
  translateOriginText->SetVisible(false);
  // A new mail starts untranslated, and an answer still out for the last one is dropped when it comes.
  translateMessageNum = 0;
  Message::getInstance().view(g_type != 0 ? "outbox" : "inbox", g_messageId,
                              guard([this](const Hash& found) { resultFunc(found); }),
                              table.child("isSys").toInt() == 1);
  scrollView->AutoLayout();
}

void InboxObj::resultFunc(const Hash& found) {
  const std::string body = found.child("messageBody").toText();
  messageBody->txt = body;
  content = translateMessageText = body;
  messageBody->rect.y = 0;
  scrollView->addUIObject(messageBody);
  underBody = nullptr;
  if (found.child("isInvitation").toInt() != 0 || MessageType == 1) {
    // The button fits its words, however long they run in the player's language.
    actionBtn->rect = {messageBody->rect.x, 0, actionBtn->GetWidth() + 30, actionBtn->rect.height};
    actionBtn->OnClick = guard([this] { handleClickAction(); });
    scrollView->addUIObject(actionBtn);
    underBody = actionBtn;
    underBodyGap = 20;
  } else if (!found.child("destination").toText().empty()) {
    LinkUI(found.child("destination").toText(), found.child("displayTxt").toText());
    linker->rect.x = messageBody->rect.x;
    scrollView->addUIObject(linker);
    underBody = linker;
    underBodyGap = 30;
  }
  layOutBody();
}

void InboxObj::layOutBody() {
  messageBody->AutoHeight();
  if (underBody) underBody->rect.y = messageBody->rect.y + messageBody->rect.height + underBodyGap;
  scrollView->AutoLayout();
}

void InboxObj::LinkUI(const std::string& destination, const std::string& text) {
  if (destination.starts_with(urlPrefix))
    return linker->setUrlLinker(text, destination.substr(std::string_view(urlPrefix).size()));
  // The panel's link serves mail after mail: one of a kind that the game does not know has no action, rather than the
  // one that the mail read before it had.
  linker->InnerClick = nullptr;
  linker->url.clear();
  linker->setInnerLinker(text, destination);
}

void InboxObj::handleClickAction() {
  if (MessageType == 1) {
    MenuMgr::Instance().PushMenuForTap("UserSettingMenu", Hash{{"barIndex", 0}});
  } else if (const auto hud = GameMain::hud()) {
    hud->openAlliance();
  }
}

UserDetailInfo InboxObj::parseDataToDetailInfo(const Hash& node, const Hash& seed) {
  // What the answer leaves out shows as a dash, not as a zero the player never had.
  const auto orDash = [&](std::string_view key) { return node.has(key) ? node.child(key).toText() : "---"; };
  UserDetailInfo user;
  user.userId = node.child("userId").toInt();
  user.userName = orDash("name");
  user.userLevel = orDash("title");
  user.might = orDash("might");
  user.allianceId = node.child("allianceId").toInt();
  user.allianceName = user.allianceId != 0 ? node.child("allianceName").toText() : "---";
  user.allianceDip = user.allianceId != 0 ? allianceDiplomacy(seed, user.allianceId) : "---";
  user.race = node.child("race").toInt();
  user.glory = node.child("glory").toText();
  user.viewFrom = UserDetailInfo::ViewFromMail;
  return user;
}

void InboxObj::handleProfile() {
  if (isSystemUser || g_userId == 0) return;
  Alliance::getInstance().reqGetUserGeneralInfo(
      g_userId, guard([this](const Shared<GeneralUserInfoVO>& info) {
        if (!info) return;
        MenuMgr::Instance().PushMenuForTap(
            "PlayerProfile", makeShared<UserDetailInfo>(parseDataToDetailInfo(info->rawData, seed)), "trans_pop");
      }));
}

bool InboxObj::offersTranslation() const {
  return MessageType != 1 && senderLang != Datas::Instance().GetLanguageAb() && GameMain::exists() &&
         GameMain::instance().CurTranslate();
}

void InboxObj::translateClick() {
  ++translateMessageNum;
  const int forMail = g_messageId;
  GoogleTrans::instance().Trans(g_subject + "&&&" + translateMessageText,
                                guard([this, forMail](bool ok, const std::string& language, const std::string& text) {
                                  callbackMessage(forMail, ok, language, text);
                                }));
}

void InboxObj::callbackMessage(int messageId, bool ok, const std::string& language, const std::string& text) {
  if (messageId != g_messageId) return;
  if (!ok) {
    // The letter stays as it stands, and the next tap tries again.
    --translateMessageNum;
    MenuMgr::Instance().PushMessage(T("Error.err_67"));
    return;
  }
  if (translateMessageNum % 2 == 1) {
    translateOriginText->txt = language;
    if (const auto split = text.find("&&&"); split != std::string::npos) {
      messageSubject->txt = text.substr(0, split);
      messageBody->txt = text.substr(split + 3);
    } else {
      messageSubject->txt = text.substr(0, text.find('&'));
      messageBody->txt = text.substr(text.rfind('&') == std::string::npos ? 0 : text.rfind('&') + 1);
    }
  } else {
    translateOriginText->txt = T("Chat.Translate_Text1");
    messageBody->txt = translateMessageText;
    messageSubject->txt = g_subject;
  }
  // A translation runs longer or shorter than the letter: the body takes the height of what it now says.
  layOutBody();
}

void InboxObj::Update() {
  scrollView->Update();
  const bool offered = offersTranslation();
  translateBtn->SetVisible(offered);
  translateOriginText->SetVisible(offered);
  // The subject reaches to the translation's language, or to the row's end when nothing is offered to translate.
  const float end = offered ? translateOriginText->rect.x : labelDate->rect.x + labelDate->rect.width;
  messageSubject->rect.width = end - messageSubject->rect.x;
}

void InboxObj::Draw() {
  if (!visible) return;
  GuiGroup group(rect);
  DrawDecor();
  for (const auto& label : {iconEnvelope, messageToOrFrom, labelDate, messageSubject, divideline1}) label->Draw();
  userName->Draw();
  translateBtn->Draw();
  translateOriginText->Draw();
  scrollView->Draw();
}

}  // namespace vellgard
