// Chat by polling, for when the chat socket is off.
#pragma once

#include "chat/ChatRows.h"
#include "core/Singleton.h"
#include "net/http/Request.h"

namespace vellgard {

class ChatData : public ChatClient {
 public:
  static ChatData& getInstance() { return PerSession<ChatData>::get(); }

  static constexpr std::int64_t FAST_INTERVAL = 5, SLOW_INTERVAL = 20, GET_CHAT_DURATION = 30;
  static constexpr int exceptionNumLimit = 3;
  static constexpr int g_messageNoForMainChrom = 2;

  void Init();
  /// The socket heard the talk until now: the first poll only learns where it stands, and files none of it again.
  void takeOverFromSocket() { heardOverSocket = true; }
  /// Once a frame while this client is active.
  void Update();
  bool whetherGetChat();
  void getChat();
  /// The form of the next poll.
  Params pollParams() const;

  void sendChat(const std::string& chatType, const std::string& sendMessage, const std::string& whisperTo,
                const std::string& addition = {});
  void sendChatWithAddition(const std::string& chatType, const std::string& sendMessage, const std::string& addition) {
    sendChat(chatType, sendMessage, "", addition);
  }
  void sendAllianceMessage(const std::string& message) { sendChat("alliance", message, ""); }
  static Params getChatParams(const Hash& chatItem);

  void sendAllianceChat(const std::string& message);
  void helpInviterItem(const Hash& data);
  void reportUser(int userID, int ctype, int chatID);
  void RefreshChat();
  void AddOwnItem(const Hash& newItem, int chatType);
  void AddChromItem(const Hash& newItem) { addItem(g_itemsAll, newItem, true); }
  /// A row for the pending global list, as the chat screen files its own answers.
  void addGlobalItem(const Hash& row) {
    addItem(g_itemsGloble, row, false);
    g_needUpdateGlobal = true;
  }

  bool isNeedUpdateMes() const {
    return g_needUpdateGlobal || g_needUpdateAlliance || g_needUpdateOfficer || g_needUpdatePrivate;
  }
  bool isNeedUpdateGlobal() const { return g_needUpdateGlobal; }
  bool isNeedUpdateAlliance() const { return g_needUpdateAlliance; }
  bool isNeedUpdateOfficer() const { return g_needUpdateOfficer; }
  bool isNeedUpdatePrivate() const { return g_needUpdatePrivate; }
  bool isNeedUpdateMainChrom() const { return static_cast<int>(g_itemsAll.size()) > g_handledItemAllLength; }
  std::vector<Hash> generateMesForMainChrom(Label& input);

  /// The handling of a poll's answer and failure, public for the tests.
  void onPollAnswer(const Hash& answer);
  void onPollError(const std::string& code);

  static int GetUserRace(const Hash& userInfo, const std::string& userId);
  static std::string GetUserRaceLang(const Hash& userInfo, const std::string& userId);

  int getChatStatus = GETTED_CHAT;
  std::int64_t lastGetChatTime = 0, lastSendChatTime = 0, curTime = 0;

 private:
  void fileLine(int channel, const Hash& line, const Hash& data);
  void fileNotice(const Hash& line);
  Hash exceptionRow(const std::string& time, const std::string& message) const;
  void helpInforOfOthers(const Hash& data);
  void onPostAnswer(const Hash& answer, int channel, const std::string& addition, const Hash& ownRow,
                    const std::string& sentAt, const std::string& recipient);
  void onPostError(int channel, const std::string& sentAt, const std::string& code);

  Hash g_curNewest = Hash::make();
  int g_handledItemAllLength = 0;
  int exceptionNum = 0;
  int userTitle = 0;
  bool heardOverSocket = false;
};

}  // namespace vellgard
