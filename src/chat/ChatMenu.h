// The chat screen: the world, alliance and private channels, and the line being typed.
#pragma once

#include <optional>
#include <utility>

#include "chat/AndroidChat.h"
#include "chat/ChatBarStandIn.h"
#include "chat/ChatRows.h"
#include "chat/PrivateChat.h"
#include "core/Engine.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class AllianceJoinObj;
class Button;
class InputBox;
class Label;
class MessageItem;
class ScrollList;
class TextField;
class ToolBar;

class ChatMenu : public NuvexMenu {
  VG_CLASS(ChatMenu, NuvexMenu)

 public:
  static constexpr int tabSelGlobal = 0, tabSelAlliance = 1, tabSelPrivate = 2;
  static constexpr int ChatTypeGlobal = 1, ChatTypeAlliance = 2, ChatTypePrivate = 3, ChatTypeAllianceHelp = 4,
                       ChatTypeAllianceOfficer = 5, ChatTypeAllianceBoss = 6;
  static constexpr int CHATINSOCKET = 1, CHATINHTTP = 2;
  static constexpr std::size_t g_MessageMaxNum = 30;
  static constexpr std::size_t g_PrivateListNum = 20;

  /// The channel of a kind of line: "whisper" 3, "alliance" 2, "officer" 5, anything else 1.
  static int getChatTypeIndex(std::string_view typeString);
  static std::string getChatTypeString(int typeIndex);
  /// The row of a line that the player sends, as both clients file it.
  static Hash buildChatItem(int typeID, const std::string& sendMessage, const std::string& whisperTo);
  /// The addressee that a line names with "/" or "@", or that the open conversation gives.
  std::string parseWhisperTarget(const std::string& sendMessage) const;
  static std::string parseChatContent(const std::string& message);

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void OnPop() override;
  void OnPopOver() override;
  void handleNotification(const std::string& type, const Value& body) override;
  void OnDestroy() override;

  void onSendChat(const std::string& message);
  void activeKeyboard(const std::string& whisperUserName);
  void clearAllianceChat();
  void ChangeChatType(bool overSocket);
  void Return();
  void Hide();
  void setMoveSpeed(float keyboardHeight);
  int getChatType() const;
  void OpenPrivateDetail(const Hash& summary);
  void BackToList(int userID);
  void giveHelpSuccess(const Hash& data);
  /// A toast that drops in from above the top of the screen.
  static void pushMessage(const std::string& msg);
  /// Lays every list out again, after a row changed its height.
  void scrollViewAutoLayout();
  /// Files a line of a conversation's history, unless the conversation holds it already.
  void fileHistoryLine(const Hash& row);

  /// Files one private row into its conversation.
  void GeneratePrivateList(const Hash& row);
  /// The row is the player's own: his id, or none.
  static bool IsPrivateSendMsg(const Hash& row);
  void HandleEditPrivate();
  void handleDeletePrivate();
  /// Removes the conversations whose rows are ticked.
  void DeletePrivate();
  void handleEmptyPrivate();
  void InitPrivateNewMessage();
  /// Makes the list's rows anew from the conversations.
  void rebuildPrivateList();
  PrivateView& privateList() { return *privateScrollView; }
  PrivateChatDetail& conversationView() { return *privateDetail; }
  /// What the input panel offers on that tab: the send button, or on the list the edit and delete buttons.
  void SetComponentMoveStat(int selTab);

  const std::vector<PrivateDetail>& conversations() const { return g_privateDetailList; }
  int newConversations() const { return g_NewPrivate; }
  bool editingConversations() const { return g_privateEditModel; }
  /// Takes the rows that the active client has gathered into the channels' lists.
  void getChatFromData();
  /// The rows kept for the world, alliance or officers' channel, oldest first.
  const DataList& channelRows(int chatType) const {
    return chatType == ChatTypeAlliance          ? *g_localItemsAlliance
           : chatType == ChatTypeAllianceOfficer ? *g_localItemOfficer
                                                 : *g_localItemGloble;
  }

