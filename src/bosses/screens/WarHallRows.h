// The rows of the war hall's three lists, and the offer to buy a summon item that the player lacks and use it at once.
// A row never asks the server anything: the screen attaches its buttons and relays each tap to the war hall's model.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "bosses/BossTables.h"
#include "bosses/WarHallRecords.h"
#include "bosses/screens/Countdown.h"
#include "core/Engine.h"
#include "engine/panes/PaneControls.h"
#include "gamedata/assets/TextureType.h"
#include "ui/menus/FollowsClock.h"

namespace vellgard {

enum class BossType { personal = 0, rally = 1 };
enum class RallyHallItemState { Join = 0, Joined = 1, CannotJoin = 2 };

/// Rows whose labels count seconds down, once a second of the game's clock, and call back once at zero.
class CountdownRow : public engine::Component, public FollowsClock {
  VG_CLASS(CountdownRow, engine::Component)

 public:
  void FollowClock() override;

 protected:
  /// `show` writes the text of the seconds left; `atZero` runs once, before the callback that it looks up then.
  void startCountdown(std::int64_t& counter, std::function<void(std::int64_t)> show, std::function<void()> atZero,
                      const std::function<void()>* callback);

 private:
  /// By the counter that each counts down.
  std::map<const std::int64_t*, ClockCountdown> countdowns;
};

/// How many of a summon item the player owns.
class SummonBossItemCallJS : public engine::Component {
  VG_CLASS(SummonBossItemCallJS, engine::Component)
  virtual std::int64_t GetCountForItem(int itemId) = 0;
};

class SummonBossItemJ : public SummonBossItemCallJS {
  VG_CLASS(SummonBossItemJ, SummonBossItemCallJS)
  std::int64_t GetCountForItem(int itemId) override;
};

/// A row of the challenge list: one summon item of one boss kind.
class SummonBossItem : public engine::Component {
  VG_CLASS(SummonBossItem, engine::Component)

  Ref<engine::PaneImage> spBossPortrait, spProp;
  Ref<engine::PaneLabel> lbBossName, lbLimitDesc, lbUsePropsNumber;
  Ref<engine::PaneButton> btnHelp, btnSummon;
  Ref<SummonBossItemCallJS> summonBossItemCallJS;

  int rank = 0, propType = 0, currentLevel = 0;
  std::string bossId, bossName;
  BossType bossType = BossType::personal;
  PersonalBossVO::ChallengeList_PersonalBossItemData pData;
  RallyBossVO::ChallengeList_RallyBossItemData rData;

  void PersonalBoss_SetData(const PersonalBossVO::ChallengeList_PersonalBossItemData& data);
  void RallyBoss_SetData(const RallyBossVO::ChallengeList_RallyBossItemData& data);
  engine::Node* GetButton_OpenBossRewardList() const { return btnHelp ? &btnHelp->node() : nullptr; }
  engine::Node* GetButton_SummonBoss() const { return btnSummon ? &btnSummon->node() : nullptr; }

 private:
  void fill(const PersonalBossVO::ChallengeList_PersonalBossItemData& data);
};

/// The second summon row of the rally kind; the screen never makes one.
class RallyBossItem : public engine::Component {
  VG_CLASS(RallyBossItem, engine::Component)

  Ref<engine::PaneImage> spBossPortrait;
  Ref<engine::PaneLabel> lbBossName, lbLimitDesc, lbUsePropsNumber;
  Ref<engine::PaneButton> btnHelp, btnSummon;
  int propType = 0;

  engine::Node* GetButton_OpenBossRewardList() const { return btnHelp ? &btnHelp->node() : nullptr; }
  engine::Node* GetButton_SummonBoss() const { return btnSummon ? &btnSummon->node() : nullptr; }
};

/// A row of "my bosses": a boss the player summoned, with its life and lifetime, and in rally mode its rally.
class MyBossItem : public CountdownRow {
  VG_CLASS(MyBossItem, CountdownRow)

  Ref<engine::PaneImage> spBossPortrait;
  Ref<engine::PaneLabel> lbBossLevel, lbBossPosition, lbBossName, lbBossCountdown, lbDesc1, lbDesc2, lbBar;
  Ref<engine::PaneButton> btnBossPosition, btnHelp, btnAttack, btnManage, btnRally;
  Ref<engine::PaneBar> slider;

