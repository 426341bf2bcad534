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
#include "engine/text/Markup.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/InputBox.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {
namespace {

// Turns the line the player types into a message and keeps the private conversations. onSendChat
// works out the addressee, the channel and the words, then hands them to SocketConnect or
// ChatData, whichever chatinType names; refusals and echoes are filed with that same client.
// g_privateDetailList is the record of the conversations, and the rows on the private tab are made
// from it by rebuildPrivateList. GeneratePrivateList files a row there and raises
// g_needUpdatePrivate, which the rebuild lowers again. g_NewPrivate counts the unread
// conversations, so code that marks one as read must lower the count too.
constexpr Color colorRed{235 / 255.f, 29 / 255.f, 38 / 255.f, 1};

bool startsWithPrefix(const std::string& text) { return !text.empty() && (text[0] == '@' || text[0] == '/'); }

}  // namespace

// Sending

std::string ChatMenu::parseWhisperTarget(const std::string& sendMessage) const {
  // A sign with only one word after it names nobody: "/Ann hello" splits into "/Ann" and "hello"
  // and gives "Ann", while "/Ann" alone gives an empty target. A signed line never falls through
  // to the open conversation, so a whisper to someone else can be written from inside one.
  if (startsWithPrefix(sendMessage)) {
    const std::vector<std::string> parts = Text::split(sendMessage, ' ');
    if (parts.size() < 2) return {};
    return parts[0].substr(1);
  }
  if (!sendMessage.empty() && g_selTab == tabSelPrivate && g_showPrivateDetail) return privateDetail->chatUserName;
  return {};
}

// Counterpart of parseWhisperTarget: drops the signed first word and keeps the rest, so "/Ann
// hello there" gives "hello there". A signed line without a blank has no content, and an unsigned
// line is kept whole apart from the trimming.
std::string ChatMenu::parseChatContent(const std::string& message) {
  if (!startsWithPrefix(message)) return std::string(Text::trim(message));
  const std::size_t blank = message.find(' ');
  if (blank == std::string::npos || blank == 0) return {};
  return std::string(Text::trim(message.substr(blank + 1)));
}

