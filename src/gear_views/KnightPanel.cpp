/*
 * Shows one knight with his worn arms, values and mount, and plays the highlight and flash that go
 * with dropping an arm on him. TheKnight takes the knight and clears the old tiles; from then on
 * Update compares tiles, mount and travel state with him each frame and rebuilds what differs.
 * DisplayChanged writes the texts after such changes. The drag steps set shared state (the lit
 * category, the pulse and the flash), which Update moves on and Draw paints. Categories run from 1
 * to 5 and positions from 0 to 4, a category's position being one less.
 */
#include "gear_views/KnightPanel.h"

#include <fmt/format.h>

#include "Views/Common/VistaDialogs.h"
#include "Views/Common/VistaInput.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "core/TexturePath.h"
#include "engine/runtime/Clock.h"
#include "gear/GearManager.h"
#include "gear/GearSysHelpUtils.h"
#include "gear_views/GearItems.h"
#include "gear_views/GearScrollViewItem.h"
#include "knights/General.h"
#include "knights/GeneralIcon.h"
#include "mount/MountManager.h"
#include "mount/views/KnightInfoMountItem.h"
#include "tutorial/feature/NewFteMgr.h"
#include "ui/animation/WidgetTweeners.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/GUICommon.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr int kOutOfCity = 10, kOutOfCityToo = 11, kInCity = 1;

/// A float as the general format writes it, at most seven significant digits, with the marks of the game's language.
std::string general(float value) { return Global::NumGeneral(value); }

// A value below 1 hides the label and its icon instead of showing 0; the hidden label keeps its
// old text. Without a label the icon is left alone as well.
void showValue(const Ref<Label>& label, int value, const Ref<Label>& icon = nullptr) {
  if (!label) return;
  label->SetVisible(value >= 1);
  // An icon without its value would say nothing.
  if (icon) icon->SetVisible(value >= 1);
  if (value >= 1) label->txt = Global::NumFormat(value);
}

// Flips a picture left to right: the rect starts at the right edge and runs back with a negative
// width, so {10, 0, 50, 80} becomes {60, 0, -50, 80} and covers the same area.
Rect mirrored(const Rect& rect) { return {rect.x + rect.width, rect.y, -rect.width, rect.height}; }

}  // namespace

VG_DESCRIBE(KnightPanel) {
  VG_FIELDS(nakedKnight, hand, swordSlotBg, hoodLeftBg, hoodRightBg, ringSlotBg1, shieldSlotBg, ringSlotBg2,
            swordSlotIcon, hoodSlotIcon, ring1SlotIcon, shieldSlotIcon, ring2SlotIcon, activeSlotIcon,
            KnightArmDestinations, KnightArmSensingArea, photo, level, attack, deAttack, life, deLife, crit, troop,
            tactical, leveltxt, attacktxt, deAttacktxt, lifetxt, deLifetxt, crittxt, troopTxt, tacticalTxt,
            knightOutsideStatus, detail, leftArrow, rightArrow, lightEdges, mountBg, mountSlotIcon, mountPhoto,
            mountRareLab, mountHungryEff, mountFrame, mountBtn, mountIconBtn, minSlotIconAlpha, slotIconAlphaSpeed,
            flashTimeScaleW, maxEmissionRate, emissionRateSpeed);
}

