/*
 * Lists the arms handed over in the push table and asks whether to go on with them. OnPush does
 * the main work: it reads the arms and the callback, clones the hidden template row for each arm,
 * fits the page to the rows and wires both buttons. Going on closes the page and runs the
 * callback; cancelling closes it and sends a notification, so the page itself alters no selection.
 * OnPopOver empties the list again.
 */
#include "gear/screens/ArmSelectionConfirmPage.h"

#include <algorithm>

#include "app/Datas.h"
#include "engine/runtime/Templates.h"
#include "gear/screens/ArmCancelSelectItem.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/ScrollView.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(ArmSelectionConfirmPage) {
  VG_FIELDS(listItem, titleTxt, titleDesc, scrollViewBg, topMaskForRT, bottomMaskForRT, scrollView, btnCancel,
            btnContinue);
}

void ArmSelectionConfirmPage::Init() {
  Super::Init();
  scrollView->Init();
  listItem->SetVisible(false);
  titleTxt->txt = Datas::getArString("Gear.UseRareEquipTitle");
}

void ArmSelectionConfirmPage::Update() {
  Super::Update();
  scrollView->Update();
}

void ArmSelectionConfirmPage::OnPopOver() {
  scrollView->Clear();
  Super::OnPopOver();
}

void ArmSelectionConfirmPage::DrawItem() {
  drawAll(scrollViewBg, scrollView, topMaskForRT, bottomMaskForRT, titleTxt, titleDesc, btnCancel, btnContinue);
}

// Sizes are worked out from the layout saved on the first call, not from the current one, so that
// a second push does not add to the growth of the first. With rows 100 tall and a template list of
// 110, three rows grow the page by 190, six are held to four and grow it by 290, and one shrinks
// it by 10.
void ArmSelectionConfirmPage::fitRows(int rows) {
  if (!oneRow) oneRow = Layout{rect, scrollViewBg->rect, scrollView->rect, btnCancel->rect, btnContinue->rect};
  const Layout& base = *oneRow;
  const float rowHeight = listItem->rect.height;
  // The template's list is a row and a margin tall; the margin goes, so that the next row never peeks in.
  const float grow = rowHeight * float(std::clamp(rows, 1, kShownRows)) - base.list.height;
  rect = base.page;
  resize(0, base.page.height + grow);
  scrollViewBg->rect = base.background;
  scrollViewBg->rect.height += grow;
  scrollView->rect = base.list;
  scrollView->rect.height += grow;
  btnCancel->rect = base.cancel;
  btnContinue->rect = base.ok;
  btnCancel->rect.y += grow;
  btnContinue->rect.y += grow;
}

void ArmSelectionConfirmPage::OnPush(const Value& param) {
  Super::OnPush(param);
  const Hash args = param.as<Hash>();
  if (!args) return;
  mArmArray.clear();
  // A missing entry or one of another type leaves the list empty, since the old arms were cleared
  // first.
  if (const auto* arms = args["DataArray"].value().find<std::vector<Shared<Arm>>>()) mArmArray = *arms;
  mUpgradeFunc = {};
  if (const auto* ok = args["OkFunc"].value().find<ClickAction>()) mUpgradeFunc = *ok;
  btnContinue->OnClick = guard([this] {
    close();
    if (mUpgradeFunc) mUpgradeFunc();
  });
  if (mArmArray.empty()) return;
  scrollView->Clear();
  for (const auto& arm : mArmArray) {
    auto& row = engine::clone(*listItem);
    row.Init();
    row.SetVisible(true);
    row.SetRowData(Value(arm));
    scrollView->addUIObject(&row);
  }
  fitRows(int(mArmArray.size()));
  scrollView->AutoLayout();
  btnCancel->OnClick = guard([this] {
    close();
    MenuMgr::Instance().sendNotification("CancelRareGears");
  });
  btnCancel->txt = Datas::getArString("Common.UnSelect");
  btnContinue->txt = Datas::getArString("Gear.Upgrade");
  titleDesc->txt = Datas::getArString("Gear.RareUpgradeTip");
}

}  // namespace vellgard