// Files a notice of type CHAT_LEVEL_REQUIREMENT in the player's own lists in place of the line he
// tried to send. The whisper form carries his own "userid" and the partner under "to", because
// IsPrivateSendMsg tells an own row by the first and GeneratePrivateList finds the conversation by
// the second.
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
  // The bar's own Send hands over what it held; any other way in reads the line where it is typed.
  std::string text = typed.empty() ? typedText() : typed;
  // The box is emptied only after it was read, and before the checks below, so that a refused or
  // handled line does not stay in it. The branch for a line without a channel has to put its text
  // back by hand.
  setTypedText("");
  text = std::string(Text::trim(text));
  if (text.empty()) return;
  // The cut comes before the name is taken off, so the sign and the name count towards the longest
  // line as well as the words.
  if (Text::length(text) > ChatClient::kLongestLine) text = Text::substring(text, 0, ChatClient::kLongestLine);
  // A name with blanks, which "/" and the first word alone would cut short, counts whole when the box was made ready
  // for it; any other line is read word by word.
  const auto known = knownWhisper(text);
  // With "Red Fox" remembered, "/Red Fox hi" gives the target "Red Fox" and the content "hi"; read
  // word by word it would give "Red" and "Fox hi". Target and content must come from the same
  // reading, which is why both choose by the same test.
  const std::string target = known ? known->first : parseWhisperTarget(text);
  std::string type;
  // A target outranks the tab, so "/Ann hi" typed on the alliance tab is a whisper. The private
  // tab has no branch of its own: plain text on its list leaves the type empty, just as plain text
  // on the alliance tab does for a ruler without an alliance.
  if (!target.empty())
    type = ChatType::CHAT_WHISPER;
  else if (g_selTab == tabSelGlobal)
    type = ChatType::CHAT_GLOBLE;
  else if (inAlliance() && g_selTab == tabSelAlliance)
    type = isOfficer && tbOfficer->selectedIndex() == 1 ? ChatType::CHAT_OFFICER : ChatType::CHAT_ALLIANCE;
  if (type.empty()) {
    // A line written for allies by a ruler in no alliance would otherwise go out to the whole world: it is not sent,
    // and stays where it was typed, so that erasing it there erases it.
    setTypedText(text);
    return;
  }
  int channel = getChatTypeIndex(type);
  const std::string content = known ? known->second : parseChatContent(text);
  // Below the least title nothing is handed to a client for sending, and the rain words and cheat
  // codes further down are not reached either.
  if (GameMain::getSeed().at("player.title").toInt() < ChatClient::kLeastTitle) {
    // A whisper written with a sign gets its notice among the world's lines, in the short form
    // without an addressee. One written in an open conversation has no sign, keeps the private
    // channel and gets its notice there.
    if (startsWithPrefix(text)) channel = ChatClient::TYPE_GLOBAL;
    return levelRequirement(channel, target);
  }
  // The whole line is compared, not the parsed content. A line that switches the rain still goes
  // on to be sent.
  snowSwitch(text);
  // Only internal builds look at lines that begin with a backslash. A reply is filed as a world
  // row for the player and ends the sending; no reply lets the line go out as ordinary chat; an
  // exception is logged and the line dropped. The text cannot be empty here, which front() relies
  // on.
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
  // From here on only whispers are left.
  if (type != ChatType::CHAT_WHISPER || target.empty()) return;
  // Makes the box ready for the next line to the same ruler. An open conversation needs no such
  // help, since parseWhisperTarget takes its partner for any unsigned line.
  if (!g_showPrivateDetail) prefillWhisper(target);
  if (content.empty()) return;
  // The player's copy of the whisper is built as a private row but filed under the world channel,
  // and under the alliance channel if he has one, so that it shows among the lines of those tabs.
  const Hash echo = buildChatItem(ChatClient::TYPE_PRIVATE, content, target);
  if (chatinType == CHATINSOCKET) {
    SocketConnect::getInstance().AddOwnItem(echo, ChatClient::TYPE_GLOBAL);
    if (inAlliance()) SocketConnect::getInstance().AddOwnItem(echo, ChatClient::TYPE_ALLIANCE);
  } else {
    ChatData::getInstance().addGlobalItem(echo);
    if (inAlliance()) ChatData::getInstance().AddOwnItem(echo, ChatClient::TYPE_ALLIANCE);
  }
}

// The words are looked up in the current language, and a key without a text is skipped. Case is
// ignored, but the line must equal the words entirely: more words around them switch nothing.
void ChatMenu::snowSwitch(const std::string& message) {
  for (const auto& [key, on] : {std::pair{"Common.RainOn", true}, std::pair{"Common.RainOff", false}}) {
    if (!Datas::IsExistString(key)) continue;
    if (Text::equalsIgnoreCase(std::string(Text::trim(Datas::getArString(key))), message))
      GameMain::instance().setRainEffect(on);
  }
}

// The name goes into the box before the keyboard is shown, so the player starts typing behind it.
// An empty name changes nothing, not even the name remembered before.
void ChatMenu::activeKeyboard(const std::string& whisperUserName) {
  if (whisperUserName.empty()) return;
  prefillWhisper(whisperUserName);
  if (showInput() && engine::device::isAndroid()) g_messageTxt->SetFocus();
  androidChat.OnIndexChanged(false, g_selTab == tabSelAlliance);
  androidChat.ShowKeyboard(true);
}

// For "Red Fox" the box holds "/Red Fox " with the closing blank, which is the form that
// knownWhisper recognises once words follow. Writing the box without setting whisperName would
// make such a name be read as "Red".
void ChatMenu::prefillWhisper(const std::string& name) {
  whisperName = name;
  setTypedText("/" + name + " ");
}

