/*
 * Sets up the strengthen tab, fills it from an arm, draws it each frame and takes it down again. A
 * new arm arrives through the GearData listener or UpdateUI() and goes through
 * OnCurrentArmChanged() and Data(), whose steps run under guarded(), so one that throws does not
 * stop the next. The member data is the arm on show; several steps read it instead of their
 * argument, so it has to be set before they run. What a level costs and its base odds come from
 * the table row that rowOf() finds. Draw() also records the screen areas for the hammer drag, and
 * OnClear() undoes the registrations made in Init().
 */
#include "gear/screens/StrengthenTab.h"

#include <cmath>

#include "app/Datas.h"
#include "core/Global.h"
#include "core/TexturePath.h"
#include "gamedata/assets/TextureType.h"
#include "gamedata/tables/GearLevelUpDataTable.h"
#include "gear/GearManager.h"
#include "gear/GearNet.h"
#include "gear/GearSysHelpUtils.h"
#include "gear/GearTables.h"
#include "gear/screens/EnhanceReultPage.h"
#include "gear_views/GearData.h"
#include "gear_views/KnightItemIcon.h"
#include "gear_views/SkillInformationMenu.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "ui/animation/ComponentAnimations.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

using QVR::DataTable::GearLevelUpDataTable;

// Goes into the color tag around the owned number when there is too little ore.
constexpr char kShortColour[] = "#ef1639FF";

// Finds the table row for the arm's present level, which holds the ore, its amount and the base
// odds for the next strengthening. The result is null without an arm, and callers also test it for
// a level that has no row.
engine::Shared<QVR::DataTable::GearLevelUp> rowOf(const Shared<Arm>& arm) {
  return arm ? GearLevelUpDataTable::GetInstance().GetArmLevelData(arm->GDSID(), arm->SkillLevel()) : nullptr;
}

void show(const Ref<Label>& label, bool visible) {
  if (label) label->SetVisible(visible);
}

}  // namespace

VG_DESCRIBE(StrengthenTab) {
  VG_FIELDS(attrBg, image, armname, attack, attackText, life, lifeText, trooplimit, trooplimitText, nameBg, effectTxt,
            enhanceLevel, enhanceLvIcon, itemOwner, rareTex, star, skills, currProps, incProps, lblGem);
  VG_FIELDS(arrow, curEnhanceLevel, nextLevel, nextLvTxt, splitLineLabel, nextLevelDesc, maxLevelPrompt, materialFlash,
            needItemIcon, needItemIconBG, needItemCount, needItemTitle, needItemEventBtn);
  VG_FIELDS(stoveBGLabel, stoveExterior, strengthenItemFireBG, strengthenItemIcon, stoveLeftPlate, stoveRightPlate,
            stoveFireAnim0, stoveFireAnim1, stoveFireAnim2, stoveLeftRangeMask, stoveRightRangeMask, hammerAnimLabel,
            selectItemAnimLabel, hammerParticle, blocks, selectUIItem, ringParticle, ringMatParticle);
  VG_FIELDS(successRateBar, successRateSlider, successRateLow, successRateHigh, probabilityTxt, lowTxt, highTxt,
            progressTip, btnEnhance, benEHFlash, runeFlash, toastText, strengthenItemsView, entry, resultPage,
            succFailDialog, trailParticalPrefab, trailMaterialStart, particalPrefab, skillButton);
  VG_FIELDS(minFlashRate, enhanceFlashSpeed, minSliderRate, SliderFlashSpeed, showNumDelay, normalLvTxtPosX,
            maxLvTxtPosX, succenParLastTime, stoveLeftPlateStartX, stoveRightPlateStartX);
}

template <class Step>
void StrengthenTab::guarded(const char* marker, bool markerFirst, Step step) {
  try {
    step();
  } catch (const std::exception& failure) {
    // The marker names the step in the report, and markerFirst only decides which side of the
    // message it stands on. A step that throws "no row" with the marker "A" reports "Ano row" or
    // "no rowA". Only exceptions derived from std::exception are held here; others pass on to the
    // caller.
    const std::string text = markerFirst ? std::string(marker) + failure.what() : failure.what() + std::string(marker);
    Global::Log(failure.what());
    LoomNet::reportErrorToServer("CLIENT_EXCEPTION", {}, "", text, true, false);
  }
}

