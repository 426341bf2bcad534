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

VG_DESCRIBE(ChatMenu) {
  VG_FIELDS(g_toolBar, tbOfficer, globalScrollView, allianceScrollView, officerScrollView, privateScrollView,
            privateDetail, g_messageTxt, g_buttonSend, g_buttonRequest, allianceBtn, btnBackToList, userSettingBtn,
            barField, barSend, barPlus, noticeRow, noticeIcon, noticeTitle, noticeButton, inputImply, allianceAlert,
            privateAlert, lblPrivateListNum, lblNew, conversationTitle, inputBar);
}

void ChatMenu::Init() {
  Super::Init();
  for (ScrollList* list :
       {&*globalScrollView, &*allianceScrollView, &*officerScrollView, &*privateScrollView, &*privateDetail})
    list->Init();
  globalScrollView->SetData(g_localItemGloble);
  allianceScrollView->SetData(g_localItemsAlliance);
  officerScrollView->SetData(g_localItemOfficer);
  privateScrollView->SetData(privateRows);
  privateDetail->SetData(detailRows);
  g_messageTxt->Init();
  g_messageTxt->Guid = 1;
  g_messageTxt->SetInputBoxMaxChars(kLongestLine);
  g_buttonSend->OnClick = guard([this](const Value&) {
    if (g_selTab == tabSelPrivate && !g_showPrivateDetail) return handleEmptyPrivate();
    onSendChat("");
  });
  g_buttonRequest->OnClick = [](const Value&) {
    MenuMgr::Instance().PushMenu("AllianceRequestPopup", {}, "trans_pop");
  };
  allianceBtn->OnClick = [](const Value&) { MenuMgr::Instance().PushMenu("AllianceMenu"); };
  userSettingBtn->OnClick = [](const Value&) {
    MenuMgr::Instance().PushMenu("UserSettingMenu", Hash{{"barIndex", 1}}.toValue());
  };
  btnBackToList->OnClick = guard([this](const Value&) { BackToList(); });
  g_toolBar->setColorChangedValue({117 / 255.f, 193 / 255.f, 234 / 255.f, 0}, 5, 2,
                                  {117 / 255.f, 193 / 255.f, 234 / 255.f, 1});
  tbOfficer->setColorChangedValue({117 / 255.f, 193 / 255.f, 234 / 255.f, 0}, 5, 2,
                                  {117 / 255.f, 193 / 255.f, 234 / 255.f, 1});
  g_toolBar->indexChangedFunc = guard([this](int value) { indexChangedFunc(value); });
  tbOfficer->indexChangedFunc = guard([this](int value) { changeOfficerTabb(value); });
  inputImply->txt = Datas::getArString("Common.MaxCharacters");
  setUpChatBar();
  restingRects.clear();
  for (const Ref<UIObject>& part : std::initializer_list<Ref<UIObject>>{
           globalScrollView, allianceScrollView, officerScrollView, privateScrollView, privateDetail, tbOfficer,
           allianceAlert, allianceBtn, privateAlert, lblPrivateListNum, lblNew, btnBackToList, conversationTitle})
    restingRects.emplace_back(part, part->rect);
  noticeButton->OnClick = [](const Value&) {
    LoomNet::SendNoticeBI(1);
    if (!ChatNotices::instance().GetNoticesList().empty()) MenuMgr::Instance().PushMenu("NoticePopup", {}, "trans_pop");
  };
  noticeShown = false;
  displayNoticeSetting();
}

