/*
 * Gives names to the numbers used for boss animations, reports, messages and buffs, with one
 * namespace for each set. The values are plain ints, so the compiler does not notice a number from
 * the wrong set. The sets overlap, and a number has a meaning only together with its set.
 */
#pragma once

// Boss animations, reports and buffs: values shared with the server and the data tables.

namespace vellgard::Constant {

namespace DragonBossAnimationActivity {
inline constexpr int A_idle = 1;
inline constexpr int A_attack01 = 2;
inline constexpr int A_attack02 = 3;
inline constexpr int A_hurt = 4;
inline constexpr int A_rage = 5;
inline constexpr int A_weak = 6;
inline constexpr int A_die = 7;
inline constexpr int A_vanish = 8;
}  // namespace DragonBossAnimationActivity

namespace DragonBossAnimationState {
// States are numbered apart from activities: rage is 3 here but 5 as an activity, and hurt exists
// only there. Convert by name, not by number.
inline constexpr int S_idle = 1;
inline constexpr int S_attack = 2;
inline constexpr int S_rage = 3;
inline constexpr int S_diversion = 4;
inline constexpr int S_weak = 5;
inline constexpr int S_die = 6;
inline constexpr int S_vanish = 7;
}  // namespace DragonBossAnimationState

namespace DragonBossAnimationDirection {
inline constexpr int leftStreeing = 101;
inline constexpr int rightStreeing = 102;
}  // namespace DragonBossAnimationDirection

namespace DragonBossReportType {
inline constexpr int ORDINARY_ATTACK = 1;
inline constexpr int FIRST_ATTACK = 2;
inline constexpr int FIRST_KILL = 3;
inline constexpr int HIGHEST_DAMAGE = 4;
}  // namespace DragonBossReportType

namespace PersonalBossReportType {
inline constexpr int KILL_PERSONALBOSS = 1;
inline constexpr int NOKILL_PERSONALBOSS = 2;
}  // namespace PersonalBossReportType

namespace RallyBossReportType {
inline constexpr int KILL_RALLYBOSS = 1;
inline constexpr int NOKILL_RALLYBOSS = 2;
}  // namespace RallyBossReportType

namespace BossMessageType {
inline constexpr int BossTaunt = 0;
inline constexpr int SystemTip = 1;
inline constexpr int TopPlayer = 2;
}  // namespace BossMessageType

namespace BossBuffType {
// Not the numbering of GearSkillType, where Life is 2 and DeAttack is 6.
inline constexpr int Attack = 1;
inline constexpr int DeAttack = 2;
inline constexpr int Life = 3;
inline constexpr int DeLife = 4;
}  // namespace BossBuffType

}  // namespace vellgard::Constant