void KnightPanel::Init() {
  UIObject::Init();
  if (nakedKnight) {
    nakedKnight->Init();
    nakedKnight->image = Picture::find(TexturePath::GEAR + "body");
    hand->Init();
    hand->image = Picture::find(TexturePath::GEAR + "Hand");
  }
  const auto icon = [](const Ref<Label>& label, int kind) {
    if (label) label->image = Picture::find(TexturePath::GEAR + ItemPropertyKind::GetTextureByKind(kind));
  };
  icon(level, ItemPropertyKind::Level);
  icon(attack, ItemPropertyKind::Attack);
  icon(life, ItemPropertyKind::Life);
  icon(crit, ItemPropertyKind::Crit);
  icon(troop, ItemPropertyKind::TroopsLimit);
  icon(tactical, ItemPropertyKind::TacticalLeadship);
  icon(deAttack, ItemPropertyKind::DeAttack);
  icon(deLife, ItemPropertyKind::DeLife);
  if (leftArrow && rightArrow) showActiveSlotIcon = false;
  if (detail) {
    canClickDetail = true;
    detail->Init();
    detail->txt = Datas::getArString("Common.Gear");
    detail->OnClick = guard([this](const Value&) { ClickDetail(); });
  }
  items = {};
  newTutorials = !NewFteMgr::Instance().IsAllFteCompleted();
  // While any tutorial is still open, the registry's blank tiles are laid on the slots. They are
  // stored in drawing order but placed by position: index 0 holds position 1, index 1 holds
  // position 0, index 2 holds position 4.
  if (newTutorials) {
    auto& registry = GearItems::Instance();
    registry.InitBlankItems();
    const auto& blanks = registry.BlankArmItem();
    for (int i = 0; i < kPositions; ++i) {
      const int position = kDrawSequence[std::size_t(i)];
      if (std::size_t(position) < blanks.size() && blanks[std::size_t(position)]) {
        transitItems[std::size_t(i)] = blanks[std::size_t(position)];
        transitItems[std::size_t(i)]->SetRect(KnightArmDestinations[std::size_t(position)]);
      }
    }
  }
  matAlpha = 0.1f;
  flashShow = false;
  if (mountPhoto) mountPhoto->Init();
  if (auto* pulse = mountHungryEffAni(); pulse && !hungry) pulse->setEnabled(false);
  if (mountBtn) {
    mountBtn->Init();
    mountBtn->txt = Datas::getArString("Mount.MountBtn");
    mountBtn->OnClick = guard([this](const Value&) { ClickMountBtn(); });
    if (mountIconBtn) mountIconBtn->OnClick = guard([this](const Value&) { OnClickMountIcon(); });
  }
}

// Takes rects in position order. Surplus rects are ignored, and with fewer than five the remaining
// slots keep the places they had.
void KnightPanel::Destinations(const std::vector<Rect>& rects) {
  for (std::size_t p = 0; p < rects.size() && p < KnightArmDestinations.size(); ++p)
    KnightArmDestinations[p] = rects[p];
}

void KnightPanel::SetUIData(const Value& data) { TheKnight(data.as<Shared<Knight>>()); }

// The values are refreshed even for the same knight, so setting him again updates his texts. A new
// knight loses the old tiles here and gets his own in the next Update. The member must be set
// before InitMount, which reads it. Null empties the tiles and the mount but leaves the last texts
// standing, as DisplayChanged skips it.
void KnightPanel::TheKnight(const Shared<Knight>& value) {
  DisplayChanged(value);
  if (value == knight) return;
  PopItems();
  knight = value;
  InitMount(knight ? knight->GetEquipMountUid() : 0);
}

Ref<GearScrollViewItem> KnightPanel::ItemAt(int position) const {
  return position >= 0 && position < kPositions ? items[std::size_t(position)] : nullptr;
}

void KnightPanel::PopItems() {
  for (auto& tile : items) {
    if (tile) tile->OnPopOver();
    tile = nullptr;
  }
}

void KnightPanel::DisplayChanged(const Shared<Knight>& shown) {
  if (!shown) return;
  auto& gear = GearManager::Instance();
  if (photo) photo->InitKnightData(*shown);
  if (leveltxt) leveltxt->txt = std::to_string(GearManager::GetKnightLevel(shown));
  showValue(attacktxt, gear.GetKnightAttack(shown), attack);
  showValue(deAttacktxt, gear.GetKnightDeAttack(shown), deAttack);
  showValue(lifetxt, gear.GetKnightLife(shown), life);
  showValue(deLifetxt, gear.GetKnightDeLife(shown), deLife);
  // Value and rate share one label, which stays while either is above 0: a value of 0 with a rate
  // of 5 still shows both.
  if (crittxt) {
    const float c = gear.GetKnightCrit(shown), r = gear.GetKnightCritRate(shown);
    crittxt->SetVisible(c > 0 || r > 0);
    if (crit) crit->SetVisible(c > 0 || r > 0);
    if (c > 0 || r > 0) {
      // The first number turns red once GetSuitArmInfo gives 3 or more for the suit of a worn arm,
      // and is orange otherwise. Suit 0 is not asked about. The chosen tag only opens the colour;
      // the format string closes it.
      bool suit = false;
      for (const auto& arm : shown->Arms())
        if (arm && arm->SuitID() != 0 && GearManager::GetSuitArmInfo(shown, arm->SuitID()) >= 3) suit = true;
      // The rate's cyan is deepened to teal, which reads on the parchment that the values stand on here.
      crittxt->txt = fmt::format("{}{}</color>/<color=#0B7285>{}</color>", suit ? "<color=#AA283E>" : "<color=#E67E22>",
                                 general(c), withPercent(general(r)));
    }
  }
  showValue(troopTxt, gear.GetKnightTroop(shown), troop);
  showValue(tacticalTxt, General::instance().GetTacticalCapacity(shown->KnightID()), tactical);
  const int status = General::instance().getGeneralStatus(shown->CityID(), shown->KnightID());
  // Remembered for Update, which compares it each frame and calls back here only when the knight's
  // state has changed.
  shownStatus = status;
  if (knightOutsideStatus) {
    if (status == kOutOfCity || status == kOutOfCityToo) {
      knightOutsideStatus->txt = Datas::getArString("Gear.HeroOutOfCity");
      knightOutsideStatus->SetVisible(true);
    } else if (status == kInCity) {
      knightOutsideStatus->SetVisible(false);
    }
  }
}

