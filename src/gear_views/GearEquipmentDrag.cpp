// The equip screen's gestures: taps that open the tip, and the drag that puts an arm on the knight or takes it off,
// played as short flights of the tile that follows the finger.
#include <fmt/format.h>

#include "core/Util.h"
#include "engine/input/Input.h"
#include "gear/GearManager.h"
#include "gear/screens/ArcSelectControl.h"
#include "gear_views/GearEquipment.h"
#include "gear_views/GearInformationTip.h"
#include "gear_views/GearItems.h"
#include "gear_views/GearScrollViewItem.h"
#include "gear_views/KnightInformationPopMenu.h"
#include "gear_views/KnightPanel.h"
#include "tutorial/feature/NewFteMgr.h"
#include "ui/animation/GUIAnimationManager.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

using Kind = GearScrollViewItem::ItemType;
using Type = GestureManager::GestureEventType;

// Side of the square tile lifted from the list; a worn arm takes its size from `OnHoldTileRects`
// instead.
constexpr float kHeldSize = 140;

// Equal margins are left on opposite sides: 60 by 60 in {100, 200, 80, 80} gives {110, 210, 60,
// 60}. A larger inner box overhangs equally, as the margins turn negative.
Rect centredIn(const Rect& outer, float width, float height) {
  return {outer.x + (outer.width - width) / 2, outer.y + (outer.height - height) / 2, width, height};
}

}  // namespace

// -1 stands for an empty hand, so that it cannot be mistaken for a tile's kind.
int GearEquipment::sourceType() const { return mDragedItem ? int(mDragedItem->GetTag().sourceType) : -1; }

// While the flash is lit after a change of sorting, gestures on the screen's parts are dropped.
// `OnFlashFinish` rebuilds the list and hides the flash, which lets them in again.
bool GearEquipment::IsGestureValid() const { return flash && !flash->visible; }

void GearEquipment::OnGesture(Type type, const std::vector<ITouchable*>& touchables, const Value& payload) {
  const auto top = MenuMgr::Instance().GetCurMenu();
  if (!top || top->GetMenuName() != "GearMenu") return;
  // Each gesture restarts the second that `Draw` waits before it cancels a tile left floating.
  eventTime = 0;
  if (touchables.empty()) {
    // Let go where nothing is, past the window's edge: an arm held up was dropped nowhere, so a worn one goes back on
    // the knight and the slot's light and the list's scrolling come back, as when the hold is cancelled; and knights
    // being swiped settle on the nearest page, which would else stay half turned with the arrows hidden.
    if (type == Type::LongRelease) CancelHold();
    if (type == Type::SlideOver) OnAction(type);
    return;
  }
  if (!IsGestureValid()) return;
  // A handler may change the registered touchables; the list is a copy, and its objects live to the end of the frame.
  const std::vector<ITouchable*> list = touchables;
  // One event may pass through several handlers, since the tile and the list around it can both be
  // in `touchables`. An earlier handler may therefore have destroyed the dragged tile, and the
  // release handlers check `mDragedItem` before they use it.
  for (std::size_t i = 0; i < list.size(); ++i) {
    ITouchable* touchable = list[i];
    // The knight's pop menu swallows the whole event; not even `OnAction` runs after it.
    if (dynamic_cast<KnightInformationPopMenu*>(touchable)) return;
    if (touchable->GetName() == "seq") {
      // An arm carried over the category button keeps to the finger, as it does over the list around it, rather than
      // stand where the finger came onto the button.
      if (type == Type::LongMove && mDragedItem) OnLongMove();
      if (type == Type::LongRelease) OnOnlyWindowRelease();
      return;
    }
    // Returning here skips `OnAction`, which is why `OnArc` moves and settles the knights' swipe
    // itself.
    if (touchable == arcSelectControl.get()) return OnArc(type);
    // Only the first touchable counts as the tile that was touched; the later ones are tried as
    // the areas around it.
    if (i == 0) OnItem(type, dynamic_cast<GearScrollViewItem*>(touchable));
    if (OnlyWindowUnder(list)) OnOnlyWindow(type);
    if (touchable == static_cast<ITouchable*>(this)) OnWindow(type);
    if (touchable == static_cast<ITouchable*>(weaponsView.get())) OnScroll(type);
    if (touchable == static_cast<ITouchable*>(&ocupied)) OnOcupied(type);
  }
  OnAction(type);
}

