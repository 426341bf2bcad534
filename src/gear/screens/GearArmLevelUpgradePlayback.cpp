// The level-up tab's playback of the realm's answer: the bar fills to each opened slot, the slot glows, and the page
// of what opened follows.
#include <algorithm>
#include <map>

#include "app/Datas.h"
#include "app/SeedPlayer.h"
#include "core/Global.h"
#include "core/TexturePath.h"
#include "core/constants/Gear.h"
#include "gear/GearManager.h"
#include "gear/GearNet.h"
#include "gear/Weaponry.h"
#include "gear/screens/ArmPanel.h"
#include "gear/screens/ArmSelectionGroup.h"
#include "gear/screens/GearArmLevelUpgrade.h"
#include "gear_views/GearData.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr float kSegmentSeconds = 0.6f;

}  // namespace

void GearArmLevelUpgrade::OnUnLockOK(int id, int old, int experence, int curCount, int oldLv) {
  waiting = false;
  try {
    auto& panel = *armPanel;
    const int beginIndex = panel.GetCurSkillCount(), endIndex = curCount;
    const std::vector<int> ids = panel.Selection().GetUpgradeIDs();
    floating->txt = Datas::getArString("Gear.EquipmentEXP") + "+" + Global::NumFormat(experence - old);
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
    // The table gives an arm's whole might at each star level, so each level opened adds what it has over the one
    // before: the page tells what the player's might grew by, as the realm counts it.
    for (int j = beginIndex; j < endIndex; ++j) {
      if (j < std::ssize(activePosState)) activePosState[std::size_t(j)] = true;
      might += GearManager::GetArmMight(arm->GDSID(), j + 1) - GearManager::GetArmMight(arm->GDSID(), j);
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
  ErrorMgr::instance().PushError("", LoomNet::localError(errorCode));
  ReadArmAgain();
}

void GearArmLevelUpgrade::ReadArmAgain() {
  // The ruler's other device may have levelled the arm or used the material up meanwhile. While the gear screens are
  // open the arms are not read again, so the arm's experience and the materials that are gone come from the realm.
  LoomNet::knightGearList(guard([this](const Hash& answer) {
                            std::map<int, Hash> listed;
                            for (const Hash& entry : answer.child("gearList").values())
                              listed[entry.child("uid").toInt()] = entry;
                            if (listed.empty() || waiting || isComposedAnimated) return;
                            std::vector<int> gone;
                            for (const int id : armPanel->Selection().GetUpgradeIDs())
                              if (!listed.contains(id)) gone.push_back(id);
                            if (!gone.empty()) RemoveEatenItems(gone, false);
                            if (!arm) return;
                            const auto entry = listed.find(arm->PlayerID());
                            // As the realm holds it, nothing changed: the refused level-up's slots stay dark until
                            // the player changes the choice.
                            const bool same = entry != listed.end() &&
                                              entry->second.child("ls").toInt() == arm->StarLevel() &&
                                              entry->second.child("ce").toInt() == arm->Experence();
                            if (gone.empty() && same) return;
                            if (entry != listed.end()) {
                              const Hash& held = entry->second;
                              arm->SetStarLevel(held.child("ls").toInt());
                              arm->SetExperence(held.child("ce").toInt());
                              arm->SetToExperence(held.child("te").toInt());
                              arm->SetAttack(held.child("at").toInt());
                              arm->SetHP(held.child("hp").toInt());
                            }
                            armPanel->OnCurrentArmChanged(nullptr, arm);
                            armPanel->OnExperenceChanged(arm->Experence());
                            armSelect.UpdateCurrent(true);
                          }),
                          hearingLostAnswers([](const std::string&, const std::string&) {}));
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
    GearNet::Instance().ArmLeaves(eaten);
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
    const GuiKeepsShapeOf kept(icon, armPanel->rect.position());
    const float rate = std::clamp(hilightRate, 0.f, 1.f);
    Gui::picture(slot, icon.mystyle.normal.background, {Color::white().withAlpha(rate), engine::Effect::Additive});
    if (skill && skill->ID() != Constant::Gear::NullSkillID)
      Gui::picture(slot, Picture::find(TexturePath::GEAR + GearManager::GetSkillNewImageName(skill, true)),
                   {Color::white().withAlpha(rate * 0.33f), engine::Effect::Additive});
  }
}

}  // namespace vellgard
