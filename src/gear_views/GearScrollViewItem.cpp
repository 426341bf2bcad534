/*
 * Shows one arm as a tile that plays one of several parts: a list row filled by SetRowData, a
 * material slot filled by SetSelectionData, or a bare picture. The flags isSlot, bare and
 * touchable choose what drawTile paints and whether a tap or a gesture is heard. Whether an arm is
 * chosen is kept on the arm, not on the tile, so a reused row shows it rightly; the level-up page
 * is told of each change. Update moves the fades on and Draw multiplies them into the current
 * alpha.
 */
#include "gear_views/GearScrollViewItem.h"

#include <algorithm>

#include "app/Datas.h"
#include "core/TexturePath.h"
#include "engine/runtime/Clock.h"
#include "gear/GearManager.h"
#include "gear/GearSysHelpUtils.h"
#include "gear/screens/GearArmLevelUpgrade.h"
#include "gear/screens/GearWidgets.h"
#include "gear_views/GearInformationTip.h"
#include "gear_views/JewelSocketsManager.h"
#include "gear_views/KnightInfoEquipItem.h"
#include "gear_views/KnightItemIcon.h"
#include "ui/animation/WidgetTweeners.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/GestureManager.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(GearScrollViewItem) {
  VG_FIELDS(image, armName, stars, selectCheck, frame, forbidenEquip, enhanceLevel, newArmGlow, rareTex, lblGemBack,
            lblGemBack2, lblGem, flashEdge, bare, groupFadeFloor);
}

std::string_view GearScrollViewItem::KindName(ItemType type) {
  switch (type) {
    case ItemType::Scroll:
      return "Scroll";
    case ItemType::Blank:
      return "Blank";
    case ItemType::Knight:
      return "Knight";
    case ItemType::ArmPanel:
      return "ArmPanel";
    case ItemType::Move:
      return "Move";
  }
  return "";
}

// The arm's own figure wins when it is not 0; otherwise the value is worked out from its GDSID and
// star level. No arm counts as 0.
int GearScrollViewItem::Experience(const Shared<Arm>& arm) {
  if (!arm) return 0;
  return arm->ToExperence() != 0 ? arm->ToExperence() : GearManager::GetArmExperence(arm->GDSID(), arm->StarLevel());
}

void GearScrollViewItem::Init() {
  ListItem::Init();
  if (btnSelect) btnSelect->OnClick = guard([this] { ChangeSelectState(); });
  if (selectCheck) selectCheck->SetVisible(false);
  isNewArm(false);
  curHState = HilightState::dark;
  jewelList.clear();
  for (const auto& gem : lblGem) {
    gem->Init(0);
    gem->SetVisible(true);
  }
}

void GearScrollViewItem::SetRowData(const Value& data) {
  isSlot = false;
  // Comes before the steps below, which all read the arm that it stores.
  TheArm(data.as<Shared<Arm>>());
  // Rows are reused as the list scrolls: the frame goes with the arm whose tip is open, not with the row.
  curHState = arm && arm->PlayerID() == GearInformationTip::EquipID ? HilightState::hilight : HilightState::dark;
  // The equip screen's list tiles take gestures; its empty cells do not.
  const auto top = MenuMgr::Instance().GetCurMenu();
  SetTouchable(arm && top && top->GetMenuName() == "GearMenu");
  IsRed(arm && arm->Tag().isRed);
  isNewArm(arm && arm->IsNew());
  if (!arm || !btnSelect) return;
  // A locked arm, or one that a knight wears, is no material, whatever was chosen before.
  if (arm->Locked() || arm->IsArmed()) {
    // TheArm has just set the text and the check mark from the arm's select state, which may still
    // say chosen, so both are put back here. The state on the arm itself is left as it is.
    btnSelect->txt = Datas::getArString("Common.Select");
    if (selectCheck) selectCheck->SetVisible(false);
    btnSelect->changeToGrey();
  } else {
    btnSelect->changeToBlue();
  }
}

void GearScrollViewItem::DarkenAll(const ScrollList& list) {
  for (const auto& row : list.Items())
    if (auto* tile = dynamic_cast<GearScrollViewItem*>(row.get())) tile->Darken();
}

void GearScrollViewItem::LightOnly(const ScrollList& list, Ref<GearScrollViewItem>& lit, GearScrollViewItem& row) {
  // The lit tile has to be darkened before the reference moves on to the new row, and the row is
  // lit last because DarkenAll darkens it too if it is in the list.
  DarkenLit(list, lit);
  lit = row;
  row.Hilighten();
}

void GearScrollViewItem::DarkenLit(const ScrollList& list, const Ref<GearScrollViewItem>& lit) {
  // Darkened by itself as well, since the lit tile need not be among this list's items.
  if (lit) lit->Darken();
  DarkenAll(list);
}