void GearEquipment::OnSequence(Type type, GearScrollViewItem*, double) {
  if (type == Type::LongRelease) OnOnlyWindowRelease();
}

void GearEquipment::OnItem(Type type, GearScrollViewItem* item) {
  if (!item) return;
  // While the tutorial forbids menu events, only a tile whose arm belongs to a tutorial step gets
  // through.
  if (NewFteMgr::Instance().IsForbidMenuEvent() && !(item->TheArm() && item->TheArm()->BelongFteId() > 0)) return;
  switch (type) {
    case Type::LongPress:
      return OnLongPress(item);
    case Type::LongRelease:
      OnLongRelease(item);
      weaponsView->updateable = true;
      return;
    case Type::Clicked:
      return OnShortPressed(item);
    case Type::DoubleClicked:
      return OnDoubleClick(item);
    default:
      return;
  }
}

void GearEquipment::OnOnlyWindow(Type type) {
  if (TipShown()) return;
  if (type == Type::LongRelease && !CantEquipShown()) OnOnlyWindowRelease();
}

// A sliding list clears `canItem`, so a long press cannot lift a tile out of moving rows. On a
// long release the order matters: `OnScrollRelease` destroys a tile that came from the list, and
// `OnOnlyWindowRelease` then finds nothing to put on. A worn arm of a knight at home survives the
// first call, and the second starts its flight.
void GearEquipment::OnScroll(Type type) {
  switch (type) {
    case Type::LongRelease:
      OnScrollRelease();
      return OnOnlyWindowRelease();
    case Type::LongMove:
      return OnLongMove();
    case Type::SlidePress:
    case Type::SlideMove:
      canItem = false;
      return;
    case Type::SlideOver:
      canItem = true;
      weaponsView->updateable = true;
      return;
    default:
      return;
  }
}

void GearEquipment::OnArc(Type type) {
  if (type == Type::SlideOver) transition.Finish();
  if (type == Type::SlideMove) InputCurrent();
  if (!mDragedItem) return;
  if (type == Type::LongRelease) OnOnlyWindowRelease();
  if (type == Type::LongMove) OnLongMove();
}

// A slide may end away from the list, so its end gives back the lifting of tiles and the list's
// scrolling here too.
void GearEquipment::OnAction(Type type) {
  if (type == Type::SlideMove) InputCurrent();
  if (type == Type::SlideOver) {
    transition.Finish();
    canItem = true;
    weaponsView->updateable = true;
  }
}

// Picking up and following the finger

void GearEquipment::OnLongPress(GearScrollViewItem* item) {
  // One arm at a time: nothing is lifted during a flight, a change of knights, an open tip or a
  // refusal on the bar.
  if (!canItem || !item || item->GetTag().type == Kind::Blank || isAnimated || transition.IsTransiting() ||
      TipShown() || CantEquipShown())
    return;
  const auto arm = item->TheArm();
  if (!arm) return;
  if (!knightAtHome()) return ShowCantEquipTips(CantEquipCondition::KNIGHT_OUTSIDE);
  if (!canWear(arm)) return ShowCantEquipTips(CantEquipCondition::KNIGHT_LV_NOT_MET);
  Vec2 size{0, 0};
  const Kind type = item->GetTag().type;
  if (type == Kind::Knight) {
    // A worn arm leaves the knight as soon as it is lifted, not when it is dropped. Any path that
    // gives up the hold must therefore put it back, as `putArmBack` and `CancelHold` do, or the
    // knight would lose it.
    GearManager::Instance().RemoveArm(arm, CurrentKnight()->KnightID());
    // Categories count from 1 and the rects from 0: category 3 reads `OnHoldTileRects[2]`.
    const std::size_t slot = std::size_t(std::clamp(arm->Category(), 1, 5) - 1);
    if (slot < OnHoldTileRects.size()) size = {OnHoldTileRects[slot].width, OnHoldTileRects[slot].height};
  } else if (type == Kind::Scroll) {
    panel->ShowHilightSlotAnim(item);
    Refresh();
    size = {kHeldSize, kHeldSize};
    // The row's own icon is hidden while its arm follows the finger, and `curChoosenItem`
    // remembers the row so that the end of the hold can show it again.
    item->ShowIcon(false);
    curChoosenItem = item;
  }
  // The list stands still while an arm is held; the release handlers and `CancelHold` set it going
  // again.
  weaponsView->updateable = false;
  DestroyDragedItem();
  mDragedItem = GearItems::Instance().CreateMoveItem(arm);
  if (!mDragedItem) return;
  mDragedItem->rect = {mDragedItem->rect.x, mDragedItem->rect.y - 10, size.x, size.y};
  // The release handlers choose between wearing and taking off by `sourceType`, because `type` now
  // says only that this tile is the moving one.
  mDragedItem->GetTag().sourceType = type;
  mDragedItem->GetTag().type = Kind::Move;
  OnLongMove();
}

