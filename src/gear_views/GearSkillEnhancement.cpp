/*
 * Runs the stone tab by tying together the mounted arm, a carousel of neighbouring arms, a stone
 * list with colour and order filters, and the tips drawn over them. Init wires the widgets and
 * registers them for gestures, OnPopOver takes the registrations back, and `initialised` lets
 * frames run only in between. GearData holds the current arm: the carousel shifts it there, and
 * the listener leads to OnCurrentArmChanged, which refills slots, arrows and title. A new colour
 * or order starts the flash, whose end refreshes the list. While `mDragedItem` holds a stone, the
 * list gets no updates and the carousel does not begin.
 */
#include "gear_views/GearSkillEnhancement.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/Datas.h"
#include "core/ServiceLocator.h"
#include "core/TexturePath.h"
#include "core/constants/Gear.h"
#include "gear/GearManager.h"
#include "gear/GearNet.h"
#include "gear/GearSysController.h"
#include "gear/screens/ArcSelectControl.h"
#include "gear_views/GearData.h"
#include "gear_views/GearItems.h"
#include "gear_views/KnightInfoEquipItem.h"
#include "tutorial/feature/NewFteMgr.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr double kCantEquipSeconds = 1;
constexpr float kDimmedArrow = 0.2f;

// Wraps an arm as the page data of the arm item. No arm gives an empty Value, which is what the
// carousel receives for the missing neighbour at either end of the row.
Value pageOf(const Shared<Arm>& arm) {
  if (!arm) return {};
  return Value::box(KnightInfoEquipItem::UIData{arm, KnightInfoEquipItem::VisitSourceType::Mount});
}

}  // namespace

VG_DESCRIBE(GearSkillEnhancement) {
  VG_FIELDS(panels, arcSelectControl, stoneItem, moveStoneItem, stonesView, sequenceButton, forwardButton,
            backwardButton, tip, armInformationItem, scrollBackground, CurrentItem, mount, flash, tipHelp,
            cannotEquipTips);
}

