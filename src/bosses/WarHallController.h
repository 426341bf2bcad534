// Drives the war hall: which tab and boss kind it shows, what each asks of the model, and how answers become rows.
#pragma once

#include <memory>

#include "bosses/WarHallRecords.h"
#include "core/Engine.h"
#include "core/HashObject.h"

namespace vellgard {

class WarHallModel;
class WarHallMenuView;
enum class RallyHallItemState;

/// Answers the war hall's help button.
class WarHallControllerCallJS : public engine::Component {
  VG_CLASS(WarHallControllerCallJS, engine::Component)
  virtual void ClickiButton() = 0;
};

class WarHallControllerJ : public WarHallControllerCallJS {
  VG_CLASS(WarHallControllerJ, WarHallControllerCallJS)
  void ClickiButton() override;
};

class WarHallController : public engine::Component {
  VG_CLASS(WarHallController, engine::Component)

 public:
  /// The tab and boss kind that the war hall opens on.
  enum currentState { list_personal = 1, list_rally = 2, myboss_personal = 3, myboss_rally = 4, rallyhall = 5 };

  Ref<WarHallMenuView> view;
  Ref<WarHallModel> model;
  Ref<WarHallControllerCallJS> warHallCJ;

  std::shared_ptr<PersonalBossVO::ChallengeList_PersonalBossData> challengeList_PersonalBossData;
  std::shared_ptr<RallyBossVO::ChallengeList_RallyBossData> challengeList_RallyBossData;
  std::shared_ptr<PersonalBossVO::MyBoss_PersonalBossData> myBoss_PersonalBossData;
  std::shared_ptr<RallyBossVO::MyBoss_RallyBossData> myBoss_RallyBossData;
  std::shared_ptr<RallyBossVO::RallyHall_ListData> rallyHall_ListData;
  /// The number under which the screen's refresh action is registered with the war hall's shared state.
  int refreshAction = 0;

  /// Its `Init`, then its `OnInitWithData`.
  void InitWithObject(const Value& obj);
  void Init();
  void OnInitWithData(const Value& obj);

  void OpenChallengeList();
  void OpenMyBoss();
  void OpenRallyHall();
  void OpenPersonalBoss();
  void OpenRallyBoss();
  void ClickiButton();
  void ClickCloseBossRewardWindow();
  void OnClickNextButton();
  void OnClickCloseBuyAndUseWindowButton();
  /// Reloads the list of the tab shown, unless it is the challenge list.
  void RefreshFromManagerWindow();
  /// Forgets its refresh action; a position button then leaves for the map.
  void CloseMenu();

  void Update() override;

 private:
  void InitializeBossData();
  void JudgeActivityState();
  void OpenKind(bool rally);

  void OpenBossRewardList(int type, int iid, const std::string& bossName, int currentLevel);
  void SummonBoss(int itemId);
  void PersonalBossAttackMarch(int x, int y);
  void RallyBossRallyMarch(int x, int y, int bossId);
  void OpenRallyBossManagerWindow(int bossId);
  void GoToMapBossPosition(int x, int y);
  void RallyHallItemClickJoin(RallyHallItemState state, int bossId);

  void RefreshChallengeListDatas(const Hash& data, int type);
  void RefreshMyBossListDatas(const Hash& data, int type);
  void RefreshRallyHallListDatas(const Hash& data);
  void ShowBossReward(const Hash& data, const std::string& bossName, int currentLevel);
  void OnClickSummonButtonEndBuyAndUseWindowOpen(int itemId, int remainBuyNumber, const std::string& bossName);

  void handOver();
};

}  // namespace vellgard
