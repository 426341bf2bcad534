/*
 * Puts a march order before the player and runs its send callback at most once. ask either sends
 * directly or opens the pane and hands it the order through InitData; confirm and cancel both use
 * up the callback, so whichever comes first settles the matter.
 */
#include "march/screens/MarchConfirm.h"

#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "engine/device/Preferences.h"
#include "engine/text/Markup.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

VG_DESCRIBE(MarchConfirm) {
  VG_FIELDS(titleLab, targetLab, troopsLab, timeLab, soleTimeLab, checkBox, okButton, cancelButton);
  VG_MESSAGES(confirm, cancel, toggleDoNotAsk);
}

void MarchConfirm::ask(MarchOrder order) {
  if (engine::preferences::getInt(kPreference, 1) != 1) return order.send();
  const auto pane = MenuMgr::Instance().PushVistaMenuPane(MenuMgr::PaneName::MarchConfirm);
  // Without a pane the order is dropped, not sent unasked.
  if (!pane) return;
  Ref(pane->get<MarchConfirm>())->InitData(std::move(order));
}

void MarchConfirm::InitData(MarchOrder given) {
  order = std::move(given);
  const bool scouts = order.type == Constant::MarchType::SCOUT;
  targetLab->text = Datas::getArString(scouts ? "March.Confirm.Scout" : "March.Confirm.Attack",
                                       {engine::Markup::escape(order.target), order.x, order.y});
  const std::string time = Datas::getArString("March.Confirm.Time", {Global::timeFormatStr(order.seconds)});
  // A scouting has no troops to count: its time stands alone between the target and the box.
  const bool counts = order.troops > 0;
  troopsLab->text = counts ? Datas::getArString("March.Confirm.Troops", {Global::NumFormat(order.troops)}) : "";
  // Both time labels get the text; the lines below show just one of them.
  timeLab->text = soleTimeLab->text = time;
  for (const auto& line : {troopsLab, timeLab}) line->node().setActive(counts);
  soleTimeLab->node().setActive(!counts);
  ticked = false;
  // The box reports its state from before the tap, hence the negation.
  checkBox->Init(false, [this](bool wasTicked) { ticked = !wasTicked; });
}

/// A second tap while the pane closes sends nothing more.
void MarchConfirm::confirm() {
  const auto send = std::exchange(order.send, nullptr);
  if (!send) return;
  // Saved only on confirming: ticking the box and then cancelling leaves the question on.
  if (ticked) engine::preferences::setInt(kPreference, 0);
  CloseMenu();
  send();
}

void MarchConfirm::cancel() {
  // Emptied so that a tap on confirm while the pane closes finds nothing to send.
  order.send = nullptr;
  CloseMenu();
}

bool MarchConfirm::OnBackButton() {
  // Leaving by the back button counts as a refusal, and true reports the press as handled.
  cancel();
  return true;
}

}  // namespace vellgard