void GearSkillEnhancement::Init() {
  TabContentUIObject::Init();
  auto& gestures = GestureManager::Instance();
  // The copy of a stone that follows the finger is made from the host's stone template.
  if (moveStoneItem) GearItems::Instance().stoneItem = moveStoneItem;

  // The order of the list
  stoneSort = StoneSort();
  // The button and the callback go in before Init, because the line above has just replaced the
  // whole sorter with a fresh one.
  stoneSort.sequenceButton = sequenceButton;
  stoneSort.OnSortChanged = guard([this] { OnSortChanged(); });
  stoneSort.Init();

  // The list
  canItem = true;
  stonesView->SetZOrder(1);
  if (stoneItem)
    stonesView->Init(stoneItem);
  else
    stonesView->Init();
  gestures.RegistTouchable(stonesView.get());

  // The colours
  stoneSelect = GearStoneSelect();
  // The selector gets plain pointers to the panel and the list; the Refs of this tab keep both
  // alive.
  stoneSelect.categories.arc = arcSelectControl.get();
  stoneSelect.stonesView = stonesView.get();
  stoneSelect.sortFunction = stoneSort.SortFunction();
  stoneSelect.OnSelect = guard([this](int index) { OnArmSelect(index); });
  if (arcSelectControl) {
    arcSelectControl->sequenceButton = nullptr;
    arcSelectControl->CurrentItem = CurrentItem;
  }
  stoneSelect.InitArcIndexToCategory();
  stoneSelect.InitArcControl();
  // The first fill leaves this off; OnFlashFinish turns it on once the player has picked a colour
  // or an order.
  stoneSelect.willToTop = false;
  if (arcSelectControl) {
    gestures.RegistTouchable(arcSelectControl.get());
    // The folded selector opens from the picture of the colour shown.
    if (arcSelectControl->MainLabel)
      arcSelectControl->MainLabel->OnClick = guard([this] {
        HideTip();
        arcSelectControl->StartAnim();
      });
  }

  mAbsoluteRect = {0, 0, 640, 960};

  // The arm and its slots
  if (!armInformationItem) armInformationItem = mount->item;
  // Slots and arm item may be set on this tab or on the mount. Whichever side has them fills the
  // other, so both name the same widgets before the mount is initialised.
  if (panels.empty()) panels = mount->panels;
  mount->item = armInformationItem;
  mount->panels = panels;
  mount->Init();
  if (armInformationItem) armInformationItem->Init();

  // The carousel
  transition.OnTransitionFinish = guard([this](double destination) { OnFinish(int(destination)); });
  // The mount is drawn by this tab except while the carousel runs; Begin clears the flag and
  // OnFinish sets it again.
  canShowPanel = true;
  transition.Init();
  forwardButton->OnClick = guard([this](const Value& param) { ForwardClick(param); });
  backwardButton->OnClick = guard([this](const Value& param) { BackwardClick(param); });
  forwardButton->alphaEnable = backwardButton->alphaEnable = true;
  forwardButton->alpha = backwardButton->alpha = 1;

  netTimer = GearTimer(guard([this](int tick, const Value&) { OnTime(tick); }));
  netTimer.Begin(Constant::Gear::NetInterval);

  if (scrollBackground) scrollBackground->Init();
  if (tip) tip->Init();
  if (cannotEquipTips) {
    cannotEquipTips->Init();
    cannotEquipTips->setInfoContent(Datas::getArString("Gear.KnightsOutside"));
  }
  if (flash) {
    flash->Init();
    flash->Begin(0.2f, 0.8f, 1);
    // The end of the flash is what refreshes the list after a choice of colour or order, so this
    // callback is part of the selection and not mere decoration.
    flash->Screenplay().OnFinish = guard([this] { OnFlashFinish(); });
    flash->mystyle.normal.background = Picture::find(TexturePath::GEAR + "kuang");
    flash->mystyle.border = engine::Insets{8, 8, 8, 8};
    flash->SetVisible(false);
  }

  // Covers the tab down to the top of the scroll background: with a tab 800 high and a background
  // 300 high the area is 500 high. Without a background it covers the whole tab.
  const float barHeight = scrollBackground ? scrollBackground->rect.height : 0;
  ocupied.rect = {0, 0, rect.width, rect.height - barHeight};
  ocupied.SetZOrder(1);
  ocupied.SetName("ocupied");
  ocupied.visible = true;
  // Registers the address of a member, so OnPopOver must remove it before this object goes.
  gestures.RegistTouchable(&ocupied);

  // Bound, as the list's own timer, but never started.
  timer = GearTimer(guard([this](int tick, const Value&) { OnTime(tick); }));

  if (tipHelp) {
    tipHelp->Init();
    tipHelp->Begin(0, 1, 1);
    tipHelp->accelerate = glm::pi<float>() / 16;
    tipHelp->txt = Datas::getArString("Gear.EmbedTip");
    tipHelp->alphaEnable = true;
    tipHelp->alpha = 0;
  }

  gestures.RegistReceiver(this);
  gestures.RegistTouchable(this);
  // The id is kept so that OnPopOver can remove the listener; -1 means that none is registered.
  armListener = GearData::Instance().AddArmListener(
      guard([this](const Shared<Arm>& oldArm, const Shared<Arm>& newArm) { OnCurrentArmChanged(oldArm, newArm); }));
  // Set last, since Update, Draw and OnCurrentArmChanged use the widgets prepared above without
  // further checks.
  initialised = true;
}

void GearSkillEnhancement::OnPush(const Value& param) {
  TabContentUIObject::OnPush(param);
  OnSelect();
  if (armInformationItem) GestureManager::Instance().RegistTouchable(armInformationItem.get());
}

// Brings the tab up to date each time it comes to the front. With no current arm it leaves
// everything as it was.
void GearSkillEnhancement::OnSelect() {
  const auto arm = GearData::Instance().CurrentArm();
  if (!arm) return;
  if (moveStoneItem) GearItems::Instance().stoneItem = moveStoneItem;
  if (tipHelp) tipHelp->Begin();
  mount->OnPush({});
  stoneSelect.sortFunction = stoneSort.SortFunction();
  stoneSelect.SetStoneType(stoneSelect.CurrentType());
  stoneSelect.UpdateCurrent();
  // Called directly, because the arm may be the same as before and yet slots, arrows and title
  // need filling. The old arm is ignored by the handler, so null will do.
  OnCurrentArmChanged(nullptr, arm);
}

void GearSkillEnhancement::showCurrentArm() {
  if (armInformationItem) armInformationItem->SetUIData(pageOf(GearData::Instance().CurrentArm()));
}

void GearSkillEnhancement::OnInActive() {
  // The held stone goes back first, while the list and the selector are still running.
  giveBackHeldStone();
  HideTip();
  stoneSelect.Stop();
}