std::optional<std::pair<std::string, std::string>> ChatMenu::knownWhisper(const std::string& text) const {
  if (whisperName.empty() || !startsWithPrefix(text)) return std::nullopt;
  const std::string_view after = std::string_view(text).substr(1);
  // The box trims its line, so the name alone stands for a whisper with nothing to say.
  if (after == whisperName) return std::pair{whisperName, std::string()};
  // The blank behind the name keeps a longer name from matching: with "Ann" remembered, "/Anna hi"
  // starts the same but goes on with "a", so it is left to the reading word by word. The size is
  // compared first so that the index stays inside the text. Case counts here.
  if (!after.starts_with(whisperName) || after.size() <= whisperName.size() || after[whisperName.size()] != ' ')
    return std::nullopt;
  return std::pair{whisperName, std::string(Text::trim(after.substr(whisperName.size() + 1)))};
}

void ChatMenu::Return() {
  // The empty argument makes onSendChat read the line from where it is typed. Sending comes before
  // endTyping so that the line is read while typing is still open.
  onSendChat("");
  endTyping();
}

void ChatMenu::Hide() { endTyping(); }

void ChatMenu::setMoveSpeed(float /*keyboardHeight*/) {
  // The desktop's bar sits over the box; the panel does not need to rise.
}

void ChatMenu::clearAllianceChat() {
  // Both rooms belong to the same alliance and are emptied together. The flags mark their views as
  // out of date, since clearing the lists does not touch the rows on the screen.
  g_localItemsAlliance->clear();
  g_localItemOfficer->clear();
  g_needUpdateAlliance = g_needUpdateOfficer = true;
}

void ChatMenu::pushMessage(const std::string& msg) {
  MenuMgr::Instance().PushMessage(msg, Rect{0, -100, 640, 100}, Rect{0, 0, 640, 100});
}

void ChatMenu::giveHelpSuccess(const Hash& data) {
  // The name is escaped because a player chooses it and the toast's text may be read as markup.
  MenuMgr::Instance().PushMessage(engine::Markup::escape(data["inviterName"].toText()) + ": " +
                                  Datas::getArString("AllianceHelp.YouHaveHelped"));
}

// The private tab

bool ChatMenu::IsPrivateSendMsg(const Hash& row) {
  return !row.has("userid") || row["userid"].toInt() == Datas::Instance().tvuid();
}

// Builds a fresh row, so the received one keeps its values. The race and alliance fields are set
// empty, which lets rebuildPrivateList pass over own rows when it looks for the partner's race.
// "privateuserName" repeats the addressee, as buildChatItem does for a row the player sends.
Hash ChatMenu::BuildPrivateSendMsgForUI(const Hash& row) const {
  Hash copy = Hash::make();
  for (const char* key : {"chatId", "userid", "time", "message", "type", "to"}) copy.set(key, row[key].toText());
  copy.set("username", Datas::getArString("Common.You"));
  for (const char* key : {"race", "allianceName", "allianceID"}) copy.set(key, std::string());
  copy.set("privateuserName", row["to"].toText());
  ChatSelf::putGloryBadges(copy);
  return copy;
}

