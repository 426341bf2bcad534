/*
 * Keeps the knight's card on the knight chosen in GearData and pages to his free neighbours. An
 * arrow tap and a slide both start in Begin, which gives the transition the previous, current and
 * next knight, and both end in Finish, whose callback leads to OnFinish and the switch in
 * GearData. The panel is also registered as a knight listener, and OnCurrentKnightChanged refills
 * the card and resets the arrows. canShowPanel is what these steps share: while it is false, Draw
 * leaves the card out and draws only the transition.
 */
#include "gear_views/GearGeneralsInfoPanel.h"

#include <fmt/format.h>

#include "app/GameMain.h"
#include "gear_views/GearKnightInfoMenu.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(GearGeneralsInfoPanel) { VG_FIELDS(knightInfo, forwardButton, backwardButton); }

void GearGeneralsInfoPanel::Init() {
  TabContentUIObject::Init();
  knightInfo->Init();
  knightInfo->RegisterGesture();
  GestureManager::Instance().RegistReceiver(this);
  GestureManager::Instance().RegistTouchable(this);
  mAbsoluteRect = {0, 0, 640, 960};
  // The callback's number is cut to an int and goes on to SwitchKnight as the side to move by.
  transition.OnTransitionFinish = guard([this](double destination) { OnFinish(int(destination)); });
  canShowPanel = true;
  transition.Init();
  forwardButton->OnClick = guard([this](const Value&) { ForwardClick(); });
  backwardButton->OnClick = guard([this](const Value&) { BackwardClick(); });
  forwardButton->alphaEnable = backwardButton->alphaEnable = true;
  forwardButton->alpha = backwardButton->alpha = 1;
  // GearData gets a plain pointer to this panel, as the gesture manager does above, so OnClear has
  // to undo all three registrations before the panel goes away.
  GearData::Instance().AddKnightListener(this);
}

void GearGeneralsInfoPanel::OnSelect() {
  SetVisible(true);
  knightInfo->OnSelect();
  knightInfo->Data(GearData::Instance().CurrentKnight());
  TransitionOnKnightChanged();
}

void GearGeneralsInfoPanel::UpdateKnightInfo() { knightInfo->Data(GearData::Instance().CurrentKnight()); }

void GearGeneralsInfoPanel::UpdateKnightBaseInfo() {
  const auto knight = GearData::Instance().CurrentKnight();
  if (!knight) return;
  // Knight 7 of city 3, for example, is read from knights/city3/knt7 in the seed.
  const Hash entry = GameMain::instance()
                         .getSeed()
                         .child("knights")
                         .child(fmt::format("city{}", knight->CityID()))
                         .child(fmt::format("knt{}", knight->KnightID()));
  // An entry that is missing or has no level leaves the knight's own level as it was; the card is
  // refreshed either way.
  if (entry && entry.has("knightLevel")) knight->SetLevel(entry["knightLevel"].toInt());
  knightInfo->SetKnightInfo(knight);
}

void GearGeneralsInfoPanel::OnCurrentKnightChanged(const Shared<Knight>&, const Shared<Knight>& newKnight) {
  // With no new knight the card keeps what it last showed, but the arrows are still worked out
  // afresh.
  if (newKnight) knightInfo->Data(newKnight);
  TransitionOnKnightChanged();
}

void GearGeneralsInfoPanel::TransitionOnKnightChanged() {
  // As on the equip tab, a locked neighbour, whom the switch passes over, lights no arrow.
  auto& data = GearData::Instance();
  // Both sides are opened first, because the checks below only close them; without this reset a
  // side closed for the last knight would stay closed.
  transition.MTouchDir(KnightTransition::TouchDir::all);
  forwardButton->alpha = backwardButton->alpha = 1;
  if (!data.FreeKnight(1)) {
    transition.MTouchDir(KnightTransition::TouchDir::disableRight);
    forwardButton->alpha = 0.2f;
  }
  if (!data.FreeKnight(-1)) {
    transition.MTouchDir(KnightTransition::TouchDir::disableLeft);
    backwardButton->alpha = 0.2f;
  }
}

