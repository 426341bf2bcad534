/*
 * Looks its receiver up by name only when the message is handled, so a menu or map that has gone
 * by then is skipped.
 */
#include "ui/components/ResLoadHandles.h"

#include "app/GameMain.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

void ResLoadHandles::Handle() {
  if (refreshMenuName == "mapController") {
    if (GameMain::exists()) GameMain::instance().RefreshMap();
  } else if (MenuMgr::exists() && MenuMgr::Instance().getMenu(refreshMenuName)) {
    MenuMgr::Instance().sendNotification("res loaded", _msgType);
  }
}

}  // namespace vellgard