// Finds the conversation of a row, opens one if a partner's row has none, and adds the row to it.
// Partners are matched by id, own rows by the addressee's name without regard to case, because an
// own row's "userid" is the player's. An empty hash is ignored.
void ChatMenu::GeneratePrivateList(const Hash& received) {
  if (!received) return;
  const bool own = IsPrivateSendMsg(received);
  const Hash row = own ? BuildPrivateSendMsgForUI(received) : received;
  // A received row names its author; an own row names the partner under "to".
  auto found = std::ranges::find_if(g_privateDetailList, [&](const PrivateDetail& talk) {
    return (!own && talk.userID == row["userid"].toInt()) ||
           (own && Text::equalsIgnoreCase(talk.userName, row["to"].toText()));
  });
  if (found == g_privateDetailList.end()) {
    // An own row never opens a conversation: without one for its addressee it is dropped here.
    if (own) {
      if (std::ranges::none_of(g_privateDetailList, &PrivateDetail::bNew)) g_needUpdatePrivate = false;
      return;
    }
    // The oldest talk makes room, unless the player is reading it: what he writes there would have nowhere to go.
    if (g_privateDetailList.size() >= g_PrivateListNum) {
      // New conversations are added at the end, so the first match is the oldest. With 20 held,
      // the 21st partner pushes out the first one, or the second if the first is open on the
      // screen. The fallback to begin() keeps erase from being given end().
      const auto oldest = std::ranges::find_if(g_privateDetailList, [this](const PrivateDetail& talk) {
        return !g_showPrivateDetail || privateDetail->userId != talk.userID;
      });
      g_privateDetailList.erase(oldest == g_privateDetailList.end() ? g_privateDetailList.begin() : oldest);
    }
    g_privateDetailList.push_back(
        {row["username"].toText(), row["userid"].toInt(), 0, false, row["allianceName"].toText(), {}});
    // Erasing and adding both can invalidate iterators, so the new entry is looked up afresh.
    found = g_privateDetailList.end() - 1;
  }
  // An own row has no id of the realm's yet, so the newest known id stays.
  if (row["chatId"].toInt() != 0) found->lastChatID = row["chatId"].toInt();
  // Only a partner's row makes a conversation unread. The flag then asks for the list to be made
  // anew, while an open conversation gets the row directly.
  if (!own) found->bNew = true;
  ChatClient::addItem(found->detailList, row, false);
  g_needUpdatePrivate = true;
  if (g_showPrivateDetail && privateDetail->userId == found->userID) privateDetail->addDetailItem(row);
}

void ChatMenu::fileHistoryLine(const Hash& row) {
  // A line counts as held when its words and its time are both equal, so the same words sent at
  // another time are filed as a line of their own.
  const auto talk = std::ranges::find(g_privateDetailList, row["userid"].toInt(), &PrivateDetail::userID);
  if (talk != g_privateDetailList.end() && std::ranges::any_of(talk->detailList, [&](const Hash& held) {
        return held["message"].toText() == row["message"].toText() && held["time"].toText() == row["time"].toText();
      }))
    return;
  // Filing a partner's line marks the conversation unread, so the loop that clears the mark has to
  // come after it.
  GeneratePrivateList(row);
  // The player is reading this conversation.
  for (PrivateDetail& open : g_privateDetailList)
    if (open.userID == row["userid"].toInt()) open.bNew = false;
}

void ChatMenu::rebuildPrivateList() {
  // Without conversations the counters and the flag are reset here, since the loop below would
  // have nothing to do it with. The hint about the empty list stays hidden while a conversation
  // covers it.
  if (g_privateDetailList.empty()) {
    privateScrollView->Clear();
    privateScrollView->AutoLayout();
    g_NewPrivate = 0;
    g_needUpdatePrivate = false;
    privateAlert->SetVisible(!g_showPrivateDetail);
    UpdatePrivateListNum();
    return;
  }
  if (privateScrollView->numUIObject() > 0) {
    privateScrollView->Clear();
    g_NewPrivate = 0;
  }
  for (const PrivateDetail& talk : g_privateDetailList) {
    // A conversation can hold no lines; an empty hash then stands in, so that the fields read from
    // it below have something to be read from.
    const Hash last = talk.detailList.empty() ? Hash::make() : talk.detailList.back();
    // The player's own rows carry no race: the partner's is that of his newest line.
    const auto partnerRow = std::ranges::find_if(talk.detailList.rbegin(), talk.detailList.rend(),
                                                 [](const Hash& row) { return row["race"].toInt() != 0; });
    // The name, id and alliance come from the conversation, not from its last line, which may be
    // the player's own and would then name him instead of the partner.
    const Hash summary{{"chatId", last["chatId"].toInt()},
                       {"username", talk.userName},
                       {"userid", talk.userID},
                       {"race", partnerRow == talk.detailList.rend() ? 0 : (*partnerRow)["race"].toInt()},
                       {"time", last["time"].toText()},
                       {"message", last["message"].toText()},
                       {"type", std::string(ChatType::CHAT_WHISPER)},
                       {"to", last["to"].toText()},
                       {"allianceName", talk.allianceName},
                       {"allianceID", last["allianceID"].toText()},
                       {"new", talk.bNew}};
    // Each row is a copy of the template placed under the view's node, and is made visible
    // explicitly. The unread ones are counted in the same pass, so the count and the marks agree.
    PrivateItem& row = engine::clone(*tempPrivateItem, &privateScrollView->node());
    row.visible = true;
    if (talk.bNew) ++g_NewPrivate;
    row.SetRowData(summary.toValue());
    privateScrollView->addUIObject(Ref<UIObject>(&row));
  }
  privateScrollView->AutoLayout();
  privateScrollView->MoveToBottom();
  privateAlert->SetVisible(false);
  // The rows just counted what is new, so showing the tab has nothing to add to it.
  init_NewPrivate = true;
  UpdatePrivateListNum();
  g_needUpdatePrivate = false;
}

