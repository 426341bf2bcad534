// The strengthen tab's attempt: the hammers, the odds they give, the request, and what its answer changes.
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "engine/device/Device.h"
#include "gamedata/tables/GearLevelUpDataTable.h"
#include "gear/GearManager.h"
#include "gear/screens/EnhanceReultPage.h"
#include "gear/screens/StrengthenTab.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "ui/animation/ComponentAnimations.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

using QVR::DataTable::GearLevelUpDataTable;

// Looks up the table row for the arm's present skill level, so the same arm gives another row once
// its level changes. The result is null without an arm or when the table has no row, and the
// callers check for that before reading hammers or odds.
engine::Shared<QVR::DataTable::GearLevelUp> rowOf(const Shared<Arm>& arm) {
  return arm ? GearLevelUpDataTable::GetInstance().GetArmLevelData(arm->GDSID(), arm->SkillLevel()) : nullptr;
}

}  // namespace

// Walks the view afresh on each call and skips objects of any other type. The pointers are
// borrowed from the view, so they should not be kept past a Clear().
std::vector<StrengthenItem*> StrengthenTab::entries() const {
  std::vector<StrengthenItem*> found;
  if (!strengthenItemsView) return found;
  for (int i = 0; i < strengthenItemsView->numUIObject(); ++i)
    if (auto* item = dynamic_cast<StrengthenItem*>(strengthenItemsView->getUIObjectAt(i).get())) found.push_back(item);
  return found;
}

// Callers check strengthenItemsView and entry first, since both are dereferenced here.
StrengthenItem& StrengthenTab::addEntry() {
  // Counted before the new entry goes in, so it equals the position that entry will take;
  // showHammerHighlight later uses it to find the entry again.
  const int index = strengthenItemsView->numUIObject();
  auto* made = static_cast<StrengthenItem*>(
      GearManager::AddListItem(*strengthenItemsView, kMostHammers, Value::box(StrengthenItem::kEmpty), *entry));
  made->SetIndexInList(index);
  made->SetVisible(true);
  // Without this registration the entry would not be among the touchables OnGesture searches, and
  // the hammer could not be dragged or double-tapped.
  GestureManager::Instance().RegistTouchable(made);
  return *made;
}

void StrengthenTab::InitStrengthenItems() {
  if (viewInited || !strengthenItemsView || !entry) return;
  // Set before the row is looked up, so an arm without a row uses up the single initialisation
  // too. UpdateMyStrengthenItems adds whatever entries are lacking later.
  viewInited = true;
  const auto row = rowOf(data);
  if (!row) return;
  strengthenItemsView->Clear();
  for (const auto& hammer : row->itemList) {
    StrengthenItem& item = addEntry();
    // Just the hammer's id is known here; the material and its count stay at -1 until
    // UpdateMyStrengthenItems fills them in.
    item.Data({hammer.id, -1, -1, -1});
    item.SetOnClickDelegate([this](StrengthenItem* tapped) { OnClickStrengthenItem(tapped); },
                            [this](StrengthenItem* tapped) { OnSelectItemFunction(tapped); });
  }
  strengthenItemsView->AutoLayout();
}

