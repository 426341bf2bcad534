#include "gear/screens/GearArmLevelUpgrade.h"

#include <algorithm>

#include "app/Datas.h"
#include "app/SeedPlayer.h"
#include "core/Global.h"
#include "core/TexturePath.h"
#include "core/constants/Gear.h"
#include "engine/runtime/Clock.h"
#include "gear/GearManager.h"
#include "gear/GearNet.h"
#include "gear/GearTables.h"
#include "gear/Weaponry.h"
#include "gear/screens/ArmPanel.h"
#include "gear/screens/ArmSelectionGroup.h"
#include "gear/screens/GearWidgets.h"
#include "gear_views/GearData.h"
#include "gear_views/GearInformationTip.h"
#include "gear_views/GearScrollViewItem.h"
#include "gear_views/GearSkillItem.h"
#include "gear_views/SkillInformationMenu.h"
#include "net/http/LoomNet.h"
#include "ui/animation/ComponentAnimations.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/ScrollView.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr float kSegmentSeconds = 0.6f, kFloatSeconds = 1.6f;
/// Three flashes of a slot take about a second.
constexpr float kFlashAcceleration = 4 * glm::pi<float>();
constexpr const char* kCategories[] = {"Gear.AllCategories",       "Gear.BlacksmithWeaponTab",
                                       "Gear.BlacksmithPantsTab",  "Gear.BlacksmithHelmetTab",
                                       "Gear.BlacksmithShieldTab", "Gear.BlacksmithArmorTab"};

}  // namespace

VG_DESCRIBE(GearArmLevelUpgrade) {
  VG_FIELDS(armPanel, weaponsView, sequenceButton, sortButton, skillButton, floating, scrollBackground, flash,
            flashhilight, bonus, tip, resultPage, resultdelay, Testinit, TestSwitch, bottomleftEdge, bottomrightEdge,
            maskForRenderTex, OffsetY);
}

void GearArmLevelUpgrade::Init() {
  Super::Init();
  if (tip) {
    tip->CloseFinish = guard([this](const Value&) { HideTip(); });
    tip->CompareRequire(false);
  }
  gearTip = GearArmTip(tip.get());
  gearTip.Init();
  tipItem = showItem = nullptr;
  armPanel->Init(this);
  armSort.sequenceButton = sequenceButton.get();
  armSort.sortButton = sortButton.get();
  armSort.Init();
  armSort.OnSortChanged = [this] {
    armSelect.sortFunction = armSort.SortFunction();
    Hilighten();
  };
  sequenceButton->OnClick = guard([this] { armSelect.NextType(); });
  sortButton->OnClick = guard([this] {
    armSort.OnSequenceClick();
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
  armSelect.sortFunction = armSort.SortFunction();
  armSelect.OnSelect = [this](int) {
    armSelect.Reset = true;
    armSelect.UpdateCurrent(false);
    showCategory();
    HideTip();
  };
  armSelect.ArmsType = GearArmSelect::ArmsState::UnlockedNotArmedNotSelectArm;
  armSelect.ShowRedRect = false;
  armSelect.Init();
  armSelect.SelectedArm = [this] { return arm; };
  armSelect.SetShowJewl(false);
  // A glow for each slot, over the slot and a little inside it.
  for (const auto& old : flashes)
    if (old) old->OnPopOver();
  flashes.clear();
  for (std::size_t i = 0; i < armPanel->skills.size(); ++i) {
    auto& glow = engine::clone(*flash);
    const Rect slot = armPanel->skills[i]->rect;
    glow.rect = {armPanel->rect.x + slot.x - 8, armPanel->rect.y + slot.y - 8, slot.width + 16, slot.height + 16};
    glow.Init();
    glow.SetVisible(false);
    glow.from = 0.5f;
    glow.to = 0.8f;
    glow.accelerate = kFlashAcceleration;
    glow.SetTimes(3);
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
  scrollBgBasePos = scrollBackground ? scrollBackground->rect : Rect{};
  sequenceBaseY = sequenceButton->rect.y;
  sortBtnBasePos = sortButton->rect.position();
  skillBtnBaseY = skillButton ? skillButton->rect.y : 0;
  maskBaseY = maskForRenderTex ? maskForRenderTex->rect.y : 0;
  edgeBasePos = bottomleftEdge ? bottomleftEdge->rect.position() : Vec2{};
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
  auto& net = GearNet::Instance();
  net.OnUnLockOK = guard(
      [this](int id, int old, int experence, int count, int oldLv) { OnUnLockOK(id, old, experence, count, oldLv); });
  net.OnUnLockNotOK = guard([this](const std::string& msg, const std::string& code) { OnUnLockNotOK(msg, code); });
  showCategory();
}

void GearArmLevelUpgrade::showCategory() {
  sequenceButton->txt = Datas::getArString(kCategories[std::clamp(armSelect.CurrentType(), 0, 5)]);
}

void GearArmLevelUpgrade::OnPush(const Value& param) {
  const Hash args = param.as<Hash>();
  Shared<Arm> chosen = args && args.has("armItem") ? args["armItem"].value().as<Shared<Arm>>() : nullptr;
  OnSelect(chosen ? chosen : GearData::Instance().CurrentArm());
}

void GearArmLevelUpgrade::OnSelect(const Shared<Arm>& value) {
  if (!value) return;
  arm = value;
  armSelect.Reset = true;
  armPanel->TheArm(value);
  armSelect.UpdateCurrent(true);
  armPanel->OnExperenceChanged(value->Experence());
}

void GearArmLevelUpgrade::RefreshOnShow() {
  if (arm) armPanel->OnCurrentArmChanged(nullptr, arm);
}

void GearArmLevelUpgrade::UpdateSelectItems(const Shared<Arm>& material) { armPanel->UpdateSelectItems(material); }

bool GearArmLevelUpgrade::SelectionFull() const { return armPanel->Selection().IsFull(); }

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
    if (mShowState == 1) layoutListArea(ItemInScreenplay.data->S);
  } else if (mShowState == 0) {
    ItemOutScreenplay.Update();
    if (mShowState == 0) layoutListArea(1 - ItemOutScreenplay.data->S);
  }
}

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
  const bool front = menu && menu->GetTopUIInStack() == this;
  if (type == "change_gear_item_state" && front) {
    if (body.as<std::string>() == "fold") Fold();
    if (body.as<std::string>() == "expand") Expand();
  } else if (type == "CancelRareGears" && front) {
    armPanel->DeSelectRares();
  }
}

