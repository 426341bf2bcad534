/*
 * Runs one socket connection from the game's update loop. Create makes the node, Connect and Send
 * work through it, and Update polls it, keeps the heartbeat going and hands queued packets to the
 * handler registered for their opcode. Node events reach the rest of the game through the
 * OnNetwork subscribers, which may close the connection while they run.
 */
#include "net/socket/NetworkManager.h"

#include <google/protobuf/message_lite.h>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "net/proto/PBPacket.pb.h"
#include "net/socket/NetworkNode.h"
#include "net/socket/SystemHandlers.h"

namespace vellgard {

NetworkManager& NetworkManager::Instance() {
  static NetworkManager manager;
  return manager;
}

NetworkManager::NetworkManager() { RegisterHandler(std::make_unique<HeartBeatHandler>()); }

NetworkManager::~NetworkManager() = default;

void NetworkManager::RegisterHandler(std::unique_ptr<IPacketHandler> handler) {
  if (!handler) throw SocketError("Packet handler is invalid.");
  const int opcode = handler->Opcode();
  // try_emplace keeps the first handler of an opcode; a later one for the same opcode is discarded
  // without an error.
  m_PacketHandlers.try_emplace(opcode, std::move(handler));
}

void NetworkManager::Create(int receiveBufferSize, int sendBufferSize) {
  if (m_NetworkNode) throw SocketError("You must close current network node first.");
  m_NetworkNode = std::make_unique<NetworkNode>(receiveBufferSize, sendBufferSize);
}

void NetworkManager::Connect(const std::string& ipAddress, int port, std::string userData) {
  node().Connect(ipAddress, port);
  // Kept until the node reports the connection, when takeNodeEvents passes it to
  // OnNetworkConnected.
  m_ConnectUserData = std::move(userData);
}

void NetworkManager::Send(int opcode, const google::protobuf::MessageLite& message, std::string userData) {
  node().Send(opcode, message.SerializePartialAsString(), std::move(userData));
}

// Leaves m_Packets alone, so packets received before the close are still dispatched.
void NetworkManager::Close() {
  m_Active = false;
  m_NetworkNode.reset();
}

bool NetworkManager::Connected() const { return m_NetworkNode && m_NetworkNode->connected(); }

void NetworkManager::Update() { Update(engine::clock::deltaTime()); }

void NetworkManager::Update(float deltaTime) {
  // Events come first so that a packet that has just arrived resets the heartbeat before this
  // frame's time is added to it.
  takeNodeEvents();
  if (m_Active) stepHeartBeat(deltaTime);
  dispatch();
}

void NetworkManager::ResetHeartBeat() {
  m_MissHeartBeatCount = 0;
  m_HeartBeatElapse = 0;
}

NetworkNode& NetworkManager::node() {
  if (!m_NetworkNode) throw SocketError("You must create network node first.");
  return *m_NetworkNode;
}

void NetworkManager::takeNodeEvents() {
  // A subscriber may close or replace the node.
  while (auto event = m_NetworkNode ? m_NetworkNode->poll() : std::nullopt) {
    if (auto* packet = std::get_if<Packet>(&*event)) {
      ResetHeartBeat();
      engine::log::info("Receive Packet! Opcode='{}', Name='{}'.", packet->opcode, PBOpcode::name(packet->opcode));
      m_Packets.push_back(std::move(*packet));
    } else if (const auto* sent = std::get_if<NetworkNode::Sent>(&*event)) {
      OnNetworkSendPacket(sent->label);
    } else if (const auto* failure = std::get_if<NetworkNode::Failure>(&*event)) {
      // Stops the heartbeat but keeps the node, so Close must come before the next Create.
      m_Active = false;
      OnNetworkError(failure->from, failure->message);
    } else {
      // The remaining kind of event is a completed connection; only from here on does the
      // heartbeat run.
      m_Active = true;
      ResetHeartBeat();
      OnNetworkConnected(m_ConnectUserData);
    }
  }
}

void NetworkManager::stepHeartBeat(float deltaTime) {
  m_HeartBeatElapse += deltaTime;
  if (m_HeartBeatElapse < m_HeartBeatInterval) return;
  m_HeartBeatElapse = 0;
  // With no packet arriving, the first interval only sends a heartbeat, the second reports 1 miss
  // and the third reports 2. Any received packet sets the count back to 0.
  if (m_MissHeartBeatCount > 0) OnNetworkMissHeartBeat(m_MissHeartBeatCount);
  // Checked again because a subscriber to the miss event may have called Close, after which Send
  // would throw for lack of a node.
  if (m_Active) Send(PBOpcode::heartbeat, PBHeartBeat(), "HeartBeat");
  ++m_MissHeartBeatCount;
}

void NetworkManager::dispatch() {
  while (!m_Packets.empty()) {
    // The packet leaves the queue before it is handled, so if its handler is missing or throws,
    // the next Update goes on with the packet after it.
    const Packet packet = std::move(m_Packets.front());
    m_Packets.pop_front();
    const auto handler = m_PacketHandlers.find(packet.opcode);
    if (handler == m_PacketHandlers.end())
      throw SocketError(fmt::format("Can not found socket handler with opcode '{0}'.", packet.opcode));
    handler->second->Handle(packet.payload);
  }
}

}  // namespace vellgard
