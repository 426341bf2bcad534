// What the mount panes say of a mount's values: the sums that its gear and its star add to its level's row, and the
// six texts that the detail and the list rows show of them.
#pragma once

#include <string>
#include <vector>

#include "engine/panes/PaneControls.h"
#include "mount/MountRecords.h"
#include "mount/MountTables.h"

namespace vellgard::Views::Mount {

/// The values that a mount's gear and its star lend on top of its level's row.
struct MountExtraValues {
  float gearAttack = 0, gearLife = 0, gearSpeed = 0, gearLoad = 0, gearTroopLimit = 0;
  float advanceAttack = 0, advanceLife = 0, advanceSpeed = 0, advanceLoad = 0, advanceTroopLimit = 0;
  float advanceCriticalOdds = 0, advanceCriticalDamage = 0;

  void ZeroGear() { gearAttack = gearLife = gearSpeed = gearLoad = gearTroopLimit = 0; }
  void ZeroAdvance();
  /// Adds the row of one gear at its level; a gear of level 0, or one that the table lacks, adds nothing.
  void AddGear(int mountId, int gearTypeId, int level);
  /// Sums the mount's whole gear list afresh.
  void SumGear(const MountItem& mount);
  /// The star's row; none leaves the advance values at 0.
  void SetAdvance(const MountAdvanceGDS::Row& row);
};

struct MountAttributeTexts {
  std::string attack, life, speed, load, troopLimit, critical;
  /// The totals below zero show their icons of loss.
  bool attackNegative = false, lifeNegative = false;
};

/// The six texts of a level row with its extras; without a row they read nothing gained.
MountAttributeTexts MakeAttributeTexts(const MountGDS::Row& row, const MountExtraValues& extra);

/// Puts the six texts into a view's labels of the same names.
template <class View>
void ShowAttributeTexts(View& view, const MountAttributeTexts& texts) {
  view.attackAddLab->text = texts.attack;
  view.lifeAddLab->text = texts.life;
  view.speedAddLab->text = texts.speed;
  view.loadAddLab->text = texts.load;
  view.troopLimitAddLab->text = texts.troopLimit;
  view.criticalAddLab->text = texts.critical;
}

/// The tables hold critical odds in hundredths of a percent and critical damage in ten-thousandths, as the knight's
/// own figures take them; these give what the panes show.
float CriticalOdds(int hundredths);
float CriticalDamage(int tenThousandths);

/// The shortest text of a value with at most seven significant digits: 5, 2.5, 0.15.
std::string FloatText(float value);

/// The states of an icon's star row, from its last place to its first: "1" a star, "0" none, "2" a red star.
std::vector<std::string> StarStates(int starNum, int maxStars);

namespace MountStarState {
inline constexpr char STAR[] = "1";
inline constexpr char NO_STAR[] = "0";
inline constexpr char RED_STAR[] = "2";
}  // namespace MountStarState

/// Fills a full degree bar in the colour of its band: green above 80, gold above 50, red below.
void PaintFullDegreeBar(engine::PaneBar& bar, int fullDegree);

/// The experience that takes a mount from where it stands to the top level of its star.
std::int64_t ExpToLevelCap(int mountId, int level, int exp, int star);

}  // namespace vellgard::Views::Mount
