#pragma once

#include <deque>
#include <map>
#include <memory>

#include "net/socket/Packet.h"
#include "net/socket/Subscribers.h"

namespace vellgard {

class NetworkNode;

/// The one connection that the chat client and the system client share: it sends messages, keeps the heartbeat and
/// hands received packets to their handlers. Events and handlers all run on the main thread, inside `Update`.
class NetworkManager {
 public:
  static NetworkManager& Instance();

  NetworkManager();
  ~NetworkManager();

  /// The first handler of an opcode stays.
  void RegisterHandler(std::unique_ptr<IPacketHandler> handler);

  void Create(int receiveBufferSize, int sendBufferSize);
  void Connect(const std::string& ipAddress, int port, std::string userData = {});
  void Send(int opcode, const google::protobuf::MessageLite& message, std::string userData = {});
  /// Packets already received are still dispatched.
  void Close();
  bool Connected() const;

  /// Throws `SocketError` for a packet that has no handler or does not decode; those behind it wait for the next call.
  void Update();
  void Update(float deltaTime);

  float HeartBeatInterval() const { return m_HeartBeatInterval; }
  void SetHeartBeatInterval(float seconds) { m_HeartBeatInterval = seconds; }
  void ResetHeartBeat();

  template <class Message>
  static Message GetPacket(const Payload& bytes) {
    return decodePayload<Message>(bytes);
  }

  Subscribers<const std::string& /*userData*/> OnNetworkConnected;
  Subscribers<const std::string& /*userData*/> OnNetworkSendPacket;
  Subscribers<int /*missCount*/> OnNetworkMissHeartBeat;
  Subscribers<const std::string& /*from*/, const std::string& /*errorMessage*/> OnNetworkError;

 private:
  NetworkNode& node();
  void takeNodeEvents();
  void stepHeartBeat(float deltaTime);
  void dispatch();

  std::unique_ptr<NetworkNode> m_NetworkNode;
  std::map<int, std::unique_ptr<IPacketHandler>> m_PacketHandlers;
  std::deque<Packet> m_Packets;
  std::string m_ConnectUserData;
  bool m_Active = false;
  float m_HeartBeatInterval = 30;
  float m_HeartBeatElapse = 0;
  int m_MissHeartBeatCount = 0;
};

}  // namespace vellgard
