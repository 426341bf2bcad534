/*
 * Turns the detail of one boost into the parts in force at a given moment, sorted into personal,
 * event and alliance lists. `BuffParts::of` picks a branch by which calculator the detail carries
 * and falls back to a single boost when there is none. The helpers write through a `Collector`,
 * which drops timed parts that are over and permanent ones without a percentage. Glory boosts are
 * added last, whatever the branch.
 */
#include "economy/buffs/BuffParts.h"

#include "app/Phrases.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "economy/BuffAndAlert.h"

namespace vellgard {
namespace {

using namespace Constant::BuffType;
using namespace LegacyBuffId;

constexpr int kAttackOath = 291, kDefenseOath = 311, kGoldBoost = 101;
constexpr char kMoralePicture[] = "MoraleUpBuffBorder";

std::string tipOf(double percent) { return "+" + withPercent(Global::NumShortest(percent, 4)); }
std::string pictureOf(int itemId) { return fmt::format("i{}", itemId); }

/// Keeps the parts that are in force.
struct Collector {
  // An end equal to `now` counts as over, and an end of 0, for a boost that never ran, is dropped
  // by the same test.
  void timed(std::int64_t end, std::string tip, std::string picture) const {
    if (end > now) parts.push_back({std::move(tip), std::move(picture), end});
  }
  void step(std::int64_t end, int percent, int itemId) const { timed(end, tipOf(percent), pictureOf(itemId)); }
  void permanent(int percent, int itemId) const {
    // An end of 0 marks a part without a countdown; the text key stands in for the time.
    if (percent > 0) parts.push_back({tipOf(percent), pictureOf(itemId), 0, "AllianceBuff.Permanent"});
  }

  // A reference to the caller's list, so the `const` methods can still append to it. The collector
  // must not outlive that list.
  std::vector<BuffInfo>& parts;
  std::int64_t now;
};

void addCombat(const Collector& add, const CombatBoostCalculator& boosts, const BuffDetail& detail) {
  add.permanent(boosts.AddBoost, detail.id == kAttack ? kAttackOath : kDefenseOath);
  add.step(boosts.Boost20, 20, detail.icon20);
  add.step(boosts.Boost100, 100, detail.icon100);
  add.step(boosts.Boost50, 50, detail.icon50);
  add.step(boosts.Boost200, 200, detail.icon200);
  add.permanent(boosts.attackDebuff, kReduceAttack);
  add.permanent(boosts.defenseDebuff, kReduceDefense);
  // Attack and defense debuffs of the same size share one part that lasts until the later end:
  // with ends at 900 and 1200 and the clock at 1000, one part runs to 1200.
  add.step(std::max(boosts.AtkDebuff50, boosts.DefDebuff50), 50, detail.icon50);
  add.step(std::max(boosts.AtkDebuff100, boosts.DefDebuff100), 100, detail.icon100);
  add.step(std::max(boosts.AtkDebuff200, boosts.DefDebuff200), 200, detail.icon200);
  add.timed(boosts.moraleUpExpire, tipOf(boosts.moraleUpPercent), kMoralePicture);
  add.timed(boosts.moraleUpExpire06, tipOf(boosts.moraleUpPercent06), kMoralePicture);
}

void addTroopSize(const Collector& add, const TroopSizeCalculator& boosts) {
  add.step(boosts.time_50, 50, 2011);
  add.step(boosts.time_100, 100, 2014);
  add.step(boosts.time_200, 200, 2017);
  add.step(boosts.time_150, 150, 2025);
  add.step(boosts.time_250, 250, 2028);
  add.step(boosts.time_300, 300, 2031);
}

void addGloryBuffs(const Collector& add, const BuffDetail& detail) {
  const std::string picture = GloryBuff::GetIconName(detail.id);
  for (const GloryBuffItem& buff : detail.GloryBoost) {
    // An end too far ahead to be worth a countdown, or a temporary boost with no end, is shown as
    // temporary without a time. A boost with end 0 that is not temporary goes to `timed`, which
    // drops it.
    if (buff.endTime > add.now + GloryBuff::MaxGloryBuffShowTime || (buff.endTime == 0 && buff.isTemp))
      add.parts.push_back({tipOf(buff.boostPercent), picture, 0, "AllianceBuff.Temporary"});
    else
      add.timed(buff.endTime, tipOf(buff.boostPercent), picture);
  }
}

/// For the kinds that do not stack.
void addSingle(const Collector& add, const BuffDetail& detail) {
  // Resource boosts carry a percentage, 100 for gold and 25 for the others; the remaining kinds
  // get an empty tip.
  if (detail.type == BUFF_TYPE_RESOURCE)
    add.timed(detail.ibuffTime, tipOf(detail.id == kGoldBoost ? 100 : 25), detail.icon);
  else
    add.timed(detail.ibuffTime, "", detail.type == BUFF_TYPE_FRESHMAN ? "buff_0_icon" : detail.icon);
}

}  // namespace

BuffParts BuffParts::of(const BuffDetail& detail, std::int64_t now) {
  BuffParts parts;
  const Collector add{parts.personal, now};
  if (detail.CombatBoost) {
    addCombat(add, *detail.CombatBoost, detail);
  } else if (const auto& glory = detail.GloryBuffBoost) {
    add.step(glory->time_50, 50, 1511);
    add.step(glory->time_100, 100, 1521);
    // Goes to the event list through a collector of its own, as `add` writes to the personal one.
    Collector{parts.event, now}.timed(glory->time_event, tipOf(glory->percent_event), "buff_icon_glory");
  } else if (detail.troopSizeBoost) {
    addTroopSize(add, *detail.troopSizeBoost);
  } else {
    addSingle(add, detail);
    // Reached only by kinds without a calculator, so the three branches above add no alliance
    // part.
    if (detail.aliBuffTime > now)
      parts.alliance.push_back(
          {"", "alliancebuff_t7", detail.aliBuffTime, "", BuffAndAlert::getABuffStartTimeByType(detail.type)});
  }
  addGloryBuffs(add, detail);
  return parts;
}

}  // namespace vellgard
