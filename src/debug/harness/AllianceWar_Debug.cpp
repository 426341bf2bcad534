/*
 * Turns a phase of the alliance war into a seed tree and feeds it to the war's controller, as if
 * the data had come with the game's seed. Build picks a row of time offsets from one of two tables
 * and adds the current time to them. Both debug classes work by polling: they compare state with
 * oldState and apply a seed when the two differ. The stage does so once in Init and then every
 * second, and also moves the war's clock and shows its pane; the in-game class does so every frame
 * and just applies the seed.
 */
#include "debug/harness/AllianceWar_Debug.h"

#include "Views/Common/VistaPaneBase.h"
#include "alliance_war/AllianceWarController.h"

namespace vellgard {
namespace {

using State = AllianceWarDebugState;
using Flavour = AllianceWarDebugSeed::Flavour;

/// The times of a phase as offsets from now, and the sample troop of its siege.
struct Phase {
  // These are seconds relative to the time of building, and a negative one lies in the past: an
  // end of -100 means that the war closed 100 seconds ago.
  std::int64_t start, end, rewardEnd, siegeBegin, siegeEnd, marchedEta;
  int siegeSlot;
  const char* playerName;
  int knightName, knightLevel, unitCount;
};

// Works as the number of phases because Invalid stands last in the enumeration; a new phase has to
// go before it and needs a row in both tables.
constexpr int kPhases = static_cast<int>(State::Invalid);

// Rows are indexed by the phase's value, so their order must follow the enumeration. In the fourth
// row, for instance, the war still runs for 1000 seconds and the siege ended 100 seconds ago, but
// the march arrives 100 seconds from now.
constexpr Phase kStage[kPhases]{
    {100, 1000, 1030, 100, 1000, 10000, 7, "dkke", 2, 10, 1000},
    {-100, 1000, 10000, 100, 1000, 10000, 7, "kjee", 3, 10, 10},
    {-100, 1000, 1000, -100, 1000, 1000, 7, "sdw", 2, 10, 10},
    {-100, 1000, 1000, -100, -100, 100, 7, "wrdd", 3, 2, 10},
    {-100, -100, 1000, 100, 100, 100, 7, "sdwe", 2, 2, 10},
};

// In a running game every phase shows the same troop and reward window; only the war's and the siege's times move.
constexpr Phase kInGame[kPhases]{
    {10, 1000, 1030, 100, 1000, 10000, 7, "dkke", 2, 10, 1000},
    {-100, 3333, 1030, 100, 1000, 10000, 7, "dkke", 2, 10, 1000},
    {-100, 1000, 1030, -100, 2044, 4050, 2, "dkke", 2, 10, 1000},
    {-100, 1000, 1030, -1200, -1000, 100, 2, "dkke", 2, 10, 1000},
    {-13300, -1000, 1030, 100, 1000, 10000, 7, "dkke", 2, 10, 1000},
};

constexpr std::int64_t kNotifyBefore = 1000, kNextChance = 100;
constexpr int kChances = 4, kMostChances = 5, kChanceCost = 50, kMostPerTroop = 5000;
constexpr int kSampleCoord = 100, kSampleTargetY = 1000, kSampleId = 100, kSampleStar = 2, kSampleCity = 2;

void applyToController(const Hash& tree) { AllianceWarController::Instance().DebugUpdateSeed(tree); }

}  // namespace

VG_DESCRIBE(AllianceWar_Debug) { VG_FIELDS(state); }

// For the stage's AlliWarReward at time 10000 the war starts and ends at 9900, the rewards end at
// 11000 and the notice dates from 9000.
Hash AllianceWarDebugSeed::Build(State state, std::int64_t now, Flavour flavour) {
  const int index = static_cast<int>(state);
  // The state may hold any integer, so it is checked before it indexes a table. Invalid equals
  // kPhases and is turned away here too.
  if (index < 0 || index >= kPhases) return Hash::make();
  const Phase& p = (flavour == Flavour::Stage ? kStage : kInGame)[index];
  // Four chances of five are left, with the next due in 100 seconds; the attacks' entry differs
  // from this one by its added cost.
  const Hash chances{{"num", kChances}, {"base", kMostChances}, {"nextUT", now + kNextChance}};
  const Hash attacks{{"num", kChances}, {"base", kMostChances}, {"nextUT", now + kNextChance}, {"cost", kChanceCost}};
  // All timestamps are absolute and derive from the one now passed in, which keeps the distances
  // between them as the table gives them.
  return Hash{{"awVehicleInfo", Hash{{"aVehicleInfo", chances}, {"pVehicleInfo", attacks}}},
              {"allianceWar", Hash{{"warOpen", true},
                                   {"warInfo", Hash{{"startTime", now + p.start},
                                                    {"endTime", now + p.end},
                                                    {"rewardEndTime", now + p.rewardEnd},
                                                    {"notifyTime", now - kNotifyBefore}}},
                                   {"conf", Hash{{"maxPerTroopCnt", kMostPerTroop}}},
                                   {"notice", Hash{{"underAttk", true}}}}},
              {"awarSiegeInfo", Hash{{"basic", Hash{{"fromXCoord", kSampleCoord},
                                                    {"fromYCoord", kSampleCoord},
                                                    {"toXCoord", kSampleCoord},
                                                    {"toYCoord", kSampleTargetY},
                                                    {"siegeBeginTS", now + p.siegeBegin},
                                                    {"siegeEndTS", now + p.siegeEnd},
                                                    {"marchedEtaTS", now + p.marchedEta},
                                                    {"siegeSlot", p.siegeSlot}}},
                                     {"detail", Hash{{"0", Hash{{"playerName", p.playerName},
                                                                {"fromPlayerId", kSampleId},
                                                                {"knightId", kSampleId},
                                                                {"knightName", p.knightName},
                                                                {"knightStar", kSampleStar},
                                                                {"knightLevel", p.knightLevel},
                                                                {"fromCityId", kSampleCity},
                                                                {"fromCityOrder", kSampleCity},
                                                                {"fromRace", kSampleCity},
                                                                {"unitCount", p.unitCount}}}}}}}};
}

// Exact enumerator names are tried first, then a single digit: "2" gives AlliWarSieging and "5"
// gives Invalid, while "6", "12" and an empty name give no value. A caller can thus tell a request
// for Invalid from a name that is unknown.
std::optional<State> AllianceWarDebugSeed::Parse(std::string_view name) {
  for (const auto& [known, value] : enumNames(State{}))
    if (known == name) return value;
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '5') return static_cast<State>(name[0] - '0');
  return std::nullopt;
}