  PersonalBossVO::MyBoss_PersonalBossItemData mpData;
  RallyBossVO::MyBoss_RallyBossItemData mrData;
  Shared<BossConfigRow> personalBossConfigGDS, rallyBossConfigGDS;
  std::int64_t countdownNum = 0, rally_countdownNum = 0, march_countdownNum = 0;
  std::function<void()> MyBossPersonalCallback, MyBossRallyCallback;
  int boss_LX = 0, boss_LY = 0, rallyBossId = 0, rank = 0;
  std::int64_t refreshTime = 0;

  void Personal_SetData(const PersonalBossVO::MyBoss_PersonalBossItemData& data);
  void RallyBoss_SetData(const RallyBossVO::MyBoss_RallyBossItemData& data);
  void SetPersonalCallback(std::function<void()> action) { MyBossPersonalCallback = std::move(action); }
  void SetRallyCallback(std::function<void()> action) { MyBossRallyCallback = std::move(action); }

  engine::Node* GetButton_OpenBossRewardList() const { return btnHelp ? &btnHelp->node() : nullptr; }
  engine::Node* GetButton_Attack() const { return btnAttack ? &btnAttack->node() : nullptr; }
  engine::Node* GetButton_Manage() const { return btnManage ? &btnManage->node() : nullptr; }
  engine::Node* GetButton_Rally() const { return btnRally ? &btnRally->node() : nullptr; }
  engine::Node* GetButton_BossPosition() const { return btnBossPosition ? &btnBossPosition->node() : nullptr; }

 private:
  /// What both modes show alike: level, tile, name, life.
  void fillCommon(const std::string& portrait, TextureType texture, int level, int x, int y,
                  const Shared<BossConfigRow>& config, int life, int full);
  void startLifetime(const std::function<void()>* callback);
};

/// A row of the rally hall: one rally team that gathers against a rally boss.
class RallyHallItem : public CountdownRow {
  VG_CLASS(RallyHallItem, CountdownRow)

  Ref<engine::PaneImage> spBossPortrait;
  Ref<engine::PaneLabel> lbBossLevel, lbBossPosition, lbTeamName, lbBossCountdown, lbBar, lbBtnJoin;
  Ref<engine::PaneBar> slider;
  Ref<engine::PaneButton> btnJoin, btnManage;
  Ref<engine::Node> MaskBtnJoin;

  RallyHallItemState itemState = RallyHallItemState::CannotJoin;
  RallyBossVO::RallyHall_ListItemData rData;
  std::int64_t boss_countdownNum = 0, team_rallyTime = 0, team_countdownNum = 0;
  int rallyBossId = 0, XCoord = 0, YCoord = 0, boss_LX = 0, boss_LY = 0;
  std::function<void()> Boss_CountdownCallback;

  void SetData(const RallyBossVO::RallyHall_ListItemData& data);
  void SetBoss_CountdownCallback(std::function<void()> action) { Boss_CountdownCallback = std::move(action); }
  engine::Node* GetButton_Join() const { return btnJoin ? &btnJoin->node() : nullptr; }
  engine::Node* GetButton_Manage() const { return btnManage ? &btnManage->node() : nullptr; }
  engine::Node* GetButton_BossPosition() const { return lbBossPosition ? &lbBossPosition->node() : nullptr; }
};

/// The offer to buy a summon item and use it at once.
class BuyAndUseWindow : public engine::Component {
  VG_CLASS(BuyAndUseWindow, engine::Component)

  Ref<engine::PaneLabel> lbBuyAndUse, lbRemainTime;
  Ref<engine::PaneImage> spItem;
  Ref<engine::PaneButton> btnOk;
  int bossId = 81000;

  void OpenBuyAndUseWindow(int itemId, int remainBuyNumber, const std::string& bossName);
  engine::Node* GetButton_Next() const { return btnOk ? &btnOk->node() : nullptr; }
};

/// "X12,Y345".
std::string bossPositionText(int x, int y);
/// A stored boss name key with "^" for each dot, in the player's language.
std::string bossNameOf(const std::string& storedKey);
/// Sets a sprite of the atlas only when the atlas holds it; otherwise the template's sprite stays.
void setSpriteIfPresent(engine::PaneImage& sprite, const std::string& atlas, TextureType texture,
                        const std::string& name);

}  // namespace vellgard
