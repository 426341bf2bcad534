#include "chat/ChatMenu.h"

#include "alliance/screens/AllianceJoinerPop.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "chat/ChatData.h"
#include "chat/ChatNotices.h"
#include "chat/MessageItem.h"
#include "chat/SocketConnect.h"
#include "core/BuildSetting.h"
#include "core/Global.h"
#include "core/Text.h"
#include "debug/cheat/ChatCheatHandler.h"
#include "engine/device/Device.h"
#include "gamedata/assets/TextureMgr.h"
#include "gamedata/assets/TextureType.h"
#include "hud/MainChrom.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/InputBox.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {
namespace {

/// The theme's ink, and one step of a tab's glow, in 255ths.
const Color kCaptionInk{58 / 255.f, 36 / 255.f, 16 / 255.f, 1}, kNewsGlowStep{30 / 255.f, 16 / 255.f, 0, 0};

}  // namespace

VG_DESCRIBE(ChatMenu) {
  VG_FIELDS(g_toolBar, tbOfficer, globalScrollView, allianceScrollView, officerScrollView, privateScrollView,
            privateDetail, tempItem, tempPrivateItem, g_messageTxt, deskField, g_buttonSend, g_buttonRequest,
            allianceBtn, btnEdit, userSettingBtn, barField, barSend, barPlus, noticeRow, noticeIcon, noticeTitle,
            noticeButton, inputImply, allianceAlert, privateAlert, lblPrivateListNum, lblNew, inputBar, alliancePic,
            alliancejoinerObj);
}

void ChatMenu::Init() {
  Super::Init();
  for (ScrollView* view : {&*globalScrollView, &*allianceScrollView, &*officerScrollView}) view->Init();
  g_needUpdateGlobal = g_needUpdateAlliance = g_needUpdateOfficer = true;
  privateScrollView->Init();
  privateDetail->Init(this);
  // The rows of a rebuilt list start from the template, whatever was done to the old ones.
  g_needUpdatePrivate = true;
  g_messageTxt->Init();
  g_messageTxt->Guid = 1;
  g_messageTxt->SetInputBoxMaxChars(ChatClient::kLongestLine);
  deskField->maxChar = ChatClient::kLongestLine;
  deskField->onReturn = guard([this] { Return(); });
  g_buttonSend->OnClick = guard([this](const Value&) {
    if (g_selTab != tabSelPrivate || g_showPrivateDetail) return onSendChat("");
    if (g_privateEditModel) return handleDeletePrivate();
    handleEmptyPrivate();
  });
  btnEdit->OnClick = guard([this](const Value&) { HandleEditPrivate(); });
  g_buttonRequest->OnClick = [](const Value&) {
    MenuMgr::Instance().PushMenu("AllianceRequestPopup", {}, "trans_pop");
  };
  // The way in that the HUD's alliance button takes: it asks for an embassy and tells the menu whether one may found.
  allianceBtn->OnClick = [](const Value&) {
    if (const auto hud = GameMain::hud()) hud->openAlliance();
  };
  userSettingBtn->OnClick = [](const Value&) {
    MenuMgr::Instance().PushMenu("UserSettingMenu", Hash{{"barIndex", 1}}.toValue());
  };
  // A tab with news glows from the ink of its caption towards amber and back, and takes the ink again once it is
  // chosen: the captions stand on pale paper, where a pale blue could not be read.
  for (ToolBar* bar : {&*g_toolBar, &*tbOfficer}) bar->setColorChangedValue(kNewsGlowStep, 5, 2, kCaptionInk);
  g_toolBar->indexChangedFunc = guard([this](int value) { indexChangedFunc(value); });
  tbOfficer->indexChangedFunc = guard([this](int value) { changeOfficerTabb(value); });
  inputImply->txt = Datas::getArString("Common.MaxCharacters");
  setUpChatBar();
  restingRects.clear();
  for (const Ref<UIObject>& part : std::initializer_list<Ref<UIObject>>{
           globalScrollView, allianceScrollView, officerScrollView, privateScrollView, tbOfficer, allianceAlert,
           allianceBtn, privateAlert, lblPrivateListNum, lblNew, btnEdit, alliancePic, alliancejoinerObj})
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
  VIEW_HEIGHT = static_cast<int>(restingRects.front().second.height - (shown ? kNoticeHeight : 0));
  if (shown == noticeShown) return;
  noticeShown = shown;
  for (auto& [part, resting] : restingRects) {
    if (!part) continue;
    Rect place = resting;
    if (shown) {
      place.y += kNoticeHeight;
      if (part.as<ScrollView>()) place.height -= kNoticeHeight;
    }
    part->rect = place;
  }
  for (ScrollView* view : std::initializer_list<ScrollView*>{&*globalScrollView, &*allianceScrollView,
                                                             &*officerScrollView, &*privateScrollView})
    scrollToEnd(*view);
  privateDetail->UpdateRect(noticeShown);
  if (g_selTab == tabSelAlliance && inAlliance()) SyncAllianceScrollViewRect();
}

