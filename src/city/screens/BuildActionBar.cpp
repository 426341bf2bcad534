/*
 * Fills and draws the buttons, price and time under a building. Each show method starts from
 * showNothing and then switches on just the widgets its case needs, so nothing of an earlier case
 * is left standing. While a construction is watched, Draw rewrites the time on each pass;
 * otherwise the text set by offer stays. lock greys what has been shown, so it has to come last.
 */
#include "city/screens/BuildActionBar.h"

#include "account/Player.h"
#include "app/Datas.h"
#include "core/Global.h"
#include "economy/PriceLabel.h"
#include "economy/RequireContent.h"
#include "engine/gui/Theme.h"
#include "ui/widgets/Button.h"

namespace vellgard {
namespace {

void show(Label& label, std::string text) {
  label.txt = std::move(text);
  label.SetVisible(true);
}

void show(Button& button, std::string_view key, ClickAction action) {
  button.txt = Datas::getArString(key);
  button.OnClick = std::move(action);
  button.SetVisible(true);
  // An earlier offer or lock may have left the button grey.
  button.changeToBlue();
}

}  // namespace

VG_DESCRIBE(BuildActionBar) {
  VG_FIELDS(btn_ac1, btn_ac2, l_time, l_status, sc_l_err, sc_l_instanttip, sc_l_price, onWood);
}

void BuildActionBar::Draw() {
  if (!visible) return;
  if (watched) l_time->txt = watchedPrefix + Global::timeFormatStrPlus(watched->timeRemaining);
  const WidgetGroup group(*this);
  DrawFields();
}

void BuildActionBar::showNothing() {
  // Draw would otherwise go on overwriting l_time with the old construction's countdown.
  watched = nullptr;
  for (UIObject* widget : std::initializer_list<UIObject*>{btn_ac1.get(), btn_ac2.get(), l_time.get(), l_status.get(),
                                                           sc_l_err.get(), sc_l_instanttip.get(), sc_l_price.get()})
    widget->SetVisible(false);
}

void BuildActionBar::showOffer(const BuildingInfo& info, const RequireContent& requirements, std::string_view buildKey,
                               ClickAction build, std::function<void(int price)> buildInstantly) {
  showNothing();
  const bool met = requirements.Ok();
  const auto running = BuildingQueueMgr::instance().first(info.cityId);
  const bool gemsHelp = Player::getInstance().level() >= kGemLevel && requirements.CanBuy();

  // At level 4 with unmet requirements that can be bought, only the gem button shows; at level 3
  // the ordinary one shows in grey, with the reason. If the requirements are met, the ordinary one
  // is always there, and grey while the queue is busy.
  if (met || !gemsHelp) offer(buildKey, std::move(build), info.buildtime, met && !running);
  if (!gemsHelp) {
    // Unmet requirements are named before a busy queue when both hold.
    if (!met || running) explain(met ? "ModalBuild.BuildOneAtTime" : "ModalBuild.ReqNotMet");
    return;
  }

  const GemPrice price = Building::instantPrice(info);
  sc_l_price->setPrice(price);
  sc_l_price->SetVisible(true);
  // The price is captured, so a click passes on the very sum that was shown.
  show(*btn_ac2, met ? "ModalBuild.InstantBuild" : "ModalBuild.InstantUpgrade",
       [buildInstantly, price] { buildInstantly(price.charged); });
  sc_l_instanttip->SetVisible(!met);
  // The wait for the queue takes the place of the building's own time, still in the red that offer
  // gave it.
  if (met && running) countDown(running, Datas::getArString("ModalBuild.AvailableTime"));
}

void BuildActionBar::showPrestige(const BuildingInfo& info, ClickAction confirm) {
  showNothing();
  offer("Common.PrestigeBtn", std::move(confirm), info.buildtime, info.req_ok && !info.isOtherUpgrade);
  if (info.isOtherUpgrade) countDown(info.otherQueueStatus, Datas::getArString("ModalBuild.AvailableTime"));
  if (!info.req_ok) explain("ModalBuild.ReqNotMet");
}

void BuildActionBar::showRunning(const BuildingInfo& info, ClickAction cancel, ClickAction speedUp) {
  showNothing();
  // The 0 is only a filler: countDown below makes Draw write the remaining time over it.
  offer("Common.Speedup", std::move(speedUp), 0, true);
  show(*btn_ac2, "Common.Cancel", std::move(cancel));
  show(*l_status, Datas::getArString(info.isDestorying ? "ModalBuild.ST_Destorying" : "ModalBuild.ST_Upgrading"));
  countDown(info.queueStatus, {});
}

void BuildActionBar::lock() {
  btn_ac1->changeToGrey();
  btn_ac2->changeToGrey();
}

void BuildActionBar::offer(std::string_view key, ClickAction action, int seconds, bool possible) {
  show(*btn_ac1, key, std::move(action));
  if (!possible) btn_ac1->changeToGrey();
  show(*l_time, (possible ? Datas::getArString("ModalBuild.BuildTime") : "") + Global::timeFormatStrPlus(seconds));
  l_time->SetTextColor(engine::Theme::color(possible ? (onWood ? "cream" : "ink") : (onWood ? "redLight" : "red")));
}

void BuildActionBar::countDown(BuildingQueueMgr::Element construction, std::string prefix) {
  watched = std::move(construction);
  watchedPrefix = std::move(prefix);
}

void BuildActionBar::explain(std::string_view key) { show(*sc_l_err, Datas::getArString(key)); }

}  // namespace vellgard
