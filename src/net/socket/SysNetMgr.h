#pragma once

#include <string>

namespace vellgard {

class NetworkManager;

/// The client of the system connection, which brings the alliance war's siege notices. It drops a connection that has
/// failed and leaves it to the game's next re-sign to make a new one.
class SysNetMgr {
 public:
  static SysNetMgr& Instance();

  explicit SysNetMgr(NetworkManager& network) : network_(network) {}

  /// Replaces the shared connection with a new one for the system server that the sign-up named.
  void Init();
  void Init(std::string ipAddress, int port);
  void RegistUser(int serverID, int userID, std::string nickName, int allianceID);
  void Run();
  void Close();
  void Update();

 private:
  void subscribe();
  void OnNetworkConnected();
  void OnNetworkMissHeartBeat(int missCount);
  void OnNetworkError(const std::string& from, const std::string& errorMessage);

  NetworkManager& network_;
  std::string m_IP;
  int m_Port = 0;
  int m_serverID = 0;
  int m_userID = 0;
  std::string m_nickName;
  int m_allianceID = 0;
  bool m_HandlerRegisted = false;
  bool m_NeedReconnect = false;
};

}  // namespace vellgard
