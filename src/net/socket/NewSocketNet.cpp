/*
 * Keeps the push connection alive as a small state machine stepped by `Update`. Each enabled
 * `Update` first takes the node's events, which queue packets and raise flags, and then does at
 * most one thing: sign up, begin a reconnect, run the heartbeat and the handlers, or connect again
 * once the wait is over. A failure leads back to the wait, so attempts repeat while the client is
 * enabled. The address must be stored before `Creat`, and the sign-up data before the connection
 * comes up, because both are read from the fields at that moment.
 */
#include "net/socket/NewSocketNet.h"

#include "bosses/BossPushHandlers.h"
#include "core/BuildSetting.h"
#include "engine/device/Device.h"
#include "engine/runtime/Clock.h"
#include "net/http/LoomNet.h"
#include "net/proto/new_wrs_packet.pb.h"
#include "net/socket/NetworkNode.h"
#include "net/socket/PushHandlers.h"

namespace vellgard {
namespace {

constexpr int kBufferSize = engine::TcpConnection::kDefaultBufferSize;

template <class... Handlers>
void registerEach(NewSocketNet& client) {
  (client.RegisterHandler(std::make_unique<Handlers>()), ...);
}

}  // namespace

NewSocketNet& NewSocketNet::Instance() {
  static NewSocketNet client;
  return client;
}

NewSocketNet::NewSocketNet() {
  registerEach<NewHeartBeatHandler, NewSignUpHandler, NewDragonBossInfoHandler, NewBattleInfoHandler,
               NewPersonalBossInfoHandler, NewPersonalBossSummonHandler, NewPersonalBossUpdateHandler,
               NewRallyBossInfoHandler, NewRallyBossSummonHandler, NewRallyBossUpdateHandler, NewRallyBossMarchHandler,
               NewMsgNotifyHandler, NewEventRespHandler>(*this);
  RegisterHandler(std::make_unique<NewErrorHandler>(*this));
}

NewSocketNet::~NewSocketNet() = default;

void NewSocketNet::RegisterHandler(std::unique_ptr<INewPacketHandler> handler) {
  if (!handler) throw SocketError("NewSocketNet Packet handler is invalid.");
  const int opcode = handler->Opcode();
  // `try_emplace` leaves an existing entry alone, so the first handler of an opcode stays in place
  // when a second one is refused with the exception.
  if (!packetHandlers_.try_emplace(opcode, std::move(handler)).second)
    throw SocketError(fmt::format("NewSocketNet Already exist opcode '{0}'.", opcode));
}

void NewSocketNet::SetEnable(bool enable) {
  isEnable_ = enable;
  if (!enable) Close();
}

void NewSocketNet::SetNewSocketIpAndPort(std::string ipAddress, int port) {
  ipAddress_ = std::move(ipAddress);
  port_ = port;
}

void NewSocketNet::SetOtherData(float heartBentInterval, int heartBeatCount, float reconnectInterval,
                                int /*reconnectCount*/) {
  heartBentInterval_ = heartBentInterval;
  heartBeatCount_ = heartBeatCount;
  reconnectInterval_ = reconnectInterval;
}

void NewSocketNet::SetSignUpInformation(int serverId, int userId, std::string playerName, int allianceId) {
  serverId_ = serverId;
  userId_ = userId;
  playerName_ = std::move(playerName);
  allianceId_ = allianceId;
}

void NewSocketNet::Creat() {
  Close();
  // What was pending for the old connection would only break the new one.
  signUpFlag_ = reconnectFlag_ = false;
  networkNode_ = std::make_unique<NewNetworkNode>(kBufferSize, kBufferSize);
  Connect();
}

void NewSocketNet::Connect() { Connect(ipAddress_, port_); }

void NewSocketNet::Connect(const std::string& ipAddress, int port) {
  // While a wait is set, `Update` neither sends heartbeats nor dispatches, so it has to end as
  // soon as an attempt starts.
  waitConnectTime_.reset();
  // After `Close` there is no node to connect with. If the client is enabled, this counts as a
  // failure, and a later `Update` starts the wait that ends in `Creat`.
  if (!networkNode_) {
    onFailure();
    return;
  }
  try {
    networkNode_->Connect(ipAddress, port);
  } catch (const std::invalid_argument& failure) {
    throw SocketError(fmt::format("NewSocketNet Connect Error '{0}'.", failure.what()));
  }
}

void NewSocketNet::Close() {
  packets_.clear();
  // With this cleared the heartbeat stops. A heartbeat sent without a node would count as a
  // failure and bring the closed connection back.
  active_ = false;
  networkNode_.reset();
}

void NewSocketNet::Reconnect() {
  Close();
  // The wait is set after `Close` and counts from the time of the last `Update`: at 100 with an
  // interval of 10, the first `Update` at 110 or later calls `Creat`.
  waitConnectTime_ = now_ + reconnectInterval_;
}

void NewSocketNet::SignUp() {
  new_wrs_packet::signup signup;
  signup.set_realmid(serverId_);
  signup.set_playerid(userId_);
  signup.set_nick(playerName_);
  signup.set_allianceid(allianceId_);
  signup.set_cver(BuildSetting::CLIENT_VERSION);
  if (engine::device::isMobile())
    signup.set_channel(engine::device::isIOS() ? LoomNet::IPHONE_PLATFORM_ID : LoomNet::GOOGLEPLAY_PLATFORM_ID);
  Send(NewPBOpcode::signup, signup.SerializeAsString(), "Signup");
}

void NewSocketNet::AllianceChanged(int allianceId) {
  allianceId_ = allianceId;
  // Without a connection the next connect signs up under the new alliance: a sign-up sent while connecting would only
  // fail and start the wait again, and one without a connection would bring back a connection that the server closed.
  if (active_) SignUp();
}

void NewSocketNet::SendHeartBeat() { Send(NewPBOpcode::heartbeat, {}, "HeartBeat"); }

void NewSocketNet::SendGetMarchList(const std::string& centerMapTile) {
  Send(NewPBOpcode::marchList, centerMapTile, "GetMarchList");
}

void NewSocketNet::GetMap(const std::string& tiles) { Send(NewPBOpcode::map, tiles, "GetTile"); }

void NewSocketNet::Send(int opcode, std::string_view payload, std::string label) {
  if (networkNode_)
    networkNode_->Send(opcode, payload, std::move(label));
  else
    onFailure();
}

void NewSocketNet::Update() { Update(engine::clock::deltaTime(), engine::clock::realtime()); }

void NewSocketNet::Update(float deltaTime, double now) {
  // Stored even while the client is disabled, so that a wait begun after switching on does not
  // count from an old time.
  now_ = now;
  if (!isEnable_) return;
  takeNodeEvents();

  // One branch runs per call. If both flags are up, the sign-up goes first and the reconnect waits
  // for the next `Update`. Packets that arrived together with the connection are also dispatched
  // in a later call.
  if (std::exchange(signUpFlag_, false)) {
    SignUp();
  } else if (std::exchange(reconnectFlag_, false)) {
    Reconnect();
  } else if (!waitConnectTime_) {
    stepHeartBeat(deltaTime);
    dispatch();
  } else if (now >= *waitConnectTime_) {
    Creat();
  }

  // `onConnected` raises this flag together with the sign-up flag, so these actions run after the
  // sign-up branch above, and what they send follows the sign-up.
  if (std::exchange(reconnectSuccess_, false)) onConnecteds_();
}

void NewSocketNet::takeNodeEvents() {
  // The node is checked on every pass because a subscriber called from `onConnected` may close the
  // connection and destroy it.
  while (auto event = networkNode_ ? networkNode_->poll() : std::nullopt) {
    if (auto* packet = std::get_if<Packet>(&*event)) {
      // Counted here and not in `dispatch`, because an earlier packet whose handler throws can
      // keep this one waiting in the queue.
      if (packet->opcode == NewPBOpcode::heartbeat) resetHeartBeat();
      packets_.push_back(std::move(*packet));
    } else if (std::holds_alternative<NetworkNode::Connected>(*event)) {
      onConnected();
    } else if (std::holds_alternative<NetworkNode::Failure>(*event)) {
      onFailure();
    }
  }
}

void NewSocketNet::onConnected() {
  active_ = signUpFlag_ = reconnectSuccess_ = true;
  resetHeartBeat();
  OnNewNetworkNodeConnected();
}

void NewSocketNet::onFailure() {
  active_ = false;
  // Only a flag is raised, so several failures before the next step of `Update` lead to a single
  // reconnect. A disabled client does not reconnect.
  if (isEnable_) reconnectFlag_ = true;
}

void NewSocketNet::resetHeartBeat() {
  missHeartBeatCount_ = 0;
  heartBeatElapse_ = 0;
}

void NewSocketNet::stepHeartBeat(float deltaTime) {
  if (!active_) return;
  heartBeatElapse_ += deltaTime;
  if (heartBeatElapse_ < heartBentInterval_) return;
  heartBeatElapse_ = 0;
  // With an interval of 30 and a count of 3, unanswered heartbeats at 30, 60 and 90 seconds bring
  // the misses to 3, and at 120 the reconnect is requested. The minimum of 1 matters for a count
  // of 0, which would otherwise ask for a reconnect at the first heartbeat, before any reply could
  // come.
  if (missHeartBeatCount_ >= std::max(heartBeatCount_, 1)) reconnectFlag_ = true;
  SendHeartBeat();
  ++missHeartBeatCount_;
}

void NewSocketNet::dispatch() {
  // A handler may close the connection, which empties the queue.
  while (!packets_.empty()) {
    // The packet leaves the queue before it is handled: a handler that throws does not meet it
    // again in the next `Update`, and one that closes the connection does not destroy the payload
    // it is reading.
    const Packet packet = std::move(packets_.front());
    packets_.pop_front();
    const auto handler = packetHandlers_.find(packet.opcode);
    if (handler == packetHandlers_.end())
      throw SocketError(fmt::format("NewSocketNet Can not found socket handler with opcode '{0}'.", packet.opcode));
    if (packet.opcode == NewPBOpcode::signup) OnNewNetworkNodeSignUp();
    handler->second->Handle(packet.payload);
  }
}

}  // namespace vellgard
