/*
 * Keeps a list of waiting handlers with distinct types, and takes a handler off the list before
 * running it.
 */
#include "ui/menus/UIWinMgr.h"

#include <algorithm>

namespace vellgard {
namespace {

auto ofType(std::string type) {
  return [type = std::move(type)](const auto& handler) { return handler->MsgType() == type; };
}

}  // namespace

UIWinMgr& UIWinMgr::Instance() {
  static UIWinMgr manager;
  return manager;
}

void UIWinMgr::RegisterHandler(std::shared_ptr<IMsgHandler> handler) {
  if (handler && std::ranges::none_of(m_MsgHandlers, ofType(handler->MsgType())))
    m_MsgHandlers.push_back(std::move(handler));
}

void UIWinMgr::HandleMsg(const std::string& msgType) {
  const auto found = std::ranges::find_if(m_MsgHandlers, ofType(msgType));
  if (found == m_MsgHandlers.end()) return;
  // Dropped first, so that a handler that fails is not run again every frame.
  const auto handler = *found;
  // The shared pointer copied above keeps the handler alive after the list lets go of it.
  m_MsgHandlers.erase(found);
  handler->Handle();
}

void UIWinMgr::Update() {
  // Loops over a copy, since HandleMsg erases from the list and a handler may register others.
  for (const auto& handler : std::vector(m_MsgHandlers)) HandleMsg(handler->MsgType());
}

}  // namespace vellgard
