/*
 * Works out what a mount's gear and star add to its level row and turns the sums into display
 * text. A caller fills a MountExtraValues through SumGear or AddGear and SetAdvance, then hands it
 * with the level row to MakeAttributeTexts. Gear values accumulate while star values are replaced,
 * so the gear part needs zeroing before a new sum. The remaining functions are stateless helpers
 * for number formats, star rows, the bar's colour and the experience still to gain.
 */
#include "mount/views/MountAttributes.h"

#include <cmath>

#include "app/Phrases.h"
#include "core/Global.h"
#include "engine/gui/Theme.h"

namespace vellgard::Views::Mount {
namespace {

// The tables are read into percentages already: 1.5 is 1.5 %.
float percentOf(float percent) { return percent; }

/// "[ffd966][i]...[/i][-]": the star's share, in gold and italic, after the rest.
std::string advancePart(const std::string& text) { return "[ffd966][i]" + text + "[/i][-]"; }

std::string plusPercent(float value) { return "+" + withPercent(FloatText(value)); }

}  // namespace

void MountExtraValues::ZeroAdvance() {
  advanceAttack = advanceLife = advanceSpeed = advanceLoad = advanceTroopLimit = 0;
  advanceCriticalOdds = advanceCriticalDamage = 0;
}

void MountExtraValues::AddGear(int mountId, int gearTypeId, int level) {
  if (level == 0) return;
  const auto row = MountGearGDS::Instance().GetMountGearGDS(mountId, gearTypeId, level);
  // A row of another level than the one asked for is ignored rather than counted as this gear's
  // bonus.
  if (!row || row->level != level) return;
  gearAttack += row->attack;
  gearLife += row->life;
  gearSpeed += row->speed;
  gearLoad += row->load;
  gearTroopLimit += row->limit;
}

void MountExtraValues::SumGear(const MountItem& mount) {
  ZeroGear();
  for (const MountGearItem& gear : mount.mountGearItem) AddGear(mount.mountId, gear.mountGearTypeId, gear.level);
}

// Replaces the star's share as a whole, so repeated calls do not add up. The critical values are
// converted here; whoever reads them later must not divide them again.
void MountExtraValues::SetAdvance(const MountAdvanceGDS::Row& row) {
  ZeroAdvance();
  if (!row) return;
  advanceAttack = row->attack;
  advanceLife = row->life;
  advanceSpeed = row->speed;
  advanceLoad = row->load;
  advanceTroopLimit = float(row->limit);
  advanceCriticalOdds = CriticalOdds(row->critical_odds);
  advanceCriticalDamage = CriticalDamage(row->critical_damage);
}

// Gear is merged into the base figure, while the star's share follows as a separate golden part.
// Only the two negative flags look at the total of all three.
MountAttributeTexts MakeAttributeTexts(const MountGDS::Row& row, const MountExtraValues& extra) {
  MountAttributeTexts texts;
  if (!row) {
    texts.attack = texts.life = texts.speed = texts.load = texts.critical = "+ " + withPercent("0");
    texts.troopLimit = "+ 0";
    return texts;
  }
  texts.attackNegative = row->attack + extra.gearAttack + extra.advanceAttack < 0;
  texts.lifeNegative = row->life + extra.gearLife + extra.advanceLife < 0;
  // A loss reads as its size: an attack of -3 shows +3 %, beside the icon of loss.
  const auto signed_ = [](float base, float advance) {
    // The sign is dropped here because the flags already carry it; the star's share is then
    // printed as a whole number.
    std::string text = plusPercent(std::fabs(percentOf(base)));
    if (advance != 0)
      text +=
          advancePart("+" + withPercent(std::to_string(std::abs(Global::INT32(Value(double(percentOf(advance))))))));
    return text;
  };
  const auto rising = [](float base, float advance) {
    std::string text = plusPercent(percentOf(base));
    if (advance > 0) text += advancePart(plusPercent(percentOf(advance)));
    return text;
  };
  texts.attack = signed_(row->attack + extra.gearAttack, extra.advanceAttack);
  texts.life = signed_(row->life + extra.gearLife, extra.advanceLife);
  texts.speed = rising(row->speed + extra.gearSpeed, extra.advanceSpeed);
  texts.load = rising(row->load + extra.gearLoad, extra.advanceLoad);
  texts.troopLimit = "+" + Global::NumSimlify(Global::INT64(Value(double(float(row->limit) + extra.gearTroopLimit))));
  if (extra.advanceTroopLimit > 0)
    texts.troopLimit += advancePart("+" + Global::NumSimlify(Global::INT64(Value(double(extra.advanceTroopLimit)))));
  // Damage stands before odds: a row with 15000 and 250 reads 1.5, a slash and 2.5 percent.
  texts.critical = fmt::format("+{}/{}", FloatText(CriticalDamage(row->critical_damage)),
                               withPercent(FloatText(CriticalOdds(row->cricital_odds))));
  if (extra.advanceCriticalOdds > 0 || extra.advanceCriticalDamage > 0)
    texts.critical += advancePart(fmt::format("+{}/{}", FloatText(extra.advanceCriticalDamage),
                                              withPercent(FloatText(extra.advanceCriticalOdds))));
  return texts;
}

// 250 hundredths give 2.5 percent.
float CriticalOdds(int hundredths) { return float(hundredths) / 100.f; }

// 15000 ten-thousandths give 1.5.
float CriticalDamage(int tenThousandths) { return float(tenThousandths) / 10000.f; }

std::string FloatText(float value) {
  if (!std::isfinite(value)) return "0";
  const std::string text = Global::NumShortest(value, 4);
  // A tiny negative value can round to "-0"; the sign is taken off so that it reads as plain zero.
  return text == "-0" ? "0" : text;
}

// Place k is written to maxStars - 1 - k, so the first star ends up last in the list. With five
// places, 2 stars give 0 0 0 1 1 and 7 stars give 1 1 1 2 2. A negative maxStars gives an empty
// list.
std::vector<std::string> StarStates(int starNum, int maxStars) {
  std::vector<std::string> states(std::size_t(std::max(maxStars, 0)));
  for (int k = 0; k < maxStars; ++k) {
    const char* state = starNum <= 5 ? (k < starNum ? MountStarState::STAR : MountStarState::NO_STAR)
                                     : (k < starNum - 5 ? MountStarState::RED_STAR : MountStarState::STAR);
    states[std::size_t(maxStars - 1 - k)] = state;
  }
  return states;
}

// A degree exactly on a threshold belongs to the band below it. The style is fetched only when the
// band changes, since animations call this for each step.
void PaintFullDegreeBar(engine::PaneBar& bar, int fullDegree) {
  const char* style = fullDegree > MountContants::FULL_DEGREE_HIGH_PERCENT     ? "barGreen"
                      : fullDegree > MountContants::FULL_DEGREE_MIDDLE_PERCENT ? "barGold"
                                                                               : "barRed";
  if (bar.fillStyle.name != style) bar.fillStyle = engine::Theme::style(style);
}

// Adds the needs of the levels from the present one up to, but not including, the cap, then takes
// off the experience already held. At level 3 with 40 experience, a cap of 5 and needs of 100 and
// 150, that leaves 210. Without a star row the kind's highest level is the cap.
std::int64_t ExpToLevelCap(int mountId, int level, int exp, int star) {
  const auto advance = MountAdvanceGDS::Instance().GetMountAdvanceGDS(mountId, star);
  const int cap = advance ? advance->max_level : MountGDS::Instance().GetMaxLvOf(mountId);
  // Only the levels still to pass count: those already behind the mount are no part of what it can take.
  std::int64_t needed = 0;
  // Levels below 1 count from 1, and a level without a row adds nothing.
  for (int at = std::max(level, 1); at < cap; ++at)
    if (const auto row = MountGDS::Instance().GetMountGDS(mountId, at)) needed += row->exp;
  // A mount at its cap has no need left to set against its experience; the result stays at 0
  // instead of turning negative.
  return std::max<std::int64_t>(0, needed - exp);
}

}  // namespace vellgard::Views::Mount
