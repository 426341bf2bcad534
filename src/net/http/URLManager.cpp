#include "net/http/URLManager.h"

#include "engine/device/Device.h"

namespace vellgard {

void URLManager::OpenURL(const std::string& url) { engine::device::openLink(url); }

}  // namespace vellgard