void ChatMenu::OnDestroy() {
  AndroidKeyboard::Instance().Release(&androidChat);
  Super::OnDestroy();
}

bool ChatMenu::showInput() const {
  // On the phone the lines are typed in its own bar; the panel holds only the buttons of the private list.
  return !engine::device::isAndroid() || (g_selTab == tabSelPrivate && !g_showPrivateDetail);
}

std::string ChatMenu::typedText() const {
  // The line has one home, the one the player types in: the phone's bar on a phone, the field on the screen elsewhere.
  // The platform's box, hidden on the phone, holds none of it, so nothing can send a copy that the bar no longer shows.
  return engine::device::isAndroid() ? androidChat.GetText() : deskField->txt;
}

void ChatMenu::setTypedText(const std::string& text) {
  if (engine::device::isAndroid())
    androidChat.SetText(text);
  else
    deskField->SetTxt(text);
}

void ChatMenu::setInputVisible(bool shown) {
  // The platform's box stands on the phone; elsewhere the field on the screen takes its place.
  g_messageTxt->SetVisible(shown && engine::device::isAndroid());
  deskField->SetVisible(shown && !engine::device::isAndroid());
}

bool ChatMenu::inputVisible() const { return g_messageTxt->visible || deskField->visible; }

void ChatMenu::endTyping() {
  g_messageTxt->Done();
  if (deskField->isActiveTarget()) TextField::closeActiveInput();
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
  // From the top of the view shown, as the bar's own positions are measured.
  androidChat.GetViewHeight = [this] {
    return VIEW_HEIGHT - (GetViewY() - static_cast<int>(globalScrollView->rect.y));
  };
  androidChat.CanShowBar = [this](const NuvexMenu* top) { return CanShowBar(top); };
  phoneBar.Init(barField, barSend, barPlus, ChatClient::kLongestLine);
}

void ChatMenu::SetChatHistoryHeight(int height) {
  ScrollView& conversation = *privateDetail->chatView;
  if (height > 0) {
    // The height runs from the top of the view shown down to the bar; a view that begins lower, below an officer's
    // two rooms' tabs, ends at the bar as well.
    const float bottom = static_cast<float>(GetViewY() + height);
    for (ScrollView* view : {&*globalScrollView, &*allianceScrollView, &*officerScrollView})
      view->rect.height = std::max(0.0f, bottom - view->rect.y);
    // An open conversation ends above the bar's send button.
    conversation.rect.height = std::max(0.0f, static_cast<float>(height) - g_buttonSend->rect.height);
  }
  for (ScrollView* view : {&*globalScrollView, &*allianceScrollView, &*officerScrollView, &conversation})
    scrollToEnd(*view);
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
  setTypedText("");
  chatinType = Datas::bChatSocket ? CHATINSOCKET : CHATINHTTP;
  followMembership();
  if (std::exchange(g_isFirstLoginChat, false)) {
    g_localItemGloble->insert(g_localItemGloble->begin(), Hash{{"type", std::string(ChatType::CHAT_RULE)}}.toValue());
    g_needUpdateGlobal = true;
  }
  g_showPrivateDetail = false;
  init_NewPrivate = false;
  g_NewPrivate = 0;
  alliancejoinerObj->Init();
  g_toolBar->SelectTab(g_selTab);
  showTab();
  if (g_selTab == tabSelPrivate) InitPrivateNewMessage();
  if (CanShowBar(this)) androidChat.Open();
}

void ChatMenu::OnPop() {
  Super::OnPop();
  endTyping();
  g_toolBar->clearColorOperation();
  tbOfficer->clearColorOperation();
}

void ChatMenu::OnPopOver() {
  Super::OnPopOver();
  // The rows of the busiest channels are let go while the screen is closed; the next opening makes them anew.
  for (ScrollView* view : {&*globalScrollView, &*allianceScrollView}) view->Clear();
  g_needUpdateGlobal = g_needUpdateAlliance = true;
  alliancejoinerObj->Clear();
}

void ChatMenu::handleNotification(const std::string& type, const Value& body) {
  androidChat.handleNotification(type, body);
}

