#include "purchases/menus/ShadowStarsilver.h"

#include "app/Datas.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/GUICommon.h"

namespace vellgard::ShadowStarsilver {

VG_DESCRIBE(ShadowStarsilver) {
  VG_FIELDS(gemBalance, normal, Shadow);
  VG_MESSAGES(CloseWindow);
}

void ShadowStarsilver::OnInitWithData(const Value&) {
  const Hash seed = GUICommon::Instance().GetGameSeed();
  if (!seed) return;
  const std::string bought = Datas::getArString("Starsilvers.NormalStarsilvers");
  const std::string bound = Datas::getArString("Starsilvers.ShadowStarsilvers");
  gemBalance->text = Datas::getArString("paymentLabel.MenuTitle") + " = " + bought + " + " + bound;
  normal->text = bought + ": " + seed.at("player.gems").toText();
  Shadow->text = bound + ": " + seed.at("player.worldGems").toText();
}

void ShadowStarsilver::CloseWindow() { MenuMgr::Instance().PopVistaMenuPane(); }

}  // namespace vellgard::ShadowStarsilver
