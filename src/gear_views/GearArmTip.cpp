/*
 * Steers one tip through opening, refilling and closing, and does nothing when it has no tip.
 * Closing takes two steps: CloseTip starts the tip hiding, and the tip's own callback later
 * reaches OnOutFinish, which makes it invisible and frees its resources.
 */
#include "gear_views/GearArmTip.h"

#include "gear_views/GearInformationTip.h"

namespace vellgard {

GearArmTip::GearArmTip(GearInformationTip* shown) : tip(shown) {}

// Needed before the first ShowTip: without these callbacks isInFinish would never turn true, and a
// closed tip would never be made invisible here.
void GearArmTip::Init() {
  if (!tip) return;
  tip->Init();
  tip->SetVisible(false);
  // The controller lives as long as the screen that holds it and its tip.
  tip->OnLineInFinish = [this] { OnInFinish(); };
  tip->OnLineOutFinish = [this] { OnOutFinish(); };
  tip->OnScaleInFinish = [this] { OnScaleInFinish(); };
  tip->OnScaleOutFinish = [this] { OnScaleOutFinish(); };
  isInFinish = false;
}

void GearArmTip::ShowTip(const Shared<Arm>& arm) {
  if (!tip) return;
  // The tip may be reopened while still shrinking, so the closing mark is cleared first.
  tip->SetClosing(false);
  tip->Show();
  tip->SetVisible(true);
  tip->TheArm(arm);
  isInFinish = false;
}

// Swaps the arm without calling Show or touching isInFinish, so an opening that has ended still
// counts as ended.
void GearArmTip::ChangeTip(const Shared<Arm>& arm) {
  if (!tip) return;
  tip->SetClosing(false);
  tip->SetVisible(true);
  tip->TheArm(arm);
}

void GearArmTip::UpdateTip(const Shared<Arm>& arm) {
  if (tip) tip->TheArm(arm);
}

void GearArmTip::CloseTip() {
  if (!tip) return;
  // Shrinking away, the card and its buttons are past answering: a second tap goes nowhere.
  tip->SetClosing(true);
  tip->Hide();
  GearInformationTip::EquipID = -1;
  isInFinish = false;
}

// Still true while the tip shrinks away; IsClosing tells the two apart.
bool GearArmTip::IsShowTip() const { return tip && tip->visible; }

bool GearArmTip::IsClosing() const { return tip && tip->visible && tip->Closing(); }

void GearArmTip::SetIsShowCompare(bool compare) {
  if (tip) tip->SetIsShowCompare(compare);
}

void GearArmTip::OnOutFinish() {
  if (!tip) return;
  tip->SetClosing(false);
  tip->SetVisible(false);
  tip->DestroyResource();
}

void GearArmTip::Draw() {
  if (tip) tip->Draw();
}

void GearArmTip::Update() {
  if (tip) tip->Update();
}

void GearArmTip::OnPopOver() {
  if (tip) tip->OnPopOver();
}

}  // namespace vellgard
