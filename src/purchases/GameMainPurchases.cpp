// The game root's share of the store's purchase flow.
#include "app/GameMain.h"
#include "core/Unbuilt.h"

namespace vellgard {

void GameMain::recoverBuyObserver() { VG_UNBUILT(); }

void GameMain::valideProducts(const std::string&) { VG_UNBUILT(); }

}  // namespace vellgard