std::string_view AllianceWarDebugSeed::NameOf(State state) {
  for (const auto& [known, value] : enumNames(State{}))
    if (value == state) return known;
  return "Invalid";
}

// The test stage.

void AllianceWar_Debug::Init() {
  // The prepared phase is taken out as it is read, so it serves one stage and the next one starts
  // from its own state again.
  if (const auto phase = std::exchange(pending, std::nullopt)) state = *phase;
  // The base has to run first, because it sets the game time from which the seed's timestamps are
  // counted. The controller's debug switch follows before the first phase is applied.
  GameMain_Debug::Init();
  AllianceWarController::Instance().SetIsNetDebug(true);
  QueryState();
}

void AllianceWar_Debug::UpdateSecond() {
  // The base moves the clock on by a second first, so a phase applied now is built on the new
  // time.
  GameMain_Debug::UpdateSecond();
  QueryState();
}

// Without a pane to show, a change is taken up and nothing is applied.
void AllianceWar_Debug::QueryState() {
  // Both fields start as Invalid, so nothing happens until a phase is chosen.
  if (state == oldState) return;
  oldState = state;
  if (!vistaPaneBase) return;
  DebugSetState(state);
  // The siege's phase is worked out by the war's clock; the pane under test must not open on the phase before.
  AllianceWarController::Instance().OnUpdateGameTime(unixtime());
  ShowPaneUnderTest();
}

// Applies the phase without touching state or oldState, so a direct call does not count as a
// change for QueryState.
void AllianceWar_Debug::DebugSetState(State phase) {
  applyToController(AllianceWarDebugSeed::Build(phase, unixtime(), AllianceWarDebugSeed::Flavour::Stage));
}

// Inside a game.

void AllianceWar_InGameDebug::QueryState() {
  // Runs every frame through Update; without this check the seed would be rebuilt each time and
  // its times would keep sliding ahead of the clock.
  if (state == oldState) return;
  oldState = state;
  DebugSetState(state);
}

void AllianceWar_InGameDebug::DebugSetState(State phase) {
  applyToController(AllianceWarDebugSeed::Build(phase, GameMain::unixtime(), AllianceWarDebugSeed::Flavour::InGame));
}

}  // namespace vellgard