void ChatMenu::InitPrivateNewMessage() {
  // Counts the unread conversations once. While a rebuild is pending it leaves the counting to
  // rebuildPrivateList, which counts as it makes the rows; adding here as well would count them
  // twice.
  if (g_privateDetailList.empty() || init_NewPrivate || g_needUpdatePrivate) return;
  init_NewPrivate = true;
  g_NewPrivate += static_cast<int>(std::ranges::count_if(g_privateDetailList, &PrivateDetail::bNew));
}

void ChatMenu::UpdatePrivateListNum() {
  lblPrivateListNum->txt = Datas::getArString(
      "Chat.ConversationNumber", {static_cast<int>(g_privateDetailList.size()), static_cast<int>(g_PrivateListNum)});
  // The label's own ink reads on the parchment; the full list is told in red.
  if (g_privateDetailList.size() >= g_PrivateListNum)
    lblPrivateListNum->SetTextColor(colorRed);
  else
    lblPrivateListNum->SetNormalTxtColor();
  lblNew->txt = Datas::getArString("Chat.ConversationNew", {g_NewPrivate});
}

void ChatMenu::SetComponentMoveStat(int selTab) {
  const bool list = selTab == tabSelPrivate;
  g_buttonSend->txt = Datas::getArString(list ? "Common.Empty" : "Common.Send_button");
  // On the private list the button throws talks away, and is red as every such button is.
  list ? g_buttonSend->changeToRed() : g_buttonSend->changeToGreen();
  if (list) {
    g_buttonRequest->SetVisible(false);
    // HandleEditPrivate flips the mode, so it is set to true first to land on false. The tab thus
    // opens out of edit mode, with its buttons reading "Common.Edit" and "Common.Empty".
    g_privateEditModel = true;
    HandleEditPrivate();
    endTyping();
  }
  // Only the flag is lowered when leaving the list; the button texts and the rows' edit mode are
  // set again when the tab is next shown.
  if (!list) g_privateEditModel = false;
  setInputVisible(!list && showInput());
  if (menuHead && menuHead->btn_getmore) menuHead->btn_getmore->SetDisabled(list);
  btnEdit->SetVisible(list);
  btnEdit->SetDisabled(!list);
  lblPrivateListNum->SetVisible(list);
  lblNew->SetVisible(list);
  if (list) UpdatePrivateListNum();
}

// A toggle, not a setter: callers have to know the present mode. The red button's text follows it,
// deleting ticked rows in edit mode and emptying the list outside it.
void ChatMenu::HandleEditPrivate() {
  g_privateEditModel = !g_privateEditModel;
  btnEdit->txt = Datas::getArString(g_privateEditModel ? "Common.Cancel" : "Common.Edit");
  g_buttonSend->txt = Datas::getArString(g_privateEditModel ? "Common.Delete" : "Common.Empty");
  privateScrollView->SetEditMode(g_privateEditModel);
}

void ChatMenu::handleDeletePrivate() {
  DeletePrivate();
  privateScrollView->AutoLayout();
  privateScrollView->MoveToBottom();
  // Deletion starts in edit mode, so this toggle leaves it. Calling it outside that mode would
  // switch it on.
  HandleEditPrivate();
  privateAlert->SetVisible(g_privateDetailList.empty());
  UpdatePrivateListNum();
}

