#include "gear/screens/ArmSelectionConfirmPage.h"

#include "app/Datas.h"
#include "gear/GearManager.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(ArmSelectionConfirmPage) { VG_FIELDS(titleTxt, titleDesc, names, btnCancel, btnContinue); }

void ArmSelectionConfirmPage::Init() {
  Super::Init();
  titleTxt->txt = Datas::getArString("Gear.UseRareEquipTitle");
}

void ArmSelectionConfirmPage::OnPush(const Value& param) {
  Super::OnPush(param);
  const Hash args = param.as<Hash>();
  if (!args) return;
  mArmArray.clear();
  if (const auto* arms = args["DataArray"].value().find<std::vector<Shared<Arm>>>()) mArmArray = *arms;
  mUpgradeFunc = {};
  if (const auto* ok = args["OkFunc"].value().find<ClickAction>()) mUpgradeFunc = *ok;
  btnContinue->OnClick = guard([this] {
    close();
    if (mUpgradeFunc) mUpgradeFunc();
  });
  if (mArmArray.empty()) return;
  std::string lines;
  for (const auto& arm : mArmArray) lines += (lines.empty() ? "" : "\n") + GearManager::GetArmName(arm);
  names->txt = lines;
  btnCancel->OnClick = guard([this] {
    close();
    MenuMgr::Instance().sendNotification("CancelRareGears");
  });
  btnCancel->txt = Datas::getArString("Common.UnSelect");
  btnContinue->txt = Datas::getArString("Gear.Upgrade");
  titleDesc->txt = Datas::getArString("Gear.RareUpgradeTip");
}

}  // namespace vellgard