void GearEquipment::OnLongMove() {
  // Raised by half its height, so that the finger does not hide it.
  if (!isAnimated) mDragedItem.Follow(0.5f);
}

// Letting go

void GearEquipment::putArmBack() {
  // Lifting needs a knight at home, so this serves one who left while his arm was held. The arm is
  // read from the tile, which must go last.
  ShowCantEquipTips(CantEquipCondition::KNIGHT_OUTSIDE);
  if (mDragedItem && mDragedItem->TheArm() && CurrentKnight())
    GearManager::Instance().PutArm(mDragedItem->TheArm(), CurrentKnight()->KnightID());
  DestroyDragedItem();
}

void GearEquipment::OnLongRelease(GearScrollViewItem* item) {
  if (!mDragedItem || !item || item == mDragedItem.get() || isAnimated) return;
  const Kind source = mDragedItem->GetTag().sourceType, target = item->GetTag().type;
  const bool home = knightAtHome();
  if (source == Kind::Knight && item->TheArm() != mDragedItem->TheArm()) {
    if (!home) return putArmBack();
    if (CurrentKnight()) GearManager::Instance().RemoveArm(mDragedItem->TheArm(), CurrentKnight()->KnightID());
    // The screen is 960 high, so a target at 1000 carries the tile out past its foot.
    return removeFlight({300, 1000, 10, 10});
  }
  if (source == Kind::Scroll && (target == Kind::Blank || target == Kind::Knight)) {
    if (!home) {
      ShowCantEquipTips(CantEquipCondition::KNIGHT_OUTSIDE);
      // The tutorial is handed the dragged tile itself, so this comes before the tile is
      // destroyed.
      priv_doAdd(int(Kind::Blank));
      return DestroyDragedItem();
    }
    if (!canWear(mDragedItem->TheArm())) return ShowCantEquipTips(CantEquipCondition::KNIGHT_LV_NOT_MET);
    return putFlight(OnSpeed, OnAcc);
  }
  // A list arm dropped back on the list changes nothing on the knight; only the marks of the hold
  // are undone: the faded gear image, the slot's light and the hidden icon.
  if (source == Kind::Scroll && target == Kind::Scroll) {
    if (!home) ShowCantEquipTips(CantEquipCondition::KNIGHT_OUTSIDE);
    panel->HalfAlphaKnightGearImage(mDragedItem.get(), false);
    priv_doAdd(int(Kind::Blank));
    DestroyDragedItem();
    panel->DisapearHoldSlotAnim();
    if (curChoosenItem) curChoosenItem->ShowIcon(true);
  }
}

// An arm from the list need not hit a slot: let go here, it flies to the slot of its category by
// itself. `OnDoubleClick` relies on this too.
void GearEquipment::OnOnlyWindowRelease() {
  if (!mDragedItem) return;
  mDragedItem->ShowIcon(true);
  const Kind source = mDragedItem->GetTag().sourceType;
  const bool home = knightAtHome();
  if (source == Kind::Knight) {
    if (!home) return putArmBack();
    return removeFlight({136, 836, 60, 60});
  }
  if (source == Kind::Scroll) {
    if (!home) {
      ShowCantEquipTips(CantEquipCondition::KNIGHT_OUTSIDE);
      priv_doAdd(int(Kind::Blank));
      return DestroyDragedItem();
    }
    if (!canWear(mDragedItem->TheArm())) return ShowCantEquipTips(CantEquipCondition::KNIGHT_LV_NOT_MET);
    putFlight(OffSpeed, OffAcc);
  }
}

void GearEquipment::OnScrollRelease() {
  if (!mDragedItem) return;
  weaponsView->updateable = true;
  mDragedItem->ShowIcon(true);
  if (mDragedItem->GetTag().sourceType == Kind::Knight) {
    // The tile is kept, since `OnScroll` calls `OnOnlyWindowRelease` next and that sends it
    // flying.
    if (knightAtHome()) return priv_doAdd(int(Kind::Scroll));
    return putArmBack();
  }
  DestroyDragedItem();
  panel->DisapearHoldSlotAnim();
  if (curChoosenItem) curChoosenItem->ShowIcon(true);
}