void StrengthenTab::Init() {
  Super::Init();
  // The id is kept because OnClear() needs it to take the listener off again.
  listenerId = GearData::Instance().AddArmListener(
      guard([this](const Shared<Arm>& oldArm, const Shared<Arm>& newArm) { OnCurrentArmChanged(oldArm, newArm); }));
  const auto gear = [](const Ref<Label>& label, const char* name) {
    if (label) GearManager::SetImage(label.get(), name);
  };
  gear(stoveBGLabel, "Stove");
  gear(stoveExterior, "Stove_exterior");
  gear(strengthenItemFireBG, "Stove_light");
  gear(stoveLeftPlate, "Stove_Door");
  gear(stoveRightPlate, "Stove_Door");
  const auto text = [](const auto& widget, const char* key) {
    if (widget) widget->txt = Datas::getArString(key);
  };
  text(effectTxt, "Gear.EnhanceEffect");
  text(probabilityTxt, "Gear.Probability");
  text(progressTip, "Gear.RateDesc");
  text(btnEnhance, "Gear.Enhance");
  text(nextLevelDesc, "Gear.NextLvDesc");
  text(lowTxt, "Common.Low");
  text(highTxt, "Common.High");
  text(needItemEventBtn, "Common.Buy");
  text(successRateLow, "Gear.LowRate");
  text(successRateHigh, "Gear.MaxRate");
  text(maxLevelPrompt, "Gear.EquipmentMaxLvPopDesc");
  show(benEHFlash, false);
  show(runeFlash, false);
  // The picture names carry the block's index, from Forging_disc_stuck0 upwards, so the order of
  // blocks matters.
  for (std::size_t i = 0; i < blocks.size(); ++i) gear(blocks[i], fmt::format("Forging_disc_stuck{}", i).c_str());
  if (needItemEventBtn) needItemEventBtn->OnClick = guard([this] { OnClickNeedItemBtn(); });
  GestureManager::Instance().RegistReceiver(this);
  GestureManager::Instance().RegistTouchable(this);
  // The tab's own touch area is the 640 by 960 screen without the hammer list at the bottom. A
  // list 200 high leaves an area 760 high; with no list the whole screen counts.
  mAbsoluteRect = {0, 0, 640, 960 - (strengthenItemsView ? strengthenItemsView->rect.height : 0)};
  if (strengthenItemsView) {
    strengthenItemsView->Init();
    strengthenItemsView->SetVisible(true);
    strengthenItemsView->AutoLayout();
  }
  show(stoveLeftRangeMask, false);
  show(stoveRightRangeMask, false);
  for (const Ref<Label>* fire : {&stoveFireAnim0, &stoveFireAnim1, &stoveFireAnim2})
    if (*fire) TextureAnimation::StartAnim(fire->get(), true, "Fire", TextureType::GEAR, 7)->timePerFrame = 0.15f;
  if (succFailDialog) succFailDialog->Init();
  data = nullptr;
  // Draw() works out the real areas. Until its first run these are one unit in the corner, so a
  // hammer can hardly be let go on a target that has no place yet.
  canDropedAbsRect = dragDropedTargetAbsRect = needItemAbsRect = {0, 0, 1, 1};
  protocolState = protocolStateNone;
  protocolResult = {};
  // An id of -1 stands for no hammer.
  currHammerItemId = -1;
  selectStrengthenDataItem = {};
  if (btnEnhance) btnEnhance->OnClick = guard([this] { OnClickEnhance(); });
  if (skillButton)
    skillButton->OnClick = guard([] {
      MenuMgr::Instance().PushMenuForTap("SkillInformationMenu", int(SkillInformationMenu::MenuType::Strenthen),
                                         "trans_horiz");
    });
  if (selectUIItem) {
    selectUIItem->SetState(StrengthenItem::ShowState::selectArea);
    selectUIItem->Init();
    selectUIItem->Data(StrengthenItem::kEmpty);
  }
  for (const Ref<Label>* hidden :
       {&toastText, &hammerAnimLabel, &selectItemAnimLabel, &materialFlash, &hammerParticle, &particalPrefab})
    show(*hidden, false);
  hammerTimer = 0;
  isHammerAniming = false;
  if (successRateBar) successRateBar->Init(0, 1);
  for (const auto& button : skills) {
    button->Init();
    button->UseNewUI(true);
    button->IsShowSkill(true);
  }
  for (const auto& prop : currProps) prop->Init();
  doorOpening = 0;
  setDoors(0);
  maxSkillNumber = Constant::Gear::ArmSkillNumber;
  if (resultPage) {
    resultPage->Init(this);
    resultPage->SetVisible(false);
  }
  if (itemOwner) itemOwner->txt.clear();
  viewInited = false;
  // Both glows start at their lowest value with the direction upwards, so Update() begins by
  // brightening them.
  curFlashRate = minFlashRate;
  curSliderRate = minSliderRate;
  flashDir = SliderDir = 1;
  jewelList.clear();
  for (const auto& gem : lblGem) {
    gem->Init(0);
    gem->SetVisible(true);
  }
  tabEnabled = true;
}