void ChatMenu::displayNoticeSetting() {
  constexpr float kNoticeHeight = 68;
  const Shared<Notice> notice = ChatNotices::instance().GetCurrentNotice();
  const bool shown = static_cast<bool>(notice);
  for (Label* part : {&*noticeRow, &*noticeIcon, &*noticeTitle}) part->SetVisible(shown);
  noticeButton->SetVisible(shown);
  if (shown) {
    noticeTitle->txt = notice->Title;
    noticeIcon->SetTileName(Picture::find(notice->Image) ? notice->Image : Notice::kDefaultImage);
  }
  if (shown == noticeShown) return;
  noticeShown = shown;
  for (auto& [part, resting] : restingRects) {
    if (!part) continue;
    Rect place = resting;
    if (shown) {
      place.y += kNoticeHeight;
      if (part.as<ScrollList>()) place.height -= kNoticeHeight;
    }
    part->rect = place;
  }
  for (ScrollList* list :
       {&*globalScrollView, &*allianceScrollView, &*officerScrollView, &*privateScrollView, &*privateDetail})
    scrollToEnd(*list);
}

void ChatMenu::OnDestroy() {
  AndroidKeyboard::Instance().Release(&androidChat);
  Super::OnDestroy();
}

bool ChatMenu::showInput() const {
  // On the phone the lines are typed in its own bar; the panel holds only the buttons of the private list.
  return !engine::device::isAndroid() || (g_selTab == tabSelPrivate && !g_showPrivateDetail);
}

void ChatMenu::setUpChatBar() {
  androidChat.TargetMenu = this;
  androidChat.sendChat = [this](const std::string& text) { onSendChat(text); };
  androidChat.allianceRequestPop = [](const Value&) {
    MenuMgr::Instance().PushMenu("AllianceRequestPopup", {}, "trans_pop");
  };
  androidChat.SetChatHistoryHeight = [this](int height) { SetChatHistoryHeight(height); };
  androidChat.IsGlobal = [this] { return g_selTab == tabSelGlobal; };
  androidChat.IsJoinAlliance = [this] { return inAlliance(); };
  androidChat.IsPrivateDetail = [this] { return g_selTab == tabSelPrivate; };
  androidChat.GetViewY = [this] { return GetViewY(); };
  androidChat.GetViewHeight = [] { return 636; };
  androidChat.CanShowBar = [this](const NuvexMenu* top) { return CanShowBar(top); };
  barField->maxChar = kLongestLine;
  barField->endInput = [](const std::string& text) { TChatBarMgr::setInputText(text); };
  barSend->OnClick = [this](const Value&) {
    const std::string text = TChatBarMgr::getInputText();
    TChatBarMgr::setInputText("");
    barField->txt.clear();
    TChatBarMgr::act("tchat_ac_send", text);
  };
  barPlus->OnClick = [](const Value&) { TChatBarMgr::act("tchat_ac_plus_btn_click"); };
}

void ChatMenu::SetChatHistoryHeight(int height) {
  for (ScrollList* list : {&*globalScrollView, &*allianceScrollView, &*officerScrollView})
    if (height > 0) list->rect.height = static_cast<float>(height);
  for (ScrollList* list : {&*globalScrollView, &*allianceScrollView, &*officerScrollView}) scrollToEnd(*list);
}

int ChatMenu::GetViewY() const {
  switch (g_selTab) {
    case tabSelGlobal:
      return static_cast<int>(globalScrollView->rect.y);
    case tabSelAlliance:
      return static_cast<int>(allianceScrollView->rect.y);
    case tabSelPrivate:
      return static_cast<int>(privateScrollView->rect.y);
    default:
      return 0;
  }
}

bool ChatMenu::CanShowBar(const NuvexMenu* top) const { return top == this && !showInput(); }

void ChatMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  g_messageTxt->SetText("");
  chatinType = Datas::bChatSocket ? CHATINSOCKET : CHATINHTTP;
  isOfficer = ChatClient::IsOfficer();
  if (std::exchange(g_isFirstLoginChat, false)) {
    g_localItemGloble->insert(g_localItemGloble->begin(), Hash{{"type", std::string(ChatType::CHAT_RULE)}}.toValue());
    g_needUpdateGlobal = true;
  }
  g_showPrivateDetail = false;
  g_toolBar->SelectTab(g_selTab);
  showTab();
  androidChat.SetText("");
  if (CanShowBar(this)) androidChat.Open();
}

