// Chat over the chat socket.
#pragma once

#include <string>

#include "chat/ChatRows.h"
#include "core/Singleton.h"

namespace wrs_chat {
class chatinfo;
}
namespace wrs_rename {
class rename;
}

namespace vellgard {

/// A player whose lines have come by, so that a whisper can name him.
struct ChatPlayer {
  int userID = 0;
  std::string userName;
};

class SocketConnect : public ChatClient {
 public:
  static SocketConnect& getInstance() { return PerSession<SocketConnect>::get(); }
  /// The chat runs over the socket, and its client is ready: what other features post goes through it.
  static bool isActive();

  static constexpr int g_messageNoForMainChrom = 2;
  static constexpr double FAST_INTERVAL = 5;
  /// The wait before signing up again after a lost connection: it doubles up to the longest.
  static constexpr double kFirstRetry = 2, kLongestRetry = 60;

  /// The wait after one that was as long; 0 stands for none before.
  static double nextRetryDelay(double previous) {
    return previous <= 0 ? kFirstRetry : std::min(previous * 2, kLongestRetry);
  }

  bool Init();
  void RegistUser(int serverID, int userID, const std::string& nickName, int allianceID);
  void RenameUser(const std::string& nickName) { m_nickName = nickName; }
  void Run();
  void Close();
  /// Every frame, whichever client is active.
  void Update();
  bool whetherGetChat() const { return getChatStatus == GETTED_CHAT; }
  void GetChatList();
  ChatList GetChatArray() { return std::exchange(m_GlobalList, {}); }

  void AddChatMessage(const Hash& messageItem) { m_GlobalList.push_back(messageItem); }
  void AddChatError(int errorCode);
  void AddNetError();
  void AddChromItem(const Hash& newItem) {
    addItem(g_itemsAll, newItem, true);
    g_isNeedUpdateMainchrom = true;
  }
  void AddOwnItem(const Hash& newItem, int chatType);
  int GetUserIDbyName(const std::string& userName) const;

  void sendChat(const std::string& chatType, const std::string& sendMessage, const std::string& whisperTo,
                const std::string& addition = {});
  void sendChatWithAddition(const std::string& chatType, const std::string& sendMessage, const std::string& addition) {
    sendChat(chatType, sendMessage, "", addition);
  }
  void sendAllianceMessage(const std::string& message) { sendChat("alliance", message, ""); }
  void sendAllianceChat(const std::string& message);
  /// Files the notice that the player asked his allies for help, in the alliance channel only.
  void helpInviterItem(const Hash& data);
  void SendRenameMessage();

  void SetUpdate(bool bUpdate) { g_isNeedUpdateMes = bUpdate; }
  bool isNeedUpdateMes() const { return g_isNeedUpdateMes; }
  bool isNeedUpdateMainchrom() const { return g_isNeedUpdateMainchrom; }
  std::vector<Hash> generateMesForMainChrom(Label& input);

  void OnNetworkConnected(const std::string& userData);
  void OnNetworkSendPacket(const std::string& userData);
  void OnNetworkMissHeartBeat(int missCount);
  void OnNetworkError(const std::string& from, const std::string& errorMessage);

  /// The row of a received line. Its sender, kind of row and addressee come from the message's own fields.
  static Hash rowOf(const wrs_chat::chatinfo& line);
  static Hash rowOf(const wrs_rename::rename& notice);

  /// The authors heard, the last heard last: a whisper finds its addressee's id among them.
  const std::vector<ChatPlayer>& knownPlayers() const { return g_playerArray; }
  static constexpr std::size_t kKnownPlayers = 1000;
  /// The seconds until a lost connection is tried again, while one waits.
  double retryDelay() const { return m_retryDelay; }

  bool m_bInitOK = false;
  int getChatStatus = GETTED_CHAT;
  std::int64_t lastGetChatTime = 0;

 private:
  void SendMsg(const std::string& raceID, const std::string& time, const std::string& chatType, int privateUserId,
               const std::string& privateUserName, const std::string& msg, const std::string& allianceName,
               int userTitle, const std::string& addition);
  void recordPlayer(int id, const std::string& name);
  void fileRow(const Hash& row);
  void lost();

  std::vector<ChatPlayer> g_playerArray;
  ChatList m_GlobalList;
  std::string m_IP;
  int m_Port = 0;
  int m_serverID = 0, m_userID = 0, m_allianceID = 0;
  std::string m_nickName;
  /// The subscriptions are the connection's, which outlives every session: those of a session long gone already
  /// serve the current one, so a new session that subscribed again would sign up twice on each connection.
  static inline bool m_HandlerRegisted = false;
  bool m_NeedReconnect = false;
  bool g_isNeedUpdateMes = false, g_isNeedUpdateMainchrom = false;
  double m_retryDelay = 0;  ///< Of the next retry; 0 after a good connection.
  double m_retryAt = 0;     ///< Real time of the pending retry.
};

}  // namespace vellgard
