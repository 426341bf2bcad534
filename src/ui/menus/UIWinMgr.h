// One-shot message handlers, one for each message type, that run at the start of the next frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vellgard {

class IMsgHandler {
 public:
  virtual ~IMsgHandler() = default;
  virtual std::string MsgType() const = 0;
  virtual void Handle() = 0;
};

class UIWinMgr {
 public:
  static UIWinMgr& Instance();

  /// Ignored when a handler of the same type is already waiting.
  void RegisterHandler(std::shared_ptr<IMsgHandler> handler);
  /// Runs and drops the handler of that type, if there is one.
  void HandleMsg(const std::string& msgType);
  void Update();
  /// Drops every waiting handler without running it.
  void Clear() { m_MsgHandlers.clear(); }

 private:
  std::vector<std::shared_ptr<IMsgHandler>> m_MsgHandlers;
};

}  // namespace vellgard
