// Runs the world boss's pane: opens it from the event tree, spins the wheel, buys chances, sends the attack and
// shows its score, pages the board and feeds the ticker.
#pragma once

#include <memory>

#include "Views/Common/VistaMenuPane.h"
#include "bosses/worldboss/EncourageWheelOps.h"
#include "bosses/worldboss/WorldBossMenuView.h"
#include "bosses/worldboss/WorldBossModel.h"

namespace vellgard::WorldBoss {

class WorldBossController : public Views::Common::VistaPaneBase, public EncourageWheelOps<WorldBossController> {
  VG_CLASS(WorldBossController, Views::Common::VistaPaneBase)

  bool isInitializedData = false;
  Ref<WorldBossMenuView> view;
  Ref<WorldBossModel> model;
  std::shared_ptr<VO::WorldBossEventData> worldBossData;
  Hash myHashObj, pageHashObj;
  Ref<Views::Common::VistaMenuHead> menuHead;
  int currentDesc = 0;

  void Show() override { Super::Show(); }
  void Init() override;
  void OnInitWithData(const Value& obj) override;

  // The pane's controls; those of the wheel and its dialogs come with EncourageWheelOps.
  void OpenMarchMenuForWorldBoss();
  void OpenWorldBossRuleMenu();
  void CloseWorldBossScoreWindow();
  void GotoRankOne();
  void GotoRankTwo();
  void GotoRankPage_Top();
  void GotoRankPage_Next();
  void GotoRankPage_Previous();
  void GoToRankingPage_Last();
  void GoToSpecialficPage();

  void RefreshWorldBossWindow();
  void OpenCombatEffectWindow();
  void CloseCombatEffectWindow();
  void OpenWorldBossScoreWindow(const std::string& score);
  void SetMenuHead(Ref<Views::Common::VistaMenuHead> head) { menuHead = std::move(head); }
  void OnRefreshWorldBossDataFromServer(const Hash& result);
  void InitializeWorldBossData(const Hash& event);
  void SetHashObjects(const Hash& event);
  void GetBossMessage();
  void SetNewBossMessages(const Hash& obj);
  void TellTickerOfLeader();
  void SendMessage_Attack();
  void RefreshRankingDataAndPage(const Hash& rankingObj);
  void OpenRankAwardMenu(int rank);

  /// After a march against the boss: the score 4 seconds later, and the attack told to the event's chat.
  void OnReceivedMarchResult(const std::string& score);
  void OnMarchWindowClose() { OpenCombatEffectWindow(); }

 private:
  void requestPage(int page);
  engine::Task ScoreLater(std::string score);
};

/// The ticker's lines of a chat answer, and the leader's line when there is a leader. What rulers wrote, the strike
/// lines and their names, shows as written: a tag typed into a line colours no other ruler's ticker.
std::vector<VO::BossMessageData> TickerLines(const Hash& chats, const std::string* leader);
/// The name of the board's leader, when the page of the board at hand shows him: a later page has none.
const std::string* TickerLeader(const std::vector<VO::RankInfoData>& ranks);

class WorldBossMenuPane : public Views::Common::VistaMenuPane {
  VG_CLASS(WorldBossMenuPane, Views::Common::VistaMenuPane)

  Ref<WorldBossController> myController;

  void Init() override;
  void OnInitWithData(const Value& obj) override;
  Ref<WorldBossController> GetController() const { return myController; }
  void OpenScoreMenu(const std::string& score);
  /// The world boss's pane in front, if it is.
  static WorldBossMenuPane* Front();
};

}  // namespace vellgard::WorldBoss
