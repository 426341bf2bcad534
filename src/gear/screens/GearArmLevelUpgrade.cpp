/*
 * Runs the tab in which an arm is levelled up with other arms as material: the arm's panel, the
 * list of candidates, a tip for a tapped row and a result page. OnPush and OnSelect store the arm
 * and hand it to panel and list, while a change of arm made elsewhere is only noted in movedTo
 * until RefreshOnShow takes it over. Update steps the list's slide, the glows, the floating text
 * and the tip, and Draw paints from that state. mShowState is 1 while the list area grows and 0
 * while it shrinks, 3 and 2 when it rests grown or folded. Init reads the template's positions and
 * hooks into shared singletons, and OnPopOver must undo both before the next Init.
 */
#include "gear/screens/GearArmLevelUpgrade.h"

#include <algorithm>

#include "app/Datas.h"
#include "core/constants/Gear.h"
#include "engine/runtime/Clock.h"
#include "gear/GearNet.h"
#include "gear/screens/ArcSelectControl.h"
#include "gear/screens/ArmPanel.h"
#include "gear/screens/ArmSelectionGroup.h"
#include "gear/screens/GearWidgets.h"
#include "gear_views/GearData.h"
#include "gear_views/GearInformationTip.h"
#include "gear_views/GearScrollViewItem.h"
#include "gear_views/GearSkillItem.h"
#include "gear_views/SkillInformationMenu.h"
#include "ui/animation/ComponentAnimations.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/ScrollView.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

// The life of the floating text. Draw raises it 60 units a second, so it climbs 96 units while its
// alpha falls from 1 to 0.
constexpr float kFloatSeconds = 1.6f;
/// Three flashes of a slot take about a second.
constexpr float kFlashAcceleration = 4 * glm::pi<float>();
// Indexed by category number, with 0 for all of them; the order is that of the numbers and not
// that of the blacksmith's tabs.
constexpr const char* kCategories[] = {"Gear.AllCategories",       "Gear.BlacksmithWeaponTab",
                                       "Gear.BlacksmithPantsTab",  "Gear.BlacksmithHelmetTab",
                                       "Gear.BlacksmithShieldTab", "Gear.BlacksmithArmorTab"};

}  // namespace

VG_DESCRIBE(GearArmLevelUpgrade) {
  VG_FIELDS(armPanel, weaponsView, sequenceButton, sortButton, skillButton, floating, scrollBackground, flash,
            flashhilight, bonus, tip, resultPage, arcSelectControl, resultdelay, Testinit, TestSwitch, bottomleftEdge,
            bottomrightEdge, maskForRenderTex, OffsetY);
}

