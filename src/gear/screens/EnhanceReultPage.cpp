/*
 * Shows the outcome of a strengthening in a panel that fades in, then hands control back to the
 * StrengthenTab when a tap closes it. SetData fills and lays out the parts for success or failure
 * and restarts the fade, Update advances the shines and the fade and waits for the closing
 * release, and Draw paints with the current alpha. Init must come first, as it supplies the parent
 * that is told of the closing. The release counts only while CouldClose is true, and the page
 * itself only ever clears that flag.
 */
#include "gear/screens/EnhanceReultPage.h"

#include "app/Datas.h"
#include "engine/input/Input.h"
#include "gear/screens/StrengthenTab.h"

namespace vellgard {

VG_DESCRIBE(EnhanceReultPage) {
  VG_FIELDS(titleBg, holeBg, lvIcon, lv, desc, resultBg, resultBg1, mightTxt, might, mightDesc, shineRight, shineLeft,
            alphaSpeed);
}

void EnhanceReultPage::Init(StrengthenTab* parent) {
  UIObject::Init();
  if (shineRight) shineRight->InitSpeed(20, 1);
  if (shineLeft) shineLeft->InitSpeed(20, -1);
  parentPage = parent;
  CouldClose = false;
}

// Fills the texts and places the parts but does not make the page visible; Update and Draw do
// nothing until it is.
void EnhanceReultPage::SetData(int level, int gained, bool success) {
  mLv = level;
  mMight = gained;
  successful = success;
  for (const Ref<RotateUI>* shine : {&shineRight, &shineLeft})
    if (*shine) (*shine)->Begin();
  if (lv) lv->txt = std::to_string(level);
  if (might) might->txt = fmt::format("+{}", gained);
  if (titleBg) titleBg->txt = Datas::getArString("Gear.Congratuations");
  if (mightTxt) mightTxt->txt = Datas::getArString("Gear.GainMight");
  if (mightDesc) mightDesc->txt = Datas::getArString("Gear.SkillPromoted");
  for (const Ref<Label>* part : {&titleBg, &lvIcon, &lv, &mightDesc})
    if (*part) (*part)->SetVisible(success);
  for (const Ref<RotateUI>* shine : {&shineRight, &shineLeft})
    if (*shine) (*shine)->SetVisible(success);
  mAlpha = 0;
  // A height left at -1 keeps the label's own height, and a label that the template lacks is
  // skipped.
  const auto place = [](const Ref<Label>& label, float y, float height = -1) {
    if (!label) return;
    label->rect.y = y;
    if (height >= 0) label->rect.height = height;
  };
  if (desc) desc->txt = success ? std::string(" ") : Datas::getArString("Gear.LvUpFailPopTitle");
  place(desc, success ? 300 : 271);
  // The two backgrounds move together: on success this one spans 335 to 450 and resultBg 344 to
  // 440, on failure 311 to 376 and 320 to 366, so the inner one keeps a margin of about 10.
  place(resultBg1, success ? 335 : 311, success ? 115 : 65);
  place(resultBg, success ? 344 : 320, success ? 96 : 46);
  place(mightTxt, success ? 344 : 318);
  place(might, success ? 343 : 317);
  place(holeBg, success ? 150 : 180, success ? 340 : 250);
}

void EnhanceReultPage::Update() {
  if (!visible) return;
  for (const Ref<RotateUI>* shine : {&shineRight, &shineLeft})
    if (*shine) (*shine)->Update();
  // Both flags are cleared before the parent is called, so one release closes the page once. The
  // parent plays its closing effects after a success and only hides its ring after a failure.
  if (CouldClose && engine::Input::pointerReleased()) {
    SetVisible(false);
    CouldClose = false;
    if (parentPage) {
      if (successful)
        parentPage->PlayPostEffects();
      else
        parentPage->HideRingParticle();
    }
  }
  // With alphaSpeed at 3, a frame of 1/60 s adds 0.05, so the page is opaque after a third of a
  // second.
  mAlpha = std::min(1.f, mAlpha + alphaSpeed * float(engine::clock::deltaTime()));
}

void EnhanceReultPage::Draw() {
  if (!visible) return;
  GuiScope scope;
  Gui::setAlpha(mAlpha);
  // On a tall screen it stands whole at its width's scale about its own middle, over the tab, as a pop-up does over
  // its menu: a map of its own that reaches as far above its middle as below it keeps it there.
  const engine::GuiShareHeight around(heights, 2 * rect.center().y, [this] { drawParts(); });
  drawParts();
}

void EnhanceReultPage::drawParts() {
  Gui::keepHeight(rect);
  const GuiGroup group(rect);
  // Listed from back to front: the backgrounds come before the texts that lie on them.
  drawAll(holeBg, shineRight, shineLeft, titleBg, lvIcon, lv, desc, resultBg1, resultBg, mightTxt, might, mightDesc);
}

}  // namespace vellgard
