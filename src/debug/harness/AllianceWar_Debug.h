// Puts the alliance war into one of its phases with made-up data, so that its screens can be tried without a war:
// `AllianceWar_Debug` is the game root of a test stage, `AllianceWar_InGameDebug` works inside a running game.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/HashObject.h"
#include "core/Singleton.h"
#include "debug/harness/GameMain_Debug.h"

namespace vellgard {

/// The phases, in the order of the war.
enum class AllianceWarDebugState : int {
  AlliWarNotice,
  AlliWarSiegeNotStart,
  AlliWarSieging,
  AlliWarSiegeReaching,
  AlliWarReward,
  Invalid
};
VG_ENUM(AllianceWarDebugState, AlliWarNotice, AlliWarSiegeNotStart, AlliWarSieging, AlliWarSiegeReaching, AlliWarReward,
        Invalid);

/// The seed's entries of the war for a phase, at game time `now`; empty for `Invalid` and anything else.
struct AllianceWarDebugSeed {
  enum class Flavour { Stage, InGame };
  static Hash Build(AllianceWarDebugState state, std::int64_t now, Flavour flavour);
  static std::optional<AllianceWarDebugState> Parse(std::string_view name);
  static std::string_view NameOf(AllianceWarDebugState state);
};

class AllianceWar_Debug : public GameMain_Debug {
  VG_CLASS(AllianceWar_Debug, GameMain_Debug)

 public:
  using State = AllianceWarDebugState;

  /// The phase that the next test stage of the war starts in, in place of its scene's; the tester's command sets it.
  static void prepare(State phase) { pending = phase; }

  void Init() override;
  void UpdateSecond() override;
  void QueryState();
  void DebugSetState(State phase);

  State state = State::Invalid;

 private:
  static inline std::optional<State> pending;
  State oldState = State::Invalid;
};

/// Applies each new phase in the frame after it is set.
class AllianceWar_InGameDebug : public SingletonComponent<AllianceWar_InGameDebug> {
 public:
  using State = AllianceWarDebugState;

  void SetState(State phase) { state = phase; }
  void QueryState();
  void DebugSetState(State phase);
  void Update() override { QueryState(); }

  State state = State::Invalid;

 private:
  State oldState = State::Invalid;
};

}  // namespace vellgard
