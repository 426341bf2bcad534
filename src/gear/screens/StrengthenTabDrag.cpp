// The strengthen tab's other way to strike: a hammer held down in the list follows the finger, and let go over the
// forge (or tapped twice) it flies in with the ore, the hammer swings, and the realm rolls.
#include "app/Datas.h"
#include "core/Global.h"
#include "engine/runtime/Templates.h"
#include "gear/screens/StrengthenTab.h"
#include "items/MyItems.h"
#include "purchases/Payment.h"
#include "tutorial/feature/NewFteMgr.h"
#include "ui/animation/ComponentAnimations.h"
#include "ui/menus/MenuMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

using Type = GestureManager::GestureEventType;

/// A flight to or from the forge: it starts quick and slows down as it arrives.
constexpr float kFlightSpeed = 1.8f, kFlightAcceleration = -1.45f;

Rect centreOf(const Rect& r, float width, float height) {
  return {r.x + (r.width - width) / 2, r.y + (r.height - height) / 2, width, height};
}

}  // namespace

void StrengthenTab::OnGesture(Type type, const std::vector<ITouchable*>& touchables, const Value&) {
  if (!ArmMenu::Open() || !visible || !tabEnabled) return;
  StrengthenItem* item = nullptr;
  for (ITouchable* touchable : touchables)
    if ((item = dynamic_cast<StrengthenItem*>(touchable))) break;
  // A hammer let go where nothing is still has to go back to the list.
  if (touchables.empty() && type != Type::LongRelease) return;
  OnHammerGesture(type, item);
}

void StrengthenTab::OnHammerGesture(Type type, StrengthenItem* item) {
  const bool hammer = item && item->GetHammerId() != -1 && item != dragDropedHammer.get();
  // One blow at a time: while the realm answers, or the hammer still swings, nothing new is picked up.
  const bool busy = protocolState == protocolStateSended || isHammerAniming;
  switch (type) {
    case Type::LongPress:
      if (!hammer || dragDropedHammer || busy || NoHammerRefusal(*item)) return;
      BeginDrag(*item, DragDropEvent::Begin);
      PlaySelectItemAnim();
      SetStrengthenSuccessRate(item);
      return;
    case Type::LongMove:
      if (!dragDropedHammer || dragDropedHammer.evt > DragDropEvent::Update) return;
      dragDropedHammer.Follow(0.5f);
      return;
    case Type::LongRelease: {
      if (!dragDropedHammer || dragDropedHammer.evt > DragDropEvent::Update) return;
      if (!data || MaxLevelRefusal()) return OnDragDropEvent(DragDropEvent::Canceled);
      const Vec2 point = UtilityTools::TransCoordFromScrren(engine::Input::pointer());
      const bool struck = canDropedAbsRect.contains(point) && !OreRefusal();
      return OnDragDropEvent(struck ? DragDropEvent::Done : DragDropEvent::Canceled);
    }
    case Type::DoubleClicked:
      if (!hammer || !data || busy || NoHammerRefusal(*item) || MaxLevelRefusal() || OreRefusal()) return;
      ReleaseInstantiateItems();
      BeginDrag(*item, DragDropEvent::Done);
      return;
    default:
      return;
  }
}

bool StrengthenTab::MaxLevelRefusal() {
  if (!data->IsMaxLevel()) return false;
  ShowToastText(Datas::getArString("Gear.MaxLvNoUpgrade"));
  return true;
}

/// A hammer the player has none of is not taken up, as a tap on it is not: it neither leaves the list nor shows its
/// odds on the bar, for no blow could carry it.
bool StrengthenTab::NoHammerRefusal(const StrengthenItem& item) {
  if (item.IsCanUse()) return false;
  ShowToastText(Datas::getArString("Gear.TipsOfNoHammer"));
  return true;
}

/// Every blow takes the level's ore, which the enhance button waits for as well: a hammer brought to the forge without
/// it goes back, and the player is told what is missing.
bool StrengthenTab::OreRefusal() {
  const int ore = GetNeedItemId(data);
  if (ore == -1 || MyItems::instance().countForItem(ore) >= GetNeedItemCount(data)) return false;
  ShowToastText(Datas::getArString("Gear.TipsOfNoOre", {Datas::getItemName(ore)}));
  return true;
}

void StrengthenTab::BeginDrag(StrengthenItem& item, DragDropEvent evt) {
  auto& copy = engine::clone(item);
  copy.Init();
  copy.Data(item.Data());
  copy.rect = item.GetAbsoluteRect();
  copy.OnlyShowHammer();
  dragDropedHammer = Ref<StrengthenItem>(&copy);
  if (strengthenItemsView) strengthenItemsView->scrollAble = false;
  if (evt == DragDropEvent::Begin) NewFteMgr::Instance().OnTraceDragDropBegin("dragedItem", Value(this));
  OnDragDropEvent(evt);
}