void GearArmLevelUpgrade::OnUnLockOK(int id, int old, int experence, int curCount, int oldLv) {
  waiting = false;
  try {
    auto& panel = *armPanel;
    const int beginIndex = panel.GetCurSkillCount(), endIndex = curCount;
    const std::vector<int> ids = panel.Selection().GetUpgradeIDs();
    floating->txt = Datas::getArString("Gear.EquipmentEXP") + "+" + std::to_string(experence - old);
    floating->SetTextColor(Color{14 / 255.f, 227 / 255.f, 16 / 255.f, 1});
    floating->SetVisible(false);
    const auto& thresholds = panel.LevelExperence();
    if (old >= experence || thresholds.empty() || !arm) return;
    progressScreenplay.clear();
    finalExperence = experence;
    auto& player = SeedPlayer::Instance();
    for (int level = 1; level < std::ssize(thresholds); ++level) {
      const int k = level - 1;
      const auto skill = arm->SkillAt(k);
      if (old >= thresholds[std::size_t(level)] || !skill || skill->ID() == Constant::Gear::NullSkillID) continue;
      Segment part{std::max(thresholds[std::size_t(k)], old), 0, -1};
      if (experence < thresholds[std::size_t(level)]) {
        part.to = experence;
        progressScreenplay.push_back(part);
        break;
      }
      part.to = thresholds[std::size_t(level)];
      progressScreenplay.push_back(part);
      progressScreenplay.push_back({part.to, part.to, k});
      arm->SetStarLevel(level);
      // The realm adds what the arm's might grows by; the next refresh agrees with this.
      player.setMight(player.getMight() + GearManager::GetArmMight(arm->GDSID(), level) -
                      GearManager::GetArmMight(arm->GDSID(), level - 1));
    }
    activePosState = {};
    int might = 0;
    for (int j = beginIndex; j < endIndex; ++j) {
      if (j < std::ssize(activePosState)) activePosState[std::size_t(j)] = true;
      might += GearManager::GetArmMight(arm->GDSID(), j + 1);
    }
    if (beginIndex < endIndex) {
      ShowResultPage(arm, beginIndex, endIndex, might);
      hilightRate = Testinit;
      hilightDir = 1;
    }
    RemoveEatenItems(ids, arm->StarLevel() >= arm->SkillCount());
    segment = 0;
    segmentTime = 0;
    OnComposedBegin();
    armSelect.UpdateCurrent(true);
  } catch (const std::exception& failure) {
    Global::Log(failure.what());
    LoomNet::reportErrorToServer("CLIENT_EXCEPTION", {}, "", std::string(failure.what()) + " 1111111111 OnUnLockOK",
                                 true);
  }
}

