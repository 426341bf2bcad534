#include "gear/screens/GearArmLevelUpgrade.h"

#include <algorithm>

#include "app/Datas.h"
#include "core/Global.h"
#include "core/constants/Gear.h"
#include "engine/runtime/Clock.h"
#include "gear/GearManager.h"
#include "gear/GearNet.h"
#include "gear/GearTables.h"
#include "gear/Weaponry.h"
#include "gear/screens/ArmPanel.h"
#include "gear/screens/ArmSelectionGroup.h"
#include "gear_views/GearData.h"
#include "gear_views/GearScrollViewItem.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr float kSegmentSeconds = 0.6f, kFlashSeconds = 0.5f, kFloatSeconds = 1.6f;
constexpr const char* kCategories[] = {"Gear.AllCategories",       "Gear.BlacksmithWeaponTab",
                                       "Gear.BlacksmithPantsTab",  "Gear.BlacksmithHelmetTab",
                                       "Gear.BlacksmithShieldTab", "Gear.BlacksmithArmorTab"};

ArmMenu* armMenu() { return dynamic_cast<ArmMenu*>(MenuMgr::Instance().GetCurMenu().get()); }

}  // namespace

VG_DESCRIBE(UpgradeResultPage) { VG_FIELDS(titleBg, desc, mightTxt, might, skillsText, okBtn, alphaSpeed); }

void UpgradeResultPage::Init(GearArmLevelUpgrade* page) {
  UIObject::Init();
  parentPage = page;
  couldClose = false;
  okBtn->OnClick = guard([this] { close(); });
  SetVisible(false);
}

void UpgradeResultPage::SetData(const Shared<Arm>& arm, int begin, int end, int gained) {
  if (auto* menu = armMenu()) menu->SetEnableTabClick(false);
  if (parentPage) parentPage->SetEnableScroll(false);
  std::string lines;
  for (int key = begin; key < end; ++key) {
    const auto skill = arm ? arm->SkillAt(key) : nullptr;
    if (!skill || skill->ID() == Constant::Gear::NullSkillID) continue;
    lines += (lines.empty() ? "" : "\n") + ArmPanel::SkillLine(arm, skill);
  }
  skillsText->txt = lines;
  might->txt = fmt::format("+{}", Global::NumFormat(gained));
  titleBg->txt = Datas::getArString("Gear.Congratuations");
  mightTxt->txt = Datas::getArString("Gear.GainMight");
  desc->txt = Datas::getArString("Gear.UpgradeResultTitle", {end - begin});
  okBtn->txt = Datas::getArString("Common.OK_Button");
  mAlpha = 0;
  shown = 0;
  couldClose = false;
  SetVisible(true);
}

void UpgradeResultPage::Update() {
  if (!visible) return;
  const float dt = engine::clock::deltaTime();
  mAlpha += alphaSpeed * dt;
  shown += dt;
  // It opens for 0.8 s and stays for 2 s before it may be closed.
  if (shown >= 2.8f) couldClose = true;
  okBtn->SetDisabled(!couldClose);
}

void UpgradeResultPage::Draw() {
  if (!visible) return;
  const float before = Gui::color().a;
  Gui::setAlpha(before * std::min(mAlpha, 1.f));
  const WidgetGroup group(*this);
  DrawDecor();
  drawAll(titleBg, desc, mightTxt, might, skillsText, okBtn);
  Gui::setAlpha(before);
}

void UpgradeResultPage::close() {
  if (!couldClose) return;
  if (auto* menu = armMenu()) menu->SetEnableTabClick(true);
  if (parentPage) {
    parentPage->SetEnableScroll(true);
    parentPage->SetDisabled(false);
  }
  SetVisible(false);
}

VG_DESCRIBE(GearArmLevelUpgrade) {
  VG_FIELDS(armPanel, weaponsView, sequenceButton, sortButton, floating, flash, resultPage, resultdelay);
}