// Brings the tab in line with the arm's present level: figures first, then the hammers, reusing
// entries by position and adding one where the row has more hammers than the list. A chosen hammer
// that has run out or changed is dropped or replaced on the way.
void StrengthenTab::UpdateMyStrengthenItems(int needItemId, int needItemCnt) {
  // Caught on its own, so a failure while drawing the arm's figures is logged and the hammer list
  // is still updated.
  try {
    ChangeBaseAttr(data);
  } catch (const std::exception& failure) {
    Global::Log(std::string("888888888888 ChangeBaseAttr") + failure.what());
  }
  try {
    const auto row = rowOf(data);
    // With no row there is nothing to strike with: the selection is dropped, the list emptied and
    // the effect text hidden. The two steps have separate handlers, so a failure in the first does
    // not keep the second from running.
    if (!row) {
      try {
        NullSelect();
      } catch (const std::exception& failure) {
        Global::Log(std::string("1111111111111 ChangeBaseAttr") + failure.what());
      }
      try {
        if (strengthenItemsView) {
          strengthenItemsView->Clear();
          strengthenItemsView->AutoLayout();
        }
        for (const Ref<Label>* part : {&effectTxt})
          if (*part) (*part)->SetVisible(false);
      } catch (const std::exception& failure) {
        Global::Log(std::string("2222222222222222 ChangeBaseAttr") + failure.what());
      }
      return;
    }
    if (effectTxt) effectTxt->SetVisible(true);
    if (!strengthenItemsView || !entry) return;
    for (std::size_t i = 0; i < row->itemList.size(); ++i) {
      // Read again on each pass, because addEntry may have lengthened the view in the pass before.
      auto list = entries();
      StrengthenItem* item = i < list.size() ? list[i] : nullptr;
      if (!item) {
        item = &addEntry();
        strengthenItemsView->AutoLayout();
      }
      const int hammer = row->itemList[i].id;
      item->Data({hammer, needItemId, needItemCnt, -1});
      item->SetOnClickDelegate([this](StrengthenItem* tapped) { OnClickStrengthenItem(tapped); },
                               [this](StrengthenItem* tapped) { OnSelectItemFunction(tapped); });
      if (selectUIItem) {
        selectUIItem->UpdateItemDatas();
        // The last hammer of the chosen kind may just have been spent. NullSelect forgets the
        // chosen entry without darkening it, so the entry is darkened here by hand.
        if (selectUIItem->RuneId() == hammer && MyItems::instance().countForItem(hammer) < 1) {
          NullSelect();
          item->Darken();
        }
      }
      // The fourth place can hold a different hammer at another level. Say the ids were 1, 2, 3, 4
      // with 4 chosen, and are now 1, 2, 3, 5: the chosen entry already carries 5, which is not
      // among the first three, while selectUIItem still carries 4. It then takes over 5 if the
      // player owns one; otherwise the selection is dropped.
      if (i == 3 && selectStrengthenDataItem && selectUIItem) {
        const int chosen = selectStrengthenDataItem->GetHammerId();
        bool amongFirst = false;
        for (std::size_t k = 0; k < 3 && k < row->itemList.size(); ++k) amongFirst |= row->itemList[k].id == chosen;
        if (!amongFirst && selectUIItem->RuneId() != hammer) {
          if (MyItems::instance().countForItem(hammer) >= 1) {
            selectUIItem->Data(item->Data());
          } else {
            NullSelect();
            item->Darken();
          }
        }
      }
    }
  } catch (const std::exception& failure) {
    Global::Log(std::string("000000000000 UpdateMyStrengthenItems") + failure.what());
  }
}

// Choosing a hammer

void StrengthenTab::OnClickStrengthenItem(StrengthenItem* item) {
  if (!item) return;
  // The bar shows the odds of the blow that Strengthen strikes. A tap on a hammer's picture therefore does what its
  // button does, and a hammer the player has none of is not taken up at all: neither lit, nor named "Cancel", nor
  // counted in the odds, since the blow could not carry it.
  if (MyItems::instance().countForItem(item->GetHammerId()) < 1) {
    ShowToastText(Datas::getArString("Gear.TipsOfNoHammer"));
    return;
  }
  // This call toggles, so selectStrengthenDataItem afterwards tells which way the tap went: it is
  // the tapped item if the hammer was taken up, and empty if it was put back.
  OnSelectItemFunction(item);
  // The forge glows while it holds the hammer tapped; a second tap takes the hammer out and the glow with it.
  if (selectStrengthenDataItem.get() == item)
    PlaySelectItemAnim();
  else
    StopSelectItemAnim();
}