void KnightPanel::FlashShow(bool value) {
  flashShow = value;
  matAlpha = 0.1f;
}

void KnightPanel::SetArrowAlpha(float left, float right) {
  if (!leftArrow || !rightArrow) return;
  leftArrow->alphaEnable = rightArrow->alphaEnable = true;
  leftArrow->alpha = left;
  rightArrow->alpha = right;
}

// Holding and putting

Ref<Label> KnightPanel::slotIconOf(int category) const {
  switch (category) {
    case 1:
      return swordSlotIcon;
    case 2:
      return hoodSlotIcon;
    case 3:
      return ring1SlotIcon;
    case 4:
      return shieldSlotIcon;
    case 5:
      return ring2SlotIcon;
    default:
      return nullptr;
  }
}

// The hood alone has two halves, left first; ChangeBgHighState relies on that order to mirror the
// second one.
std::vector<Ref<Label>> KnightPanel::slotBgOf(int category) const {
  switch (category) {
    case 1:
      return {swordSlotBg};
    case 2:
      return {hoodLeftBg, hoodRightBg};
    case 3:
      return {ringSlotBg1};
    case 4:
      return {shieldSlotBg};
    case 5:
      return {ringSlotBg2};
    default:
      return {};
  }
}

// Lights the slot of the held arm's category and switches on the held fade of the arm already worn
// there. DisapearHoldSlotAnim ends the light but not the fade, which needs
// HalfAlphaKnightGearImage with false.
void KnightPanel::ShowHilightSlotAnim(GearScrollViewItem* item) {
  if (!item || !item->TheArm()) return;
  bgHilightId = item->TheArm()->Category();
  showHilightBg = true;
  ChangeBgHighState(false);
  ShowActiveSlotIcon(true);
  HalfAlphaKnightGearImage(item, true);
}

void KnightPanel::BgHilightId(int category) {
  bgHilightId = category;
  showHilightBg = true;
  ChangeBgHighState(false);
  ShowActiveSlotIcon(true);
}

void KnightPanel::ShowHilightBg(bool value) {
  showHilightBg = value;
  ChangeBgHighState(!value);
  ShowActiveSlotIcon(value);
}

void KnightPanel::ShowActiveSlotIcon(bool value) {
  curSlotIconAlpha = 1;
  showActiveSlotIcon = value;
}

// Swaps between the ordinary slot pictures (shown is true) and the lit copy that Draw paints. It
// works on bgHilightId, so that must be set before the call; a category outside 1 to 5 has no icon
// and changes nothing.
void KnightPanel::ChangeBgHighState(bool shown) {
  const auto icon = slotIconOf(bgHilightId);
  if (!icon) return;
  const auto parts = slotBgOf(bgHilightId);
  for (const auto& part : parts)
    if (part) part->SetVisible(shown);
  icon->SetVisible(shown);
  if (activeSlotIcon) {
    activeSlotIcon->rect = icon->rect;
    activeSlotIcon->image = Picture::find(TexturePath::GEAR + fmt::format("slot_lit_{}", bgHilightId));
  }
  // The highlight is the slot's own picture, lit; the shield's and the hood's right half are mirrored.
  if (!parts.empty() && parts[0]) {
    testTex = parts[0]->image;
    targetRect = bgHilightId == 4 ? mirrored(parts[0]->rect) : parts[0]->rect;
  }
  // Only category 2 fills the second copy. It lingers when another category is lit, so Draw asks
  // for category 2 before painting it.
  if (bgHilightId == 2 && parts.size() > 1 && parts[1]) {
    testTexColone = parts[1]->image;
    testTexCloneRect = mirrored(parts[1]->rect);
  }
}