void GearArmLevelUpgrade::OnComposedBegin() {
  isComposedAnimated = true;
  SoundMgr::instance().PlayRelativeToGear(Constant::GearSoundName::IncreaseGearEXP);
}

void GearArmLevelUpgrade::OnComposedFinish() {
  isComposedAnimated = false;
  progressScreenplay.clear();
  armPanel->OnExperenceChanged(finalExperence);
  floatTime = 0;
  floating->SetVisible(true);
  if (std::exchange(resultPending, false))
    callAfter("StartResultPageAnim", resultdelay, guard([this] { StartResultPageAnim(); }));
}

void GearArmLevelUpgrade::OnBeginFlash(int slot) {
  flashindex = slot;
  if (slot >= 0 && slot < std::ssize(flashes) && flashes[std::size_t(slot)]) {
    FlashLabel& glow = *flashes[std::size_t(slot)];
    glow.txt.clear();
    glow.SetVisible(true);
    glow.Begin(0.5f, 0.8f, 3);
  }
  if (bonus) {
    bonus->SetVisible(true);
    bonus->Begin(0.2f, 0.8f, 3);
  }
  isLevelupTip = true;
  SoundMgr::instance().PlayRelativeToGear(Constant::GearSoundName::OnlockGear);
}

void GearArmLevelUpgrade::FlashFinish(int slot) {
  isLevelupTip = false;
  if (slot >= 0 && slot < std::ssize(flashes) && flashes[std::size_t(slot)]) {
    flashes[std::size_t(slot)]->SetVisible(false);
  }
  if (bonus) bonus->SetVisible(false);
  if (slot == flashindex) flashindex = -1;
}

void GearArmLevelUpgrade::OnUnLockNotOK(const std::string&, const std::string& errorCode) {
  waiting = false;
  ErrorMgr::instance().PushError("", Datas::getArString("Error.err_" + errorCode));
}

void GearArmLevelUpgrade::RemoveEatenItems(const std::vector<int>& ids, bool isMax) {
  armPanel->ResetPreviewNum();
  auto& group = armPanel->Selection();
  if (isMax)
    group.FoldAndDeselect();
  else
    group.DeSelectAll();
  auto& weaponry = GearManager::Instance().GearWeaponry();
  for (const int id : ids) {
    const auto eaten = weaponry.GetArm(id);
    weaponry.RemoveArm(id);
    GearData::Instance().RemoveArm(eaten);
  }
}

void GearArmLevelUpgrade::ShowResultPage(const Shared<Arm>& shownArm, int begin, int end, int might) {
  resultPage->SetVisible(false);
  SetDisabled(true);
  pendingBegin = begin;
  pendingEnd = end;
  pendingMight = might;
  resultPage->SetData(shownArm, begin, end, might);
  // The page opens once the bar has played.
  resultPending = true;
}

void GearArmLevelUpgrade::StartResultPageAnim() { resultPage->StartAnim(); }

/// The bar fills part by part; a slot's glow holds it until the glow has played.
void GearArmLevelUpgrade::stepPlayback(float dt) {
  if (!isComposedAnimated || flashindex >= 0) return;
  if (segment >= progressScreenplay.size()) return OnComposedFinish();
  const Segment part = progressScreenplay[segment];
  if (part.flashSlot >= 0) {
    ++segment;
    return OnBeginFlash(part.flashSlot);
  }
  segmentTime += dt;
  const float share = std::min(segmentTime / kSegmentSeconds, 1.f);
  armPanel->OnExperenceChanged(part.from + int(float(part.to - part.from) * share));
  if (share < 1) return;
  ++segment;
  segmentTime = 0;
}

// The arm tip

void GearArmLevelUpgrade::CheckShowTip(GearScrollViewItem* row) {
  if (!row || !row->TheArm()) return;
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
  if (auto* menu = ArmMenu::Open()) menu->SetEnableTabClick(false);
  armPanel->ChangeBtnClickState(false);
  gearTip.SetIsShowCompare(false);
  gearTip.ShowTip(row->TheArm());
  tipItem = showItem = row;
  row->Hilighten();
}

