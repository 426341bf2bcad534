/*
 * Lets the player hide a city or open it to defence. Hiding is sent at once, while the way back
 * needs a confirmation first; a refusal or a cancelled question calls show again, which sets the
 * switch from CityQueue.
 */
#include "city/castle/GateSwitch.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/CityQueue.h"
#include "core/Constant.h"
#include "core/Text.h"
#include "net/http/Request.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

VG_DESCRIBE(GateSwitch) {}

void GateSwitch::show(int city) {
  cityId = city;
  SetOn(CityQueue::instance().isGateClosed(cityId));
  OnClick = guard([this] { onFlipped(); });
}

void GateSwitch::onFlipped() {
  // `on` already holds the player's new choice here, so on means hide.
  if (on) return send(cityId, true);
  const std::string question =
      Text::replaceAll(Datas::getArString("Mycity.UnhideNotif"), "%1$s", GameMain::instance().getCityNameById(cityId));
  const std::function<void()> putBack = guard([this] { show(cityId); });
  MenuMgr& menus = MenuMgr::Instance();
  menus.getConfirmDialog()->setShortLayout();
  menus.getConfirmDialog()->SetCloseCancel(true);
  // The city is captured with the question, so the answer applies to it even if the switch has
  // since been shown for another.
  menus.PushConfirmDialog(question, "", guard([this, city = cityId] { send(city, false); }), putBack, true, false,
                          putBack);
}

void GateSwitch::send(int city, bool hide) {
  // The switch tells of a refusal itself; a lost answer is retried, as the realm may have switched the gate.
  const ErrorFunc onRefused = [self = Ref<GateSwitch>(this)](const std::string& message, const std::string&) {
    if (self) self->show(self->cityId);
    ErrorMgr::instance().PushError("", message);
  };
  // The switch moves before the realm answers, but only if it still shows this city.
  if (city == cityId) SetOn(hide);
  CityQueue::instance().SanctuaryChange(city, hide ? Constant::City::HIDE : Constant::City::DEFEND, onRefused);
}

}  // namespace vellgard
