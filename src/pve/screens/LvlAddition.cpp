/*
 * Animates a sword overlay on a level whose march is outbound or waiting for its report, and lets
 * a tap open the speed-up menu. Init loads the sword frames once; SetData then takes the march and
 * the level and decides what shows. Update checks the march's status again on each call, so the
 * overlay goes away by itself when the status moves on, and otherwise steps the animation. Draw
 * and TakeTap both work inside the overlay's own rect, so the parts are placed relative to it.
 */
#include "core/constants/World.h"
#include "march/MarchVO.h"
#include "pve/screens/PVEMapScreen.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

namespace Status = Constant::MarchStatus;
constexpr float kFrameSeconds = 1.0f / 12, kBackdropOpacity = 0.4f;
constexpr Rect kSwordPlace{36.1f, 41.4f, 60, 60};
constexpr char kWaiting[] = "Sandglass";

}  // namespace

VG_DESCRIBE(LvlAddition) { VG_FIELDS(btnDefalut, timeRemaining, arrow, sword, redBG, com); }

void LvlAddition::Init() {
  redBG->SetVisible(false);
  com->SetVisible(false);
  sword->SetVisible(false);
  curFrameIndex = 1;
  swordTexs.clear();
  for (int frame = 1; frame <= kFrames; ++frame)
    swordTexs.push_back(Picture::load("Textures/UI/PVE/fight_" + std::to_string(frame)));
}

bool LvlAddition::fighting() const {
  return mvo && (mvo->marchStatus == Status::OUTBOUND || mvo->marchStatus == Status::WAITING_FOR_REPORT);
}

void LvlAddition::SetData(const Shared<MarchVO>& march, const Shared<PVELevel>& level) {
  mvo = march;
  curLInfo = level;
  const bool shown = fighting();
  for (const Ref<UIObject>& part : {Ref<UIObject>(com), Ref<UIObject>(sword), Ref<UIObject>(redBG)})
    part->SetVisible(shown);
  // The remaining time and its arrow give way to the swords; Update hides them again if something
  // has turned them back on.
  if (shown) setTimeVisible(false);
  time = 0;
  curFrameIndex = 1;
  btnDefalut->OnClick = guard([this] { speedUpmarch(); });
}

void LvlAddition::speedUpmarch() {
  // The overlay also shows while a report is awaited, but a march can be sped up only while it is
  // outbound.
  if (!mvo || mvo->marchStatus != Status::OUTBOUND) return;
  MenuMgr::Instance().PushMenu("SpeedUpMenu", Value(mvo), "trans_pop");
}

void LvlAddition::setTimeVisible(bool show) {
  timeRemaining->SetVisible(show);
  arrow->SetVisible(show);
}

void LvlAddition::Update() {
  if (!mvo) {
    redBG->SetVisible(false);
    com->SetVisible(false);
    return;
  }
  if (!fighting()) {
    for (const Ref<UIObject>& part : {Ref<UIObject>(redBG), Ref<UIObject>(com), Ref<UIObject>(sword)})
      part->SetVisible(false);
    return;
  }
  // A picture whose name contains the sandglass text is swapped for the plain swords until the
  // first frame replaces it.
  if (sword->image.name().find(kWaiting) != std::string::npos)
    sword->image = Picture::load("Textures/UI/button/swords");
  if (timeRemaining->visible) setTimeVisible(false);
  playAnimation(static_cast<float>(engine::clock::deltaTime()));
}

void LvlAddition::playAnimation(float seconds) {
  time -= seconds;
  sword->rect = kSwordPlace;
  if (time >= 0) return;
  ++curFrameIndex;
  if (curFrameIndex > imgCount || curFrameIndex >= static_cast<int>(swordTexs.size())) curFrameIndex = 1;
  // Adding the frame time, rather than setting it, carries the overshoot on: from 0 a step of 0.05
  // s leaves -0.05, and the next frame is then due in about 0.033 s.
  time += kFrameSeconds;
  if (curFrameIndex - 1 < static_cast<int>(swordTexs.size())) sword->image = swordTexs[curFrameIndex - 1];
}

void LvlAddition::Draw() {
  if (!visible) return;
  const GuiGroup clip(rect);
  if (redBG->visible) {
    const GuiScope restore;
    Gui::setAlpha(Gui::color().a * kBackdropOpacity);
    redBG->Draw();
  }
  if (sword->visible) sword->Draw();
  if (com->visible) com->Draw();
}

// The swords stand over the level's own button, which is drawn first and would take every tap; so while the march
// can still be sped up, the overlay asks for the tap before the level markers are drawn.
void LvlAddition::TakeTap() {
  if (!visible || !btnDefalut || !mvo || mvo->marchStatus != Status::OUTBOUND) return;
  const GuiGroup place(rect);
  if (Gui::clicked(btnDefalut.get(), btnDefalut->rect)) btnDefalut->Click();
}

}  // namespace vellgard