void GearSkillEnhancement::OnPop() {
  // Must precede the save, so that a stone still in the hand is settled before the arm is queued.
  giveBackHeldStone();
  netTimer.Stop();
  // What the slots hold now goes with the next tick of the queue, which outlives this menu. While the realm has the
  // stones switched off this page stays hidden, so its stones are as the realm has them, and it would refuse them.
  if (const GearSysController* gates = ServiceLocator::GetGearSysController(); !gates || gates->IsOpenMount()) Save();
}

void GearSkillEnhancement::OnPopOver() {
  transition.OnPopOver();
  auto& gestures = GestureManager::Instance();
  gestures.RemoveReceiver(this);
  gestures.RemoveTouchable(this);
  gestures.RemoveTouchable(stonesView.get());
  gestures.RemoveTouchable(&ocupied);
  if (sequenceButton) gestures.RemoveTouchable(sequenceButton.get());
  if (armInformationItem) gestures.RemoveTouchable(armInformationItem.get());
  if (arcSelectControl) gestures.RemoveTouchable(arcSelectControl.get());
  // From here on a change of arm no longer reaches this tab, whose list and mount are about to be
  // taken down.
  if (armListener >= 0) GearData::Instance().RemoveArmListener(armListener);
  armListener = -1;
  giveBackHeldStone();
  Clear();
  transition.OnPopOver();
  stoneSelect.OnPopOver();
  for (const auto& panel : panels)
    if (panel) gestures.RemoveTouchable(panel.get());
  if (mount) mount->OnPopOver();
  if (tip) tip->OnPopOver();
  initialised = false;
}

// Frames

void GearSkillEnhancement::UpdateMount() { mount->Update(); }
void GearSkillEnhancement::UpdateTransition() { transition.Update(); }
void GearSkillEnhancement::UpdateNet() { netTimer.Update(); }
void GearSkillEnhancement::UpdateFlash() {
  if (flash) flash->Update();
}
void GearSkillEnhancement::UpdateTimer() { timer.Update(); }
void GearSkillEnhancement::UpdateHelp() {
  if (tipHelp) tipHelp->Update();
}
void GearSkillEnhancement::UpdateArcSelect() { stoneSelect.Update(); }

void GearSkillEnhancement::Update() {
  if (!initialised) return;
  UpdateMount();
  // The list stands still while a stone is in the hand, so the drag does not scroll it as well.
  if (!mDragedItem) stonesView->Update();
  UpdateArcSelect();
  UpdateTransition();
  UpdateNet();
  UpdateFlash();
  if (cannotEquipTips) cannotEquipTips->Update();
  if (tip) tip->Update();
  UpdateTimer();
  UpdateHelp();
}

void GearSkillEnhancement::DrawMount() {
  // While the carousel runs it draws the arm pages itself, and drawing the mount too would show
  // the arm twice.
  if (canShowPanel) mount->Draw();
}
void GearSkillEnhancement::DrawTransition() {
  transition.Draw();
  drawAll(forwardButton, backwardButton);
}
void GearSkillEnhancement::DrawSequenceButton() { stoneSort.Draw(); }
void GearSkillEnhancement::DrawFlash() {
  if (flash && flash->visible) flash->Draw();
}
void GearSkillEnhancement::DrawOcupied() { ocupied.Draw(); }
void GearSkillEnhancement::DrawHelp() {
  // The open colour panel lies over the help line's place: the line waits until the panel has folded again.
  if (arcSelectControl && arcSelectControl->GetState() != ArcSelectControl::State::FoldStill) return;
  drawAll(tipHelp);
}
void GearSkillEnhancement::DrawArcSelect() {
  if (arcSelectControl && arcSelectControl->GetState() == ArcSelectControl::State::FoldStill) {
    // A folded panel has no height; the button that opens it stands below the panel's top all the same.
    Rect area = arcSelectControl->rect;
    // Stretches the group to the opener's lower edge, or the group would clip it. With a panel
    // height of 0 and an opener at y 10, 40 high, the area becomes 50 high; a taller panel keeps
    // its own height.
    if (const auto& opener = arcSelectControl->MainLabel)
      area.height = std::max(area.height, opener->rect.y + opener->rect.height);
    const GuiGroup group(area);
    drawAll(arcSelectControl->MainLabel);
  }
  drawAll(CurrentItem);
  stoneSelect.Draw();
}