void GearEquipment::OnWindowRelease() {
  if (!mDragedItem) return;
  mDragedItem->ShowIcon(true);
  const Kind source = mDragedItem->GetTag().sourceType;
  if (source != Kind::Scroll && source != Kind::Knight) DestroyDragedItem();
  weaponsView->updateable = true;
}

void GearEquipment::CancelHold() {
  // Once it flies the drop has been decided, and the flight's end carries it out.
  if (!mDragedItem || isAnimated) return;
  const auto knight = CurrentKnight();
  // The arm goes back only into an empty slot, so it never pushes out one that the knight has come
  // to wear meanwhile.
  if (mDragedItem->GetTag().sourceType == Kind::Knight && mDragedItem->TheArm() && knight &&
      !knight->GetArm(mDragedItem->TheArm()->Category()))
    GearManager::Instance().PutArm(mDragedItem->TheArm(), knight->KnightID());
  DestroyDragedItem();
  panel->DisapearHoldSlotAnim();
  panel->HalfAlphaKnightGearImage(curChoosenItem.get(), false);
  if (curChoosenItem) curChoosenItem->ShowIcon(true);
  weaponsView->updateable = true;
  Refresh();
}

// Taps

void GearEquipment::OnShortPressed(GearScrollViewItem* item) {
  if (!item || item->GetTag().type == Kind::Blank || transition.IsTransiting() || isAnimated || !item->TheArm()) return;
  // With the tip open, a tap on the tile it shows closes it, and a tap on another list tile swaps
  // the arm once `gearTip` reports its finish; worn arms are ignored.
  if (TipShown()) {
    if (item->GetTag().type == Kind::Knight) return;
    if (item == showItem.get())
      HideTip();
    else if (gearTip.IsInFinish())
      ChangeTip(item);
    return;
  }
  // Over a refusal on the bar the card opens as ever: swapping an arm into a closed card would leave the screen
  // taking touches beneath it.
  if (CantEquipShown() && item->GetTag().type == Kind::Knight) return;
  if (item != showItem.get() || !gearTip.IsShowTip()) ShowTip(item);
}

// A whole drag in one step: a worn arm comes off, one from the list goes on. When `OnLongPress`
// refuses, no tile is held and the release does nothing.
void GearEquipment::OnDoubleClick(GearScrollViewItem* item) {
  if (TipShown() || CantEquipShown() || mDragedItem) return;
  OnLongPress(item);
  OnLongMove();
  OnOnlyWindowRelease();
}

// Flights

engine::Shared<LineGUIAnimation> GearEquipment::LineAnimate(const Rect& to, std::function<void()> onFinish, float speed,
                                                            float acceleration) {
  if (!mDragedItem || !mDragedItem->TheArm() || !mDragedItem->TheArm()->IsValidCategory()) return nullptr;
  // From here until the last step of the flight clears it, `isAnimated` keeps the finger, a new
  // hold and `CancelHold` away from the tile.
  isAnimated = true;
  return mDragedItem.FlyTo(to, std::move(onFinish), speed, acceleration);
}

void GearEquipment::putFlight(float speed, float acceleration) {
  if (!mDragedItem || !mDragedItem->TheArm()) return;
  const int category = mDragedItem->TheArm()->Category();
  if (category < 1 || category > KnightPanel::kPositions) return;
  const auto& destinations = panel->Destinations();
  // A copy, since the destinations are relative to the panel and must stay so. With the panel at
  // (20, 100), a destination {30, 40, 90, 90} becomes {50, 140, 90, 90}, and a tile of 60 by 60 is
  // centred at {65, 155, 60, 60}.
  Rect target = destinations[std::size_t(category - 1)];
  target.x += panel->rect.x;
  target.y += panel->rect.y;
  if (std::size_t(category - 1) < TileRects.size())
    target = centredIn(target, TileRects[std::size_t(category - 1)].width, TileRects[std::size_t(category - 1)].height);
  mDragedItem->GroupAlpha(true);
  putLineAnimation = LineAnimate(target, guard([this] { OnLinePutFinish(); }), speed, acceleration);
}