bool ChatMenu::inAlliance() const { return ChatSelf::allianceId() > 0; }

int ChatMenu::getChatType() const { return g_toolBar->selectedIndex(); }

void ChatMenu::ChangeChatType(bool overSocket) { chatinType = overSocket ? CHATINSOCKET : CHATINHTTP; }

void ChatMenu::indexChangedFunc(int value) {
  g_selTab = value;
  if (value != tabSelPrivate) setTypedText("");
  g_showPrivateDetail = false;
  g_toolBar->resetColorByIndex(value);
  showTab();
  if (value == tabSelPrivate) InitPrivateNewMessage();
  if (value == tabSelGlobal) androidChat.OnIndexChanged(true, false);
  if (value == tabSelAlliance) androidChat.OnIndexChanged(false, inAlliance());
}

void ChatMenu::changeOfficerTabb(int value) {
  tbOfficer->resetColorByIndex(value);
  showTab();
  androidChat.OnIndexChanged(false, true);
}

void ChatMenu::followMembership() {
  // Rows filed while the ruler belonged to an alliance that he has lost since go with it, whether the screen was open.
  if (std::exchange(heardAlliancesLost, ChatClient::alliancesLost()) != ChatClient::alliancesLost())
    clearAllianceChat();
  isOfficer = ChatClient::IsOfficer();
  if (ChatSelf::allianceId() == shownAllianceId && isOfficer == shownOfficer) return;
  showTab();
  if (g_selTab == tabSelAlliance) androidChat.OnIndexChanged(false, inAlliance());
}

void ChatMenu::showTab() {
  const bool global = g_selTab == tabSelGlobal, ally = g_selTab == tabSelAlliance, priv = g_selTab == tabSelPrivate;
  const bool member = inAlliance();
  shownAllianceId = ChatSelf::allianceId();
  shownOfficer = isOfficer;
  if (ally) SetAllianceChannelsState();
  const bool officerTab = ally && member && isOfficer && tbOfficer->selectedIndex() == 1;
  globalScrollView->SetVisible(global);
  tbOfficer->SetVisible(ally && member && isOfficer);
  allianceScrollView->SetVisible(ally && member && !officerTab);
  officerScrollView->SetVisible(officerTab);
  allianceAlert->SetVisible(ally && !member);
  allianceBtn->SetVisible(ally && !member);
  alliancePic->SetVisible(ally && !member);
  if (ally && !member)
    alliancePic->image = TextureMgr::instance().LoadTextureByRace("character_Vethra", TextureType::FTE);
  alliancejoinerObj->SetVisible(ally && !member);
  privateScrollView->SetVisible(priv && !g_showPrivateDetail);
  privateDetail->SetVisible(priv && g_showPrivateDetail);
  privateAlert->SetVisible(priv && !g_showPrivateDetail && g_privateDetailList.empty());
  const bool typing = !priv || g_showPrivateDetail;
  setInputVisible(typing && showInput());
  inputBar->SetVisible(showInput());
  g_buttonSend->SetVisible(showInput());
  g_buttonRequest->SetVisible(ally && member && showInput());
  g_buttonSend->rect.width = ally && member ? 100 : 170;
  g_buttonSend->rect.x = 618 - g_buttonSend->rect.width;
  if (ally && member) g_buttonRequest->rect.x = g_buttonSend->rect.x - g_buttonRequest->rect.width - 8;
  g_messageTxt->rect.width =
      (ally && member ? g_buttonRequest->rect.x : g_buttonSend->rect.x) - 8 - g_messageTxt->rect.x;
  deskField->rect = g_messageTxt->rect;
  if (global) g_needUpdateGlobal = true;
  if (ally) g_needUpdateAlliance = g_needUpdateOfficer = true;
  SetComponentMoveStat(priv && g_showPrivateDetail ? tabSelGlobal : g_selTab);
}

void ChatMenu::scrollToEnd(ScrollView& view) {
  view.AutoLayout();
  view.MoveToBottom();
}

void ChatMenu::addComponentForScrollView(ScrollView& view, const DataList& rows) {
  view.Clear();
  for (const Value& line : rows) {
    MessageItem& row = engine::clone(*tempItem, &view.node());
    row.visible = true;
    row.Init();
    row.SetRowData(line);
    view.addUIObject(Ref<UIObject>(&row));
  }
  scrollToEnd(view);
}

void ChatMenu::scrollViewAutoLayout() {
  for (ScrollView* view :
       std::initializer_list<ScrollView*>{&*globalScrollView, &*allianceScrollView, &*officerScrollView,
                                          &*privateScrollView, &*privateDetail->chatView})
    view->AutoLayout();
}