void KnightPanel::HalfAlphaKnightGearImage(GearScrollViewItem* item, bool enable) {
  if (!item || !item->TheArm()) return;
  const int category = item->TheArm()->Category();
  for (const auto& tile : items)
    if (tile && tile->TheArm() && tile->TheArm()->Category() == category) tile->SetHoldKnightAlphaEnable(enable);
}

void KnightPanel::DisapearHoldSlotAnim() {
  showHilightBg = false;
  ChangeBgHighState(true);
  ShowActiveSlotIcon(false);
}

void KnightPanel::Step3NextSlotAnim(GearScrollViewItem* item) {
  if (!item || !item->TheArm()) return;
  const int category = item->TheArm()->Category();
  if (category < 1 || category > kPositions) return;
  const Rect& d = KnightArmDestinations[std::size_t(category - 1)];
  stabler = {d.x + d.width / 2, d.y + d.height / 2};
  flashRect = {stabler.x, stabler.y, 0, 0};
  flashShow = true;
  matAlpha = 0.1f;
  Vec2 size{140, 140};
  if (item->image && item->image->image) {
    flashWeaponImage = item->image->image;
    size = {std::min(140.f, d.width * 1.3f), std::min(140.f, d.height * 1.3f)};
  }
  flashTargetRect = {stabler.x - size.x / 2, stabler.y - size.y / 2, size.x, size.y};
  emissionRate = 0.2f;
  hilightDir = 1;
}

// Frames

void KnightPanel::Update() {
  const float dt = engine::clock::deltaTime();
  for (const auto& tile : items)
    if (tile && tile->TheArm()) tile->UpdateHoldAlpha();
  // The glow climbs at emissionRateSpeed / flashTimeScaleW and falls at emissionRateSpeed. With
  // the defaults that is 10 a second, from 0.2 to 1 in 0.08 s, then 3 a second, back to 0 in about
  // a third of a second. Draw clamps it, so it may run below 0; the flash stays on, unseen, until
  // FlashShow(false).
  if (flashShow) {
    if (hilightDir < 1) {
      emissionRate -= emissionRateSpeed * dt;
    } else {
      emissionRate += emissionRateSpeed / flashTimeScaleW * dt;
      if (emissionRate >= maxEmissionRate) hilightDir = -1;
    }
    matAlpha += 1.3f * dt;
    flashRect = flashTargetRect;
  }
  // The slot picture beats between minSlotIconAlpha and 1, with the defaults about 0.47 s each
  // way. The direction turns only after a limit is passed, so the value can lie slightly outside
  // and Draw clamps it.
  if (showActiveSlotIcon) {
    if (curSlotIconAlpha < minSlotIconAlpha) slotIconAlphaDir = 1;
    if (curSlotIconAlpha > 1) slotIconAlphaDir = -1;
    curSlotIconAlpha += slotIconAlphaSpeed * dt * float(slotIconAlphaDir);
  }
  // The knight's arms are read anew each frame, so an arm put on or taken off elsewhere reaches
  // its tile without a call. Arms() must have an entry for each of the five positions, null for an
  // empty one.
  if (knight) {
    for (const int position : kDrawSequence) {
      const auto arm = knight->Arms()[std::size_t(position)];
      SwitchItem(position, arm);
      if (std::size_t(position) < lightEdges.size() && lightEdges[std::size_t(position)]) {
        auto& edge = *lightEdges[std::size_t(position)];
        edge.SetVisible(arm != nullptr);
        edge.Col = GearManagerCommon::GetRareColor(arm ? arm->Rare() : 0);
      }
    }
  }
  UpdateMount();
  // A knight who comes home from his march, or leaves on one, while his figure shows is told so at once.
  if (knight && General::instance().getGeneralStatus(knight->CityID(), knight->KnightID()) != shownStatus)
    DisplayChanged(knight);
}

// Called for each position every frame, so an unchanged arm must return before anything is built.
// Arms are compared by object, not by content: another object for the same arm gets a new tile.
// The old tile is popped before it is replaced.
void KnightPanel::SwitchItem(int position, const Shared<Arm>& arm) {
  auto& tile = items[std::size_t(position)];
  if (arm) {
    if (tile && tile->TheArm() == arm) return;
    if (tile) tile->OnPopOver();
    tile = GearItems::Instance().CreateKnightArmItem(arm);
    if (tile && std::size_t(position) < KnightArmSensingArea.size())
      tile->SensingArea(KnightArmSensingArea[std::size_t(position)]);
    DisplayChanged(knight);
  } else if (tile) {
    tile->OnPopOver();
    DisplayChanged(knight);
    tile = nullptr;
  }
}

