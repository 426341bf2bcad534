// The small windows of the world boss's pane: the score of an attack, the shake of the battle, and the two
// questions: buy one more attack, and replace the buff in force.
#pragma once

#include "app/Datas.h"
#include "bosses/worldboss/WorldBossData.h"
#include "core/Engine.h"
#include "core/Global.h"
#include "engine/panes/PaneControls.h"

namespace vellgard::WorldBoss {

class WorldBossCombatScore : public engine::Component {
  VG_CLASS(WorldBossCombatScore, engine::Component)

  Ref<engine::PaneLabel> lbScore;
  float maxTime = 2;
  float spanedTime = 0;
  std::string score;
  std::string currentScore = "0";
  std::int64_t stepNum = 0;

  void SetScore(const std::string& value);
  void Update() override;
};

}  // namespace vellgard::WorldBoss

namespace vellgard {

/// Shakes the pane while the battle is fought, each time its window becomes active.
class WorldBossEffect : public engine::Component {
  VG_CLASS(WorldBossEffect, engine::Component)

  /// What shakes: the pane's content.
  Ref<engine::Node> anim_shakeCam;
  Ref<engine::Node> darkLayer, transOfEffect;
  float spanedTime = 0;
  float nextInterval = 1, minInterval = 0.5f, maxInterval = 1.5f, intervalIndex = 0.3f;
  int effectIndex = 1;

  void ShakeCamera(int index);
  void OnEnable() override { ShakeCamera(1); }

 private:
  engine::Task Shake();
};

}  // namespace vellgard

namespace vellgard::WorldBoss {

/// The question before an attack chance is bought; a price below 1 says that no more can be.
class WorldBossConfirmPayChance : public engine::Component {
  VG_CLASS(WorldBossConfirmPayChance, engine::Component)

  Ref<engine::PaneLabel> lbPrice;
  Ref<engine::PaneButton> btnBuyChance, btnOK;
  Ref<engine::PaneLabel> lbDescription;
  Ref<engine::Node> mask2;

  void InitializeByData(const VO::WorldBossEventData& data) { InitializeByPrice(data.priceOfChallengeChance); }
  void InitializeByPrice(int price);
  void EnableButton();
  void DisabledButton();
  void EnableMask2();
  void CancelMask2();
  void OnEnable() override { CancelMask2(); }
};

class WorldBossConfirmReplaceBuff : public engine::Component {
  VG_CLASS(WorldBossConfirmReplaceBuff, engine::Component)
  bool isPaid = false;
};

/// The item that a free spin of a wheel takes, in a view's labels of the same names: how many the ruler holds of how
/// many, its picture and its name. A view may lack any of them.
template <class View>
void ShowRequiredItem(View& view, const VO::WheelEventData& record) {
  if (view.lbRequiredItemCount)
    view.lbRequiredItemCount->text = "/" + Global::NumFormat(record.freeEncourage_ItemCount);
  if (view.sptRequiredItemIcon && !record.requiredItemSpriteName.empty())
    view.sptRequiredItemIcon->setPicture(record.requiredItemSpriteName);
  if (view.lbCurrentItemCount) view.lbCurrentItemCount->text = Global::NumFormat(record.currentItemCount);
  if (view.lbRequiredItemName) view.lbRequiredItemName->text = Datas::getItemName(record.freeEncourage_ItemID);
}

}  // namespace vellgard::WorldBoss