void ChatMenu::OnPop() {
  Super::OnPop();
  g_messageTxt->Done();
  g_toolBar->clearColorOperation();
  tbOfficer->clearColorOperation();
}

void ChatMenu::handleNotification(const std::string& type, const Value& body) {
  androidChat.handleNotification(type, body);
}

bool ChatMenu::inAlliance() const { return ChatSelf::allianceId() > 0; }

int ChatMenu::getChatType() const { return g_toolBar->selectedIndex(); }

void ChatMenu::ChangeChatType(bool overSocket) { chatinType = overSocket ? CHATINSOCKET : CHATINHTTP; }

void ChatMenu::indexChangedFunc(int value) {
  g_selTab = value;
  if (value != tabSelPrivate) g_messageTxt->SetText("");
  g_showPrivateDetail = false;
  g_toolBar->resetColorByIndex(value);
  showTab();
  if (value == tabSelGlobal) androidChat.OnIndexChanged(true, false);
  if (value == tabSelAlliance) androidChat.OnIndexChanged(false, inAlliance());
}

void ChatMenu::changeOfficerTabb(int value) {
  tbOfficer->resetColorByIndex(value);
  showTab();
  androidChat.OnIndexChanged(false, true);
}

void ChatMenu::showTab() {
  const bool global = g_selTab == tabSelGlobal, ally = g_selTab == tabSelAlliance, priv = g_selTab == tabSelPrivate;
  const bool member = inAlliance();
  const bool officerTab = ally && member && isOfficer && tbOfficer->selectedIndex() == 1;
  globalScrollView->SetVisible(global);
  tbOfficer->SetVisible(ally && member && isOfficer);
  allianceScrollView->SetVisible(ally && member && !officerTab);
  officerScrollView->SetVisible(officerTab);
  allianceAlert->SetVisible(ally && !member);
  allianceBtn->SetVisible(ally && !member);
  privateScrollView->SetVisible(priv && !g_showPrivateDetail);
  privateDetail->SetVisible(priv && g_showPrivateDetail);
  btnBackToList->SetVisible(priv && g_showPrivateDetail);
  conversationTitle->SetVisible(priv && g_showPrivateDetail);
  lblPrivateListNum->SetVisible(priv && !g_showPrivateDetail);
  lblNew->SetVisible(priv && !g_showPrivateDetail);
  privateAlert->SetVisible(priv && !g_showPrivateDetail && g_privateDetailList.empty());
  const bool typing = !priv || g_showPrivateDetail;
  g_messageTxt->SetVisible(typing && showInput());
  inputBar->SetVisible(showInput());
  g_buttonSend->SetVisible(showInput());
  g_buttonRequest->SetVisible(ally && member && showInput());
  g_buttonSend->rect.width = ally && member ? 100 : 170;
  g_buttonSend->rect.x = 618 - g_buttonSend->rect.width;
  g_buttonSend->txt = Datas::getArString(typing ? "Common.Send_button" : "Common.Empty");
  if (ally && member) g_buttonRequest->rect.x = g_buttonSend->rect.x - g_buttonRequest->rect.width - 8;
  g_messageTxt->rect.width =
      (ally && member ? g_buttonRequest->rect.x : g_buttonSend->rect.x) - 8 - g_messageTxt->rect.x;
  if (global) g_needUpdateGlobal = true;
  if (ally) g_needUpdateAlliance = g_needUpdateOfficer = true;
  if (priv) {
    g_needUpdatePrivate = true;
    UpdatePrivateListNum();
  }
}

void ChatMenu::scrollToEnd(ScrollList& list) {
  list.AutoLayout();
  list.MoveToBottom();
  list.UpdateItems(true);
}

