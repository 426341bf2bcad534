// What the chat screen sends, and its private conversations.
#include "chat/ChatMenu.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "chat/ChatData.h"
#include "chat/ChatNotices.h"
#include "chat/SocketConnect.h"
#include "core/BuildSetting.h"
#include "core/Global.h"
#include "core/Text.h"
#include "debug/cheat/ChatCheatHandler.h"
#include "engine/device/Device.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/InputBox.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {
namespace {

constexpr int kLeastTitle = 10;
constexpr std::size_t kConversationRows = 40;
constexpr int kLongestLine = 140;
constexpr Color colorRed{235 / 255.f, 29 / 255.f, 38 / 255.f, 1};
constexpr Color colorWhite{1, 1, 1, 1};

bool startsWithPrefix(const std::string& text) { return !text.empty() && (text[0] == '@' || text[0] == '/'); }

}  // namespace

// Sending

std::string ChatMenu::parseWhisperTarget(const std::string& sendMessage) const {
  if (startsWithPrefix(sendMessage)) {
    const std::vector<std::string> parts = Text::split(sendMessage, ' ');
    if (parts.size() < 2) return {};
    return parts[0].substr(1);
  }
  if (!sendMessage.empty() && g_selTab == tabSelPrivate && g_showPrivateDetail)
    return curPrivateChat["username"].toText();
  return {};
}

std::string ChatMenu::parseChatContent(const std::string& message) {
  if (!startsWithPrefix(message)) return std::string(Text::trim(message));
  const std::size_t blank = message.find(' ');
  if (blank == std::string::npos || blank == 0) return {};
  return std::string(Text::trim(message.substr(blank + 1)));
}

void ChatMenu::levelRequirement(int channel, const std::string& whisperTo) {
  Hash row = channel == ChatClient::TYPE_PRIVATE && !whisperTo.empty()
                 ? Hash{{"chatId", 0},
                        {"username", ChatSelf::name()},
                        {"userid", Datas::Instance().tvuid()},
                        {"time", ChatSelf::timeNow()},
                        {"message", "Chat_NotSent"},
                        {"type", std::string(ChatType::CHAT_LEVEL_REQUIREMENT)},
                        {"to", whisperTo}}
                 : Hash{{"username", ChatSelf::name()},
                        {"time", ChatSelf::timeNow()},
                        {"message", "Chat_NotSent"},
                        {"type", std::string(ChatType::CHAT_LEVEL_REQUIREMENT)}};
  // Filed with the client that feeds the screen, so that the player sees it in either mode.
  if (chatinType == CHATINSOCKET)
    SocketConnect::getInstance().AddOwnItem(row, channel);
  else
    ChatData::getInstance().AddOwnItem(row, channel);
}

void ChatMenu::onSendChat(const std::string& typed) {
  std::string text = typed;
  if (text.empty()) {
    text = g_messageTxt->GetText();
    g_messageTxt->SetText("");
    androidChat.SetText("");
  }
  text = std::string(Text::trim(text));
  if (text.empty()) return;
  if (Text::length(text) > kLongestLine) text = Text::substring(text, 0, kLongestLine);
  const std::string target = parseWhisperTarget(text);
  std::string type;
  if (!target.empty())
    type = ChatType::CHAT_WHISPER;
  else if (g_selTab == tabSelGlobal)
    type = ChatType::CHAT_GLOBLE;
  else if (inAlliance() && g_selTab == tabSelAlliance)
    type = isOfficer && tbOfficer->selectedIndex() == 1 ? ChatType::CHAT_OFFICER : ChatType::CHAT_ALLIANCE;
  int channel = getChatTypeIndex(type);
  const std::string content = parseChatContent(text);
  if (GameMain::getSeed().at("player.title").toInt() < kLeastTitle) {
    if (startsWithPrefix(text)) channel = ChatClient::TYPE_GLOBAL;
    return levelRequirement(channel, target);
  }
  if (BuildSetting::INTERNAL_VERSION != 0 && text.front() == '\\') {
    std::optional<std::string> reply;
    try {
      reply = Cheat::ChatCheatHandler::Instance().HandleCheatCode(text);
    } catch (const std::exception& failure) {
      Global::Log(std::string("cheat failed: ") + failure.what());
      return;
    }
    if (reply) {
      const Hash row = buildChatItem(ChatClient::TYPE_GLOBAL, *reply, "");
      if (chatinType == CHATINSOCKET)
        SocketConnect::getInstance().AddOwnItem(row, ChatClient::TYPE_GLOBAL);
      else
        ChatData::getInstance().addGlobalItem(row);
      return;
    }
  }
  if (chatinType == CHATINSOCKET)
    SocketConnect::getInstance().sendChat(type, content, target);
  else
    ChatData::getInstance().sendChat(type, content, target);
  if (type != ChatType::CHAT_WHISPER || target.empty()) return;
  if (!g_showPrivateDetail) {
    g_messageTxt->SetText("/" + target + " ");
    androidChat.SetText("/" + target + " ");
  }
  if (content.empty()) return;
  const Hash echo = buildChatItem(ChatClient::TYPE_PRIVATE, content, target);
  if (chatinType == CHATINSOCKET) {
    SocketConnect::getInstance().AddOwnItem(echo, ChatClient::TYPE_GLOBAL);
    if (inAlliance()) SocketConnect::getInstance().AddOwnItem(echo, ChatClient::TYPE_ALLIANCE);
  } else {
    ChatData::getInstance().addGlobalItem(echo);
    if (inAlliance()) ChatData::getInstance().AddOwnItem(echo, ChatClient::TYPE_ALLIANCE);
  }
}