// Selects an entry, or releases it when it is the one already selected. The item must not be null.
void StrengthenTab::OnSelectItemFunction(StrengthenItem* item) {
  // Compared before anything is changed, as NullSelect and the assignment below both overwrite the
  // old selection.
  const bool again = selectStrengthenDataItem && selectStrengthenDataItem.get() == item;
  if (selectStrengthenDataItem) selectStrengthenDataItem->Darken();
  hideHammerHighlight();
  if (again) {
    NullSelect();
    return;
  }
  item->Hilighten();
  selectStrengthenDataItem = item;
  // The blow and the odds are read from selectUIItem, not from the list entry, so it has to
  // receive the data before the rate is worked out.
  if (selectUIItem) selectUIItem->Data(item->Data());
  SetStrengthenSuccessRate(selectUIItem.get());
  showHammerHighlight(item->GetIndexInList());
  if (benEHFlash) benEHFlash->SetVisible(true);
  if (runeFlash) runeFlash->SetVisible(true);
}

// Returns the tab to a blow without a hammer: selectUIItem becomes the empty item, whose id of -1
// the request and the odds treat as none. The list entry keeps its lit look, so callers that leave
// it in the list darken it themselves.
void StrengthenTab::NullSelect() {
  if (selectUIItem) selectUIItem->Data(StrengthenItem::kEmpty);
  selectStrengthenDataItem = {};
  SetStrengthenSuccessRate(nullptr);
  hideHammerHighlight();
  if (benEHFlash) benEHFlash->SetVisible(false);
  if (runeFlash) runeFlash->SetVisible(false);
}

void StrengthenTab::showHammerHighlight(int index) {
  if (!hammerParticle || !strengthenItemsView) return;
  const auto list = entries();
  // An index outside the list leaves the highlight as it was.
  if (index < 0 || index >= std::ssize(list)) return;
  const Rect& place = list[std::size_t(index)]->rect;
  const Rect& view = strengthenItemsView->rect;
  // Over the entry's left corner: its right corner holds the count of hammers owned.
  hammerParticle->rect = {view.x + place.x + 2, view.y - 6, hammerParticle->rect.width, hammerParticle->rect.height};
  hammerParticle->SetVisible(true);
}

void StrengthenTab::hideHammerHighlight() {
  if (hammerParticle) hammerParticle->SetVisible(false);
}

// The odds

void StrengthenTab::SetStrengthenSuccessRate(const StrengthenItem* item) {
  if (!successRateBar) return;
  const auto row = rowOf(data);
  if (!row) {
    successRateBar->update(0);
    return;
  }
  // Without a hammer the bar runs to the level's base rate alone, and the furnace doors stay where
  // they are.
  if (!item || item->RuneId() == -1) {
    animateRate(row->bShowRate, false);
    return;
  }
  const auto hammer = std::ranges::find_if(row->itemList, [&](const auto& h) { return h.id == item->RuneId(); });
  if (hammer == row->itemList.end()) return;
  // showRate counts ten-thousandths while bShowRate is already a fraction. A hammer of 2500 on a
  // base of 0.5 gives 0.25 + 0.5 = 0.75; one of 7000 would give 1.2 and is held at 1.
  const float target = std::min(float(hammer->showRate) / 10000 + row->bShowRate, 1.f);
  // A bar already at the target is left alone, so choosing the same odds again starts no new
  // animation.
  if (std::abs(float(successRateBar->curValue) - target) < 0.001f) return;
  animateRate(target, true);
}

// One animation runs a share from 0 to 1, and bar and doors are both interpolated from where they
// stand now. From 0.2 to 0.6, a share of 0.5 puts the bar at 0.4. The doors head for target times
// stovePlateMoveMax, so better odds open them wider.
void StrengthenTab::animateRate(float target, bool moveDoors) {
  const float from = float(successRateBar->curValue);
  const float doorFrom = doorOpening;
  const auto anim = AdvancedValueAnim::StartAnim(
      successRateBar.get(), 0, 1, guard([this, from, target, doorFrom, moveDoors](float share) {
        successRateBar->update(from + (target - from) * share);
        if (moveDoors) setDoors(doorFrom + (target * stovePlateMoveMax - doorFrom) * share);
      }),
      guard([this, target, moveDoors] {
        // Sets the exact end values, whatever share the last step happened to reach.
        successRateBar->update(target);
        if (moveDoors) setDoors(target * stovePlateMoveMax);
      }));
  anim->mulSpeed = 5;
}