void GearArmLevelUpgrade::Init() {
  Super::Init();
  armPanel->Init(this);
  armSort.sequenceButton = sequenceButton.get();
  armSort.sortButton = sortButton.get();
  armSort.Init();
  armSort.OnSortChanged = [this] { armSelect.sortFunction = armSort.SortFunction(); };
  sequenceButton->OnClick = guard([this] { armSelect.NextType(); });
  sortButton->OnClick = guard([this] {
    armSort.OnSequenceClick();
    armSelect.Reset = true;
    armSelect.UpdateCurrent(false);
  });
  sortButton->txt = Datas::getArString("Gear.Rares");
  weaponsView->itemDelegate = nullptr;
  weaponsView->Init();
  armSelect.weaponsView = weaponsView.get();
  armSelect.sortFunction = armSort.SortFunction();
  armSelect.OnSelect = [this](int) {
    armSelect.Reset = true;
    armSelect.UpdateCurrent(false);
    showCategory();
  };
  armSelect.ArmsType = GearArmSelect::ArmsState::UnlockedNotArmedNotSelectArm;
  armSelect.ShowRedRect = false;
  armSelect.Init();
  armSelect.SelectedArm = [this] { return arm; };
  armSelect.SetShowJewl(false);
  flash->SetVisible(false);
  floating->SetVisible(false);
  resultPage->Init(this);
  enableScrollTouch = true;
  waiting = playing = false;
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

void GearArmLevelUpgrade::Expand() { GearScrollViewItem::CurShowState = 1; }

void GearArmLevelUpgrade::Fold() { GearScrollViewItem::CurShowState = 0; }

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
    segments.clear();
    for (int level = 1; level < std::ssize(thresholds); ++level) {
      const int k = level - 1;
      const auto skill = arm->SkillAt(k);
      if (old >= thresholds[std::size_t(level)] || !skill || skill->ID() == Constant::Gear::NullSkillID) continue;
      Segment part{std::max(thresholds[std::size_t(k)], old), 0, -1};
      if (experence < thresholds[std::size_t(level)]) {
        part.to = experence;
        segments.push_back(part);
        break;
      }
      part.to = thresholds[std::size_t(level)];
      part.flashSlot = k;
      segments.push_back(part);
      arm->SetStarLevel(level);
    }
    int might = 0;
    for (int j = beginIndex; j < endIndex; ++j) might += GearManager::GetArmMight(arm->GDSID(), j + 1);
    finalExperence = experence;
    pendingBegin = beginIndex;
    pendingEnd = endIndex;
    pendingMight = might;
    const bool isMax = arm->StarLevel() >= arm->SkillCount();
    RemoveEatenItems(ids, isMax);
    segment = 0;
    segmentTime = 0;
    playing = !segments.empty();
    if (playing) SoundMgr::instance().PlayRelativeToGear(Constant::GearSoundName::IncreaseGearEXP);
    if (!playing) {
      armPanel->OnExperenceChanged(finalExperence);
      floatTime = 0;
      floating->SetVisible(true);
    }
    if (beginIndex < endIndex) ShowResultPage(arm, beginIndex, endIndex, might);
    armSelect.UpdateCurrent(true);
  } catch (const std::exception& failure) {
    Global::Log(failure.what());
    LoomNet::reportErrorToServer("CLIENT_EXCEPTION", {}, "", std::string(failure.what()) + " 1111111111 OnUnLockOK",
                                 true);
  }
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
  resultWait = resultdelay;
  (void)shownArm;
}

void GearArmLevelUpgrade::stepPlayback(float dt) {
  if (flashSlot >= 0) {
    flashTime += dt;
    if (flashTime >= kFlashSeconds) flashSlot = -1;
  }
  if (!playing) return;
  if (segment >= segments.size()) {
    playing = false;
    armPanel->OnExperenceChanged(finalExperence);
    floatTime = 0;
    floating->SetVisible(true);
    return;
  }
  const Segment& part = segments[segment];
  segmentTime += dt;
  const float share = std::min(segmentTime / kSegmentSeconds, 1.f);
  armPanel->OnExperenceChanged(part.from + int(float(part.to - part.from) * share));
  if (share < 1) return;
  if (part.flashSlot >= 0) {
    flashSlot = part.flashSlot;
    flashTime = 0;
    SoundMgr::instance().PlayRelativeToGear(Constant::GearSoundName::OnlockGear);
  }
  ++segment;
  segmentTime = 0;
}

void GearArmLevelUpgrade::Update() {
  const float dt = engine::clock::deltaTime();
  if (enableScrollTouch) weaponsView->Update();
  armPanel->Update();
  stepPlayback(dt);
  if (floatTime >= 0) {
    floatTime += dt;
    if (floatTime > kFloatSeconds) {
      floatTime = -1;
      floating->SetVisible(false);
    }
  }
  if (resultWait >= 0 && !playing) {
    resultWait -= dt;
    if (resultWait < 0) resultPage->SetData(arm, pendingBegin, pendingEnd, pendingMight);
  }
  resultPage->Update();
}

void GearArmLevelUpgrade::Draw() {
  if (!visible) return;
  {
    const WidgetGroup group(*this);
    if (!disabled || IsPaint()) {
      DrawDecor();
      armPanel->Draw();
      weaponsView->Draw();
      drawAll(sequenceButton, sortButton);
      if (flashSlot >= 0 && flashSlot < std::ssize(armPanel->skills)) {
        const Rect slot = armPanel->skills[std::size_t(flashSlot)]->rect;
        flash->rect = {armPanel->rect.x + slot.x - 8, armPanel->rect.y + slot.y - 8, slot.width + 16, slot.height + 16};
        flash->alphaEnable = true;
        flash->alpha = 1 - flashTime / kFlashSeconds;
        flash->SetVisible(true);
        flash->Draw();
      }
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
  resultPage->Draw();
}

void GearArmLevelUpgrade::OnInActive() {}

void GearArmLevelUpgrade::OnPopOver() {
  armPanel->OnPopOver();
  weaponsView->Clear();
  GearScrollViewItem::CurShowState = 0;
  auto& net = GearNet::Instance();
  net.OnUnLockOK = nullptr;
  net.OnUnLockNotOK = nullptr;
  arm = nullptr;
}

}  // namespace vellgard