void GearGeneralsInfoPanel::Begin() {
  auto& data = GearData::Instance();
  const auto box = [](const Shared<Knight>& knight) { return knight ? Value(knight) : Value(); };
  // The card itself is hidden while the transition runs, and OnFinish shows it again. A Begin
  // during a running transition leaves the flag alone.
  if (!transition.IsTransiting()) canShowPanel = false;
  // A missing neighbour goes in as an empty Value, so the order of left, current and right holds
  // at either end of the row.
  transition.Begin(knightInfo.get(), {box(data.FreeKnight(-1)), box(data.CurrentKnight()), box(data.FreeKnight(1))});
}

void GearGeneralsInfoPanel::ForwardClick() {
  // The dimmed arrow still has its click handler, so the neighbour is checked again here, before
  // Begin can hide the card for a page that leads nowhere.
  if (!GearData::Instance().FreeKnight(1)) return;
  Begin();
  transition.Finish(1);
}

void GearGeneralsInfoPanel::BackwardClick() {
  if (!GearData::Instance().FreeKnight(-1)) return;
  Begin();
  transition.Finish(-1);
}

void GearGeneralsInfoPanel::OnGesture(GestureManager::GestureEventType type, const std::vector<ITouchable*>& touchables,
                                      const Value&) {
  using Type = GestureManager::GestureEventType;
  const auto top = MenuMgr::Instance().GetCurMenu();
  // Gestures count only while this panel is visible and the gear menu is on top, so a slide over
  // another menu does not turn the pages beneath it.
  if (!top || top->GetMenuName() != "GearMenu" || !visible) return;
  // A swipe let go past the window's edge reaches nothing: the pages settle on the nearest all the same, which would
  // else stay half turned with the card hidden.
  if (touchables.empty()) {
    if (type == Type::SlideOver) transition.Finish();
    return;
  }
  // The loop walks a copy of the list, so a change to the original while a gesture is handled
  // cannot upset it.
  for (ITouchable* touchable : std::vector(touchables)) {
    if (touchable != static_cast<ITouchable*>(this)) continue;
    if (type == Type::SlideOver) transition.Finish();
    if (type == Type::SlideMove) transition.InputCurrent();
    // A slide cannot start while the card's tip is open. Moves and releases have no such check.
    if (type == Type::SlidePress && !knightInfo->CheckIsShowTip()) Begin();
  }
}

void GearGeneralsInfoPanel::OnFinish(int side) {
  // The flag stays off until SwitchKnight returns, so the card is let back in only once the choice
  // has moved on.
  canShowPanel = false;
  GearData::Instance().SwitchKnight(side);
  canShowPanel = true;
}

void GearGeneralsInfoPanel::Update() {
  knightInfo->Update();
  transition.Update();
  // The card's state is taken over after its own Update; Draw then leaves the arrows out while the
  // panel is disabled.
  SetDisabled(knightInfo->GetDisabled());
}

void GearGeneralsInfoPanel::Draw() {
  if (!visible) return;
  if (receiverActivated) receiverActivated(this);
  {
    const WidgetGroup group(*this);
    if (canShowPanel) knightInfo->Draw();
    transition.Draw();
    // The arrows lie on the card's head, so they come after it; the card's tip covers them while it shows.
    if (!disabled && !knightInfo->CheckIsShowTip()) drawAll(forwardButton, backwardButton);
  }
  if (mActivated) mActivated(this);
}

void GearGeneralsInfoPanel::OnClear() {
  knightInfo->OnClear();
  GestureManager::Instance().RemoveReceiver(this);
  GestureManager::Instance().RemoveTouchable(this);
  GearData::Instance().RemoveKnightListener(this);
}

void GearGeneralsInfoPanel::OnPopOver() { knightInfo->OnPopOver(); }

}  // namespace vellgard