void StrengthenTab::OnDragDropEvent(DragDropEvent evt) {
  if (!dragDropedHammer) return;
  dragDropedHammer.evt = evt;
  if (evt == DragDropEvent::Canceled) {
    StopSelectItemAnim();
    SetStrengthenSuccessRate(selectUIItem && selectUIItem->RuneId() != -1 ? selectUIItem.get() : nullptr);
    dragDropedHammer.FlyTo(dragDropedHammer.beginRect, guard([this] {
                             dragDropedHammer.Destroy();
                             if (strengthenItemsView) strengthenItemsView->scrollAble = true;
                           }),
                           kFlightSpeed, kFlightAcceleration);
    return;
  }
  if (evt != DragDropEvent::Done) return;
  // One blow at a time, as from the enhance button: from the moment the hammer flies to the forge until its blow has
  // been shown, the button, the list and the tabs wait, for the blow may spend the last ore or bring the arm to its
  // highest level.
  setEnabled(false);
  if (auto* menu = ArmMenu::Open()) menu->SetEnableTabClick(false);
  const Rect& held = dragDropedHammer->rect;
  dragDropedHammer.FlyTo(centreOf(dragDropedTargetAbsRect, held.width, held.height),
                         guard([this] { OnHammerArrived(); }), kFlightSpeed, kFlightAcceleration);
  // The ore goes into the forge with the hammer.
  if (needItemIcon && needItemIcon->visible) {
    if (needItemMirror) needItemMirror->OnPopOver();
    auto& mirror = engine::clone(*needItemIcon);
    mirror.rect = needItemAbsRect;
    needItemMirror = Ref<Label>(&mirror);
    GUIAnimationManager::Instance().CreateLineAnimation(
        guard([this] {
          if (needItemMirror) needItemMirror->OnPopOver();
          needItemMirror = {};
        }),
        needItemMirror.get(), needItemAbsRect, centreOf(dragDropedTargetAbsRect, mirror.rect.width, mirror.rect.height),
        0, kFlightSpeed, kFlightAcceleration);
  }
}

void StrengthenTab::OnHammerArrived() {
  if (strengthenItemsView) strengthenItemsView->scrollAble = true;
  if (!dragDropedHammer) return;
  dragDropedHammer.evt = DragDropEvent::OnTarget;
  StrengthenItem& copy = *dragDropedHammer.get();
  NewFteMgr::Instance().OnTraceDragDropDone(Value(&copy), "Done");
  StopSelectItemAnim();
  const int hammer = copy.GetHammerId();
  bool struck = false;
  if (!copy.IsCanUse()) {
    ShowToastText(Datas::getArString("Gear.TipsOfNoHammer"));
  } else if (data && protocolState != protocolStateSended && Payment::instance().CheckGems(copy.GetCostGems())) {
    LoomNetReqStrengthen(data->PlayerID(), hammer);
    PlayHammerAnim(hammer);
    struck = true;
  }
  // A hammer that strikes nothing lets the tab go at once.
  if (!struck) HideFunc();
  dragDropedHammer.Destroy();
}

// The swing

void StrengthenTab::PlayHammerAnim(int hammerItemId) {
  hammerTimer = 0;
  isHammerAniming = true;
  if (!hammerAnimLabel) return;
  hammerAnimLabel->useTile = true;
  hammerAnimLabel->SetTileName(fmt::format("i{}", hammerItemId));
  hammerAnimLabel->SetVisible(true);
  SoundMgr::instance().PlayRelativeToGear("SFX_6_Anvil_v02");
  hammerAnim = HammerProceduralAnim::StartAnim(hammerAnimLabel.get(), true);
}

void StrengthenTab::UpdateHammerAnim() {
  if (!isHammerAniming) return;
  hammerTimer += float(engine::clock::deltaTime());
  const bool answered = protocolState == protocolStateResponseOk || protocolState == protocolStateResponseFail;
  if (answered && hammerTimer >= hammerMiniTime) {
    OnResponseServer();
    StopHammerAnim();
  } else if (!answered && hammerTimer >= hammerMaxiTime) {
    protocolState = protocolStateNone;
    StopHammerAnim();
    HideFunc();
  }
}

void StrengthenTab::StopHammerAnim() {
  if (hammerAnimLabel) {
    HammerProceduralAnim::StopAnim(hammerAnimLabel.get(), false);
    hammerAnimLabel->SetVisible(false);
  }
  hammerAnim = {};
  hammerTimer = 0;
  isHammerAniming = false;
}

// Glints that fly from the forge and the ore to the arm

void StrengthenTab::PlayTrail(const char* name, const UIObject* from, const UIObject* to) {
  if (!particalPrefab || !from || !to) return;
  auto& glint = engine::clone(*particalPrefab);
  glint.node().name = name;
  const Rect& size = particalPrefab->rect;
  glint.rect = centreOf(from->rect, size.width, size.height);
  glint.SetVisible(true);
  const Ref<Label> made(&glint);
  trails.push_back(made);
  const auto anim = GUIAnimationManager::Instance().CreateLineAnimation(
      guard([this, made] {
        std::erase(trails, made);
        if (made) made->OnPopOver();
      }),
      &glint, glint.rect, centreOf(to->rect, size.width, size.height), 0, 1 / std::max(succenParLastTime, 0.1f), 0);
}

void StrengthenTab::ReleaseInstantiateItems() {
  if (needItemMirror) needItemMirror->OnPopOver();
  needItemMirror = {};
  dragDropedHammer.Destroy();
  if (strengthenItemsView) strengthenItemsView->scrollAble = true;
  for (const auto& glint : trails)
    if (glint) glint->OnPopOver();
  trails.clear();
  hideHammerHighlight();
}

}  // namespace vellgard