void GearScrollViewItem::IsRed(bool red) {
  isRed = red;
  if (forbidenEquip) forbidenEquip->SetVisible(red);
}

void GearScrollViewItem::isNewArm(bool isNew) {
  if (!newArmGlow) return;
  newArmGlow->SetVisible(isNew);
  if (auto* breath = newArmGlow->node().get<UIObjectAlphaTween>()) breath->setEnabled(isNew);
}

void GearScrollViewItem::OnItemClick() {
  if (!arm || arm->GDSID() == 0) return;
  // A material slot opens its arm's tip while none is open on its page; the tip's own cross closes it.
  if (isSlot && (!page || page->IsShowTip())) return;
  if (auto* owner = levelUpPage()) owner->CheckShowTip(this);
}

void GearScrollViewItem::SetJewel(int uniqueId) {
  jewelList = JewelSocketsManager::Instance().GetJewelSockets(uniqueId);
  ShowJewelSockets(lblGem, jewelList);
}

void GearScrollViewItem::CheckLightEdge() { rareColor = GearManagerCommon::GetRareColor(arm ? arm->Rare() : 0); }

void GearScrollViewItem::TheArm(const Shared<Arm>& value) {
  arm = value;
  showIcon = true;
  // An empty tile keeps the gems, level and rare colour of its last arm; drawTile paints those
  // only when there is an arm, so they do not show.
  if (!arm) {
    image->image = Picture();
    armName->txt = stars->txt = "";
    updateLegendaryFrame();
    return;
  }
  image->image = Picture::find(TexturePath::GEAR + GearManager::GetImageName(arm));
  armName->txt = GearManager::GetArmName(arm);
  armName->SetTextColor(GearManagerCommon::GetRareColor(arm->Rare()));
  stars->txt = gearStarText(arm);
  if (enhanceLevel) {
    enhanceLevel->txt = std::to_string(arm->SkillLevel());
    enhanceLevel->SetVisible(arm->SkillLevel() != 0);
  }
  if (!lblGem.empty()) SetJewel(arm->PlayerID());
  updateLegendaryFrame();
  CheckLightEdge();
  UpdateSelectState();
}

void GearScrollViewItem::updateLegendaryFrame() {
  // Only a Scroll tile that is not bare passes its arm on; the other tiles pass null, just as an
  // empty one does.
  LegendaryLevel::Follow(legendaryFrame, !bare && tag.type == ItemType::Scroll ? arm : nullptr, image->rect);
}

void GearScrollViewItem::SetSelectionData(const Shared<Arm>& value, GearArmLevelUpgrade* owner) {
  isSlot = true;
  page = owner;
  arm = value;
  // Starts the picture unseen; at 3.5 a second, Update brings it to full in about 0.29 seconds.
  fade = 0;
  image->image = arm ? Picture::find(TexturePath::GEAR + GearManager::GetImageName(arm)) : Picture();
}

void GearScrollViewItem::DeSelect() {
  // A slot gives up its arm but stays tied to its page. A list tile keeps the arm and only marks
  // it as not chosen.
  if (isSlot) return SetSelectionData(nullptr, page);
  if (arm) arm->SetSelectState(1);
  UpdateSelectState();
}

void GearScrollViewItem::UpdateSelectState() {
  if (!arm || !btnSelect) return;
  if (arm->SelectState() == 2) {
    btnSelect->txt = Datas::getArString("Common.UnSelect");
    selectCheck->SetVisible(true);
  } else {
    btnSelect->txt = Datas::getArString("Common.Select");
    selectCheck->SetVisible(false);
  }
}

GearArmLevelUpgrade* GearScrollViewItem::levelUpPage() {
  // A list tile belongs to the level-up tab in front of the arm menu.
  if (!page)
    if (auto* menu = ArmMenu::Open()) page = dynamic_cast<GearArmLevelUpgrade*>(menu->GetTopUIInStack());
  return page;
}

void GearScrollViewItem::ChangeSelectState() {
  // The call to levelUpPage also fills page, which the lines below use without a further test.
  if (!arm || !levelUpPage()) return;
  // A full selection refuses a new arm but still lets a chosen one, in state 2, be dropped.
  if (page->SelectionFull() && arm->SelectState() != 2) return;
  arm->ChangeSelectState();
  UpdateSelectState();
  page->UpdateSelectItems(arm);
}

void GearScrollViewItem::Update() {
  constexpr float kGroupFadePerSecond = 3, kSlotFadePerSecond = 3.5f;
  const float dt = float(engine::clock::deltaTime());
  if (fade < 1) fade = std::min(1.f, fade + dt * kSlotFadePerSecond);
  if (groupFading && groupAlpha > groupFadeFloor) groupAlpha -= kGroupFadePerSecond * dt;
}

