#include "net/http/URLManager.h"

#include "app/Datas.h"
#include "engine/device/Device.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

void URLManager::OpenURL(const std::string& url) {
  // Without a browser the tap would do nothing at all; the player at least learns where the page is.
  if (!engine::device::openLink(url))
    MenuMgr::Instance().PushMessage(Datas::getArString("URLManager.NotOpened", {url}));
}

}  // namespace vellgard
