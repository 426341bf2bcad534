#include "gear_views/GearEquipment.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "core/TexturePath.h"
#include "core/constants/Gear.h"
#include "engine/runtime/Clock.h"
#include "gear/GearManager.h"
#include "gear/GearNet.h"
#include "gear/screens/ArcSelectControl.h"
#include "gear_views/GearInformationTip.h"
#include "gear_views/GearItems.h"
#include "gear_views/GearMenu.h"
#include "gear_views/GearScrollViewItem.h"
#include "gear_views/KnightPanel.h"
#include "knights/General.h"
#include "knights/GeneralHelper.h"
#include "tutorial/feature/NewFteMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr int kAtHome = 1;
constexpr float kDimmedArrow = 0.2f;
/// How far the list's bar stands higher on a notched phone.
constexpr float kNotchLift = 795 - 781;

GearMenu* gearMenu() { return dynamic_cast<GearMenu*>(MenuMgr::Instance().GetCurMenu().get()); }

}  // namespace

VG_DESCRIBE(GearEquipment) {
  VG_FIELDS(panel, photoFrame, flowerLeftBottom, flowerRightTop, scrollBackground, scrollUpTiao, cannotEquipTips,
            bottomleftEdge, bottomrightEdge, maskForRenderTex, rareTxt, CurrentItem, TileRects, OnHoldTileRects,
            KnightArmDestinations, tip, arcSelectControl, weaponsView, sequenceButton, sortButton, skillButton, flash,
            OnSpeed, OnAcc, OffSpeed, OffAcc, delayClickTime);
}
VG_ENUM(GearEquipment::CantEquipCondition, KNIGHT_OUTSIDE, KNIGHT_LV_NOT_MET, CANNOT_MOUNT);

