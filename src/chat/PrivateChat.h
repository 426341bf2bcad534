// The private tab's two pages: the list of conversations, and the open conversation with its history.
#pragma once

#include "chat/ChatRows.h"
#include "core/HashObject.h"
#include "ui/widgets/ListItem.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {

class ChatMenu;
class MessageItem;
class ToggleButton;

/// One conversation of the private tab, as the chat screen keeps it.
struct PrivateDetail {
  std::string userName;
  int userID = 0;
  int lastChatID = 0;
  bool bNew = false;
  std::string allianceName;
  ChatList detailList;
};

/// One conversation in the list: the partner, his last line, and whether it is new. In edit mode it can be ticked.
class PrivateItem : public ListItem {
  VG_CLASS(PrivateItem, ListItem)

 public:
  void Init() override;
  void SetRowData(const Value& data) override;
  void SetNew(bool on);
  void SetEditMode(bool on);
  void SelectItem() { bSelect = !bSelect; }
  /// Places the texts for the mode: the check box pushes them to the right.
  void UpdateRect();

  Ref<Label> userName, userIcon, newMsg, allianceName, time, message, line;
  Ref<ToggleButton> opSelectCheckBox;
  Ref<Button> gotoDetailChatBtn, btnBackground;

  int userId = 0, allianceId = 0;
  std::string chatUserName;
  Hash privateData;
  bool bEditMode = false, bSelect = false, bNewest = false;
  /// The partner's race, or the template's when the row names none.
  int peerRaceId = 0;

 private:
  void handleClickGoto();
  void handleClickUser();
};

/// The list of conversations.
class PrivateView : public ScrollView {
  VG_CLASS(PrivateView, ScrollView)

 public:
  std::vector<Ref<PrivateItem>> rows();
  void SetEditMode(bool on);
};

/// One open conversation: who it is with, and its lines, which fill in one a frame.
class PrivateChatDetail : public UIObject {
  VG_CLASS(PrivateChatDetail, UIObject)

 public:
  static constexpr int GETTING_CHAT = ChatClient::GETTING_CHAT, GETTED_CHAT = ChatClient::GETTED_CHAT;
  static constexpr float CHAT_VIEW_HEIGHT = 532;
  /// The rows that may wait to be shown, as many as a conversation keeps: a poll can bring several lines at once,
  /// and each of them must reach the open view.
  static constexpr std::size_t kWaitingRows = ChatClient::kChannelCap;

  void Init(ChatMenu* parent);
  void Update() override;
  void Draw() override;

  void SetDetailObj(const Hash& row);
  void SetDetailList(const ChatList& rows);
  void ClearChat();
  /// Places the header below the notice bar when one shows.
  void UpdateRect(bool noticeShown);
  void addDetailItem(const Hash& row);
  static void addItem(ChatList& list, const Hash& row, bool isForMainCrom);
  void SetNeedUpdate(bool on) { g_isNeedUpdateMes = on; }
  bool isNeedUpdateMes() const { return g_isNeedUpdateMes; }
  /// Asks the realm for the partner's lines after that one.
  void GetPrivateDetail(int partnerId, int lastestChatId);
  /// The history's answer, public for the tests.
  void onHistory(const Hash& answer, int partnerId);

  const ChatList& waitingRows() const { return g_detailItem; }
  int shownRows() const;

  Ref<Button> backBtn, backGrounBtn, chatingTargetBtn;
  Ref<Label> chatingWith, chatingTargetName, labelLine;
  Ref<ScrollView> chatView;
  Ref<MessageItem> detailItem;

  int userId = 0;
  std::string chatUserName;
  int allianceId = 0, raceId = 0;
  int lastChatID = 0;
  int getChatStatus = GETTED_CHAT;

 private:
  void HandleBack();
  void HandleUserInfo();

  ChatMenu* parentMenu = nullptr;
  ChatList g_detailItem;
  bool g_isNeedUpdateMes = false;
};

/// Opens the profile of a chat partner from the chat.
void openChatProfile(int userId, const std::string& userName, int allianceId);

}  // namespace vellgard