void GearSkillEnhancement::Draw() {
  if (!visible || !initialised) return;
  const WidgetGroup group(*this);
  drawAll(scrollBackground);
  if (mActivated) mActivated(this);
  if (receiverActivated) receiverActivated(this);
  DrawMount();
  DrawTransition();
  DrawSequenceButton();
  drawAll(stonesView);
  DrawArcSelect();
  // Drawn after the mount and the list, so the held stone passes over both; the tips come later
  // still and lie above it.
  if (mDragedItem) mDragedItem->Draw();
  DrawFlash();
  if (tip) tip->Draw();
  DrawOcupied();
  if (cannotEquipTips) cannotEquipTips->Draw();
  DrawHelp();
}

// The arm

void GearSkillEnhancement::OnCurrentArmChanged(const Shared<Arm>&, const Shared<Arm>& newArm) {
  // The arm can change before Init has finished or after OnPopOver, when the mount is not ready to
  // be filled.
  if (!initialised) return;
  mount->SetPanels(newArm);
  showCurrentArm();
  // Stones that a refused save put back into the arm came out of the bag again, and the others went back into it.
  stoneSelect.UpdateCurrent();
  auto& data = GearData::Instance();
  // Dimming is only the look of the arrow: the button still takes clicks, and ForwardClick and
  // BackwardClick check for a neighbour themselves.
  forwardButton->alpha = data.NextArm() ? 1 : kDimmedArrow;
  backwardButton->alpha = data.PreviousArm() ? 1 : kDimmedArrow;
  // Swipes are limited to match the arrows: on the last of three arms there is no next one, so the
  // right is disabled; on the first the left is; on the middle one both directions work.
  transition.MTouchDir(!data.NextArm()       ? KnightTransition::TouchDir::disableRight
                       : !data.PreviousArm() ? KnightTransition::TouchDir::disableLeft
                                             : KnightTransition::TouchDir::all);
  mount->SetPanels(data.CurrentArm());
  // The name is looked up by the arm's GDSID: 1203 gives the key "gearName.g1203".
  if (OnSetTitle && newArm) OnSetTitle(Datas::getArString(fmt::format("gearName.g{}", newArm->GDSID())));
}

// Changes the bag first and then rebuilds the list from it; in the other order the list would show
// the old count.
void GearSkillEnhancement::Add(int id, int count) {
  GearManager::AddItem(id, count);
  stoneSelect.UpdateCurrent();
}

void GearSkillEnhancement::Remove(int id, int count) {
  GearManager::SubstractItem(id, count);
  stoneSelect.UpdateCurrent();
}

void GearSkillEnhancement::Clear() {
  if (stonesView) stonesView->Clear();
}

// Only queues the arm; GearNet does the sending. Without a current arm there is nothing to queue.
void GearSkillEnhancement::Save() {
  if (const auto arm = GearData::Instance().CurrentArm()) GearNet::Instance().EnMountQueue(arm);
}

void GearSkillEnhancement::SetSkills(const Shared<Arm>& arm) { mount->SetSkills(arm); }

void GearSkillEnhancement::OnAction(Type type) {
  if (type == Type::SlideOver) canItem = true;
}

// Tips

bool GearSkillEnhancement::HideTip() {
  // The card is darkened whether or not a tip is open, so no card stays lit without its tip.
  if (currentPanel) currentPanel->Darken();
  currentPanel = nullptr;
  if (!tip) return false;
  // Returns true when something was closed, which lets a caller spend the tap on closing. At most
  // one bar goes per call, the skill tip before the refusal.
  if (tip->IsShow()) {
    tip->Hide();
    return true;
  }
  // A refusal raised by the touch still going on stays, or that touch's later gestures would wipe
  // it out at once.
  if (cannotEquipTips && cannotEquipTips->IsShow() && !refusalOfThisTouch) {
    cannotEquipTips->Hide();
    return true;
  }
  return false;
}

void GearSkillEnhancement::OnPanelClick(StonePanel* panel) {
  // A slot without a skill, or with the null skill, has nothing to explain; the tap does not even
  // close an open tip.
  if (!panel || !panel->Skill() || panel->Skill()->ID() == Constant::Gear::NullSkillID) return;
  // A tap while a tip is open only closes it; a second tap is needed to open the tip of another
  // card.
  if (HideTip()) return;
  if (!tip) return;
  tip->TheArm(GearData::Instance().CurrentArm());
  tip->Skill(panel->Skill());
  ShowTip(panel);
}