// Later things cover earlier ones: the lit slot, the figure and slot pictures, the tiles with the
// hand, the empty-slot pictures, the values, the mount, and the flash over all.
void KnightPanel::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  if (showHilightBg) {
    const engine::Paint lit{{1, 0.9f, 0.5f, 0.9f}, engine::Effect::Additive};
    if (testTex) Gui::picture(targetRect, testTex, lit);
    if (bgHilightId == 2 && testTexColone) Gui::picture(testTexCloneRect, testTexColone, lit);
  }
  drawAll(nakedKnight, hoodLeftBg, hoodRightBg, shieldSlotBg, swordSlotBg, ringSlotBg1, ringSlotBg2);
  if (newTutorials)
    for (const auto& tile : transitItems) drawAll(tile);
  for (const auto& edge : lightEdges)
    if (edge && edge->visible && edge->image)
      Gui::picture(edge->rect, edge->image, {edge->Col, engine::Effect::Additive});
  if (showActiveSlotIcon && activeSlotIcon) {
    // The pulse is multiplied with the alpha in force, so a panel fading as a whole takes this
    // picture with it.
    const float before = Gui::color().a;
    Gui::setAlpha(before * std::clamp(curSlotIconAlpha, 0.f, 1.f));
    activeSlotIcon->Draw();
    Gui::setAlpha(before);
  }
  // All five empty-slot pictures are turned on, then those with a tile are turned off. Doing it
  // afresh each frame gives a slot emptied since the last one its picture back.
  for (int category = 1; category <= kPositions; ++category)
    if (const auto icon = slotIconOf(category)) icon->SetVisible(true);
  for (const int position : kDrawSequence) {
    const auto& tile = items[std::size_t(position)];
    if (!tile) continue;
    if (const auto icon = slotIconOf(tile->TheArm() ? tile->TheArm()->Category() : 0)) icon->SetVisible(false);
    tile->SetRect(KnightArmDestinations[std::size_t(position)]);
    tile->Draw();
    // The hand goes directly over the tile at position 0, which is second in the drawing order;
    // the tiles at 4, 2 and 3 can still cover it. Without that tile the hand is not drawn.
    if (position == 0) drawAll(hand);
  }
  {
    const float before = Gui::color().a;
    Gui::setAlpha(before * 0.6f);
    drawAll(swordSlotIcon, hoodSlotIcon, ring1SlotIcon, shieldSlotIcon, ring2SlotIcon);
    Gui::setAlpha(before);
  }
  drawAll(photo, level, leveltxt, attacktxt, deAttacktxt, lifetxt, deLifetxt, crittxt);
  drawAll(leftArrow, rightArrow, troopTxt, tacticalTxt, attack, deAttack, life, deLife, crit, troop, tactical, detail);
  if (MountManager::Instance().MountSysSwitchOn()) {
    drawAll(mountBg, mountSlotIcon);
    if (mEquipMount) {
      drawAll(mountPhoto);
      if (mountHungryEff && hungry) {
        const auto before = Gui::color();
        Gui::setColor({1, 0, 0, before.a});
        mountHungryEff->Draw();
        Gui::setColor(before);
      }
    }
    drawAll(mountFrame);
    if (mEquipMount) drawAll(mountRareLab);
    drawAll(mountBtn, mountIconBtn);
  }
  drawAll(knightOutsideStatus);
  if (flashShow && flashWeaponImage) {
    const float glow = std::clamp(matAlpha, 0.f, 1.f) * std::clamp(emissionRate, 0.f, 1.f);
    Gui::picture(flashRect, flashWeaponImage, {{1, 1, 0.8f, glow}, engine::Effect::Additive});
  }
}

// Mount

