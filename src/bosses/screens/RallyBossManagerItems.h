// The rows of a rally team's window: one member with his knight, mount and troops, which folds open to list the
// troops line by line; or an empty place that still waits for a member.
#pragma once

#include <functional>
#include <vector>

#include "bosses/WarHallRecords.h"
#include "bosses/screens/Countdown.h"
#include "core/Engine.h"
#include "engine/panes/PaneControls.h"
#include "engine/panes/PaneLayout.h"
#include "ui/menus/FollowsClock.h"

namespace vellgard {

class RallyBossManagerHeroItem : public engine::Component {
  VG_CLASS(RallyBossManagerHeroItem, engine::Component)

  static constexpr char ICON_SPRITE_NAME[] = "gi{0}_{1}";
  /// Knight types above this one have one portrait for every city.
  static constexpr int newKnight = 16;
  static constexpr int newKnightCityOrder = 0;

  Ref<engine::PaneLabel> lbLevel;
  Ref<engine::PaneImage> spHero, spFrame;
  Ref<engine::Node> stars;
  std::vector<Ref<engine::Node>> lights, redStars, emptyStars;
  int heroRace = 1;

  void SetData(int heroNameId, int heroStar, int cityOrder, int heroLevel, int raceId);
  std::string GetIconName(int heroNameId, int heroStar, int cityOrder);
};

class RallyBossManagerMountItem : public engine::Component {
  VG_CLASS(RallyBossManagerMountItem, engine::Component)

  Ref<engine::PaneImage> spMount;
  Ref<engine::Node> stars;
  std::vector<Ref<engine::Node>> lights;

  void SetData(int mountId, int mountStar, int level);
};

/// What the troop icons ask of the troop table.
class RallyBossManagerTroopInitItemCallJS : public engine::Component {
  VG_CLASS(RallyBossManagerTroopInitItemCallJS, engine::Component)
  virtual int GetTroopActType(int troopId) = 0;
  virtual int GetTroopLevel(int troopId) = 0;
};

class RallyBossManagerTroopInitItemJ : public RallyBossManagerTroopInitItemCallJS {
  VG_CLASS(RallyBossManagerTroopInitItemJ, RallyBossManagerTroopInitItemCallJS)
  int GetTroopActType(int troopId) override;
  int GetTroopLevel(int troopId) override;
};

class RallyBossManagerTroopInitItem : public engine::Component {
  VG_CLASS(RallyBossManagerTroopInitItem, engine::Component)

  Ref<engine::PaneImage> spTroop, spTroopType, bg;
  std::vector<Ref<engine::Node>> stars;
  Ref<RallyBossManagerTroopInitItemCallJS> rallyBossManagerTroopInitItemCallJS;

  void SetData(int troopId, int raceId);
};

/// The strip of troop icons of one member.
class RallyBossManagerTroopItem : public engine::Component {
  VG_CLASS(RallyBossManagerTroopItem, engine::Component)

  Ref<engine::PaneWidget> thisSp;
  Ref<engine::PaneLabel> lbName;
  Ref<RallyBossManagerTroopInitItem> troopInitItemPrefab;
  /// Lays the icons out side by side.
  Ref<engine::PaneLayout> icons;

  void SetData(const std::vector<RallyBossVO::RallyBossTroopItemData>& troops, int raceId);
};

class RallyBossManagerTroopDetailItem : public engine::Component {
  VG_CLASS(RallyBossManagerTroopDetailItem, engine::Component)

  Ref<engine::Node> spBlack;
  Ref<engine::PaneLabel> lbName, lbTroopNum;

  void SetData(const RallyBossVO::RallyBossTroopItemData& troop, int num);
};

class RallyBossManagerItem : public engine::Component, public FollowsClock {
  VG_CLASS(RallyBossManagerItem, engine::Component)

  Ref<engine::PaneLabel> lbTitle, lbTime, lbAlready, lbAllTroops, lbWait;
  Ref<engine::PaneButton> btnDisMiss, btnReturn, btnOpen, btnHide;
  Ref<engine::Node> hideItem, bottom_up, bottom_down, bottom, normal;
  Ref<engine::PaneWidget> panel_middle, panel_hide;
  /// The row's background, which grows to hold the troop lines while they show.
  Ref<engine::PaneWidget> card;
  Ref<engine::PaneLayout> uiTable_middle, uiTable_hide;
  Ref<RallyBossManagerHeroItem> heroItemPrefab;
  Ref<RallyBossManagerMountItem> mountItemPrefab;
  Ref<RallyBossManagerTroopItem> troopItemPrefab;
  Ref<RallyBossManagerTroopDetailItem> troopDetailItemPrefab;

  RallyBossVO::RallyBossManagerItemData myData;
  std::int64_t destinationCountdown = 0;
  int bossId = 0, marchId = 0;
  bool isCaptain = false;

  void SetData(const RallyBossVO::RallyBossManagerItemData& data, int higherDepth);
  void SetNull();
  void SetTroopNum(int allNum);
  void SetBossId(int id) { bossId = id; }
  /// Folded shows the strip only; open adds the troop lines.
  void SetOpen(bool open);
  void FollowClock() override { arrival_.follow(); }
  engine::Node* GetButton_Open() const { return btnOpen ? &btnOpen->node() : nullptr; }
  engine::Node* GetButton_Hide() const { return btnHide ? &btnHide->node() : nullptr; }
  engine::Node* GetButton_Dismiss() const { return btnDisMiss ? &btnDisMiss->node() : nullptr; }
  engine::Node* GetButton_Return() const { return btnReturn ? &btnReturn->node() : nullptr; }

 private:
  void startArrivalCountdown();
  ClockCountdown arrival_;
  float foldedHeight_ = 0;
};

/// Lays a table out at the end of the frame, a frame later when its owner is not yet in the scene.
void repositionAtEndOfFrame(Ref<engine::PaneLayout> table, Ref<engine::Node> owner);

}  // namespace vellgard