void GearArmLevelUpgrade::Init() {
  Super::Init();
  if (tip) {
    tip->CloseFinish = guard([this](const Value&) {
      if (gearTip.IsInFinish()) HideTip();
    });
    tip->CompareRequire(false);
  }
  gearTip = GearArmTip(tip.get());
  gearTip.Init();
  tipItem = showItem = nullptr;
  armPanel->Init(this);
  // The stone tab moves from arm to arm; the panel follows when the player comes back to this tab.
  GearData::Instance().RemoveArmListener(listenerId);
  // The callback only notes the new arm, since this tab may be in the middle of a level-up. Moving
  // from A to B and back to A clears movedTo again, because A is still the arm shown here.
  listenerId = GearData::Instance().AddArmListener(
      guard([this](const Shared<Arm>&, const Shared<Arm>& now) { movedTo = now && now != arm ? now : nullptr; }));
  armSort.sequenceButton = sequenceButton.get();
  armSort.sortButton = sortButton.get();
  armSort.Init();
  armSort.OnSortChanged = [this] {
    // armSelect keeps its own sort function, so it must be given the new one at each change of
    // order.
    armSelect.sortFunction = armSort.SortFunction();
    Hilighten();
  };
  // The category button opens the arc of categories, or folds it again.
  sequenceButton->OnClick = guard([this] {
    if (arcSelectControl) arcSelectControl->StartAnim();
  });
  sortButton->OnClick = guard([this] {
    armSort.OnSequenceClick();
    // Reset is set before the update, as for every change of order, category or arm in this tab.
    armSelect.Reset = true;
    armSelect.UpdateCurrent(false);
    callAfter("Darken", 0.3, guard([this] { Darken(); }));
  });
  sortButton->txt = Datas::getArString("Gear.Rares");
  if (skillButton)
    skillButton->OnClick = guard([] {
      MenuMgr::Instance().PushMenuForTap("SkillInformationMenu", int(SkillInformationMenu::MenuType::Grade),
                                         "trans_horiz");
    });
  weaponsView->itemDelegate = nullptr;
  weaponsView->Init();
  armSelect.weaponsView = weaponsView.get();
  armSelect.categories.arc = arcSelectControl.get();
  armSelect.sortFunction = armSort.SortFunction();
  // The index is ignored, as armSelect already knows its current type. The tip is closed because
  // its row may not be in the new category's list.
  armSelect.OnSelect = [this](int) {
    armSelect.Reset = true;
    armSelect.UpdateCurrent(false);
    showCategory();
    HideTip();
  };
  armSelect.ArmsType = GearArmSelect::ArmsState::UnlockedNotArmedNotSelectArm;
  armSelect.ShowRedRect = false;
  armSelect.Init();
  armSelect.SetArmType(armSelect.CurrentType());
  // Reads `arm` at the moment of the call, so a later OnSelect needs no new hook.
  armSelect.SelectedArm = [this] { return arm; };
  armSelect.SetShowJewl(false);
  // A glow for each slot, over the slot and a little inside it.
  for (const auto& old : flashes)
    if (old) old->OnPopOver();
  flashes.clear();
  for (std::size_t i = 0; i < armPanel->skills.size(); ++i) {
    // `flash` serves as the template and each slot gets a clone, so a glow's place in `flashes` is
    // its slot's index.
    auto& glow = engine::clone(*flash);
    const Rect slot = armPanel->skills[i]->rect;
    // Slot positions are relative to the panel, so the panel's own is added, and the glow reaches
    // 8 units past each edge. A slot at x 100 and 60 wide in a panel at x 20 gives a glow at x
    // 112, 76 wide.
    glow.rect = {armPanel->rect.x + slot.x - 8, armPanel->rect.y + slot.y - 8, slot.width + 16, slot.height + 16};
    // It lies over the slot, and keeps its shape with the slot's card.
    if (const auto kept = armPanel->skills[i]->keptBox()) glow.keepsShapeAbout = kept->moved(armPanel->rect.position());
    glow.Init();
    glow.SetVisible(false);
    glow.from = 0.5f;
    glow.to = 0.8f;
    glow.accelerate = kFlashAcceleration;
    glow.SetTimes(3);
    // Captured by value, so each glow reports its own slot to FlashFinish when its three flashes
    // are over.
    const int index = int(i);
    glow.Screenplay().OnFinish = guard([this, index] { FlashFinish(index); });
    flashes.emplace_back(&glow);
  }
  flash->SetVisible(false);
  if (flashhilight) {
    flashhilight->Init();
    if (scrollBackground) flashhilight->rect = scrollBackground->rect;
    flashhilight->SetVisible(false);
  }
  if (bonus) {
    bonus->Init();
    bonus->accelerate = kFlashAcceleration;
    if (armPanel->stars) bonus->rect = armPanel->stars->rect.moved({armPanel->rect.x, armPanel->rect.y - 10});
    bonus->SetVisible(false);
  }
  floating->SetVisible(false);
  // The template places the list area as it is while no material is being chosen.
  scrollBasePos = weaponsView->rect;
  // These base positions are right only while the area is folded. OnPopOver folds it back, so that
  // a second Init does not take a raised position for the template's.
  scrollBgBasePos = scrollBackground ? scrollBackground->rect : Rect{};
  sequenceBaseY = sequenceButton->rect.y;
  sortBtnBasePos = sortButton->rect.position();
  skillBtnBaseY = skillButton ? skillButton->rect.y : 0;
  maskBaseY = maskForRenderTex ? maskForRenderTex->rect.y : 0;
  edgeBasePos = bottomleftEdge ? bottomleftEdge->rect.position() : Vec2{};
  // The end of the slide sets the resting state and lays the area out at exactly 1, whatever value
  // the last step had reached.
  ItemInScreenplay.OnFinish = guard([this] {
    GearScrollViewItem::CurShowState = 1;
    mShowState = 3;
    layoutListArea(1);
  });
  ItemOutScreenplay.OnFinish = guard([this] {
    GearScrollViewItem::CurShowState = 0;
    mShowState = 2;
    layoutListArea(0);
  });
  mShowState = 2;
  resultPage->Init(this);
  enableScrollTouch = true;
  waiting = isComposedAnimated = isLevelupTip = false;
  flashindex = -1;
  activePosState = {};
  // GearNet is a singleton and these callbacks point into this tab, so OnPopOver sets them back to
  // null.
  auto& net = GearNet::Instance();
  net.OnUnLockOK = guard(
      [this](int id, int old, int experence, int count, int oldLv) { OnUnLockOK(id, old, experence, count, oldLv); });
  net.OnUnLockNotOK = guard([this](const std::string& msg, const std::string& code) { OnUnLockNotOK(msg, code); });
  // While `waiting` is set, RefreshOnShow will not change the arm, so an answer has to clear it
  // whether the level-up worked or not.
  net.OnUnLockAnswered = guard([this] { waiting = false; });
  showCategory();
}