void StrengthenTab::setDoors(float opening) {
  // Kept so the next animation starts from the present opening. The plates are placed from their
  // start positions, not moved by a difference, so repeated calls do not add up.
  doorOpening = opening;
  if (stoveLeftPlate) stoveLeftPlate->rect.x = stoveLeftPlateStartX - opening;
  if (stoveRightPlate) stoveRightPlate->rect.x = stoveRightPlateStartX + opening;
}

// The attempt

void StrengthenTab::OnClickEnhance() {
  if (!data) return;
  // An id of -1 means a blow without a hammer; the request carries it as it stands, and
  // ApplyStrengthenAnswer then takes no hammer from the bag.
  const int hammer = selectUIItem ? selectUIItem->GetHammerId() : -1;
  const int price = selectUIItem && hammer != -1 ? selectUIItem->GetCostGems() : -1;
  // Checked before the back key, the rings and the tab are touched, so a refusal leaves nothing to
  // undo.
  if (!Payment::instance().CheckGems(price)) return;
  if (auto* menu = ArmMenu::Open(); menu && !engine::device::isIOS()) menu->SetIsBack(false);
  ShowRingParticle();
  LoomNetReqStrengthen(data->PlayerID(), hammer);
}

// Shared by the enhance button and the dragged hammer. It reads data at once, so callers make sure
// an arm is shown.
void StrengthenTab::LoomNetReqStrengthen(int strengthenItemUniqId, int hammerItemId) {
  const int level = data->SkillLevel();
  currHammerItemId = hammerItemId;
  // Remembered because the answer overwrites the arm's own level before the outcome is judged.
  requestedFromLevel = level;
  protocolState = protocolStateSended;
  // The answer changes the arm and the bag even when the player has left the tab before it came.
  const Shared<Arm> arm = data;
  const Ref<StrengthenTab> tab = this;
  LoomNet::ReqGearStrengthen(
      {{"enUniqId", std::to_string(strengthenItemUniqId)},
       {"itemId", std::to_string(hammerItemId)},
       {"type", "items"},
       {"cid", std::to_string(GameMain::instance().getCurCityId())},
       {"fromLv", std::to_string(level)},
       {"toLv", std::to_string(level + 1)}},
      [arm, hammerItemId, tab](const Hash& answer) {
        // The bag, gems and level are settled first, so that everything the tab then shows is read
        // from up-to-date values.
        ApplyStrengthenAnswer(arm, hammerItemId, answer);
        if (tab) tab->ReqStrengthenOk(answer);
      },
      // A lost answer is retried: the realm may have struck the blow, and a retry brings its answer again.

      guard([this](const std::string& text, const std::string& code) { ReqStrengthenError(text, code); }));
}

void StrengthenTab::ApplyStrengthenAnswer(const Shared<Arm>& arm, int hammerItemId, const Hash& answer) {
  // The hammer is spent whether or not the level rose.
  if (hammerItemId != -1) MyItems::instance().subtractItem(hammerItemId, 1);
  if (const int gems = answer["costGems"].toInt(); gems > 0)
    Payment::instance().SubtractGems(gems, !(answer.has("isWorldGem") && answer["isWorldGem"].toBool()));
  if (answer.has("costItemCnt") && answer["costItemCnt"].toInt() > 0)
    MyItems::instance().subtractItem(answer["costItemId"].toInt(), answer["costItemCnt"].toInt());
  // The level comes from the answer and is not counted up here, so a failed blow simply writes the
  // old level back.
  if (arm) arm->SetSkillLevel(answer["currentLevel"].toInt());
  GameMain::instance().seedUpdate(false);
}

