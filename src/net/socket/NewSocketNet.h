#pragma once

#include <deque>
#include <map>
#include <memory>

#include "net/socket/Packet.h"
#include "net/socket/Subscribers.h"

namespace vellgard {

class NetworkNode;

/// The client of the push connection, over which the server sends bosses, their marches, errors and notices. It signs
/// up, keeps the heartbeat and reconnects without end. Events and handlers all run on the main thread, inside `Update`.
class NewSocketNet {
 public:
  /// The game's client, with all its handlers; it outlives restarts.
  static NewSocketNet& Instance();

  NewSocketNet();
  ~NewSocketNet();

  void RegisterHandler(std::unique_ptr<INewPacketHandler> handler);

  /// Switching off closes the connection; switching on connects nothing by itself.
  void SetEnable(bool enable);
  void SetNewSocketIpAndPort(std::string ipAddress, int port);
  /// Intervals are in seconds. `reconnectCount` sets no limit.
  void SetOtherData(float heartBentInterval, int heartBeatCount, float reconnectInterval, int reconnectCount);
  void SetSignUpInformation(int serverId, int userId, std::string playerName, int allianceId);

  /// Replaces the connection with a new one to the stored address.
  void Creat();
  void Connect();
  void Connect(const std::string& ipAddress, int port);
  void Close();
  /// Closes now and connects again after the reconnect interval.
  void Reconnect();
  /// Whether the connection is up, as of the last `Update`.
  bool isActive() const { return active_; }

  void SignUp();
  /// Signs up again at once under the new alliance, if connected.
  void AllianceChanged(int allianceId);
  void SendHeartBeat();
  void SendGetMarchList(const std::string& centerMapTile);
  void GetMap(const std::string& tiles);
  void Send(int opcode, std::string_view payload, std::string label = {});

  /// Throws for a packet that has no handler or does not decode; those behind it wait for the next call.
  void Update();
  /// `now` is the device's time, in seconds.
  void Update(float deltaTime, double now);

  /// `action` runs after every connect and is never removed: bind it with `guard`.
  void RegisterConnectedHandlers(std::function<void()> action) { onConnecteds_.add(std::move(action)); }
  void RegisterNetworkSignUpFunc(std::function<void()> handler) { OnNewNetworkNodeSignUp.add(std::move(handler)); }

  template <class Message>
  static Message GetPacket(const Payload& bytes) {
    return decodePayload<Message>(bytes);
  }

  Subscribers<> OnNewNetworkNodeConnected;
  Subscribers<> OnNewNetworkNodeSignUp;

 private:
  void takeNodeEvents();
  void onConnected();
  void onFailure();
  void resetHeartBeat();
  void stepHeartBeat(float deltaTime);
  void dispatch();

  bool isEnable_ = false;
  std::string ipAddress_;
  int port_ = 0;
  float heartBentInterval_ = 30;
  int heartBeatCount_ = 3;
  float reconnectInterval_ = 10;
  int serverId_ = 0;
  int userId_ = 0;
  std::string playerName_;
  int allianceId_ = 0;

  std::unique_ptr<NetworkNode> networkNode_;
  std::map<int, std::unique_ptr<INewPacketHandler>> packetHandlers_;
  std::deque<Packet> packets_;
  Subscribers<> onConnecteds_;

  bool active_ = false;
  float heartBeatElapse_ = 0;
  int missHeartBeatCount_ = 0;
  bool signUpFlag_ = false;
  bool reconnectFlag_ = false;
  bool reconnectSuccess_ = false;
  double now_ = 0;
  /// When the wait before the next connect ends, while one runs.
  std::optional<double> waitConnectTime_;
};

}  // namespace vellgard