void KnightPanel::InitMount(int mountUid) {
  // Here -1 stands for no level or star known. An id of 0 or below, or a lookup that finds
  // nothing, leaves the saddle empty and its slot picture showing.
  mMountLv = mMountStar = -1;
  mEquipMount = nullptr;
  if (knight && mountUid > 0) mEquipMount = MountManager::Instance().GetMountByUniqueId(mountUid);
  if (mEquipMount) {
    if (mountPhoto) mountPhoto->InitMountData(mountUid);
    if (mountRareLab) mountRareLab->txt = Datas::getArString(fmt::format("Mount.Rare{}", mEquipMount->rareLv));
    mMountLv = mEquipMount->level;
    mMountStar = mEquipMount->star;
    if (mountSlotIcon) mountSlotIcon->SetVisible(false);
  } else if (mountSlotIcon) {
    mountSlotIcon->SetVisible(true);
  }
  MenuMgr::Instance().sendNotification("UpdateKnightInfo");
  if (knight) DisplayChanged(knight);
}

void KnightPanel::UpdateMount() {
  if (!knight) return;
  const int wanted = knight->GetEquipMountUid();
  // Having no mount matches an id of 0 or below. With mount 7 shown and 9 wanted, or none shown
  // and 7 wanted, InitMount runs; a negative id is passed on as 0.
  const bool same = mEquipMount ? mEquipMount->uniqueId == wanted : wanted <= 0;
  if (!same) InitMount(std::max(wanted, 0));
  const bool nowHungry = mEquipMount && mEquipMount->IsHungry();
  // Only a change of hunger gets through, so the beat restarts once and not every frame, which
  // would hold it at its beginning.
  if (nowHungry != hungry) {
    hungry = nowHungry;
    // The mark beats from the moment the mount grows hungry, and stops when it is fed or gone.
    if (mountHungryEff) mountHungryEff->SetVisible(hungry);
    if (auto* pulse = mountHungryEffAni()) {
      if (hungry)
        pulse->restart();
      else
        pulse->setEnabled(false);
    }
    DisplayChanged(knight);
  }
  // Levels and stars gained in the mount's pop-up change what it lends him, and a star shows in its column.
  if (mEquipMount && (mEquipMount->level != mMountLv || mEquipMount->star != mMountStar)) {
    // The portrait is rebuilt for a new star only; a new level alone just refreshes the values.
    // Both are then remembered, or this branch would run every frame.
    if (mEquipMount->star != mMountStar && mountPhoto) mountPhoto->InitMountData(mEquipMount->uniqueId);
    DisplayChanged(knight);
    mMountLv = mEquipMount->level;
    mMountStar = mEquipMount->star;
  }
}

UIObjectAlphaTween* KnightPanel::mountHungryEffAni() const {
  return mountHungryEff ? mountHungryEff->node().get<UIObjectAlphaTween>() : nullptr;
}

void KnightPanel::ClickDetail() {
  if (canClickDetail) MenuMgr::Instance().PushMenuForTap("KnightInformationPopMenu", {}, "trans_pop");
}

void KnightPanel::ClickMountBtn() {
  constexpr int kStables = 17;
  if (!GUICommon::Instance().CheckHaveBuilding(kStables)) {
    // Nothing to choose between: the note has its OK alone.
    const auto pane = MenuMgr::Instance().PushVistaMenuPane(Views::Common::VistaMenuPaneName::ConfirmDialog);
    if (const Ref dialog = pane ? pane->get<Views::Common::ConfirmDialogCS>() : nullptr) {
      dialog->HaveRightBtn(false);
      dialog->SetContent(Views::Common::VistaMediator::GetLocalizedString("RequirePop.Stable"));
      dialog->OkDelegation = [] { GUICommon::Instance().BlockGestureInput(2); };
    }
    return;
  }
  MenuMgr::Instance().PushVistaMenuPane(Views::Common::VistaMenuPaneName::MountEquipMenu,
                                        knight ? knight->KnightID() : 0, false);
}

void KnightPanel::OnClickMountIcon() {
  // The empty saddle is where a player looks for a mount: it chooses one, as the button under it does.
  if (!mEquipMount) return ClickMountBtn();
  MenuMgr::Instance().PushVistaMenuPane(Views::Common::VistaMenuPaneName::MountDetailPopMenu,
                                        Value::box(MountDetailPopMenuData{mEquipMount->uniqueId, true}));
}

// The blank tiles are only let go, not popped, because they came from the GearItems registry in
// Init. TryDestroy comes last: nothing of the panel may be touched after it.
void KnightPanel::OnPopOver() {
  if (mountPhoto) mountPhoto->OnPopOver();
  PopItems();
  for (auto& tile : transitItems) tile = nullptr;
  TryDestroy(this);
}

}  // namespace vellgard