void GearScrollViewItem::SetTouchable(bool value) {
  // Lets through real changes only, so a row filled again and again is registered once and removed
  // once.
  if (value == touchable) return;
  touchable = value;
  if (touchable) {
    SetZOrder(kZOrder);
    GestureManager::Instance().RegistTouchable(this);
  } else {
    GestureManager::Instance().RemoveTouchable(this);
  }
}

void GearScrollViewItem::UpdateHoldAlpha() {
  // A worn arm fades while an arm of its slot is held over the knight, and comes back after.
  constexpr float kHeldAlpha = 0.4f, kFadePerSecond = 2.4f;
  const float target = holdAlpha ? kHeldAlpha : 1.f, step = float(engine::clock::deltaTime()) * kFadePerSecond;
  // Moves by one step without passing the target: at 0.02 seconds a frame the step is 0.048, so
  // 0.43 goes to 0.4 and not to 0.382. The whole way from 1 to 0.4 takes 0.25 seconds. Update does
  // not call this, so the tile's owner has to.
  holdFade = holdFade < target ? std::min(target, holdFade + step) : std::max(target, holdFade - step);
}

Rect GearScrollViewItem::GetAbsoluteRect() { return touchArea; }

void GearScrollViewItem::OnPopOver() {
  // Leaves the gesture manager before the tile is destroyed, as the manager was given a bare
  // pointer to it.
  SetTouchable(false);
  if (legendaryFrame) legendaryFrame->OnPopOver();
  legendaryFrame = nullptr;
  TryDestroy(this);
}

void GearScrollViewItem::Draw() {
  if (!visible) return;
  // A guide that points at the arm follows where it was drawn.
  prot_calcScreenRect();
  const float before = Gui::color().a;
  // Multiplied with the alpha already in force, so a tile at 0.4 inside something drawn at 0.5
  // comes out at 0.2.
  Gui::setAlpha(before * groupAlpha * holdFade);
  drawTile();
  Gui::setAlpha(before);
}

void GearScrollViewItem::drawTile() {
  const WidgetGroup group(*this);
  // A sensing area without width means that the whole tile senses touches.
  if (touchable) {
    // Where the tile is drawn, which on a screen of another shape lies within its box.
    touchArea = Gui::designRect(sensingArea.width > 0 ? sensingArea : Rect{0, 0, rect.width, rect.height});
    DrawInterface();
  }
  if (bare) {
    if (arm && showIcon) drawAll(image);
    updateFlashEdge();
    return;
  }
  DrawDecor();
  // A slot keeps its frame even when empty; a list tile has one only while highlighted.
  if (frame) frame->SetVisible(curHState == HilightState::hilight || isSlot);
  drawAll(frame);
  if (arm && showIcon) {
    image->alphaEnable = isSlot;
    image->alpha = isSlot ? fade : 1;
    image->Draw();
    // A new arm is ringed with light.
    if (!isSlot) drawAll(newArmGlow);
    if (rareTex && !isSlot) {
      rareTex->SetColor(rareColor);
      rareTex->Draw();
    }
    if (!isSlot) drawAll(legendaryFrame);
  }
  // A slot ends here, without name, stars or select button, which SetSelectionData never fills.
  if (isSlot) {
    if (arm && Gui::clicked(this, image->rect)) OnItemClick();
    return;
  }
  // A tap on a tile of the level-up list opens its arm's tip; the equip screen's tiles take gestures instead.
  if (arm && !touchable && Gui::clicked(this, image->rect)) OnItemClick();
  // A tile whose arm is held up shows nothing of it, its stars neither.
  if (arm && showIcon) {
    drawDecorations();
    drawAll(stars);
  }
  drawAll(armName);
  // CurShowState is shared by all tiles, so one setting shows or hides the select button on every
  // list row.
  if (arm && CurShowState == showbtnselect) {
    drawAll(btnSelect);
    if (selectCheck->visible) selectCheck->Draw();
  }
}

void GearScrollViewItem::drawDecorations() {
  if (tag.type == ItemType::Scroll) {
    drawAll(lblGemBack, lblGemBack2);
    for (const auto& gem : lblGem) gem->Draw();
  }
  if (isRed || arm->Tag().isRed) drawAll(forbidenEquip);
  drawAll(enhanceLevel);
}

void GearScrollViewItem::updateFlashEdge() {
  if (!flashEdge || !flashEdge->visible) return;
  curFlashAlpha += float(engine::clock::deltaTime()) * float(curFlashDir);
  // The glow swings between 0.6 and 1 at one unit a second, about 0.4 seconds each way. It turns
  // only after passing a limit, so a value such as 1.02 can occur and is clamped to 1 for drawing.
  if (curFlashAlpha > 1.0f) curFlashDir = -1;
  if (curFlashAlpha < 0.6f) curFlashDir = 1;
  const float before = Gui::color().a;
  Gui::setAlpha(before * std::clamp(curFlashAlpha, 0.f, 1.f));
  flashEdge->Draw();
  Gui::setAlpha(before);
}

}  // namespace vellgard
