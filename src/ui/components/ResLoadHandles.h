// Tells a menu, or the world map, that a download it waited for has arrived.
#pragma once

#include "ui/menus/UIWinMgr.h"

namespace vellgard {

class ResLoadHandles : public IMsgHandler {
 public:
  std::string MsgType() const override { return _msgType; }
  void SetMsgType(std::string type) { _msgType = std::move(type); }
  /// A menu's name, or "mapController".
  void SetCallBackMenu(std::string menuName) { refreshMenuName = std::move(menuName); }
  void Handle() override;

 private:
  std::string _msgType, refreshMenuName;
};

}  // namespace vellgard
