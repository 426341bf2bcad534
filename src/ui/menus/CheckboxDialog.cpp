#include "ui/menus/CheckboxDialog.h"

#include "app/Datas.h"
#include "city/screens/StandardBuilding.h"
#include "core/Global.h"
#include "economy/Resource.h"
#include "engine/device/Preferences.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(CheckboxDialog) { VG_FIELDS(tip, msg, price, checkBox, msgTwo, btnConfirm); }

void CheckboxDialog::Init() {
  Super::Init();
  checkBox->SetSelected(false);
  btnConfirm->OnClick = guard([this] { confirm(); });
}

void CheckboxDialog::OnPush(const Value& param) {
  center();
  asking = true;
  paneBlock.set(true);
  checkboxVo = param.as<Shared<CheckboxDialogVo>>();
  if (!checkboxVo) return close();
  const bool builds = checkboxVo->type == CheckboxDialogVo::INSTANT_BUILD;
  const std::string nameKey = (builds ? "buildingName.b" : "techName.t") + std::to_string(checkboxVo->buildingTypeId);
  tip->txt = Datas::getArString(builds ? "InstantBuild.Tip" : "InstantResearch.Tip", {Datas::getArString(nameKey)});
  price->txt = Global::NumFormat(checkboxVo->price);
}

void CheckboxDialog::OnPop() {
  Super::OnPop();
  asking = false;
  paneBlock.set(false);
}

void CheckboxDialog::OnPopOver() {
  asking = false;
  paneBlock.set(false);
}

void CheckboxDialog::SetDisabled(bool disabled) {
  Super::SetDisabled(disabled);
  if (asking) paneBlock.set(!disabled);
}

void CheckboxDialog::handleNotification(const std::string& type, const Value&) {
  // The realm takes only the price of the order as it now stands.
  if (!checkboxVo || !checkboxVo->reprice || (!changesDurations(type) && type != Resource::kCountsTaken)) return;
  checkboxVo->reprice(*checkboxVo);
  price->txt = Global::NumFormat(checkboxVo->price);
}

void CheckboxDialog::confirm() {
  const auto order = checkboxVo;
  MenuMgr::Instance().PopMenu();
  if (checkBox->selected()) engine::preferences::setInt(kPreference, 0);
  if (order->type == CheckboxDialogVo::INSTANT_BUILD)
    order->okFunction(order->buildingTypeId, order->currentLevel, order->cityPos, order->resourceToGems, order->price,
                      order->closeFunction);
  else
    order->okFunction2(order->buildingTypeId, order->currentLevel, order->callBackFunction, order->resourceToGems,
                       order->price);
}

}  // namespace vellgard