void ChatMenu::Update() {
  Super::Update();
  followMembership();
  // Take what the active client has gathered.
  if (chatinType == CHATINHTTP ? ChatData::getInstance().isNeedUpdateMes()
                               : SocketConnect::getInstance().isNeedUpdateMes()) {
    getChatFromData();
    if (chatinType == CHATINSOCKET) SocketConnect::getInstance().SetUpdate(false);
  }
  UpdateToolBar();
  if (g_selTab == tabSelGlobal && std::exchange(g_needUpdateGlobal, false))
    addComponentForScrollView(*globalScrollView, *g_localItemGloble);
  if (g_selTab == tabSelAlliance && std::exchange(g_needUpdateAlliance, false))
    addComponentForScrollView(*allianceScrollView, *g_localItemsAlliance);
  if (g_selTab == tabSelAlliance && std::exchange(g_needUpdateOfficer, false))
    addComponentForScrollView(*officerScrollView, *g_localItemOfficer);
  if (g_selTab == tabSelPrivate && g_needUpdatePrivate) rebuildPrivateList();

  g_toolBar->Update();
  tbOfficer->Update();
  globalScrollView->Update();
  allianceScrollView->Update();
  officerScrollView->Update();
  if (alliancejoinerObj->visible) alliancejoinerObj->Update();
  privateScrollView->Update();
  privateDetail->Update();
  inputImply->SetVisible(!g_messageTxt->OnFocus() && g_messageTxt->GetText().empty() && g_messageTxt->visible);
  // The phone's bar, as its plug-in would show it; where the screen's own panel is drawn, the bar would cover it.
  phoneBar.Update(CanShowBar(MenuMgr::Instance().Top().get()));
  if (g_selTab == tabSelPrivate) UpdatePrivateListNum();
  displayNoticeSetting();
}

void ChatMenu::UpdateToolBar() {
  const bool officerRoom = isOfficer && tbOfficer->visible && tbOfficer->selectedIndex() == 1;
  if (g_needUpdatePrivate && g_selTab != tabSelPrivate && g_flashPrivate) {
    g_toolBar->changeColorByIndex(tabSelPrivate);
  } else if (g_selTab != tabSelGlobal && g_needUpdateGlobal && g_flashGlobal) {
    g_toolBar->changeColorByIndex(tabSelGlobal);
  } else if ((g_needUpdateAlliance || g_needUpdateOfficer) && (g_flashAlliance || g_flashOfficer)) {
    g_toolBar->changeColorByIndex(tabSelAlliance);
    // An officer also sees which of his two rooms has news: the one that rows came to, not one that is only laid out
    // again, as both are when the tab opens.
    if (isOfficer && g_flashAlliance && officerRoom) tbOfficer->changeColorByIndex(0);
    if (isOfficer && g_flashOfficer && !officerRoom) tbOfficer->changeColorByIndex(1);
  }
  g_flashGlobal = g_flashAlliance = g_flashOfficer = g_flashPrivate = false;
}

void ChatMenu::SetAllianceChannelsState() {
  if (!inAlliance()) {
    g_isJoinAlliance = false;
    tbOfficer->SetVisible(g_selTab == tabSelAlliance && isOfficer && g_isJoinAlliance);
  } else {
    g_isJoinAlliance = true;
    isOfficer = ChatClient::IsOfficer();
    tbOfficer->SetVisible(g_selTab == tabSelAlliance && isOfficer);
  }
  if (g_selTab == tabSelAlliance) SyncAllianceScrollViewRect();
}

void ChatMenu::SyncAllianceScrollViewRect() {
  // An officer's members' room lies below the two rooms' tabs, as his officers' room does.
  if (isOfficer) {
    allianceScrollView->rect.y = officerScrollView->rect.y;
    allianceScrollView->rect.height = officerScrollView->rect.height;
  } else {
    tbOfficer->SelectTab(0);
    allianceScrollView->rect.y = globalScrollView->rect.y;
    allianceScrollView->rect.height = globalScrollView->rect.height;
  }
  scrollToEnd(*allianceScrollView);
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
  if (isOfficer) fileChannelRows(std::move(officers), g_localItemOfficer, g_needUpdateOfficer, g_flashOfficer);
  for (const Hash& row : client.getPrivateItem()) {
    GeneratePrivateList(row);
    if (row["userid"].toInt() != Datas::Instance().tvuid()) g_flashPrivate = true;
  }
}

}  // namespace vellgard