void GearArmLevelUpgrade::showCategory() {
  // The clamp keeps an unexpected type inside the six names of the table.
  sequenceButton->txt = Datas::getArString(kCategories[std::clamp(armSelect.CurrentType(), 0, 5)]);
}

void GearArmLevelUpgrade::OnPush(const Value& param) {
  const Hash args = param.as<Hash>();
  Shared<Arm> chosen = args && args.has("armItem") ? args["armItem"].value().as<Shared<Arm>>() : nullptr;
  // Without an arm in the param the current arm is used; if that is null too, OnSelect leaves
  // everything as it was.
  OnSelect(chosen ? chosen : GearData::Instance().CurrentArm());
}

void GearArmLevelUpgrade::OnSelect(const Shared<Arm>& value) {
  if (!value) return;
  // Stored before the list is refilled, because armSelect asks for the selected arm through the
  // SelectedArm callback.
  arm = value;
  movedTo = nullptr;
  armSelect.Reset = true;
  armSelect.SetArmType(armSelect.CurrentType());
  armPanel->TheArm(value);
  armSelect.UpdateCurrent(true);
  armPanel->OnExperenceChanged(value->Experence());
}

void GearArmLevelUpgrade::RefreshOnShow() {
  // The change waits while a request is out, an animation plays or the result is on show. movedTo
  // is kept, so a later call can still carry it out.
  if (movedTo && !waiting && !isComposedAnimated && !resultPage->visible) {
    // The material chosen for the arm before is no material for the next one: the choice folds away.
    armPanel->DeSelectAll();
    auto& group = armPanel->Selection();
    using State = ArmSelectionGroup::State;
    if (group.GetState() == State::Expand || group.GetState() == State::ExpandStill) {
      group.FoldAndDeselect();
      Fold();
    }
    // The exchange is needed: OnSelect takes a reference and clears movedTo halfway through, so
    // passing movedTo itself would leave it with a null arm.
    return OnSelect(std::exchange(movedTo, nullptr));
  }
  // No change of arm is due, so the panel is only refreshed for the same one, with null as the old
  // arm.
  if (arm) armPanel->OnCurrentArmChanged(nullptr, arm);
}

void GearArmLevelUpgrade::UpdateSelectItems(const Shared<Arm>& material) { armPanel->UpdateSelectItems(material); }

bool GearArmLevelUpgrade::SelectionFull() const { return armPanel->Selection().IsFull(); }

// The rows take their expanded state at once, before the slide; after Fold they give it up only
// when the slide has ended.
void GearArmLevelUpgrade::Expand() {
  mShowState = 1;
  GearScrollViewItem::CurShowState = 1;
  ItemInScreenplay.Begin(0, 1.2f, 2);
}

void GearArmLevelUpgrade::Fold() {
  mShowState = 0;
  ItemOutScreenplay.Begin(0, 1.5f, 2);
}

void GearArmLevelUpgrade::stepListArea() {
  if (mShowState == 1) {
    ItemInScreenplay.Update();
    // Update may have run OnFinish, which sets state 3 and the final layout. Without this second
    // check the step's value would be laid over it.
    if (mShowState == 1) layoutListArea(ItemInScreenplay.data->S);
  } else if (mShowState == 0) {
    ItemOutScreenplay.Update();
    // The screenplay runs from 0 to 1 in both directions, so folding uses what is left of it.
    if (mShowState == 0) layoutListArea(1 - ItemOutScreenplay.data->S);
  }
}