void ChatMenu::activeKeyboard(const std::string& whisperUserName) {
  if (whisperUserName.empty()) return;
  g_messageTxt->SetText("/" + whisperUserName + " ");
  androidChat.SetText("/" + whisperUserName + " ");
  if (showInput()) g_messageTxt->SetFocus();
  androidChat.OnIndexChanged(false, g_selTab == tabSelAlliance);
  androidChat.ShowKeyboard(true);
}

void ChatMenu::Return() {
  onSendChat("");
  g_messageTxt->Done();
}

void ChatMenu::Hide() { g_messageTxt->Done(); }

void ChatMenu::setMoveSpeed(float /*keyboardHeight*/) {
  // The desktop's bar sits over the box; the panel does not need to rise.
}

void ChatMenu::clearAllianceChat() {
  g_localItemsAlliance->clear();
  g_localItemOfficer->clear();
  g_needUpdateAlliance = g_needUpdateOfficer = true;
}

void ChatMenu::giveHelpSuccess(const Hash& data) {
  MenuMgr::Instance().PushMessage(data["inviterName"].toText() + ": " +
                                  Datas::getArString("AllianceHelp.YouHaveHelped"));
}

// The private tab

Hash ChatMenu::BuildPrivateSendMsgForUI(const Hash& row) const {
  Hash copy = Hash::make();
  for (const char* key : {"chatId", "userid", "time", "message", "type", "to"}) copy.set(key, row[key].toText());
  copy.set("username", Datas::getArString("Common.You"));
  copy.set("privateuserName", row["to"].toText());
  ChatSelf::putGloryBadges(copy);
  return copy;
}

void ChatMenu::GeneratePrivateList(const Hash& received) {
  if (!received) return;
  const bool own = !received.has("userid") || received["userid"].toInt() == Datas::Instance().tvuid();
  const Hash row = own ? BuildPrivateSendMsgForUI(received) : received;
  auto found = std::ranges::find_if(g_privateDetailList, [&](const PrivateDetail& talk) {
    return (!own && talk.userID == row["userid"].toInt()) ||
           (own && Text::equalsIgnoreCase(talk.userName, row["to"].toText()));
  });
  if (found == g_privateDetailList.end()) {
    if (own) return;
    if (g_privateDetailList.size() >= g_PrivateListNum) g_privateDetailList.erase(g_privateDetailList.begin());
    g_privateDetailList.push_back(
        {row["username"].toText(), row["userid"].toInt(), 0, false, row["allianceName"].toText(), {}});
    found = g_privateDetailList.end() - 1;
  }
  found->lastChatID = row["chatId"].toInt();
  if (!own) found->bNew = true;
  ChatClient::addItem(found->detailList, row, false);
  while (found->detailList.size() > kConversationRows) found->detailList.pop_front();
  g_needUpdatePrivate = true;
  if (g_showPrivateDetail && curPrivateChat["userid"].toInt() == found->userID) {
    detailRows->push_back(row.toValue());
    found->bNew = false;
    scrollToEnd(*privateDetail);
  }
}

void ChatMenu::rebuildPrivateList() {
  privateRows->clear();
  g_NewPrivate = 0;
  for (const PrivateDetail& talk : g_privateDetailList) {
    const Hash last = talk.detailList.empty() ? Hash::make() : talk.detailList.back();
    if (talk.bNew) ++g_NewPrivate;
    privateRows->push_back(Hash{
        {"chatId", last["chatId"].toInt()},
        {"username", talk.userName},
        {"userid", talk.userID},
        {"time", last["time"].toText()},
        {"message", last["message"].toText()},
        {"type", std::string(ChatType::CHAT_WHISPER)},
        {"allianceName", talk.allianceName},
        {"new", talk.bNew}}.toValue());
  }
  scrollToEnd(*privateScrollView);
  privateAlert->SetVisible(!g_showPrivateDetail && g_privateDetailList.empty());
  UpdatePrivateListNum();
}

void ChatMenu::UpdatePrivateListNum() {
  lblPrivateListNum->txt = Datas::getArString(
      "Chat.ConversationNumber", {static_cast<int>(g_privateDetailList.size()), static_cast<int>(g_PrivateListNum)});
  lblPrivateListNum->SetTextColor(g_privateDetailList.size() >= g_PrivateListNum ? colorRed : colorWhite);
  lblNew->txt = Datas::getArString("Chat.ConversationNew", {g_NewPrivate});
}

void ChatMenu::OpenPrivateDetail(const Hash& summary) {
  curPrivateChat = summary;
  detailRows->clear();
  for (PrivateDetail& talk : g_privateDetailList)
    if (talk.userID == summary["userid"].toInt()) {
      if (std::exchange(talk.bNew, false)) g_NewPrivate = std::max(0, g_NewPrivate - 1);
      for (const Hash& row : talk.detailList) detailRows->push_back(row.toValue());
    }
  conversationTitle->txt = summary["username"].toText();
  g_showPrivateDetail = true;
  showTab();
  androidChat.OnIndexChanged(false, false);
  scrollToEnd(*privateDetail);
}

void ChatMenu::BackToList() {
  g_showPrivateDetail = false;
  g_messageTxt->Done();
  showTab();
}

void ChatMenu::handleEmptyPrivate() {
  MenuMgr::Instance().PushConfirmDialog(Datas::getArString("Chat.DeleteAllConversation"), "", guard([this] {
                                          g_privateDetailList.clear();
                                          g_NewPrivate = 0;
                                          g_needUpdatePrivate = true;
                                        }),
                                        nullptr, true);
}

}  // namespace vellgard
