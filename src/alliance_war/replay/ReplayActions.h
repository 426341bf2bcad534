// The course of a replayed battle, as actions of the battlefield's state machine: the field is laid out, each round
// sets every bar to what the round left, its losses are logged, and the battle ends when a side has no troops left.
// The graph binds the actions' fields to its variables and events by name.
#pragma once

#include <map>
#include <string>

#include "alliance_war/replay/ReplayData.h"
#include "alliance_war/replay/ReplayView.h"
#include "engine/tween/StateMachine.h"

namespace vellgard::Controllers::AllianceWar::Replay::Fsmx {

using Models::AllianceWar::BattleReplay::IReplayModel;
using Models::AllianceWar::BattleReplay::ReplayData;
using Views::AllianceWar::Replay::ReplayView;

/// What every action of the battlefield finds on its machine's node.
class ReplayAction : public engine::StateAction {
  VG_CLASS(ReplayAction, engine::StateAction)

 protected:
  const ReplayData* record() const;
  ReplayView* view() const;
  int variable(const std::string& name) const;
  void setVariable(const std::string& name, int value) const;
  /// The 0-based round that `roundsLeft` rounds before the end stands for.
  int roundIndex(const std::string& roundsLeft) const;
  /// Sends the event, if the graph binds one.
  void send(const std::string& event) const;
};

class PrepareBattleFieldAction : public ReplayAction {
  VG_CLASS(PrepareBattleFieldAction, ReplayAction)
  /// The variable that counts the rounds left.
  std::string currentRound;
  void enter() override;
};

/// Whether either side has no troops before the first round.
class GetTroopEliminatedStatusByEntityInfoData : public ReplayAction {
  VG_CLASS(GetTroopEliminatedStatusByEntityInfoData, ReplayAction)
  std::string attackersEliminated, defendersEliminated, bothEliminated;
  void enter() override;

 protected:
  void decide(bool attackers, bool defenders);
};

/// Whether either side has no troops after the current round.
class GetTroopEliminatedStatus : public GetTroopEliminatedStatusByEntityInfoData {
  VG_CLASS(GetTroopEliminatedStatus, GetTroopEliminatedStatusByEntityInfoData)
  std::string roundLeft;
  void enter() override;
};

/// Sets a widget's bar to the hit points that the round leaves it; without a target, every widget's.
class UpdateEntityHp : public ReplayAction {
  VG_CLASS(UpdateEntityHp, ReplayAction)
  std::string roundLeft;
  /// The variable that holds the path of the widget's node below the machine's.
  std::string target;
  void enter() override;

  /// Forgets the round that the shared figures were taken from.
  static void ResetRound();
  static int cachedRound;

 private:
  static std::map<std::string, int> roundResultMap;
};

/// Logs what each side and the wall lost in the round.
class RoundStatistic : public ReplayAction {
  VG_CLASS(RoundStatistic, ReplayAction)
  std::string roundLeft;
  void enter() override;
};

// The steps that the graph of the battlefield takes between the actions above.

/// The round that begins, in the log.
class ReplayRoundLogAction : public ReplayAction {
  VG_CLASS(ReplayRoundLogAction, ReplayAction)
  std::string roundLeft;
  void enter() override;
};

/// Counts one round down, and sends `noneLeft` when none is left.
class ReplayCountDownAction : public ReplayAction {
  VG_CLASS(ReplayCountDownAction, ReplayAction)
  std::string roundLeft, noneLeft;
  void enter() override;
};

/// Gives a message to every component below the machine's node that knows it: "InitUITable", "TeleportTroops".
class ReplayBroadcastAction : public ReplayAction {
  VG_CLASS(ReplayBroadcastAction, ReplayAction)
  std::string message;
  void enter() override;
};

/// The end of the battle: the view shows which side won.
class ReplayEndAction : public ReplayAction {
  VG_CLASS(ReplayEndAction, ReplayAction)
  /// "attackers", "defenders" or "" for the record's last round to tell.
  std::string winner;
  void enter() override;
};

/// A troop's fall: it fades, and the log hears of it.
class ReplayCrashAction : public engine::StateAction {
  VG_CLASS(ReplayCrashAction, engine::StateAction)
  float seconds = 0.4f;
  void enter() override;
  void update() override;

 private:
  float left_ = 0;
};

}  // namespace vellgard::Controllers::AllianceWar::Replay::Fsmx
