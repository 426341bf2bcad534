/*
 * Fills a pane's three labels from the game seed when it opens: a heading that reads as a sum of
 * the two gem kinds, then the balance of either kind; CloseWindow pops the pane.
 */
#include "purchases/menus/ShadowStarsilver.h"

#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/GUICommon.h"

namespace vellgard::ShadowStarsilver {

VG_DESCRIBE(ShadowStarsilver) {
  VG_FIELDS(gemBalance, normal, Shadow);
  VG_MESSAGES(CloseWindow);
}

void ShadowStarsilver::OnInitWithData(const Value&) {
  const Hash seed = GUICommon::Instance().GetGameSeed();
  // With no seed there are no balances to read, so the labels keep the text they had.
  if (!seed) return;
  const std::string bought = Datas::getArString("Starsilvers.NormalStarsilvers");
  const std::string bound = Datas::getArString("Starsilvers.ShadowStarsilvers");
  gemBalance->text = Datas::getArString("paymentLabel.MenuTitle") + " = " + bought + " + " + bound;
  normal->text = withColon(bought) + " " + Global::NumFormat(seed.at("player.gems").toLong());
  Shadow->text = withColon(bound) + " " + Global::NumFormat(seed.at("player.worldGems").toLong());
}

void ShadowStarsilver::CloseWindow() { MenuMgr::Instance().PopVistaMenuPane(); }

}  // namespace vellgard::ShadowStarsilver