// Putting on runs in three steps, each starting the next: here the landed tile shrinks to its
// centre, {65, 155, 60, 60} to {95, 185, 0, 0}; then the slot's light plays; last,
// `OnLinePutFinish3` changes what the knight wears. `lastr` keeps the full rect for that step.
void GearEquipment::OnLinePutFinish() {
  if (!mDragedItem || !CurrentKnight()) return;
  lastr = mDragedItem->rect;
  const Rect centre{lastr.x + lastr.width / 2, lastr.y + lastr.height / 2, 0, 0};
  putLineAnimation = GUIAnimationManager::Instance().CreateLineAnimation(guard([this] { OnLinePutFinish2(); }),
                                                                         mDragedItem.get(), lastr, centre, 0, 6, 4);
  panel->Step2NextSlotAnim();
}

void GearEquipment::OnLinePutFinish2() {
  if (!mDragedItem || !CurrentKnight() || !mDragedItem->TheArm()) return;
  const int category = std::clamp(mDragedItem->TheArm()->Category(), 1, KnightPanel::kPositions);
  const Rect& d = panel->Destinations()[std::size_t(category - 1)];
  stabler = {d.x + d.width / 2, d.y + d.height / 2, 0, 0};
  panel->Step3NextSlotAnim(mDragedItem.get());
  // The wait follows the panel's flash time, so the arm is put on only after the light has had its
  // turn.
  callAfter("OnLinePutFinish3", panel->FlashTimeScaleW() * 1.5, guard([this] { OnLinePutFinish3(); }));
}

void GearEquipment::OnLinePutFinish3() {
  const auto knight = CurrentKnight();
  if (!mDragedItem || !knight) return;
  // The slots as they were go first; the new arm follows with the next save.
  Save(knight);
  isAnimated = false;
  panel->FlashShow(false);
  const auto arm = mDragedItem->TheArm();
  auto& gear = GearManager::Instance();
  // The slot is read and emptied before the new arm goes in; afterwards `GetArm` could no longer
  // tell which arm was replaced.
  const auto worn = knight->GetArm(arm->Category());
  if (worn) gear.RemoveArm(worn, knight->KnightID());
  gear.PutArm(arm, knight->KnightID());
  Refresh();
  // The tile was shrunk to a point, so its size is restored before the tutorial receives it.
  mDragedItem->rect = lastr;
  NewFteMgr::Instance().OnTraceDragDropDone(Value(mDragedItem.get()), "Knight");
  DestroyDragedItem();
  // The replaced arm gets a tile of its own, which reports its return and is destroyed at once,
  // without a flight. Its handler saves again, so after a swap the new arm is sent immediately.
  if (worn && worn != arm) {
    mDragedItem = GearItems::Instance().CreateMoveItem(worn);
    if (mDragedItem) {
      mDragedItem->rect = lastr;
      OnLineRemoveAfterPutFinish();
    }
  }
  if (curChoosenItem) curChoosenItem->ShowIcon(true);
}

void GearEquipment::OnLineRemoveAfterPutFinish() {
  if (!mDragedItem || !CurrentKnight()) return;
  Save(CurrentKnight());
  isAnimated = false;
  priv_doAdd(int(Kind::Move));
  DestroyDragedItem();
}

void GearEquipment::removeFlight(const Rect& to) {
  removeLineAnimation = LineAnimate(to, guard([this] { OnLineRemoveFinish(); }), 4, 2.4f);
}

void GearEquipment::OnLineRemoveFinish() {
  if (!mDragedItem || !CurrentKnight()) return;
  // The arm left the knight when it was lifted, so this save already sends the empty slot.
  Save(CurrentKnight());
  isAnimated = false;
  priv_doAdd(int(Kind::Scroll));
  const auto arm = mDragedItem->TheArm();
  // The list turns to the category of the arm just taken off, so that the player sees where it
  // went: with category 1 open, an arm of category 3 switches the list to 3.
  if (arm && arm->Category() != armSelect.CurrentType()) {
    armSelect.SetArmType(arm->Category());
    Hilighten();
  }
  DestroyDragedItem();
}

// Adds no arm itself: it tells the tutorial where the drop ended and measures the list again.
// Callers change the knight's arms first, so that the list shows the result.
void GearEquipment::priv_doAdd(int targetType) {
  NewFteMgr::Instance().OnTraceDragDropDone(mDragedItem ? Value(mDragedItem.get()) : Value(),
                                            std::string(GearScrollViewItem::KindName(Kind(targetType))));
  Refresh();
}

}  // namespace vellgard
