/*
 * Gives the world boss's small windows their behaviour: the score label, the question before
 * buying an attack chance, and the shake of the pane. The score follows the frame updates, while
 * the shake runs as a task that sleeps between frames and is replaced when a new one starts.
 * References to labels, buttons and nodes are tested before use, so a template may lack some of
 * them.
 */
#include "bosses/worldboss/WorldBossWidgets.h"

#include <cmath>

#include "app/Datas.h"
#include "bosses/worldboss/WorldBossLeaderBoard.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Node.h"

namespace vellgard::WorldBoss {

VG_DESCRIBE(WorldBossCombatScore) { VG_FIELDS(lbScore, maxTime); }

void WorldBossCombatScore::SetScore(const std::string& value) {
  score = value;
  currentScore = "0";
  if (lbScore) lbScore->text = "0";
  spanedTime = 0;
}

void WorldBossCombatScore::Update() {
  if (spanedTime < maxTime) spanedTime += engine::clock::deltaTime();
  if (lbScore) lbScore->text = WorldBossLeaderBoard::ScoreText(score);
}

VG_DESCRIBE(WorldBossConfirmPayChance) { VG_FIELDS(lbPrice, btnBuyChance, btnOK, lbDescription, mask2); }

void WorldBossConfirmPayChance::InitializeByPrice(int price) {
  if (price < 1) {
    DisabledButton();
    if (lbDescription) lbDescription->text = Datas::getArString("WorldBoss.MaxChanceDesc");
    return;
  }
  EnableButton();
  if (lbPrice) lbPrice->text = std::to_string(price);
  if (lbDescription) lbDescription->text = Datas::getArString("WorldBoss.BuyChanceDesc");
}

// Buy and OK exclude each other, so this method and DisabledButton both set the two of them.
void WorldBossConfirmPayChance::EnableButton() {
  if (btnBuyChance) btnBuyChance->node().setActive(true);
  if (btnOK) btnOK->node().setActive(false);
}

void WorldBossConfirmPayChance::DisabledButton() {
  if (btnBuyChance) btnBuyChance->node().setActive(false);
  if (btnOK) btnOK->node().setActive(true);
}

void WorldBossConfirmPayChance::EnableMask2() {
  if (mask2) mask2->setActive(true);
}

void WorldBossConfirmPayChance::CancelMask2() {
  if (mask2) mask2->setActive(false);
}

VG_DESCRIBE(WorldBossConfirmReplaceBuff) {}

}  // namespace vellgard::WorldBoss

namespace vellgard {

VG_DESCRIBE(WorldBossEffect) { VG_FIELDS(anim_shakeCam, darkLayer, transOfEffect, effectIndex); }

void WorldBossEffect::ShakeCamera(int index) {
  effectIndex = index;
  // Stopped first, or two shakes would write the same node's position in one frame.
  stopAllTasks();
  startTask(Shake());
}

engine::Task WorldBossEffect::Shake() {
  constexpr double kSeconds = 0.8;
  if (!anim_shakeCam) co_return;
  const engine::Vec3 rest = anim_shakeCam->localPosition();
  for (double shaken = 0; shaken < kSeconds; shaken += engine::clock::deltaTime()) {
    // Fades in a straight line from 1 to 0: at 0.4 of the 0.8 seconds it is 0.5, so the sideways
    // swing of 9 is down to 4.5.
    const float fade = float(1 - shaken / kSeconds);
    const float t = float(shaken) * 40;
    // Tested again on each pass, because the node may have gone while the task slept.
    if (anim_shakeCam)
      anim_shakeCam->setLocalPosition(rest + engine::Vec3(std::sin(t) * 9, std::cos(t * 1.3f) * 6, 0) * fade);
    co_await engine::nextFrame();
  }
  // The last pass still leaves a small offset, so the resting place is set exactly.
  if (anim_shakeCam) anim_shakeCam->setLocalPosition(rest);
}

}  // namespace vellgard