void GearEquipment::Init() {
  TabContentUIObject::Init();
  putLineAnimation = removeLineAnimation = nullptr;

  // Sort and category buttons
  armSort = GearArmSort();
  sequenceButton->OnClick = guard([this](const Value& param) { OnOpenCatagory(param); });
  sortButton->OnClick = guard([this](const Value& param) { OnDirectSequence(param); });
  armSort.sequenceButton = sequenceButton.get();
  armSort.sortButton = sortButton.get();
  sequenceButton->SetName("seq");
  sequenceButton->SetZOrder(2000);
  GestureManager::Instance().RegistTouchable(sequenceButton.get());
  armSort.OnSortChanged = guard([this] { OnSortChanged(); });
  armSort.Init();
  rareTxt->txt = Datas::getArString("Gear.Rares");

  // Arrows
  panel->leftArrow->OnClick = guard([this](const Value& param) { BackwardClick(param); });
  panel->rightArrow->OnClick = guard([this](const Value& param) { ForwardClick(param); });
  panel->leftArrow->alphaEnable = panel->rightArrow->alphaEnable = true;

  // The list
  const bool notched = Global::isIphoneX();
  // On a notched phone the bar rises, and the list with its buttons rises with it, so the rows stay below them.
  if (notched && !notchLifted) {
    // The category column on the left stands clear of the knight's frame as it is.
    const std::initializer_list<UIObject*> lifted = {
        scrollBackground.get(), scrollUpTiao.get(), weaponsView.get(), sortButton.get(),
        rareTxt.get(),          skillButton.get(),  flash.get()};
    for (UIObject* part : lifted)
      if (part) part->rect.y -= kNotchLift;
    notchLifted = true;
  }
  weaponsView->SetZOrder(1);
  auto& registry = GearItems::Instance();
  if (registry.item) {
    registry.item->GetTag() = {};
    registry.item->Init();
  }
  weaponsView->itemDelegate = nullptr;
  weaponsView->Init();
  canItem = true;

  // Categories
  armSelect = GearArmSelect();
  armSelect.weaponsView = weaponsView.get();
  armSelect.sortFunction = armSort.SortFunction();
  armSelect.OnSelect = guard([this](int index) { OnArmSelect(index); });
  armSelect.ArmsType = GearArmSelect::ArmsState::NotArmed;
  armSelect.ShowRedRect = true;
  arcSelectControl->sequenceButton = sequenceButton;
  arcSelectControl->CurrentItem = CurrentItem;
  armSelect.categories.arc = arcSelectControl.get();
  armSelect.Init();
  armSelect.SetShowJewl(true);
  armSelect.SetArmType(armSelect.CurrentType());

  // The knight
  panel->Init();
  panel->Destinations(KnightArmDestinations);

  // Tips
  if (tip) {
    tip->CloseFinish = guard([this](const Value& param) { HideTip(param); });
    tip->PutOnGear = guard([this](const Value& param) { EquipNow(param); });
  }
  gearTip = GearArmTip(tip.get());
  gearTip.Init();
  tipItem = showItem = nullptr;
  cannotEquipTips->Init();
  cannotEquipTips->setInfoContent(Datas::getArString("Gear.KnightsOutside"));

  mAbsoluteRect = {0, 0, 640, 960};
  GearData::Instance().AddKnightListener(this);

  transition.OnTransitionFinish = guard([this](double destination) { OnFinish(int(destination)); });
  panel->SetVisible(true);
  if (panel->hand) panel->hand->SetVisible(true);
  transition.Init();

  netTimer = GearTimer(guard([this](int, const Value&) { OnTime(); }));
  netTimer.Begin(Constant::Gear::NetInterval);

  if (flash) {
    flash->Init();
    flash->Begin(0.2f, 0.8f, 1);
    flash->Screenplay().OnFinish = guard([this] { OnFlashFinish(); });
    flash->image = Picture::find(TexturePath::GEAR + "bottombar-light-frame");
    flash->SetVisible(false);
  }
  skillButton->Init();
  skillButton->OnClick = guard([this](const Value& param) { OnSkillButtonClick(param); });

  photoFrame->image = Picture::find(TexturePath::GEAR + "double_deck");
  flowerLeftBottom->image = flowerRightTop->image = Picture::find(TexturePath::GEAR + "corner_pattern");
  rotated = true;

  const float barHeight = scrollBackground->rect.height + (notched ? 64 : 0);
  ocupied.rect = {0, 0, 640, 960 - barHeight};
  ocupied.SetZOrder(1);
  ocupied.SetName("ocupied");
  ocupied.visible = true;

  auto& gestures = GestureManager::Instance();
  gestures.RegistTouchable(weaponsView.get());
  gestures.RegistTouchable(arcSelectControl.get());
  gestures.RegistReceiver(this);
  gestures.RegistTouchable(this);
  gestures.RegistTouchable(&ocupied);
  isAnimated = false;
  delayClickRealTime = 0;
  inputEnabled = true;
}

void GearEquipment::OnPush(const Value& param) {
  TabContentUIObject::OnPush(param);
  OnSelect();
}

void GearEquipment::OnSelect() {
  armSelect.sortFunction = armSort.SortFunction();
  armSelect.SetArmType(armSelect.CurrentType());
  armSelect.UpdateCurrent();
  OnCurrentKnightChanged(nullptr, CurrentKnight());
  if (tip) tip->CompareRequire(true);
}

void GearEquipment::OnInActive() {
  if (arcSelectControl) arcSelectControl->Stop();
  CancelHold();
  releaseTouchBlock();
}

void GearEquipment::OnPop() {
  CancelHold();
  Save(CurrentKnight());
  releaseTouchBlock();
}

void GearEquipment::releaseTouchBlock() {
  if (blocking) GestureManager::Instance().SetDisableTouch(false);
  blocking = false;
}

void GearEquipment::OnCurrentKnightChanged(const Shared<Knight>& oldKnight, const Shared<Knight>& newKnight) {
  if (oldKnight && oldKnight != newKnight) Save(oldKnight);
  if (newKnight) panel->TheKnight(newKnight);
  setTitleAndArrows(newKnight);
  if (newKnight) {
    listLevel = newKnight->Level();
    armSelect.UpdateCurrent();
  }
}