void StrengthenTab::ReqStrengthenOk(const Hash& answer) {
  Global::Log("ReqStrengthenOk");
  protocolState = protocolStateResponseOk;
  protocolResult = answer;
  // A blow succeeded if the level differs from the one it was sent from: sent from 7, an answer of
  // 7 is a failure and 8 a success.
  const bool success = requestedFromLevel != answer["currentLevel"].toInt();
  if (selectUIItem && selectUIItem->RuneId() != -1)
    PlayTrail("successPath", ringParticle.get(), trailParticalPrefab.get());
  PlayTrail("successPathMat", trailMaterialStart.get(), trailParticalPrefab.get());
  if (ringParticle) ringParticle->SetVisible(false);
  if (ringMatParticle) ringMatParticle->SetVisible(false);
  // The wait lets the glints travel before the result opens. If a hammer is swinging,
  // UpdateHammerAnim may call OnResponseServer earlier; the later call then finds protocolResult
  // already taken.
  callAfter("OnResponseServer", success ? 0.8 : 0.5, guard([this] { OnResponseServer(); }));
}

void StrengthenTab::ReqStrengthenError(const std::string& text, const std::string& code) {
  Global::Log("ReqStrengthenError.errorCode:" + code + " and errorMsg:" + text);
  protocolState = protocolStateResponseFail;
  protocolResult = Hash{{"ok", false}, {"errorCode", code}, {"errorMsg", text}};
  if (ringParticle) ringParticle->SetVisible(false);
  if (ringMatParticle) ringMatParticle->SetVisible(false);
  HideRingParticle();
  // Called before ReadLevelAgain because, while the menu is held, it sets the state back to none,
  // which the redraw there requires.
  OnResponseServer();
  ErrorMgr::instance().PushError("", LoomNet::localError(code));
  ReadLevelAgain();
}

void StrengthenTab::ReadLevelAgain() {
  // The ruler's other device may have struck the arm meanwhile, and the realm refuses a blow from any other level.
  // While the gear screens are open the arms are not read again, so the arm's level alone is taken from the realm.
  const Shared<Arm> arm = data;
  if (!arm) return;
  LoomNet::knightGearList(guard([this, arm](const Hash& answer) {
                            // The arm asked about is corrected even if the tab has moved on to
                            // another one meanwhile.
                            for (const Hash& entry : answer.child("gearList").values())
                              if (entry.child("uid").toInt() == arm->PlayerID())
                                arm->SetSkillLevel(entry.child("cl").toInt());
                            // Redraws only if that arm is still shown and no blow is under way, so
                            // a late reading does not disturb a new attempt.
                            if (data == arm && protocolState == protocolStateNone) Data(arm);
                          }),
                          hearingLostAnswers([](const std::string&, const std::string&) {}));
}

// The blow is shown even under a pop-up that opened over the arm menu by itself meanwhile, such as a new level's:
// the menu's back key and tabs wait for it, and would otherwise wait for good.
void StrengthenTab::OnResponseServer() {
  if (!ArmMenu::Held()) return;
  if (protocolState == protocolStateResponseFail) {
    protocolState = protocolStateNone;
  } else if (protocolState == protocolStateResponseOk && protocolResult && data) {
    // Copied and then cleared, so a second call for the same blow opens no second result page.
    const Hash answer = protocolResult;
    protocolResult = {};
    // The bag, the gems and the arm took the answer when it came; here it is shown.
    if (selectUIItem && selectUIItem->RuneId() != -1) selectUIItem->UpdateItemDatas();
    // The arm's own level cannot serve here: ApplyStrengthenAnswer has already set it to
    // currentLevel, and every blow would look like a failure.
    const int oldLevel = requestedFromLevel;
    auto& levels = GearLevelUpDataTable::GetInstance();
    if (answer["currentLevel"].toInt() == oldLevel) {
      ShowResultPage(oldLevel, levels.GetStrengthenMight(data->GDSID(), oldLevel, false), false);
      Data(data);
      protocolState = protocolStateNone;
      SoundMgr::instance().PlayRelativeToGear("SFX_5_GearUp_Fail_v01");
    } else {
      ShowResultPage(oldLevel + 1, levels.GetStrengthenMight(data->GDSID(), oldLevel, true), true);
    }
  }
  currHammerItemId = -1;
  StopSelectItemAnim();
  if (auto* menu = ArmMenu::Held(); menu && !engine::device::isIOS()) menu->SetIsBack(true);
}

