/*
 * Shows a single arm through a card of its own and a scrolling list of skill rows. Init clones the
 * card from a hidden prefab, OnPush gives card and list the same arm, and OnPopOver empties the
 * list and destroys the card, so Init has to run before a push that follows a close.
 */
#include "gear_views/GearPreviewMenu.h"

#include "app/Datas.h"
#include "engine/runtime/Templates.h"
#include "gear_views/GearInfoPanel.h"
#include "gear_views/GearSkillItem.h"
#include "ui/widgets/ScrollView.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(GearPreviewMenu) {
  VG_FIELDS(skillItem, gearInfoPanelPrefab, scrollView, scrollBg, decorateWingLeft, decorateWingRight, description,
            descBg, noSkills);
}

void GearPreviewMenu::Init() {
  PopMenu::Init();
  scrollView->Init();
  description->txt = Datas::getArString("Gear.AdditionalProp");
  if (noSkills) noSkills->txt = Datas::getArString("Gear.NoSkill");
  skillItem->SetVisible(false);
  gearInfoPanelPrefab->SetVisible(false);
  gearInfoPanel = Ref<GearInfoPanel>(&engine::clone(*gearInfoPanelPrefab));
  gearInfoPanel->node().name = "gearInfoPanel";
  // The clone copies the prefab's hidden state, set just above, and must be shown by itself.
  gearInfoPanel->SetVisible(true);
  gearInfoPanel->Init();
  // A preview inside the preview would open without end.
  gearInfoPanel->enableOpenPreview = false;
  gearInfoPanel->SetShowBg(true);
}

void GearPreviewMenu::OnPush(const Value& param) {
  // Opens without the pop-up's own effect.
  arm = param.as<Shared<Arm>>();
  gearInfoPanel->SetArm(arm, 1);
  SetScrollData(arm);
}

void GearPreviewMenu::SetScrollData(const Shared<Arm>& shown) {
  // Rows of the arm shown before would otherwise stay in the list beside the new ones.
  scrollView->Clear();
  GearSkillItem::AddRows(*scrollView, *skillItem, shown, this, noSkills.get());
  scrollView->AutoLayout();
  scrollView->MoveToTop();
}

void GearPreviewMenu::Update() {
  PopMenu::Update();
  scrollView->Update();
}

void GearPreviewMenu::DrawItem() {
  if (!visible || !arm) return;
  drawAll(gearInfoPanel, descBg, description, decorateWingLeft, decorateWingRight, scrollBg, scrollView, noSkills);
}

void GearPreviewMenu::OnPopOver() {
  PopMenu::OnPopOver();
  DestroyResource();
}

void GearPreviewMenu::DestroyResource() {
  scrollView->Clear();
  // A second call stops here, since the first one left the pointer null.
  if (!gearInfoPanel) return;
  gearInfoPanel->OnPopOver();
  UIObject::TryDestroy(gearInfoPanel.get());
  gearInfoPanel = nullptr;
}

}  // namespace vellgard