void StrengthenTab::OnSelect() { UpdateData(); }

void StrengthenTab::UpdateData() {
  // data is null until an arm has been shown. The experience then counts as 0 and UpdateUI()
  // returns without touching the widgets.
  CalculateLevelExperence(data);
  ProgressOnArmChanged(data ? data->Experence() : 0);
  UpdateUI(data);
}

void StrengthenTab::UpdateUI(const Shared<Arm>& arm) {
  if (!arm) return;
  Data(arm);
  OnCurrentArmChanged(nullptr, arm);
}

void StrengthenTab::SetRowData(const Value& object) { Data(object.as<Shared<Arm>>()); }

void StrengthenTab::handleNotification(const std::string& type, const Value& body) {
  if (type == TopMenuChange::kType) {
    const auto* change = body.find<TopMenuChange>();
    // Closing the ore menu can change only how much ore there is, so the cost line and the buttons
    // are refreshed and the chosen hammer and the odds are left alone.
    if (change && change->kind == "pop" && change->oldTop && change->oldTop->GetMenuName() == kMatMenu)
      UpdateItemNeedOnly();
  } else if (type == GearNet::kUpdateEnhanceTab) {
    // The refresh is taken only while the arm menu is open and this tab is not itself the top of
    // its stack.
    if (ArmMenu::Open() && ArmMenu::Open()->GetTopUIInStack() != this) UpdateUI(GearData::Instance().CurrentArm());
  }
}

// Gives -1 when there is no arm or no row for its level; GetNeedItemCount() does the same.
int StrengthenTab::GetNeedItemId(const Shared<Arm>& arm) const {
  const auto row = rowOf(arm);
  return row ? row->baseItem : -1;
}

int StrengthenTab::GetNeedItemCount(const Shared<Arm>& arm) const {
  const auto row = rowOf(arm);
  return row ? row->baseNum : -1;
}

void StrengthenTab::Data(const Shared<Arm>& arm) {
  if (!arm) return;
  // Set before the steps, since levelPanel() and the hammer step below read data and not arm. A
  // step that fails therefore still leaves the tab on the new arm.
  data = arm;
  guarded("555555555555555 SetItemData", false, [&] { SetItemData(arm); });
  guarded("66666666666 InitStrengthenItems", false, [&] { InitStrengthenItems(); });
  guarded("7777777777 UpdateMyStrengthenItems", false,
          [&] { UpdateMyStrengthenItems(GetNeedItemId(data), GetNeedItemCount(data)); });
}

// Switches the level labels between the normal and the top-level look. It reads data without a
// test, so callers must make sure there is an arm. PlayPostEffects() passes true for keepTips,
// which leaves the two hint texts as they are while the result is being shown.
void StrengthenTab::levelPanel(bool keepTips) {
  const bool top = data->IsMaxLevel();
  show(maxLevelPrompt, top);
  if (nextLevel) {
    nextLevel->txt = Datas::getArString(top ? "Gear.EquipmentMaxLvDesc" : "Gear.Next");
    // At the top level the heading stands alone, without its arrow picture and at another place,
    // because the two level numbers beside it are hidden.
    nextLevel->rect.x = top ? maxLvTxtPosX : normalLvTxtPosX;
    if (top)
      GearManager::SetImageNull(nextLevel.get());
    else
      GearManager::SetImage(nextLevel.get(), "arrow_brown");
  }
  for (const Ref<Label>* part : {&nextLvTxt, &curEnhanceLevel}) show(*part, !top);
  if (!keepTips) {
    show(progressTip, !top);
    show(nextLevelDesc, !top);
  }
  // An arm at level 7 shows 7 as its level and 8 as the next. At the top level both texts are
  // still written, but their labels are hidden.
  if (nextLvTxt) nextLvTxt->txt = std::to_string(data->SkillLevel() + 1);
  if (splitLineLabel) splitLineLabel->txt = Datas::getArString("Gear.EquipmentCurLV");
  if (curEnhanceLevel) curEnhanceLevel->txt = std::to_string(data->SkillLevel());
}

