// The two connections have twin handlers for errors and events, so they are written side by side.
#include "Map/scout/Scout.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "chat/SocketConnect.h"
#include "net/proto/new_wrs_event_resp.pb.h"
#include "net/proto/new_wrs_nerror.pb.h"
#include "net/proto/wrs_event_resp.pb.h"
#include "net/proto/wrs_nerror.pb.h"
#include "net/socket/MsgNotifyController.h"
#include "net/socket/NetworkManager.h"
#include "net/socket/NewSocketNet.h"
#include "net/socket/PushHandlers.h"
#include "net/socket/SystemHandlers.h"
#include "ui/menus/ErrorMgr.h"

namespace vellgard {
namespace {

// Error codes that end the connection even when the server asks for no popup.
constexpr int kClosingCodes[] = {100008, 100010};

// A template because the two connections have unrelated error classes; it needs only code() and
// popup() from the error and Close() from the connection.
template <class Error, class Connection>
void closeAndShow(const Error& error, Connection& connection) {
  // Runs before the popup check, so code 100008 with popup 0 closes the connection without a
  // message.
  if (std::find(std::begin(kClosingCodes), std::end(kClosingCodes), error.code()) != std::end(kClosingCodes))
    connection.Close();
  if (error.popup() <= 0) return;
  // A code that the game has no text for is told in general words rather than by its key.
  const std::string key = fmt::format("Error.err_{}", error.code());
  const std::string text =
      Datas::IsExistString(key) ? Datas::getArString(key) : Datas::getArString("Error.err_default");
  ErrorMgr::instance().PushError("", text, true, Datas::getArString("Common.OK_Button"), {});
}

}  // namespace

void ErrorHandler::Handle(const Payload& bytes) {
  const auto error = NetworkManager::GetPacket<wrs_nerror::nerror>(bytes);
  closeAndShow(error, NetworkManager::Instance());
  // The connection may already be closed by closeAndShow; NetworkManager::Close can be called
  // twice, since it only clears a flag and resets a pointer.
  if (error.restart() > 0) {
    NetworkManager::Instance().Close();
    GameMain::instance().ReSign();
  }
  // Independent of popup and restart: one error can show a message, sign in again and also reach
  // the chat.
  if (error.chatmsg() > 0) SocketConnect::getInstance().AddChatError(error.code());
}

void NewErrorHandler::Handle(const Payload& bytes) {
  const auto error = NewSocketNet::GetPacket<new_wrs_nerror::nerror>(bytes);
  closeAndShow(error, client_);
  // Where ErrorHandler closes and signs the game in again, a restart here only reconnects this
  // client.
  if (error.restart() > 0) client_.Reconnect();
}

void EventRespHandler::Handle(const Payload& bytes) {
  NetworkManager::GetPacket<wrs_event_resp::eventresp>(bytes);
  // Nothing in the decoded event is used; its arrival is what ends the scout progress display.
  Scout::instance().closeScoutProgress();
}

void NewEventRespHandler::Handle(const Payload& bytes) {
  NewSocketNet::GetPacket<new_wrs_event_resp::eventresp>(bytes);
  Scout::instance().closeScoutProgress();
}

// Passes the payload on undecoded, because OkMsgNotifyList does its own parsing and ignores an
// empty one.
void NewMsgNotifyHandler::Handle(const Payload& bytes) { MsgNotifyController::instance().OkMsgNotifyList(bytes); }

}  // namespace vellgard
