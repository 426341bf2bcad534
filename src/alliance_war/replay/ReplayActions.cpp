/*
 * Plays a recorded battle as small steps of a state machine that share the machine's node, its
 * variables and its events. The preparing step lays out the field and stores the number of rounds;
 * the later steps turn that falling count into a round index and read the round's entries from the
 * record. Outcomes go back to the graph as events. The bar updates also share one static table of
 * the round's hit points, which has to be reset before another battle is played.
 */
#include "alliance_war/replay/ReplayActions.h"

#include <array>

#include "Views/Common/VistaInput.h"
#include "Views/Common/VistaUtility.h"
#include "core/Global.h"

namespace vellgard::Controllers::AllianceWar::Replay::Fsmx {
namespace {

using Models::AllianceWar::BattleReplay::EntityInfoData;
using Models::AllianceWar::BattleReplay::EntityType;
using Views::AllianceWar::Replay::EntityWidget;

std::string localized(std::string_view key, std::initializer_list<Value> arguments) {
  return Global::Format(Views::Common::VistaMediator::GetLocalizedString(key), arguments);
}

}  // namespace

VG_DESCRIBE(ReplayAction) {}
VG_DESCRIBE(PrepareBattleFieldAction) { VG_FIELDS(currentRound); }
VG_DESCRIBE(GetTroopEliminatedStatusByEntityInfoData) {
  VG_FIELDS(attackersEliminated, defendersEliminated, bothEliminated);
}
VG_DESCRIBE(GetTroopEliminatedStatus) { VG_FIELDS(roundLeft); }
VG_DESCRIBE(UpdateEntityHp) { VG_FIELDS(roundLeft, target); }
VG_DESCRIBE(RoundStatistic) { VG_FIELDS(roundLeft); }
VG_DESCRIBE(ReplayRoundLogAction) { VG_FIELDS(roundLeft); }
VG_DESCRIBE(ReplayCountDownAction) { VG_FIELDS(roundLeft, noneLeft); }
VG_DESCRIBE(ReplayBroadcastAction) { VG_FIELDS(message); }
VG_DESCRIBE(ReplayEndAction) { VG_FIELDS(winner); }
VG_DESCRIBE(ReplayCrashAction) { VG_FIELDS(seconds); }

// -1 stands for no round, since real indices start at 0. Both statics serve all instances, so that
// many bars can be set from one reading of the round.
int UpdateEntityHp::cachedRound = -1;
std::map<std::string, int> UpdateEntityHp::roundResultMap;

// What the actions share.

const ReplayData* ReplayAction::record() const {
  auto* model = Views::Common::VistaUtility::GetInterfaceComponent<IReplayModel>(&machine().node());
  return model ? model->GetReplayData() : nullptr;
}

ReplayView* ReplayAction::view() const { return machine().node().get<ReplayView>(); }

// A variable that is not set reads as 0. Through roundIndex that gives the round count itself,
// which the callers' range checks turn away.
int ReplayAction::variable(const std::string& name) const {
  const auto found = machine().variables.find(name);
  return found == machine().variables.end() ? 0 : static_cast<int>(found->second.toDouble());
}

void ReplayAction::setVariable(const std::string& name, int value) const {
  if (!name.empty()) machine().variables[name] = Value(value);
}

// With 5 rounds in the record, 5 left gives index 0, 1 left gives index 4, and 0 left gives 5, one
// past the end. Callers must therefore check the range before they read the round.
int ReplayAction::roundIndex(const std::string& roundsLeft) const {
  const ReplayData* replay = record();
  return replay ? replay->GetRoundCount() - variable(roundsLeft) : 0;
}

void ReplayAction::send(const std::string& event) const {
  if (!event.empty()) machine().sendEvent(event);
}

// The field.

void PrepareBattleFieldAction::enter() {
  // A battle played before may have ended in the same round index: its figures must not stand for this one's.
  UpdateEntityHp::ResetRound();
  ReplayView* field = view();
  if (const ReplayData* replay = record(); replay && field) {
    field->InitEntities(replay->entityInfoData);
    setVariable(currentRound, replay->GetRoundCount());
    field->totalRound = replay->GetRoundCount();
  }
  // The step finishes even without a record or a view, so the graph is not held here.
  finish();
}

// The flags say which side still has troops, while the events name the side that has none. Two
// standing sides send nothing. If neither stands and no event is bound for that case, the last
// branch reports the attackers as eliminated.
void GetTroopEliminatedStatusByEntityInfoData::decide(bool attackers, bool defenders) {
  if (!attackers && !defenders && !bothEliminated.empty())
    send(bothEliminated);
  else if (attackers && defenders)
    ;
  else if (attackers)
    send(defendersEliminated);
  else
    send(attackersEliminated);
}

void GetTroopEliminatedStatusByEntityInfoData::enter() {
  const ReplayData* replay = record();
  if (replay && view()) {
    bool attackers = false, defenders = false;
    for (const EntityInfoData& entity : replay->entityInfoData) {
      // Walls, towers and vehicles do not keep a side in the battle; troops alone count.
      if (entity.type != EntityType::Troop) continue;
      (entity.attack ? attackers : defenders) = true;
      if (attackers && defenders) break;
    }
    finish();
    return decide(attackers, defenders);
  }
  finish();
}

void GetTroopEliminatedStatus::enter() {
  const ReplayData* replay = record();
  ReplayView* field = view();
  finish();
  if (!replay || !field) return;
  const int index = roundIndex(roundLeft);
  if (index < 0 || index >= replay->GetRoundCount()) return;
  bool attackers = false, defenders = false;
  // A troop counts as standing when the round has an entry for it. Its side and type come from the
  // widget, because the entry carries just an id and hit points.
  for (const auto& entry : replay->GetRoundData(index)) {
    const EntityWidget* widget = field->GetEntityWidget(entry.id);
    if (!widget || !widget->infoData() || widget->infoData()->type != EntityType::Troop) continue;
    (widget->infoData()->attack ? attackers : defenders) = true;
  }
  decide(attackers, defenders);
}

// The bars.

void UpdateEntityHp::ResetRound() {
  cachedRound = -1;
  roundResultMap.clear();
}

void UpdateEntityHp::enter() {
  finish();
  const ReplayData* replay = record();
  if (!replay) return;
  const int index = roundIndex(roundLeft);
  if (index < 0 || index >= replay->GetRoundCount()) return;
  // The first bar set in a round rebuilds the table and the others reuse it. The index is the
  // whole key, so a new battle at the same index would read the old figures without ResetRound.
  if (index != cachedRound) {
    Global::Log("Rebuild for round " + std::to_string(index));
    roundResultMap.clear();
    cachedRound = index;
    for (const auto& entry : replay->GetRoundData(index)) roundResultMap[entry.id] = entry.resultHp;
  }
  const auto apply = [](EntityWidget& widget) {
    if (!widget.id()) return;
    const auto found = roundResultMap.find(*widget.id());
    // An entity that the round does not list has fallen: if the round holds only "a" with 300, the
    // bar of "b" goes to 0.
    widget.setTargetHp(found == roundResultMap.end() ? 0 : found->second);
  };
  // A target whose variable is set limits the step to that one node, and a path that finds nothing
  // changes no bar. If the variable is not set, the step goes on to all widgets.
  const auto chosen = machine().variables.find(target);
  if (!target.empty() && chosen != machine().variables.end()) {
    if (const Node* node = machine().node().find(chosen->second.toString()))
      if (auto* widget = node->get<EntityWidget>()) apply(*widget);
    return;
  }
  if (ReplayView* field = view())
    for (const auto& [id, widget] : field->entities())
      if (widget) apply(*widget);
}

// The log.

void RoundStatistic::enter() {
  finish();
  const ReplayData* replay = record();
  ReplayView* field = view();
  if (!replay || !field) return;
  const int index = roundIndex(roundLeft);
  if (index < 0 || index >= replay->GetRoundCount()) return;
  // The values index the sums below, so None must stay last and the arrays must hold four places.
  // Vehicles and towers are summed under None, which is not logged.
  enum Group { Attackers, Defenders, Wall, None };
  const auto groupOf = [](const EntityInfoData& entity) {
    if (entity.type == EntityType::Wall) return Wall;
    if (entity.type != EntityType::Troop) return None;
    return entity.attack ? Attackers : Defenders;
  };
  // An entity without an entry adds nothing, so a troop that fell in the round counts as lost with
  // all it had before.
  const auto totals = [&](int round) {
    std::array<std::int64_t, 4> sum{};
    for (const auto& entry : replay->GetRoundData(round))
      if (const EntityWidget* widget = field->GetEntityWidget(entry.id); widget && widget->infoData())
        sum[groupOf(*widget->infoData())] += entry.resultHp;
    return sum;
  };
  std::array<std::int64_t, 4> before{};
  // The first round has no round before it and is measured against the starting hit points. If the
  // attackers start with 1000 and the rounds leave 700 and then 650, the log shows 300 and then
  // 50.
  if (index == 0) {
    for (const EntityInfoData& entity : replay->entityInfoData) before[groupOf(entity)] += entity.hp;
  } else {
    before = totals(index - 1);
  }
  const auto after = totals(index);
  // Each loss is logged only when something was lost, written with thousands marks as the game's other figures.
  const auto log = [&](Group group, std::string_view key) {
    if (const std::int64_t lost = before[group] - after[group]; lost >= 1)
      field->AddBattleLogText(localized(key, {Global::NumFormat(lost)}));
  };
  log(Attackers, "Battlerecord.attacker");
  log(Defenders, "Battlerecord.defender");
  log(Wall, "Battlerecord.citywalllost");
}

void ReplayRoundLogAction::enter() {
  if (ReplayView* field = view()) field->AddRoundLog(variable(roundLeft));
  finish();
}

void ReplayCountDownAction::enter() {
  // The new count is stored before the step finishes, so that what follows sees it. A count of 1
  // becomes 0 and sends the event, as does a variable that was not set, which becomes -1.
  const int left = variable(roundLeft) - 1;
  setVariable(roundLeft, left);
  finish();
  if (left < 1) send(noneLeft);
}

void ReplayBroadcastAction::enter() {
  if (!message.empty()) machine().node().broadcast(message);
  finish();
}

void ReplayEndAction::enter() {
  finish();
  ReplayView* field = view();
  if (!field) return;
  if (winner == "attackers" || winner == "defenders") return field->ShowResult(winner == "attackers");
  // Both sides stand at the end: the wall tells who won.
  const ReplayData* replay = record();
  // Without a wall on the field, or without rounds in the record, the wall counts as standing and
  // the defenders win.
  bool wallStands = true;
  if (replay && replay->GetRoundCount() > 0)
    for (const auto& [id, widget] : field->entities())
      if (widget && widget->infoData() && widget->infoData()->type == EntityType::Wall) {
        wallStands = false;
        for (const auto& entry : replay->GetRoundData(replay->GetRoundCount() - 1))
          if (entry.id == id && entry.resultHp > 0) wallStands = true;
      }
  field->ShowResult(!wallStands);
}

// A fall.

void ReplayCrashAction::enter() { left_ = seconds; }

void ReplayCrashAction::update() {
  left_ -= engine::clock::deltaTime();
  // The share runs from 1 down to 0 and the opacity from 1 to 0.35: with 0.1 of 0.4 seconds left,
  // the share is 0.25 and the opacity 0.5125. A duration of 0 skips the division and ends at the
  // first update.
  const float share = seconds > 0 ? std::max(0.f, left_ / seconds) : 0.f;
  if (auto* widget = machine().node().get<engine::PaneWidget>()) widget->tint.a = 0.35f + 0.65f * share;
  if (left_ > 0) return;
  Node& fallen = machine().node();
  if (auto* entity = fallen.get<EntityWidget>()) entity->NotifyLogListenerCrash();
  finish();
  // A fallen troop leaves its place, so that the others can close ranks.
  if (fallen.get<Views::AllianceWar::Replay::TroopWidget>())
    if (auto* field = fallen.getInParents<ReplayView>(); field && field != fallen.get<ReplayView>()) {
      // The troop is moved and hidden, not destroyed: RoundStatistic looks up widgets for the
      // round before, where a fallen troop may still have its entry.
      fallen.setParent(&field->node());
      fallen.setActive(false);
    }
}

}  // namespace vellgard::Controllers::AllianceWar::Replay::Fsmx