void StrengthenTab::SetItemData(const Shared<Arm>& arm) {
  if (!arm) return;
  levelPanel(false);
  SetItemProps(arm);
  SetItemIncreaseProps(arm);
  SetNeedItemData(arm);
}

// Shows what the next level costs and whether the player can pay it. It can be called alone after
// the bag changes, as UpdateItemNeedOnly() does.
void StrengthenTab::SetNeedItemData(const Shared<Arm>& arm) {
  if (!arm) return;
  const auto glows = [this](bool on) {
    show(benEHFlash, on);
    show(runeFlash, on);
  };
  // At the top level there is nothing left to pay for, so the cost and Buy disappear, and the
  // return skips the table row.
  if (arm->IsMaxLevel()) {
    for (const Ref<Label>* part : {&needItemCount, &needItemTitle}) show(*part, false);
    if (needItemEventBtn) needItemEventBtn->SetVisible(false);
    if (btnEnhance) btnEnhance->changeToGrey();
    if (arrow) GearManager::SetImage(arrow.get(), "enhance_arrow_lack");
    glows(false);
    return;
  }
  // The normal look is put back first, because the same widgets may have been hidden or greyed for
  // the arm or the ore count shown before.
  for (const Ref<Label>* part : {&needItemCount, &needItemTitle}) show(*part, true);
  if (needItemEventBtn) needItemEventBtn->SetVisible(true);
  if (btnEnhance) btnEnhance->changeToBlue();
  if (arrow) GearManager::SetImage(arrow.get(), "enhance_arrow_normal");
  const auto row = rowOf(arm);
  if (!row) return;
  const std::int64_t have = MyItems::instance().countForItem(row->baseItem);
  const int need = row->baseNum;
  // Having exactly the amount is enough. With 3 owned of 10 the text is 3/10 with the 3 coloured,
  // the button is grey and Buy appears; with 10 of 10 the text is plain and Buy is hidden.
  if (have < need) {
    if (needItemCount)
      needItemCount->txt =
          fmt::format("<color={0}>{1}</color>/{2}", kShortColour, Global::NumFormat(have), Global::NumFormat(need));
    if (btnEnhance) btnEnhance->changeToGrey();
    if (arrow) GearManager::SetImage(arrow.get(), "enhance_arrow_lack");
    glows(false);
    if (needItemEventBtn) needItemEventBtn->SetVisible(true);
  } else {
    if (needItemCount) needItemCount->txt = fmt::format("{0}/{1}", Global::NumFormat(have), Global::NumFormat(need));
    if (needItemEventBtn) needItemEventBtn->SetVisible(false);
  }
  GearSysHelpUtils::SetMyItemIcon(needItemIcon.get(), row->baseItem);
  if (needItemTitle) needItemTitle->txt = Datas::getItemName(row->baseItem);
}

// Shows a new arm from the top; the old one is not looked at. Data() has to come before the last
// step, which looks up the odds through data. Data() stores the arm before its own guarded steps,
// so the odds belong to the new arm even when one of those fails.
void StrengthenTab::OnCurrentArmChanged(const Shared<Arm>&, const Shared<Arm>& newArm) {
  if (!newArm) return;
  guarded("0000000000 ChangeBaseAttr", true, [&] { ChangeBaseAttr(newArm); });
  guarded("111111111111111 CalculateLevelExperence", true, [&] { CalculateLevelExperence(newArm); });
  guarded("2222222222222222 Data", true, [&] { Data(newArm); });
  guarded("33333333333333 ProgressOnArmChanged", true, [&] { ProgressOnArmChanged(newArm->Experence()); });
  guarded("444444444444 ProgressOnArmChanged", true, [&] {
    const auto row = rowOf(data);
    // An arm without a row shows a base rate of 0.
    if (successRateBar) successRateBar->update(row ? row->bShowRate : 0);
    // A forge slot whose RuneId() is -1 holds no hammer, so null is passed and the odds are those
    // without one.
    SetStrengthenSuccessRate(selectUIItem && selectUIItem->RuneId() != -1 ? selectUIItem.get() : nullptr);
  });
}