// Moves the top edge and leaves the bottom where it is: with a base y of 500, a height of 300,
// OffsetY 100 and scale 0.5, the list goes to y 450 and height 350, and still ends at 800.
// Positions are always computed from the bases, so repeated calls do not add up.
void GearArmLevelUpgrade::layoutListArea(float scale) {
  const float d = OffsetY * std::clamp(scale, 0.f, 1.f);
  weaponsView->rect.y = scrollBasePos.y - d;
  weaponsView->rect.height = scrollBasePos.height + d;
  if (scrollBackground) {
    scrollBackground->rect.y = scrollBgBasePos.y - d;
    scrollBackground->rect.height = scrollBgBasePos.height + d;
    if (flashhilight) flashhilight->rect = scrollBackground->rect;
  }
  sequenceButton->rect.y = sequenceBaseY - d;
  sortButton->rect.y = sortBtnBasePos.y - d;
  if (skillButton) skillButton->rect.y = skillBtnBaseY - d;
  if (maskForRenderTex) maskForRenderTex->rect.y = maskBaseY - d;
  for (Label* edge : {bottomleftEdge.get(), bottomrightEdge.get()})
    if (edge) edge->rect.y = edgeBasePos.y - d;
}

void GearArmLevelUpgrade::handleNotification(const std::string& type, const Value& body) {
  auto* menu = Owner();
  // Only the tab on top of the menu's stack reacts, so a notice meant for another tab does not
  // move this list.
  const bool front = menu && menu->GetTopUIInStack() == this;
  if (type == "change_gear_item_state" && front) {
    if (body.as<std::string>() == "fold") Fold();
    if (body.as<std::string>() == "expand") Expand();
  } else if (type == "CancelRareGears" && front) {
    armPanel->DeSelectRares();
  }
}

// The arm tip

void GearArmLevelUpgrade::CheckShowTip(GearScrollViewItem* row) {
  if (!row || !row->TheArm()) return;
  // A tap while the tip grows or shrinks is ignored, so it neither closes a tip still opening nor refills one closing.
  if (IsShowTip() && !gearTip.IsInFinish()) return;
  // A first tap opens the tip, a tap on the same row closes it, and a tap on another row swaps its
  // content without closing it.
  if (!IsShowTip())
    ShowTip(row);
  else if (row == tipItem.get())
    HideTip();
  else
    ChangeTip(row);
}

bool GearArmLevelUpgrade::IsShowTip() const { return tip && gearTip.IsShowTip(); }

void GearArmLevelUpgrade::ShowTip(GearScrollViewItem* row) {
  if (!tip) return;
  tip->CompareRequire(false);
  // The title tabs and the panel's buttons stay off while the tip is open; HideTip is what turns
  // them on again.
  if (auto* menu = ArmMenu::Open()) menu->SetEnableTabClick(false);
  armPanel->ChangeBtnClickState(false);
  gearTip.SetIsShowCompare(false);
  gearTip.ShowTip(row->TheArm());
  GearScrollViewItem::LightOnly(*weaponsView, tipItem, *row);
  showItem = row;
}

void GearArmLevelUpgrade::ChangeTip(GearScrollViewItem* row) {
  tip->CompareRequire(false);
  gearTip.ChangeTip(row->TheArm());
  GearScrollViewItem::LightOnly(*weaponsView, tipItem, *row);
  showItem = row;
}

// Uses up the back button only when there was a tip to close.
bool GearArmLevelUpgrade::OnBackButton() { return IsShowTip() && HideTip(); }

bool GearArmLevelUpgrade::HideTip() {
  // Done before the check for an open tip, so the controls come back even when the tip is already
  // gone.
  if (auto* menu = ArmMenu::Open()) menu->SetEnableTabClick(true);
  armPanel->ChangeBtnClickState(true);
  if (!IsShowTip()) return false;
  gearTip.CloseTip();
  GearScrollViewItem::DarkenLit(*weaponsView, tipItem);
  showItem = nullptr;
  return true;
}

// The list's frame lights up when its order changes.

void GearArmLevelUpgrade::Hilighten() {
  if (!flashhilight) return;
  flashhilight->SetVisible(true);
  flashhilight->Begin(0.2f, 0.8f, 1);
}

void GearArmLevelUpgrade::Darken() {
  if (flashhilight) flashhilight->SetVisible(false);
}

