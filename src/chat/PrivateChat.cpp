/*
 * Fills and places the rows of the private conversation list, and runs the page of one open
 * conversation. A tap on a row hands its data to the chat menu, and HandleBack gives the partner's
 * id to that menu. On the page, Init has to run before SetDetailObj and SetDetailList, since it
 * empties the queue and sets lastChatID back to 0. Lines given to SetDetailList or addDetailItem
 * wait in g_detailItem until Update moves them into chatView, one a frame. GetPrivateDetail asks
 * for history and onHistory files the answer.
 */
#include "chat/PrivateChat.h"

#include "account/UserSetting.h"
#include "app/Datas.h"
#include "app/UserDetailInfo.h"
#include "chat/ChatMenu.h"
#include "chat/ChatRows.h"
#include "chat/MessageItem.h"
#include "core/Global.h"
#include "engine/text/Markup.h"
#include "gamedata/assets/TextureMgr.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/InputBox.h"
#include "ui/widgets/ToggleButton.h"

namespace vellgard {
namespace {

constexpr float kLeastMessageHeight = 70;
constexpr float kNameGap = 15, kMessageMargin = 10;
constexpr float kLineHeight = 9;
constexpr int kElfRace = 2;
/// Where the texts of a list row stand out of edit mode.
constexpr float kIconX = 15, kNameX = 55, kNewFromName = 200, kAllianceX = 324, kMessageX = 70, kTimeX = 440;
/// Short of the arrow that opens the conversation.
constexpr float kMessageWidth = 450;
/// The header's places below the tabs, and below the notice bar when one shows.
constexpr float kHeaderY = 210, kBackY = 200, kNoticeHeaderY = 278, kNoticeBackY = 268;

const char* const kRule = "Textures/UI/decoration/between line_list_small";

bool isOwn(const Hash& row) { return row["userid"].toInt() == Datas::Instance().tvuid(); }

}  // namespace

VG_DESCRIBE(PrivateItem) {
  VG_FIELDS(userName, userIcon, newMsg, allianceName, time, message, line, opSelectCheckBox, gotoDetailChatBtn,
            btnBackground, peerRaceId);
}
VG_DESCRIBE(PrivateView) {}
VG_DESCRIBE(PrivateChatDetail) {
  VG_FIELDS(backBtn, backGrounBtn, chatingTargetBtn, chatingWith, chatingTargetName, labelLine, chatView, detailItem);
}

// reset() comes first, so whatever the chat does not know about the partner keeps its reset value.
void openChatProfile(int userId, const std::string& userName, int allianceId) {
  auto user = makeShared<UserDetailInfo>();
  user->reset();
  user->userId = userId;
  user->userName = userName;
  user->allianceId = allianceId;
  user->viewFrom = UserDetailInfo::ViewFromChat;
  MenuMgr::Instance().PushMenu("PlayerProfile", Value(user), "trans_pop");
}

// A row of the list

void PrivateItem::Init() {
  Super::Init();
  opSelectCheckBox->SetVisible(false);
  opSelectCheckBox->SetSelected(false);
  opSelectCheckBox->valueChangedFunc = guard([this](bool) { SelectItem(); });
  bSelect = bEditMode = false;
}

// Init runs before the check for empty data, so a row that is filled again starts unticked and out
// of edit mode in either case.
void PrivateItem::SetRowData(const Value& data) {
  Init();
  privateData = Hash::fromValue(data);
  if (!privateData) return;
  btnBackground->OnClick = guard([this](const Value&) { handleClickGoto(); });
  gotoDetailChatBtn->OnClick = guard([this](const Value&) { handleClickGoto(); });
  if (privateData.has("userid")) userId = privateData["userid"].toInt();
  if (privateData.has("username")) chatUserName = privateData["username"].toText();
  allianceId = privateData["allianceID"].toInt();
  message->rect.x = kMessageX;
  message->rect.width = kMessageWidth;
  // For a row under the player's own id the race comes from Datas, not from the row. A race of 0
  // counts as unknown and leaves peerRaceId as it was.
  const int race = isOwn(privateData) ? Datas::Instance().getRaceId() : privateData["race"].toInt();
  if (race != 0) peerRaceId = race;
  // Two pictures serve all races: kElfRace takes number 2, any other known race number 1, and an
  // unknown race gets an empty picture.
  userIcon->SetBackground(peerRaceId != 0 ? TextureMgr::instance().LoadLocalRaceTexture(
                                                "icon_Race48", peerRaceId == kElfRace ? kElfRace : 1)
                                          : Picture());
  userName->txt = engine::Markup::escape(privateData["username"].toText());
  time->txt = privateData["time"].toText();
  message->txt = privateData["message"].toText();
  allianceName->txt = engine::Markup::escape(privateData["allianceName"].toText());
  allianceName->SetBackground(allianceName->txt.empty() ? Picture()
                                                        : Picture::load("Textures/UI/decoration/mail_Click"));
  // Each place builds on the one before, so the order matters. If the name ends at 30, the message
  // starts at 45; a text 40 high gives max(70, 40 + 10) = 70, the row becomes 115 high and the
  // rule sits at 106.
  userName->rect.height = userName->GetTxtHeight();
  message->rect.y = userName->rect.y + userName->rect.height + kNameGap;
  message->rect.height = std::max(kLeastMessageHeight, message->GetTxtHeight() + kMessageMargin);
  rect.height = message->rect.y + message->rect.height;
  btnBackground->rect.height = rect.height;
  line->SetBackground(Picture::load(kRule));
  line->rect = {0, rect.height - kLineHeight, rect.width, kLineHeight};
  SetNew(privateData["new"].toBool());
  UpdateRect();
}

void PrivateItem::SetNew(bool on) {
  bNewest = on;
  newMsg->SetVisible(on);
}

void PrivateItem::SetEditMode(bool on) {
  bEditMode = on;
  UpdateRect();
}

// Works from the constants and not from the present x, so repeated calls do not add the shift up.
// With a check box at x 10 and 40 wide the shift is 50: the icon goes to 65, the name to 105 and
// the new mark to 305.
void PrivateItem::UpdateRect() {
  opSelectCheckBox->SetVisible(bEditMode);
  gotoDetailChatBtn->SetVisible(!bEditMode);
  btnBackground->SetVisible(!bEditMode);
  const float shift = bEditMode ? opSelectCheckBox->rect.x + opSelectCheckBox->rect.width : 0;
  userIcon->rect.x = kIconX + shift;
  userName->rect.x = kNameX + shift;
  allianceName->rect.x = kAllianceX + shift;
  message->rect.x = kMessageX + shift;
  time->rect.x = kTimeX + shift;
  newMsg->rect.x = userName->rect.x + kNewFromName;
  if (!bEditMode) opSelectCheckBox->SetSelected(false);
}

void PrivateItem::handleClickGoto() {
  if (const auto chat = MenuMgr::Instance().getChatMenu()) chat->OpenPrivateDetail(privateData);
}

void PrivateItem::handleClickUser() {
  InputBox::OutInputBox_OnPop();
  openChatProfile(userId, chatUserName, allianceId);
}

// The list

std::vector<Ref<PrivateItem>> PrivateView::rows() {
  std::vector<Ref<PrivateItem>> found;
  for (const Ref<UIObject>& child : getUIObject())
    if (const auto row = child.as<PrivateItem>()) found.push_back(row);
  return found;
}

void PrivateView::SetEditMode(bool on) {
  for (const Ref<PrivateItem>& row : rows()) row->SetEditMode(on);
}

// The open conversation

void PrivateChatDetail::Init(ChatMenu* parent) {
  Super::Init();
  SetVisible(true);
  parentMenu = parent;
  chatView->Init();
  chatView->Clear();
  labelLine->SetBackground(Picture::load(kRule));
  labelLine->rect.height = kLineHeight;
  backBtn->OnClick = guard([this](const Value&) { HandleBack(); });
  chatingTargetBtn->OnClick = guard([this](const Value&) { HandleUserInfo(); });
  // Lines still waiting for the previous partner go too, or Update would add them to the new
  // conversation.
  g_detailItem.clear();
  g_isNeedUpdateMes = false;
  lastChatID = 0;
  getChatStatus = GETTED_CHAT;
}

void PrivateChatDetail::SetDetailObj(const Hash& row) {
  userId = row["userid"].toInt();
  // lastChatID marks the last history line taken in. A chatId of 0, which rows built from socket
  // lines carry, says nothing about it, so the mark stays.
  if (row["chatId"].toInt() != 0) lastChatID = row["chatId"].toInt();
  raceId = row["race"].toInt();
  chatUserName = row["username"].toText();
  chatingWith->txt = Datas::getArString("Chat.PrivateChatWith");
  chatingTargetName->txt = engine::Markup::escape(chatUserName);
  allianceId = row["allianceID"].toInt();
}

void PrivateChatDetail::SetDetailList(const ChatList& rows) {
  // The old rows leave the view before the new queue takes over; Update then shows the new rows.
  ClearChat();
  g_detailItem = rows;
  g_isNeedUpdateMes = !g_detailItem.empty();
}

void PrivateChatDetail::ClearChat() {
  chatView->Clear();
  chatView->AutoLayout();
}

int PrivateChatDetail::shownRows() const { return chatView->numUIObject(); }

// The notice moves header and back button down by the same 68, and the view gives up that height:
// 532 - (268 - 200) = 464. Each label's width is measured before the next one is placed beside it.
void PrivateChatDetail::UpdateRect(bool noticeShown) {
  const float header = noticeShown ? kNoticeHeaderY : kHeaderY;
  const float back = noticeShown ? kNoticeBackY : kBackY;
  backBtn->rect.y = backGrounBtn->rect.y = back;
  labelLine->rect.y = backGrounBtn->rect.y + backGrounBtn->rect.height;
  chatingWith->rect.y = chatingTargetName->rect.y = header;
  chatingWith->rect.width = chatingWith->GetWidth() + 4;
  chatingTargetName->rect.x = chatingWith->rect.x + chatingWith->rect.width + 8;
  chatingTargetName->rect.width = std::min(chatingTargetName->GetWidth() + 8, rect.width - chatingTargetName->rect.x);
  chatingTargetBtn->rect = chatingTargetName->rect;
  chatView->rect.y = labelLine->rect.y + labelLine->rect.height;
  // The notice above moves the header down; the talk keeps its bottom, above the field to write in, and is shorter.
  chatView->rect.height = CHAT_VIEW_HEIGHT - (back - kBackY);
  chatView->AutoLayout();
}

void PrivateChatDetail::addItem(ChatList& list, const Hash& row, bool /*isForMainCrom*/) {
  if (list.size() >= kWaitingRows) list.pop_front();
  list.push_back(row);
}

void PrivateChatDetail::addDetailItem(const Hash& row) {
  addItem(g_detailItem, row, false);
  g_isNeedUpdateMes = true;
}

void PrivateChatDetail::Update() {
  if (!visible) return;
  if (g_isNeedUpdateMes) {
    if (g_detailItem.empty()) {
      g_isNeedUpdateMes = false;
    } else {
      // Three waiting rows take three frames, and the flag falls on the fourth, which finds the
      // queue empty. The row is copied because pop_front destroys the queue's element.
      const Hash row = g_detailItem.front();
      g_detailItem.pop_front();
      // detailItem is the template and Draw leaves it out. The clone must be in the view and laid
      // out before MoveToBottom, so that the scroll reaches the new end.
      MessageItem& shown = engine::clone(*detailItem, &chatView->node());
      shown.visible = true;
      shown.Init();
      shown.SetRowData(row.toValue());
      chatView->addUIObject(Ref<UIObject>(&shown));
      chatView->AutoLayout();
      chatView->MoveToBottom();
    }
  }
  chatView->Update();
}

void PrivateChatDetail::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(backBtn, chatingWith, chatingTargetBtn, chatingTargetName, labelLine, chatView);
}