// The level and the ore change at once, while the rest of the arm follows in ShowNumAnim() after
// showNumDelay, 0.4 seconds unless set otherwise.
void StrengthenTab::PlayPostEffects() {
  if (!data) return;
  callAfter("ShowNumAnim", showNumDelay, guard([this] { ShowNumAnim(); }));
  levelPanel(true);
  SetNeedItemData(data);
}

void StrengthenTab::ShowNumAnim() {
  Data(data);
  SetStrengthenSuccessRate(selectStrengthenDataItem.get());
  HideRingParticle();
  // Comes last: until the new numbers are shown, ProtocolStateNow() goes on reporting the state of
  // the finished attempt.
  protocolState = protocolStateNone;
}

void StrengthenTab::ShowToastText(const std::string& text) {
  if (!toastText) return;
  toastText->txt = text;
  // The place and height are set anew for each text, as an earlier long one may have left the box
  // at 80. A text taller than one line gets 80 in place of 70.
  toastText->rect = {0, 520, 640, 70};
  if (toastText->GetTxtHeight() > toastText->mystyle.lineHeight()) toastText->rect.height = 80;
  toastText->SetVisible(true);
  // The box opens for half a second, and only when that ends does the wait of 3 seconds start,
  // after which it is hidden.
  BothwayExtendAnim::StartAnim(toastText.get(), BothwayExtendAnim::ExtendStyle::UpDown, 0.5f, guard([this] {
                                 TimeStayAnimation::StartAnim(toastText.get(), 3,
                                                              guard([this] { toastText->SetVisible(false); }));
                               }));
}

// Each frame

void StrengthenTab::Update() {
  if (strengthenItemsView) strengthenItemsView->Update();
  UpdateHammerAnim();
  if (selectUIItem) selectUIItem->Update();
  for (const auto& button : skills) button->Update();
  if (resultPage) resultPage->Update();
  const float time = float(engine::clock::deltaTime());
  // The value runs up and down between minFlashRate and 1. With 0.3 and a speed of 1.2 one way
  // takes about 0.58 seconds.
  curFlashRate += enhanceFlashSpeed * time * float(flashDir);
  // The direction is set and not flipped. After a long frame the value may stay beyond the limit
  // for another frame, and flipping it each time would hold it there.
  if (curFlashRate >= 1) flashDir = -1;
  if (curFlashRate <= minFlashRate) flashDir = 1;
  curSliderRate += SliderFlashSpeed * time * float(SliderDir);
  if (curSliderRate >= 1) SliderDir = -1;
  if (curSliderRate <= minSliderRate) SliderDir = 1;
}