void GearSkillEnhancement::ShowTip(StonePanel* panel) {
  if (NewFteMgr::Instance().IsDoingFte() || !tip) return;
  // The tip stands by the card that it explains, so that the other cards stay in sight, and clear of the menu's head.
  if (panel && mount) {
    constexpr float kMargin = 8, kBelowHead = 90;
    const Rect& slot = panel->rect;
    // The slot's rectangle is relative to the mount, so the mount's origin is added: a slot at
    // (20, 30) in a mount at (0, 200) lies at (20, 230). In a tab of 640 by 800 the tip may use x
    // 8 to 632 and y 90 to 792.
    tip->PlaceBy({mount->rect.x + slot.x, mount->rect.y + slot.y, slot.width, slot.height},
                 {kMargin, kBelowHead, rect.width - 2 * kMargin, rect.height - kBelowHead - kMargin});
  }
  tip->Show();
  if (!panel) return;
  // Remembered so that HideTip can darken this card again.
  currentPanel = panel;
  panel->Hilighten();
}

void GearSkillEnhancement::ShowCantEquipTips(CantEquipCondition condition) {
  if (!cannotEquipTips) return;
  // Any condition other than the two named here falls back to the text about knights who are
  // outside.
  showRefusal(condition == CantEquipCondition::KNIGHT_LV_NOT_MET ? "Gear.KnightsLvNotMet"
              : condition == CantEquipCondition::CANNOT_MOUNT    ? "Gear.EquipmentInactiveDesc"
                                                                 : "Gear.KnightsOutside");
}

void GearSkillEnhancement::showRefusal(const char* key) {
  if (!cannotEquipTips) return;
  cannotEquipTips->stopTime = kCantEquipSeconds;
  cannotEquipTips->setInfoContent(Datas::getArString(key));
  cannotEquipTips->Show();
  // Keeps HideTip from closing the bar during the same touch.
  refusalOfThisTouch = true;
}

// The carousel

void GearSkillEnhancement::Begin() {
  // No page change while a tutorial forbids menu events, a stone is in the hand, or a change is
  // already running.
  if (NewFteMgr::Instance().IsForbidMenuEvent() || mDragedItem || transition.IsTransiting()) return;
  auto& data = GearData::Instance();
  canShowPanel = false;
  transition.Begin(mount.get(), {pageOf(data.PreviousArm()), pageOf(data.CurrentArm()), pageOf(data.NextArm())});
  // The transition may decline to start. OnFinish would then not come to show the mount again, so
  // it is done here.
  if (!transition.IsTransiting()) canShowPanel = true;
}

void GearSkillEnhancement::ForwardClick(const Value&) {
  if (!GearData::Instance().NextArm()) return;
  Begin();
  // Plays the change to its end without a swipe; the side comes back through OnFinish, 1 for the
  // next arm and -1 for the previous.
  transition.Finish(1);
}

void GearSkillEnhancement::BackwardClick(const Value&) {
  if (!GearData::Instance().PreviousArm()) return;
  Begin();
  transition.Finish(-1);
}

// Any side but 1 and -1, such as 0 for a swipe that fell back, keeps the current arm and just
// brings the mount back.
void GearSkillEnhancement::OnFinish(int side) {
  canShowPanel = true;
  auto& data = GearData::Instance();
  if (side == 1) data.ShiftNextArm();
  if (side == -1) data.ShiftPreviousArm();
  showCurrentArm();
}

// The list's colour and order

void GearSkillEnhancement::OnArmSelect(int) { Hilighten(); }

void GearSkillEnhancement::OnSortChanged() {
  // The selector keeps its own copy of the order, so it must be handed over again after each
  // change. The flash then leads to the refresh.
  stoneSelect.sortFunction = stoneSort.SortFunction();
  Hilighten();
}

void GearSkillEnhancement::Hilighten() {
  if (!flash) return;
  flash->SetVisible(true);
  flash->Begin();
}

void GearSkillEnhancement::Darken() {
  if (flash) flash->SetVisible(false);
}

void GearSkillEnhancement::OnFlashFinish() {
  // Set before the refresh, which is where the selector can make use of it.
  stoneSelect.willToTop = true;
  stoneSelect.UpdateCurrent();
  Darken();
}

void GearSkillEnhancement::OnTime(int tick) {
  // Both timers report here, and tick 0 does nothing. Later ticks stop `timer` alone; `netTimer`
  // runs on until OnPop.
  if (tick == 0) return;
  // The tick leaves the stone list as it is: a list switched off here missed the next press on it, and stood still
  // under the finger from the tab's twentieth second on. Only a drag switches the list off, and its end on again.
  timer.Stop();
}

void GearSkillEnhancement::setListUpdating(bool on) {
  if (stonesView) stonesView->updateable = on;
}

}  // namespace vellgard