void StrengthenTab::ShowResultPage(int level, int might, bool success) {
  if (!resultPage) return;
  resultPage->rect = {0, 170, 640, 600};
  resultPage->CouldClose = false;
  resultPage->SetVisible(true);
  // Holds off gestures on the tab behind the page; HideFunc lifts this again.
  setEnabled(false);
  resultPage->SetData(level, might, success);
  // CouldClose turns true only after the page has unfolded and a further stay has run out, so a
  // hasty tap cannot dismiss the result unseen.
  BothwayExtendAnim::StartAnim(resultPage.get(), BothwayExtendAnim::ExtendStyle::UpDown, 0.6f, guard([this] {
                                 TimeStayAnimation::StartAnim(resultPage.get(), 1,
                                                              guard([this] { resultPage->CouldClose = true; }));
                               }));
}

void StrengthenTab::ShowRingParticle() {
  // The ring shows what goes into the blow: one for a hammer, the other for material alone. Just
  // the visible one is started below.
  const bool hammer = selectUIItem && selectUIItem->RuneId() != -1;
  if (ringParticle) ringParticle->SetVisible(hammer);
  if (ringMatParticle) ringMatParticle->SetVisible(!hammer);
  for (const Ref<RotateUI>* ring : {&ringParticle, &ringMatParticle})
    if (*ring && (*ring)->visible) (*ring)->Begin();
  SoundMgr::instance().PlayRelativeToGear("SFX_6_Anvil_v02");
  setEnabled(false);
  if (auto* menu = ArmMenu::Open()) menu->SetEnableTabClick(false);
}

void StrengthenTab::HideRingParticle() {
  // Hides no ring itself, as ReqStrengthenError has done that already; it only delays the release
  // of the tab by a second.
  callAfter("HideFunc", 1, guard([this] { HideFunc(); }));
}

// Lifts the lock set by ShowRingParticle or by a hammer flying to the forge. It asks for the held
// menu, not the open one, so the tabs are freed even under a pop-up.
void StrengthenTab::HideFunc() {
  setEnabled(true);
  if (auto* menu = ArmMenu::Held()) menu->SetEnableTabClick(true);
}

// Only records the flag; OnGesture reads it and ignores touches while it is false.
void StrengthenTab::setEnabled(bool enable) { tabEnabled = enable; }

void StrengthenTab::OnClickNeedItemBtn() {
  if (!data || data->IsMaxLevel()) return;
  const int material = GetNeedItemId(data);
  if (material == -1) return;
  MenuMgr::Instance().PushMenu(kMatMenu, Hash{{"data", material}}, "trans_pop");
}

void StrengthenTab::PlaySelectItemAnim() {
  if (!selectItemAnimLabel) return;
  selectItemAnimLabel->SetVisible(true);
  AlphaFlareAnim::StartAnim(selectItemAnimLabel.get(), -1)->upperLimit = 0.8f;
}

// Also reached when no glow is running, for instance after a blow struck without a hammer.
void StrengthenTab::StopSelectItemAnim() {
  if (!selectItemAnimLabel) return;
  selectItemAnimLabel->SetVisible(false);
  AlphaFlareAnim::StopAnim(selectItemAnimLabel.get(), false);
}

}  // namespace vellgard