 private:
  void indexChangedFunc(int value);
  void changeOfficerTabb(int value);
  void fileChannelRows(ChatList rows, Shared<DataList>& local, bool& needUpdate, bool& flash);
  void showTab();
  /// Blinks the one tab whose news is the most pressing, and an officer's room that has news.
  void UpdateToolBar();
  /// Whether the player is in an alliance and holds an office there, and the rooms that follow from it.
  void SetAllianceChannelsState();
  void SyncAllianceScrollViewRect();
  /// A player's words that switch the rain on or off.
  void snowSwitch(const std::string& message);
  void UpdatePrivateListNum();
  void emptyConversations();
  void levelRequirement(int channel, const std::string& whisperTo);
  /// Puts "/" and the name and a blank into the box, and remembers the name, which may hold blanks of its own.
  void prefillWhisper(const std::string& name);
  /// A line that begins with the remembered name after its "/" or "@": that name and the words after it.
  std::optional<std::pair<std::string, std::string>> knownWhisper(const std::string& text) const;
  bool inAlliance() const;
  /// Lays the screen out anew when the ruler's game has heard, while the screen is open, that he was let into an
  /// alliance or turned out of one, or that his office there changed; and lets go of the lines of an alliance that
  /// he has lost since they were filed, open or not.
  void followMembership();
  Hash BuildPrivateSendMsgForUI(const Hash& row) const;
  void scrollToEnd(ScrollView& view);
  /// Makes the view's rows anew, one copy of the row template per line.
  void addComponentForScrollView(ScrollView& view, const DataList& rows);
  void setUpChatBar();
  void SetChatHistoryHeight(int height);
  int GetViewY() const;
  bool CanShowBar(const NuvexMenu* top) const;
  bool showInput() const;
  /// The line being typed, where the player types it: the phone's bar on a phone, the field on the screen elsewhere.
  std::string typedText() const;
  /// The ruler that the box was last made ready to whisper to.
  std::string whisperName;
  void setTypedText(const std::string& text);
  void setInputVisible(bool shown);
  bool inputVisible() const;
  void endTyping();
  /// Makes room for the notice bar, or takes it back.
  void displayNoticeSetting();
  bool noticeShown = false;
  std::vector<std::pair<Ref<UIObject>, Rect>> restingRects;

  Ref<ToolBar> g_toolBar, tbOfficer;
  Ref<ScrollView> globalScrollView, allianceScrollView, officerScrollView;
  Ref<MessageItem> tempItem;
  Ref<PrivateView> privateScrollView;
  Ref<PrivateChatDetail> privateDetail;
  Ref<PrivateItem> tempPrivateItem;
  Ref<InputBox> g_messageTxt;
  /// Where the line is typed off the phone: a field on the screen in place of the platform's own.
  Ref<ChatInputField> deskField;
  Ref<Button> g_buttonSend, g_buttonRequest, allianceBtn, btnEdit, userSettingBtn;
  // The stand-in of the phone's own bar.
  Ref<ChatInputField> barField;
  Ref<Button> barSend, barPlus;
  ChatBarStandIn phoneBar;
  AndroidChat androidChat;
  Ref<Label> noticeRow, noticeIcon, noticeTitle;
  Ref<Button> noticeButton;
  Ref<Label> inputImply, allianceAlert, privateAlert, lblPrivateListNum, lblNew, inputBar;
  // The alliance tab of a player in none: why to join one.
  Ref<Label> alliancePic;
  Ref<AllianceJoinObj> alliancejoinerObj;

  Shared<DataList> g_localItemGloble = makeShared<DataList>(), g_localItemsAlliance = makeShared<DataList>(),
                   g_localItemOfficer = makeShared<DataList>();
  std::vector<PrivateDetail> g_privateDetailList;
  bool g_needUpdateGlobal = false, g_needUpdateAlliance = false, g_needUpdateOfficer = false,
       g_needUpdatePrivate = false;
  /// Rows came this frame to that channel; the officers' room keeps its own, so that each room blinks for its own.
  bool g_flashGlobal = false, g_flashAlliance = false, g_flashOfficer = false, g_flashPrivate = false;
  int g_selTab = tabSelGlobal;
  int g_NewPrivate = 0;
  bool init_NewPrivate = false;
  bool g_privateEditModel = false;
  bool g_showPrivateDetail = false;
  bool g_isFirstLoginChat = true;
  bool isOfficer = false;
  bool g_isJoinAlliance = false;
  /// The alliance, and the office in it, that the screen was last laid out for.
  int shownAllianceId = 0;
  bool shownOfficer = false;
  /// `ChatClient::alliancesLost` when the alliance rows of the screen were last sure to be of the ruler's alliance.
  int heardAlliancesLost = 0;
  /// The height of a channel's list with the panel at rest: less while a notice shows.
  int VIEW_HEIGHT = 0;
  int chatinType = CHATINSOCKET;
  Hash curPrivateChat;
};

}  // namespace vellgard
