/*
 * Runs the system server's session on top of the shared `NetworkManager`. `Init` stores the
 * address, makes a fresh connection object and subscribes to the network's events, `Run` connects,
 * and `Update` must be called regularly to move everything on. Once connected, the client signs up
 * with the data from `RegistUser`, which therefore has to be called first. Errors and missed
 * heartbeats only raise a flag, which the next `Update` turns into a close.
 */
#include "net/socket/SysNetMgr.h"

#include "alliance_war/MsgHandler.h"
#include "app/Datas.h"
#include "core/BuildSetting.h"
#include "core/Global.h"
#include "engine/net/TcpConnection.h"
#include "net/proto/wrproto_signup_package.pb.h"
#include "net/socket/NetworkManager.h"
#include "net/socket/SystemHandlers.h"

namespace vellgard {
namespace {

constexpr int kBufferSize = engine::TcpConnection::kDefaultBufferSize;
// Counts of 1 and 2 are let pass; a count of 3 requests the close.
constexpr int kToleratedMisses = 2;

}  // namespace

SysNetMgr& SysNetMgr::Instance() {
  static SysNetMgr client(NetworkManager::Instance());
  return client;
}

void SysNetMgr::Init() { Init(Datas::sysServerIP, Datas::sysServerPort); }

void SysNetMgr::Init(std::string ipAddress, int port) {
  m_IP = std::move(ipAddress);
  m_Port = port;
  // A failure of the old connection must not close the new one.
  m_NeedReconnect = false;
  network_.Close();
  network_.Create(kBufferSize, kBufferSize);
  // Subscribes on the first `Init` only. A second round would add the callbacks again, and each
  // connect would then send two sign-ups.
  if (!std::exchange(m_HandlerRegisted, true)) subscribe();
}

void SysNetMgr::subscribe() {
  network_.OnNetworkConnected.add([this](const std::string&) { OnNetworkConnected(); });
  network_.OnNetworkMissHeartBeat.add(std::bind_front(&SysNetMgr::OnNetworkMissHeartBeat, this));
  network_.OnNetworkError.add(std::bind_front(&SysNetMgr::OnNetworkError, this));
  network_.RegisterHandler(std::make_unique<MsgHandler>());
  network_.RegisterHandler(std::make_unique<EventRespHandler>());
  network_.RegisterHandler(std::make_unique<ErrorHandler>());
}

void SysNetMgr::RegistUser(int serverID, int userID, std::string nickName, int allianceID) {
  m_serverID = serverID;
  m_userID = userID;
  m_nickName = std::move(nickName);
  m_allianceID = allianceID;
}

void SysNetMgr::Run() { network_.Connect(m_IP, m_Port); }

void SysNetMgr::Close() { network_.Close(); }

void SysNetMgr::Update() {
  // The events that raise the flag run inside `network_.Update`, so the close waits until that
  // call is over. It does not connect again; that is left to `Run`. Packets already received are
  // still dispatched below.
  if (std::exchange(m_NeedReconnect, false)) network_.Close();
  network_.Update();
}

void SysNetMgr::OnNetworkConnected() {
  // This server expects an optional field to be left out when it is 0 or empty, as "source" always is.
  wrproto_signup_package::signup signup;
  // The player id is sent even when it is 0, unlike the fields below.
  signup.set_playerid(m_userID);
  if (!m_nickName.empty()) signup.set_nick(m_nickName);
  if (m_serverID != 0) signup.set_realmid(m_serverID);
  if (m_allianceID != 0) signup.set_allianceid(m_allianceID);
  if (!BuildSetting::CLIENT_VERSION.empty()) signup.set_cver(BuildSetting::CLIENT_VERSION);
  network_.Send(PBOpcode::signup, signup, "Signup");
}

void SysNetMgr::OnNetworkMissHeartBeat(int missCount) {
  Global::Log(fmt::format("Miss Heart Beat {0} Times.", missCount));
  if (missCount > kToleratedMisses) m_NeedReconnect = true;
}

void SysNetMgr::OnNetworkError(const std::string& from, const std::string& errorMessage) {
  Global::Log("Network Error! From: " + from + ", Error Message: " + errorMessage);
  m_NeedReconnect = true;
}

}  // namespace vellgard