void GearArmLevelUpgrade::ChangeTip(GearScrollViewItem* row) {
  if (tipItem && tipItem.get() != row) tipItem->Darken();
  tip->CompareRequire(false);
  gearTip.ChangeTip(row->TheArm());
  tipItem = showItem = row;
  row->Hilighten();
}

bool GearArmLevelUpgrade::HideTip() {
  if (auto* menu = ArmMenu::Open()) menu->SetEnableTabClick(true);
  armPanel->ChangeBtnClickState(true);
  if (!IsShowTip()) return false;
  gearTip.CloseTip();
  if (tipItem) tipItem->Darken();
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

void GearArmLevelUpgrade::DrawFlash() {
  for (std::size_t i = 0; i < activePosState.size() && i < armPanel->skills.size(); ++i) {
    if (!activePosState[i] && !TestSwitch) continue;
    // A slot without a skill stays dark, though the level opened it.
    const auto skill = arm ? arm->SkillAt(int(i)) : nullptr;
    if (!TestSwitch && (!skill || skill->ID() == Constant::Gear::NullSkillID)) continue;
    // The slot is lit by copies of its own pictures laid over it as light: its frame at the glow's strength, and its
    // skill at a third of that.
    const Label& icon = *armPanel->skills[i];
    const Rect slot = icon.rect.moved({armPanel->rect.x, armPanel->rect.y});
    const float rate = std::clamp(hilightRate, 0.f, 1.f);
    Gui::picture(slot, icon.mystyle.normal.background, {Color::white().withAlpha(rate), engine::Effect::Additive});
    if (skill && skill->ID() != Constant::Gear::NullSkillID)
      Gui::picture(slot, Picture::find(TexturePath::GEAR + GearManager::GetSkillNewImageName(skill, true)),
                   {Color::white().withAlpha(rate * 0.33f), engine::Effect::Additive});
  }
}

void GearArmLevelUpgrade::Update() {
  const float dt = float(engine::clock::deltaTime());
  if (enableScrollTouch) weaponsView->Update();
  stepListArea();
  armPanel->Update();
  for (const auto& glow : flashes)
    if (glow && glow->visible) glow->Update();
  stepPlayback(dt);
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
  if (hilightRate >= 0.7f) hilightDir = -1;
  if (hilightRate <= 0.2f) hilightDir = 1;
  gearTip.Update();
  resultPage->Update();
}

void GearArmLevelUpgrade::Draw() {
  if (!visible) return;
  {
    const WidgetGroup group(*this);
    if (!disabled || IsPaint()) {
      DrawDecor();
      armPanel->Draw();
      drawAll(scrollBackground, bottomleftEdge, bottomrightEdge);
      weaponsView->Draw();
      drawAll(maskForRenderTex);
      drawAll(sequenceButton, sortButton, skillButton);
      DrawFlash();
      for (const auto& glow : flashes) drawAll(glow);
      drawAll(flashhilight);
      if (isLevelupTip) drawAll(bonus);
      if (floating->visible) {
        const Rect base = armPanel->image->rect;
        const float rise = std::max(floatTime, 0.f) * 60;
        floating->rect = {armPanel->rect.x + base.x - 40, armPanel->rect.y + base.y + base.height * 0.5f - rise,
                          base.width + 80, 40};
        floating->alphaEnable = true;
        floating->alpha = 1 - std::max(floatTime, 0.f) / kFloatSeconds;
        floating->Draw();
      }
    }
  }
  gearTip.Draw();
  resultPage->Draw();
}

void GearArmLevelUpgrade::OnInActive() { HideTip(); }

void GearArmLevelUpgrade::OnPopOver() {
  HideTip();
  gearTip.OnPopOver();
  armPanel->OnPopOver();
  for (const auto& glow : flashes)
    if (glow) glow->OnPopOver();
  flashes.clear();
  weaponsView->Clear();
  GearScrollViewItem::CurShowState = 0;
  mShowState = 2;
  layoutListArea(0);
  auto& net = GearNet::Instance();
  net.OnUnLockOK = nullptr;
  net.OnUnLockNotOK = nullptr;
  arm = nullptr;
}

}  // namespace vellgard