void StrengthenTab::Draw() {
  if (!visible) return;
  // A disabled tab is still painted but takes part in no other GUI event, so its buttons cannot
  // react.
  if (!tabEnabled && !IsPaint()) return;
  if (mActivated) mActivated(this);
  if (receiverActivated) receiverActivated(this);
  const auto withAlpha = [](const Ref<Label>& label, float value) {
    if (!label || !label->visible) return;
    label->alphaEnable = true;
    // Update() can carry a rate a little past 1, so it is clamped before it is used as alpha.
    label->alpha = std::clamp(value, 0.f, 1.f);
    label->Draw();
  };
  {
    const WidgetGroup group(*this);
    const bool disabled = !tabEnabled;
    // The GUI is disabled for the whole group and enabled again before the group ends, so that the
    // dialogs and the result page drawn afterwards still work.
    if (disabled) Gui::setEnabled(false);
    // The forge, behind everything that lies on it.
    drawAll(stoveBGLabel, stoveFireAnim0, stoveFireAnim1, stoveFireAnim2, strengthenItemFireBG);
    for (const auto& block : blocks) block->Draw();
    drawAll(strengthenItemIcon, selectUIItem, selectItemAnimLabel);
    drawAll(stoveLeftPlate, stoveRightPlate, stoveLeftRangeMask, stoveRightRangeMask, stoveExterior);
    if (ringParticle && ringParticle->visible) ringParticle->Draw();
    if (ringMatParticle && ringMatParticle->visible) ringMatParticle->Draw();
    withAlpha(runeFlash, curFlashRate);
    // The levels and the ore.
    drawAll(arrow, nextLevel, nextLvTxt, splitLineLabel, curEnhanceLevel, needItemIconBG, needItemIcon, needItemCount,
            needItemTitle, needItemEventBtn, nextLevelDesc, maxLevelPrompt, materialFlash);
    drawAll(btnEnhance);
    withAlpha(benEHFlash, curFlashRate);
    // The odds.
    drawAll(probabilityTxt, progressTip, lowTxt, highTxt, successRateBar, successRateLow, successRateHigh);
    if (successRateSlider && successRateBar) {
      const auto& bar = successRateBar->rect;
      // Centres the marker on the bar's end. A bar at x 100 and 400 wide with a value of 0.25 puts
      // a marker 20 wide at 190. The value is clamped so the marker stays with the bar.
      successRateSlider->rect.x =
          bar.x + bar.width * float(std::clamp(successRateBar->curValue, 0.0, 1.0)) - successRateSlider->rect.width / 2;
      withAlpha(successRateSlider, curSliderRate);
    }
    // The arm.
    drawAll(attrBg, nameBg, effectTxt, image, rareTex, attack, attackText, life, lifeText, trooplimit, trooplimitText,
            armname);
    if (legendaryFrame) legendaryFrame->Draw();
    {
      // The skill points and the strengthen level sit at the picture's edges, which keeps its shape on any screen.
      const GuiKeepsShape kept(image ? image->rect : Rect{});
      drawAll(star, enhanceLvIcon, enhanceLevel);
    }
    drawAll(itemOwner, skillButton);
    for (const auto& gem : lblGem) gem->Draw();
    for (const auto& button : skills) button->Draw();
    const Vec2 origin = Gui::groupOrigin();
    if (strengthenItemIcon) {
      const Rect& slot = strengthenItemIcon->rect;
      // The drag works in screen coordinates, so the group's origin is added. This is repeated on
      // each draw to follow a tab that moves.
      dragDropedTargetAbsRect = slot.moved(origin);
      const float bottom = strengthenItemsView ? strengthenItemsView->rect.y : slot.y + slot.height;
      // A hammer may be let go across the full width, from the top of the forge slot down to the
      // hammer list. With the origin at 100, the slot at 200 and the list at 700, the area starts
      // at 300 and is 500 high.
      canDropedAbsRect = {0, origin.y + slot.y, 640, bottom - slot.y};
    }
    if (needItemIcon) needItemAbsRect = needItemIcon->rect.moved(origin);
    for (const auto& prop : currProps) prop->Draw();
    for (const auto& gain : incProps) gain->Draw();
    drawAll(strengthenItemsView, hammerParticle);
    for (const auto& glint : trails) drawAll(glint);
    if (disabled) Gui::setEnabled(true);
  }
  // What flies between the list and the forge is placed on the whole screen.
  drawAll(needItemMirror, dragDropedHammer.Copy());
  // The label's visibility switches the swing on and off, even when hammerAnim does the drawing in
  // its place.
  if (hammerAnimLabel && hammerAnimLabel->visible) {
    if (hammerAnim)
      hammerAnim->Draw();
    else
      hammerAnimLabel->Draw();
  }
  // Drawn last, so that they lie over the forge and the flying hammer.
  drawAll(succFailDialog, toastText, resultPage);
}

// Takes down what Init() and the running effects set up. The registrations with GestureManager and
// GearData have to go, or both would keep calling a tab that is no longer in use.
void StrengthenTab::OnClear() {
  ReleaseInstantiateItems();
  StopHammerAnim();
  // The gesture manager is given plain pointers, so the hammers are taken out of it before the
  // list that shows them is cleared.
  for (StrengthenItem* item : entries()) GestureManager::Instance().RemoveTouchable(item);
  GestureManager::Instance().RemoveReceiver(this);
  GestureManager::Instance().RemoveTouchable(this);
  if (strengthenItemsView) strengthenItemsView->Clear();
  Super::OnClear();
  GearData::Instance().RemoveArmListener(listenerId);
  if (legendaryFrame) legendaryFrame->OnPopOver();
  // Drops calls that are still waiting, such as the delayed ShowNumAnim(), which would otherwise
  // run on a cleared tab.
  cancelAllCalls();
}

}  // namespace vellgard