void ChatMenu::DeletePrivate() {
  // The rows are fetched again after each removal, so no stale position is used. Each pass
  // destroys one ticked row, and the loop ends when none is left.
  for (;;) {
    const std::vector<Ref<PrivateItem>> rows = privateScrollView->rows();
    const auto ticked = std::ranges::find_if(rows, [](const Ref<PrivateItem>& row) { return row->bSelect; });
    if (ticked == rows.end()) return;
    PrivateItem& row = **ticked;
    // An unread conversation that is deleted must leave the unread count too; the floor of 0 keeps
    // the label from showing a negative number.
    if (row.bNewest) {
      row.SetNew(false);
      g_NewPrivate = std::max(0, g_NewPrivate - 1);
    }
    const auto talk = std::ranges::find(g_privateDetailList, row.chatUserName, &PrivateDetail::userName);
    if (talk != g_privateDetailList.end()) g_privateDetailList.erase(talk);
    // The row goes last, because its name is still needed to find the conversation in the record.
    privateScrollView->DestroyUIObject(&row);
  }
}

void ChatMenu::handleEmptyPrivate() {
  MenuMgr& menus = MenuMgr::Instance();
  const auto dialog = menus.getConfirmDialog();
  dialog->setLayout(600, 360);
  dialog->setTitleY(60);
  dialog->setContentRect(70, 140, 0, 260);
  dialog->setButtonText(Datas::getArString("Common.OK_Button"), Datas::getArString("Common.Cancel"));
  // Nothing is removed by this call itself: emptyConversations runs from the dialog's callback.
  menus.PushConfirmDialog(Datas::getArString("Chat.DeleteAllConversation"), "", guard([this] { emptyConversations(); }),
                          nullptr, true);
}

void ChatMenu::emptyConversations() {
  privateScrollView->Clear();
  privateScrollView->AutoLayout();
  for (PrivateDetail& talk : g_privateDetailList) talk.detailList.clear();
  g_privateDetailList.clear();
  g_NewPrivate = 0;
  // The answer to the dialog comes later, so the tab is checked again and the hint does not appear
  // over another one.
  privateAlert->SetVisible(g_selTab == tabSelPrivate && !g_showPrivateDetail);
  UpdatePrivateListNum();
}

void ChatMenu::OpenPrivateDetail(const Hash& summary) {
  androidChat.OnIndexChanged(false, false);
  curPrivateChat = summary;
  // The id from the summary picks the conversation. If none is held, the rows stay empty and the
  // newest id 0, and the request at the end goes out with that.
  const int partner = summary["userid"].toInt();
  ChatList rows;
  int newest = 0;
  for (PrivateDetail& talk : g_privateDetailList)
    if (talk.userID == partner) {
      talk.bNew = false;
      rows = talk.detailList;
      newest = talk.lastChatID;
      break;
    }
  // The list's rows keep a mark of their own, so it is cleared along with the conversation's, and
  // the count drops by one for each row cleared.
  for (const Ref<PrivateItem>& row : privateScrollView->rows())
    if (row->userId == partner && row->bNewest) {
      row->SetNew(false);
      g_NewPrivate = std::max(0, g_NewPrivate - 1);
    }
  // The last partner's lines are cleared before the new partner and his lines are set, so that two
  // conversations do not mix.
  privateDetail->ClearChat();
  privateDetail->SetDetailObj(summary);
  privateDetail->SetDetailList(rows);
  privateDetail->UpdateRect(noticeShown);
  // Both flags are set before showTab, so the screen is laid out for the conversation. From here
  // on GeneratePrivateList also passes this partner's new rows straight to it.
  g_showPrivateDetail = true;
  g_privateEditModel = false;
  showTab();
  // Lines that came while this client did not listen are asked for; those it holds are not shown twice.
  privateDetail->GetPrivateDetail(partner, newest);
}

void ChatMenu::BackToList(int /*userID*/) {
  g_showPrivateDetail = false;
  endTyping();
  showTab();
  // Lines may have come while the conversation was open, so the list is marked to be made anew.
  g_needUpdatePrivate = true;
}

}  // namespace vellgard