void GearEquipment::setTitleAndArrows(const Shared<Knight>& knight) {
  if (OnSetTitle && knight)
    OnSetTitle(GeneralHelper::getKnightShowName(knight->Name(),
                                                GameMain::instance().getCityOrderWithCityId(knight->CityID())));
  auto& data = GearData::Instance();
  // A locked neighbour is passed over by the switch, so only a knight who can be reached lights an arrow.
  const bool previous = data.FreeKnight(-1) != nullptr, next = data.FreeKnight(1) != nullptr;
  transition.MTouchDir(KnightTransition::TouchDir::all);
  if (!next) transition.MTouchDir(KnightTransition::TouchDir::disableRight);
  if (!previous) transition.MTouchDir(KnightTransition::TouchDir::disableLeft);
  // Each arrow dims on its own, so that a lone knight shows both dim.
  panel->SetArrowAlpha(previous ? 1 : kDimmedArrow, next ? 1 : kDimmedArrow);
}

void GearEquipment::Save(const Shared<Knight>& knight) {
  if (!knight) return;
  GearNet::Instance().EnKnightQueue(knight);
  GearNet::Instance().SaveNow();
}

bool GearEquipment::knightAtHome() const {
  const auto knight = CurrentKnight();
  return knight && General::instance().getGeneralStatus(knight->CityID(), knight->KnightID()) == kAtHome;
}

bool GearEquipment::canWear(const Shared<Arm>& arm) const {
  return GearManager::Instance().CanPutArm(arm, CurrentKnight());
}

void GearEquipment::setEnableTabClick(bool enable) {
  if (auto* menu = gearMenu()) menu->SetEnableTabClick(enable);
}

// Frames

void GearEquipment::Update() {
  armSelect.weaponsView = weaponsView.get();
  arcSelectControl->Update();
  weaponsView->Update();
  transition.Update();
  netTimer.Update();
  if (flash) flash->Update();
  skillButton->Update();
  panel->Update();
  const double dt = engine::clock::deltaTime();
  eventTime += dt;
  cannotEquipTips->Update();
  if (mDragedItem) mDragedItem->Update();
  gearTip.Update();
  delayClickRealTime += dt;
  blocking = delayClickRealTime < delayClickTime;
  GestureManager::Instance().SetDisableTouch(blocking);
  if (!TipShown()) {
    inputEnabled = true;
    setEnableTabClick(true);
  }
  // A knight who gains a level while shown, as one home from a march does, may now wear arms that the list marks as
  // too high for him: the list is measured again, once nothing is held.
  if (const auto knight = CurrentKnight(); knight && knight->Level() != listLevel && !mDragedItem && !isAnimated) {
    listLevel = knight->Level();
    Refresh();
  }
}

void GearEquipment::Draw() {
  if (!visible) return;
  if (inputEnabled || IsPaint()) {
    drawAll(photoFrame, flowerLeftBottom);
    if (flowerRightTop) {
      // The upper corner is the lower one turned half round.
      GuiScope scope;
      const Rect& r = flowerRightTop->rect;
      Gui::transformAround({r.x + r.width / 2, r.y + r.height / 2}, rotated ? 180 : 0);
      flowerRightTop->Draw();
    }
    // The open arc of categories lies over the foot of the knight's panel: his buttons there show through it, but
    // only the arc and the button that folds it take a touch.
    const bool behind = !armSelect.ArcOpen() || IsPaint();
    drawAll(scrollBackground);
    if (behind) {
      // Beneath the open arc the knight's panel shows only above the arc's band: the foot of his mount button, which
      // reaches lower than the band, would otherwise peek out under it.
      if (armSelect.ArcOpen() && arcSelectControl) {
        const GuiGroup above({0, 0, rect.width, arcSelectControl->rect.y});
        drawAll(panel);
      } else {
        drawAll(panel);
      }
    }
    drawAll(weaponsView);
    if (mActivated) mActivated(this);
    if (receiverActivated) receiverActivated(this);
    transition.Draw();
    if (behind) drawAll(skillButton);
    ocupied.Draw();
    drawAll(scrollUpTiao, arcSelectControl, bottomleftEdge, bottomrightEdge, maskForRenderTex, sequenceButton);
    if (behind) drawAll(sortButton);
    drawAll(rareTxt, CurrentItem);
    if (flash && flash->visible) flash->Draw();
    if (mDragedItem) {
      mDragedItem->Draw();
      // A tile left floating a second after the last touch, by a refused drop or one that landed on nothing, goes;
      // it takes the slot's light with it and lets the list scroll again, and a worn arm goes back on the knight.
      if (eventTime >= 1 && !isAnimated) CancelHold();
    } else {
      isAnimated = false;
    }
  }
  gearTip.Draw();
  cannotEquipTips->Draw();
}