void ChatMenu::Update() {
  Super::Update();
  // Take what the active client has gathered.
  if (chatinType == CHATINHTTP ? ChatData::getInstance().isNeedUpdateMes()
                               : SocketConnect::getInstance().isNeedUpdateMes()) {
    getChatFromData();
    if (chatinType == CHATINSOCKET) SocketConnect::getInstance().SetUpdate(false);
  }
  // Tabs that have news blink, except the one shown.
  if (g_flashPrivate && g_selTab != tabSelPrivate)
    g_toolBar->changeColorByIndex(tabSelPrivate);
  else if (g_flashGlobal && g_selTab != tabSelGlobal)
    g_toolBar->changeColorByIndex(tabSelGlobal);
  else if (g_flashAlliance && g_selTab != tabSelAlliance)
    g_toolBar->changeColorByIndex(tabSelAlliance);
  g_flashGlobal = g_flashAlliance = g_flashPrivate = false;

  if (g_selTab == tabSelGlobal && std::exchange(g_needUpdateGlobal, false)) scrollToEnd(*globalScrollView);
  if (g_selTab == tabSelAlliance && std::exchange(g_needUpdateAlliance, false)) scrollToEnd(*allianceScrollView);
  if (g_selTab == tabSelAlliance && std::exchange(g_needUpdateOfficer, false)) scrollToEnd(*officerScrollView);
  if (g_selTab == tabSelPrivate && std::exchange(g_needUpdatePrivate, false)) rebuildPrivateList();

  // An officer's members' room lies below the two rooms' tabs, as his officers' room does.
  allianceScrollView->rect = isOfficer && inAlliance() ? officerScrollView->rect : globalScrollView->rect;
  g_toolBar->Update();
  tbOfficer->Update();
  globalScrollView->Update();
  allianceScrollView->Update();
  officerScrollView->Update();
  privateScrollView->Update();
  privateDetail->Update();
  inputImply->SetVisible(!g_messageTxt->OnFocus() && g_messageTxt->GetText().empty() && g_messageTxt->visible);
  // The phone's bar, as its plug-in would show it.
  const TChatBarMgr::State& bar = TChatBarMgr::state();
  // Where the screen's own panel is drawn, the bar would cover it.
  const bool barShown = engine::device::isAndroid() && bar.shown && CanShowBar(MenuMgr::Instance().Top().get());
  barField->SetVisible(barShown);
  barSend->SetVisible(barShown);
  barPlus->SetVisible(barShown && bar.plus);
  barField->hint = bar.hint;
  barSend->txt = bar.sendText;
  if (barShown && !barField->isActiveTarget()) barField->txt = bar.text;
  if (g_selTab == tabSelPrivate) UpdatePrivateListNum();
  displayNoticeSetting();
}

void ChatMenu::fileChannelRows(ChatList rows, Shared<DataList>& local, bool& needUpdate, bool& flash) {
  for (const Hash& row : rows) {
    while (local->size() >= g_MessageMaxNum) local->erase(local->begin());
    local->push_back(row.toValue());
    needUpdate = true;
    if (row["type"].toText() != ChatType::CHAT_WHISPER) flash = true;
  }
}

void ChatMenu::getChatFromData() {
  ChatClient& client = chatinType == CHATINHTTP ? static_cast<ChatClient&>(ChatData::getInstance())
                                                : static_cast<ChatClient&>(SocketConnect::getInstance());
  fileChannelRows(client.getGlobleItem(), g_localItemGloble, g_needUpdateGlobal, g_flashGlobal);
  fileChannelRows(client.getAllianceItem(), g_localItemsAlliance, g_needUpdateAlliance, g_flashAlliance);
  ChatList officers = client.getAllianceOfficerItem();
  if (isOfficer) fileChannelRows(std::move(officers), g_localItemOfficer, g_needUpdateOfficer, g_flashAlliance);
  for (const Hash& row : client.getPrivateItem()) {
    GeneratePrivateList(row);
    if (row["userid"].toInt() != Datas::Instance().tvuid()) g_flashPrivate = true;
  }
}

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