void PrivateChatDetail::HandleBack() {
  if (parentMenu) parentMenu->BackToList(userId);
}

void PrivateChatDetail::HandleUserInfo() { openChatProfile(userId, chatUserName, allianceId); }

// Success and failure both set getChatStatus back. partnerId travels with the request because the
// page may show another partner by the time the answer comes.
void PrivateChatDetail::GetPrivateDetail(int partnerId, int lastestChatId) {
  getChatStatus = GETTING_CHAT;
  LoomNet::reqGetOne2OneChat(
      FieldTable{
          {"type", "detail"}, {"userId", std::to_string(partnerId)}, {"lastChatId", std::to_string(lastestChatId)}},
      guard([this, partnerId](const Hash& answer) { onHistory(answer, partnerId); }),
      // The history is asked again at the next poll.
      hearingLostAnswers(guard([this](const std::string& message, const std::string& code) {
        getChatStatus = GETTED_CHAT;
        Global::Log("private chat history failed: " + code + " " + message);
      })));
}

void PrivateChatDetail::onHistory(const Hash& answer, int partnerId) {
  // Set before the early returns, so that a refused or late answer also ends the request.
  getChatStatus = GETTED_CHAT;
  if (!answer["ok"].toBool()) return;
  // A late answer for a conversation that is no longer open is dropped.
  if (partnerId != userId) return;
  const Hash lines = answer.child("data");
  // Oldest first, whatever order the answer's table came in.
  std::vector<std::string> ids = lines.keys();
  // Compared as numbers: as text, "10" would come before "9".
  std::ranges::sort(ids, {}, [](const std::string& id) { return Global::INT64(id); });
  for (const std::string& key : ids) {
    const Hash entry = lines.child(key);
    // Moves on before the ignore check, so an ignored partner's lines count as received though
    // none is shown. After the ascending sort it ends on the highest id.
    lastChatID = Global::INT32(key);
    if (UserSetting::getInstance().isIgnoredUser(partnerId)) continue;
    const std::string text = ChatClient::heardLine(entry.child("a0").toText());
    const std::string when = Global::timeFormatExceptDate(entry.child("a1").toLong());
    const Hash row{{"chatId", lastChatID},
                   {"username", answer["displayName"].toText()},
                   {"userid", partnerId},
                   {"race", raceId},
                   {"time", when},
                   {"message", text},
                   {"type", std::string(ChatType::CHAT_WHISPER)},
                   {"to", Datas::getArString("Common.You")},
                   {"allianceName", answer["allianceName"].toText()}};
    // The screen keeps the line with its conversation, and shows it here unless it holds it already.
    if (parentMenu)
      parentMenu->fileHistoryLine(row);
    else
      addDetailItem(row);
  }
}

}  // namespace vellgard
