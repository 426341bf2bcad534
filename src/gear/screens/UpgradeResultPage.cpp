// The page that tells what a level-up opened: each new skill turning in, and the might gained.
#include "app/Datas.h"
#include "core/Global.h"
#include "core/constants/Gear.h"
#include "engine/runtime/Clock.h"
#include "gear/screens/GearArmLevelUpgrade.h"
#include "gear/screens/GearWidgets.h"
#include "gear_views/GearSkillItem.h"
#include "ui/animation/ComponentAnimations.h"
#include "ui/widgets/ScrollView.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(UpgradeResultPage) {
  VG_FIELDS(shade, frame, titleBg, desc, mightTxt, might, scrollBg, scrollView, skillItem, okBtn, alphaSpeed);
}

// The skill item is only a pattern: it stays hidden, and SetData clones it for each row. The page
// too stays hidden until StartAnim.
void UpgradeResultPage::Init(GearArmLevelUpgrade* page) {
  UIObject::Init();
  parentPage = page;
  couldClose = false;
  okBtn->OnClick = guard([this] { close(); });
  if (skillItem) skillItem->SetVisible(false);
  if (scrollView) scrollView->Init();
  SetVisible(false);
}

// Locks the arm menu's tabs and the parent's scrolling, which close() unlocks again, so each call
// needs a close() after it. The range is half open: begin 2 and end 4 ask for skills 2 and 3, and
// the description is given 2.
void UpgradeResultPage::SetData(const Shared<Arm>& arm, int begin, int end, int gained) {
  if (auto* menu = ArmMenu::Open()) menu->SetEnableTabClick(false);
  if (parentPage) parentPage->SetEnableScroll(false);
  mArm = arm;
  mStart = begin;
  mEnd = end;
  mMight = gained;
  float rowsHeight = 0;
  if (scrollView && skillItem) {
    scrollView->Clear();
    for (int key = begin; key < end; ++key) {
      const auto skill = arm ? arm->SkillAt(key) : nullptr;
      // Keys without a skill, or with the null skill, get no row and add no height.
      if (!skill || skill->ID() == Constant::Gear::NullSkillID) continue;
      auto& row = engine::clone(*skillItem);
      row.Init();
      row.ClearItemAction();
      row.SetData(true, key, skill, arm);
      row.SetVisible(true);
      row.BeginRotation();
      scrollView->addUIObject(&row);
      rowsHeight += row.rect.height;
    }
    // This must come before AutoLayout, since it may change the height of the scroll view that the
    // rows are laid out in.
    endUnderSkills(rowsHeight);
    scrollView->AutoLayout();
  }
  might->txt = fmt::format("+{}", Global::NumFormat(gained));
  titleBg->txt = Datas::getArString("Gear.Congratuations");
  mightTxt->txt = Datas::getArString("Gear.GainMight");
  desc->txt = Datas::getArString("Gear.UpgradeResultTitle", {end - begin});
  okBtn->txt = Datas::getArString("Common.OK_Button");
  mAlpha = 0;
  couldClose = false;
}

void UpgradeResultPage::endUnderSkills(float rowsHeight) {
  // The cuts below change the rects in place. Without the resets first, a second result would be
  // cut from a page that is already shortened.
  pageLook.reset(*this);
  for (auto [look, widget] : {std::pair<TemplateLook*, UIObject*>{&frameLook, frame.get()},
                              {&scrollBgLook, scrollBg.get()},
                              {&scrollViewLook, scrollView.get()},
                              {&mightTxtLook, mightTxt.get()},
                              {&mightLook, might.get()},
                              {&okBtnLook, okBtn.get()}})
    if (widget) look->reset(*widget);
  // One skill, as a level-up mostly opens, keeps no room of empty paper for three more.
  const float shorter = rowsHeight > 0 ? std::max(0.f, scrollView->rect.height - rowsHeight) : 0;
  // A view 400 high with rows of 120 is cut by 280. Rows that fill the view, or no rows at all,
  // leave the page at its full height.
  if (shorter <= 0) return;
  rect.height -= shorter;
  for (UIObject* taller : std::initializer_list<UIObject*>{frame.get(), scrollBg.get(), scrollView.get()})
    if (taller) taller->rect.height -= shorter;
  for (UIObject* below : std::initializer_list<UIObject*>{mightTxt.get(), might.get(), okBtn.get()})
    if (below) below->rect.y -= shorter;
}

// The page unfolds, then a stay of 2 runs, and only when that ends does couldClose let the OK
// button work. Until then Update keeps the button disabled.
void UpgradeResultPage::StartAnim() {
  couldClose = false;
  SetVisible(true);
  BothwayExtendAnim::StartAnim(this, BothwayExtendAnim::ExtendStyle::UpDown, 0.8f, guard([this] {
                                 TimeStayAnimation::StartAnim(this, 2, guard([this] { couldClose = true; }));
                               }));
}

void UpgradeResultPage::Update() {
  if (!visible) return;
  // This grows past 1 without a stop, and Draw caps it. Nothing is added while the page is hidden,
  // so the fade begins with the first update after it is shown.
  mAlpha += alphaSpeed * float(engine::clock::deltaTime());
  okBtn->SetDisabled(!couldClose);
  if (scrollView) scrollView->Update();
}

void UpgradeResultPage::Draw() {
  if (!visible) return;
  const float before = Gui::color().a;
  // The fade multiplies the alpha already in force, which is put back at the end so that later
  // drawing does not inherit it.
  Gui::setAlpha(before * std::min(mAlpha, 1.f));
  if (shade) shade->Draw();
  const WidgetGroup group(*this);
  DrawDecor();
  drawAll(frame, titleBg, desc, scrollBg, scrollView, mightTxt, might, okBtn);
  Gui::setAlpha(before);
}

void UpgradeResultPage::close() {
  // A click during the opening must do nothing, or the tabs and scrolling would be freed under a
  // page still unfolding.
  if (!couldClose) return;
  if (auto* menu = ArmMenu::Open()) menu->SetEnableTabClick(true);
  if (parentPage) {
    parentPage->SetEnableScroll(true);
    parentPage->SetDisabled(false);
  }
  if (scrollView) scrollView->Clear();
  SetVisible(false);
}

}  // namespace vellgard