void GearArmLevelUpgrade::Update() {
  const float dt = float(engine::clock::deltaTime());
  armSelect.Update();
  if (enableScrollTouch) weaponsView->Update();
  stepListArea();
  armPanel->Update();
  for (const auto& glow : flashes)
    if (glow && glow->visible) glow->Update();
  stepPlayback(dt);
  // A floatTime below 0 means that no text is floating.
  if (floatTime >= 0) {
    floatTime += dt;
    if (floatTime > kFloatSeconds) {
      floatTime = -1;
      floating->SetVisible(false);
    }
  }
  if (flashhilight && flashhilight->visible) flashhilight->Update();
  if (bonus && bonus->visible) bonus->Update();
  // The opened slots keep glowing, gently, until the next level-up.
  hilightRate += float(hilightDir) * dt * 0.5f;
  // Swings between 0.2 and 0.7 at 0.5 a second, so one way takes a second. Only the direction is
  // turned here, and the value may pass a limit by one step.
  if (hilightRate >= 0.7f) hilightDir = -1;
  if (hilightRate <= 0.2f) hilightDir = 1;
  gearTip.Update();
  resultPage->Update();
}

void GearArmLevelUpgrade::Draw() {
  if (!visible) return;
  {
    const WidgetGroup group(*this);
    // While the arc of categories stands open, only it and the button that folds it take a touch.
    const bool live = !disabled || IsPaint(), behind = (!disabled && !armSelect.ArcOpen()) || IsPaint();
    // Painting shows everything even when the tab is disabled. In the input passes a disabled tab
    // handles nothing, and an open arc leaves out all that lies behind it.
    if (live) {
      if (behind) {
        DrawDecor();
        armPanel->Draw();
        drawAll(scrollBackground, bottomleftEdge, bottomrightEdge);
        weaponsView->Draw();
        drawAll(maskForRenderTex);
      }
      drawAll(sequenceButton);
      if (behind) drawAll(sortButton, skillButton);
      armSelect.Draw();
    }
    if (behind) {
      DrawFlash();
      for (const auto& glow : flashes) drawAll(glow);
      drawAll(flashhilight);
      if (isLevelupTip) drawAll(bonus);
      if (floating->visible) {
        const Rect base = armPanel->image->rect;
        const float rise = std::max(floatTime, 0.f) * 60;
        // It rises from the middle of the arm's picture, and a text wider than the picture stays inside the panel.
        const float width = std::max(base.width + 80, floating->GetWidth() + 8);
        // With a panel at x 10 and a picture at x 50, 200 wide, the centre is 160, and a text box
        // of 280 starts at x 20. If the box is too wide for the panel, the outer max wins and it
        // keeps the left margin of 8.
        const float centre = armPanel->rect.x + base.x + base.width * 0.5f;
        const float left =
            std::max(armPanel->rect.x + 8, std::min(centre - width * 0.5f, armPanel->rect.xMax() - 8 - width));
        floating->rect = {left, armPanel->rect.y + base.y + base.height * 0.5f - rise, width, 40};
        floating->alphaEnable = true;
        floating->alpha = 1 - std::max(floatTime, 0.f) / kFloatSeconds;
        floating->Draw();
      }
    }
  }
  // The tab's group has closed at the brace above, so the tip and the result page are painted
  // last, over the tab and outside its check for `disabled`.
  gearTip.Draw();
  resultPage->Draw();
}

void GearArmLevelUpgrade::OnInActive() {
  HideTip();
  armSelect.Stop();
}

void GearArmLevelUpgrade::OnPopOver() {
  // Comes first, since darkening the lit row needs the list before it is cleared.
  HideTip();
  gearTip.OnPopOver();
  armPanel->OnPopOver();
  for (const auto& glow : flashes)
    if (glow) glow->OnPopOver();
  flashes.clear();
  weaponsView->Clear();
  armSelect.OnPopOver();
  // This state is static and shared by every row of the type, so it must not stay expanded for
  // other lists.
  GearScrollViewItem::CurShowState = 0;
  mShowState = 2;
  layoutListArea(0);
  auto& net = GearNet::Instance();
  net.OnUnLockOK = nullptr;
  net.OnUnLockNotOK = nullptr;
  net.OnUnLockAnswered = nullptr;
  // The id goes back to 0 as the listener is removed, so the removal at the start of the next Init
  // does not use an old id.
  GearData::Instance().RemoveArmListener(std::exchange(listenerId, 0));
  arm = movedTo = nullptr;
}

}  // namespace vellgard