bool GearEquipment::TipShown() const { return tip && tip->visible; }

// Knights

void GearEquipment::ForwardClick(const Value&) {
  if (!GearData::Instance().FreeKnight(1) || mDragedItem) return;
  Begin();
  transition.Finish(1);
}

void GearEquipment::BackwardClick(const Value&) {
  if (!GearData::Instance().FreeKnight(-1) || mDragedItem) return;
  Begin();
  transition.Finish(-1);
}

void GearEquipment::Begin() {
  if (NewFteMgr::Instance().IsForbidMenuEvent() || TipShown() || mDragedItem || transition.IsTransiting()) return;
  panel->SetVisible(false);
  if (panel->hand) panel->hand->SetVisible(false);
  auto& data = GearData::Instance();
  const auto box = [](const Shared<Knight>& knight) { return knight ? Value(knight) : Value(); };
  // The pages beside are the knights the switch will land on.
  transition.Begin(panel.get(), {box(data.FreeKnight(-1)), box(data.CurrentKnight()), box(data.FreeKnight(1))});
}

void GearEquipment::OnFinish(int side) {
  const auto show = [this] {
    panel->SetVisible(true);
    if (panel->hand) panel->hand->SetVisible(true);
  };
  panel->SetVisible(false);
  if (panel->hand) panel->hand->SetVisible(false);
  GearData::Instance().SwitchKnight(side);
  show();
}

// The list

void GearEquipment::OnArmSelect(int) {
  armSelect.Reset = true;
  Refresh();
}

void GearEquipment::OnOpenCatagory(const Value&) { arcSelectControl->StartAnim(); }

void GearEquipment::OnDirectSequence(const Value&) {
  armSort.OnSequenceClick();
  armSelect.Reset = true;
  Refresh();
  callAfter("Darken", 0.3, guard([this] { Darken(); }));
}

void GearEquipment::OnSortChanged() {
  armSelect.sortFunction = armSort.SortFunction();
  Hilighten();
}

void GearEquipment::Hilighten() {
  if (!flash) return;
  flash->SetVisible(true);
  flash->Begin();
}

void GearEquipment::Darken() {
  if (flash) flash->SetVisible(false);
}

void GearEquipment::OnFlashFinish() {
  if (!flash) return;
  armSelect.Reset = true;
  Refresh();
  flash->SetVisible(false);
}

void GearEquipment::Refresh() { armSelect.UpdateCurrent(); }

void GearEquipment::Clear() {
  if (weaponsView) weaponsView->Clear();
}

void GearEquipment::OnSkillButtonClick(const Value&) {
  if (TipShown() || CantEquipShown()) return;
  MenuMgr::Instance().PushMenuForTap("SkillInformationMenu", 0, "trans_horiz");
}

void GearEquipment::ShowHilightSlotAnim(GearScrollViewItem* item) { panel->ShowHilightSlotAnim(item); }

void GearEquipment::OnPopOver() {
  releaseTouchBlock();
  if (tip) tip->OnClear();
  if (flash) flash->image = Picture();
  auto& gestures = GestureManager::Instance();
  gestures.RemoveTouchable(arcSelectControl.get());
  gestures.RemoveTouchable(weaponsView.get());
  gestures.RemoveTouchable(sequenceButton.get());
  gestures.RemoveReceiver(this);
  gestures.RemoveTouchable(this);
  gestures.RemoveTouchable(&ocupied);
  armSelect.weaponsView = nullptr;
  armSelect.OnSelect = nullptr;
  armSelect.sortFunction = nullptr;
  if (arcSelectControl) arcSelectControl->OnPopOver();
  transition.OnPopOver();
  gearTip.OnPopOver();
  Clear();
  DestroyDragedItem();
  GearData::Instance().RemoveKnightListener(this);
}

}  // namespace vellgard
