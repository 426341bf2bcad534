/*
 * Tracks which buffs of the player run, and which icons and attack alert the main screen should
 * show. `resetBuffAndAlert` builds one entry for each item of each kind from the seed; afterwards
 * `updateBuff` refreshes a single entry on demand, and `update` retires those that have ended. An
 * entry's `running` flag and the icon list change together, with `g_isUpdateBuff` and
 * `g_isUpdateAlert` raised as signs that something is to be redrawn. The end times come from the
 * seed through the calculators, `GloryBuff` and the alliance's protection, and 0 means no end is
 * known.
 */
#include "economy/BuffAndAlert.h"

#include "alliance/AllianceExtInfo.h"
#include "app/GameMain.h"
#include "core/Constant.h"
#include "economy/GloryBuff.h"
#include "items/ItemIds.h"
#include "march/Watchtower.h"

namespace vellgard {
namespace {

using namespace Constant::BuffType;
using namespace LegacyBuffId;

constexpr std::int64_t CHECK_ALERT_INTERVAL = 1;
constexpr int kNoItem = -1;
constexpr int kBeginnerStatus = 2, kTruceStatus = 3;
constexpr float kMoraleLevelsPerPercent = 10;

/// The entries of each kind.
const std::vector<int> buffItemIds[] = {{kNoItem},
                                        {901},
                                        {kNoItem},
                                        {kNoItem},
                                        {kAttack, kDefense},
                                        {101, 111, 121, 131, 141},
                                        {kReduceAttack, kReduceDefense},
                                        {1525},
                                        {951}};

std::int64_t now() { return GameMain::unixtime(); }
Hash inSeed(std::string_view path) { return GameMain::getSeed().at(path); }
Hash effect(std::string_view side, std::string_view key) {
  // Side "atk" with key "StackUpPercent" reads "playerEffects.atkStackUpPercent".
  return inSeed(fmt::format("playerEffects.{}{}", side, key));
}

/// Timer 2601 is "bC2600" / "bT2601".
std::int64_t bonusEnd(int timer) { return inSeed(fmt::format("bonus.bC{}00.bT{}", timer / 100, timer)).toLong(); }

/// The resource that an item boosts, or -1.
int boostedResource(int itemId) {
  // The order carries meaning: the index is the entry's level within the resource kind and also
  // picks the bonus timer, so it must match the five entries of that kind above.
  constexpr std::array kSets{ItemIds::GOLD, ItemIds::FOOD, ItemIds::LUMBER, ItemIds::STONE, ItemIds::IRON};
  for (std::size_t resource = 0; resource < kSets.size(); ++resource)
    if (ItemIds::isIn(kSets[resource], itemId)) return int(resource);
  return -1;
}

// Maps an item to the position of its entry, so that different items with the same effect share
// one. For the two combat kinds the answer of the test serves as the number: attack is 0 and
// defence 1, as in the table. Kinds with a single entry give 0.
int placeInKind(int kind, int itemId) {
  if (kind == BUFF_TYPE_COMBAT) return ItemIds::IsDefenseBoost(itemId);
  if (kind == BUFF_TYPE_COMBAT_DEBUFF) return ItemIds::IsReduceDefenseBoost(itemId);
  return kind == BUFF_TYPE_RESOURCE ? std::max(0, boostedResource(itemId)) : 0;
}

bool isProtection(int kind) { return kind == BUFF_TYPE_FRESHMAN || kind == BUFF_TYPE_PEASE; }

bool isUnder(int protection) {
  // The seed holds one status, so the beginner's protection and a truce are never in force
  // together.
  return inSeed("player.warStatus").toInt() == (protection == BUFF_TYPE_FRESHMAN ? kBeginnerStatus : kTruceStatus);
}

std::int64_t ownProtectionEnd(int kind) {
  // An end time left in the seed does not count once the status has changed.
  if (!isUnder(kind)) return 0;
  return inSeed(kind == BUFF_TYPE_FRESHMAN ? "player.beginnerProtectionExpireUnixTime" : "player.truceExpireUnixTime")
      .toLong();
}

std::int64_t combatEnd(int itemId, bool permanent) {
  const auto items =
      BuffAndAlert::GetCombatBoostCalculator(ItemIds::IsAttackBoost(itemId)).GetExpireTime(now(), permanent);
  const auto glory = GloryBuff::GetExpireTimeByLegacyBuffId(itemId);
  // The earlier of the two ends, where 0 means none: 500 from items and 300 from glory give 300,
  // while 500 and 0 give 500.
  return items == 0 || (glory != 0 && glory < items) ? glory : items;
}

std::int64_t debuffEnd(int itemId) {
  const bool defense = ItemIds::IsReduceDefenseBoost(itemId);
  const auto debuffs = BuffAndAlert::GetDebuffCombatBoostCalculator(defense);
  const auto items = defense ? debuffs.GetDefDebuffExpireTime(now()) : debuffs.GetAtkDebuffExpireTime(now());
  // Differs from `combatEnd`: glory's end counts only when no timed item debuff runs, even if it
  // comes sooner.
  return items != 0 ? items : GloryBuff::GetExpireTimeByLegacyBuffId(itemId);
}

float debuffByItems(bool reduceDefense) {
  const auto debuffs = BuffAndAlert::GetDebuffCombatBoostCalculator(reduceDefense);
  return reduceDefense ? debuffs.GetDefenseDebuff(now()) : debuffs.GetAttackDebuff(now());
}

void GetMoraleUpwardBuffData(std::string_view suffix, std::int64_t& end, float& percent) {
  const Hash expiry = effect("atkSkillExpire", suffix), level = effect("atkSkillLv", suffix);
  // Both values are needed; otherwise the caller's end and percent stay untouched, at the 0 they
  // start with.
  if (!expiry || !level) return;
  end = expiry.toLong();
  // Level 25 gives 2.5 percent.
  percent = level.toFloat() / kMoraleLevelsPerPercent;
}

int iconOf(int kind) { return kind == BUFF_TYPE_COMBAT_DEBUFF ? BUFF_TYPE_COMBAT : kind; }

}  // namespace

void BuffAndAlert::resetBuffAndAlert() {
  // Raised here because an emptied icon list must be redrawn even when no buff puts an icon back.
  g_isUpdateBuff = true;
  g_allBuffItems.clear();
  g_buffIconForMainChrome.clear();
  updateAlert();
  InitAllBuffs();
}

void BuffAndAlert::InitAllBuffs() {
  // The castar is the last kind, so it can be left out by ending the loop one kind earlier. The
  // kinds' values index the table directly.
  const int lastKind = inSeed("castar.castarSwitch").toBool() ? BUFF_TYPE_CASTAR : BUFF_TYPE_GLORY;
  for (int kind = 0; kind <= lastKind; ++kind) {
    int level = 0;
    // The reference is used up before the next entry is added, which may move the whole vector.
    for (const int itemId : buffItemIds[kind]) refresh(g_allBuffItems.emplace_back(Entry{kind, itemId, level++}));
  }
}

// The pointer holds only until the entries are rebuilt.
BuffAndAlert::Entry* BuffAndAlert::findEntry(int kind, int itemId) {
  const int level = placeInKind(kind, itemId);
  const auto found = std::ranges::find_if(
      g_allBuffItems, [=](const Entry& entry) { return entry.kind == kind && entry.level == level; });
  return found == g_allBuffItems.end() ? nullptr : &*found;
}

void BuffAndAlert::refresh(Entry& entry) {
  // Asks with `permanent`, so a combat boost that never ends has an end 30 days ahead and counts
  // as running.
  entry.endTime = getExpireTimeByType(entry.kind, entry.id, true);
  // Only starts an entry; stopping is left to `update`. One that already runs just gets its new
  // end time.
  if (entry.running || (getTimeRemaining(entry) < 1 && !isLasting(entry))) return;
  entry.running = true;
  addBuffIcon(entry.kind);
}

// Tells of effects that hold without an end time, which the remaining time alone would take for
// over.
bool BuffAndAlert::isLasting(const Entry& entry) const {
  if (GloryBuff::HasTempBuff(entry.id)) return true;
  return entry.kind == BUFF_TYPE_COMBAT_DEBUFF && debuffByItems(entry.id == kReduceDefense) != 0;
}

std::int64_t BuffAndAlert::getTimeRemaining(const Entry& entry) {
  // Zero or negative once the end is reached; an entry without an end gives minus the current
  // time.
  return std::max<std::int64_t>(entry.endTime, 0) - now();
}

void BuffAndAlert::updateBuff(int kind, int itemId) {
  Entry* entry = findEntry(kind, itemId);
  if (!entry) return;
  refresh(*entry);
  // A truce takes the place of the beginner's protection.
  if (kind == BUFF_TYPE_PEASE)
    if (Entry* protection = findEntry(BUFF_TYPE_FRESHMAN, kNoItem)) refresh(*protection);
  // Calls a copy, so the listener may replace or clear the handler while it runs.
  if (const auto listener = handleBuffUpdate) listener();
}

void BuffAndAlert::update() {
  // Called as often as the caller likes, the checks below run at most once a second.
  if (now() - g_lastCheckAlertTime < CHECK_ALERT_INTERVAL) return;
  g_lastCheckAlertTime = now();
  for (Entry& entry : g_allBuffItems) {
    if (!entry.running || getTimeRemaining(entry) > 0) continue;
    // The end is read again before the entry is given up, since the seed may have received a later
    // one in the meantime.
    refresh(entry);
    if (getTimeRemaining(entry) > 0 || isLasting(entry)) continue;
    // Must come before the icon is deleted: `deleteBuffIcon` keeps an icon as long as an entry
    // under it is marked as running.
    entry.running = false;
    deleteBuffIcon(entry.kind);
  }
  // With no attack known, the count is not taken here; a first attack is noticed through a call of
  // `updateAlert` from elsewhere.
  if (g_lastAttackNum > 0) updateAlert();
}

void BuffAndAlert::updateAlert() {
  // Without a seed there is no city to ask about, and the count is 0.
  const int attacks = GameMain::getSeed() ? Watchtower::instance().GetAttackNumOfCurCity() : 0;
  if (std::exchange(g_lastAttackNum, attacks) != attacks) g_isUpdateAlert = true;
}

// A truce covers the castar too, so its icon stands for both.
void BuffAndAlert::addBuffIcon(int kind) {
  auto& icons = g_buffIconForMainChrome;
  if (kind == BUFF_TYPE_PEASE) std::erase(icons, BUFF_TYPE_CASTAR);
  if (kind == BUFF_TYPE_CASTAR && std::ranges::count(icons, BUFF_TYPE_PEASE)) return;
  // A combat boost and a debuff running together yield one icon, and a second start asks for no
  // redraw.
  if (std::ranges::count(icons, iconOf(kind))) return;
  icons.push_back(iconOf(kind));
  g_isUpdateBuff = true;
}

// A debuff shows under the combat icon, which therefore stays while a boost or a debuff runs and goes with the last.
void BuffAndAlert::deleteBuffIcon(int kind) {
  const auto isRunning = [this](int icon) {
    return std::ranges::any_of(g_allBuffItems,
                               [=](const Entry& entry) { return entry.running && iconOf(entry.kind) == icon; });
  };
  if (isRunning(iconOf(kind))) return;
  if (std::erase(g_buffIconForMainChrome, iconOf(kind))) g_isUpdateBuff = true;
  // The castar's icon was held back during the truce, so it returns if its protection still runs.
  // The truce's own icon has to be gone by now, or `addBuffIcon` would refuse.
  if (kind == BUFF_TYPE_PEASE && isRunning(BUFF_TYPE_CASTAR)) addBuffIcon(BUFF_TYPE_CASTAR);
}

std::int64_t BuffAndAlert::getExpireTimeByType(int kind, int itemId, bool permanent) {
  switch (kind) {
    case BUFF_TYPE_FRESHMAN:
    case BUFF_TYPE_PEASE:
      // The later of the player's own end and the alliance's, but only while the player is in that
      // status.
      return isUnder(kind) ? std::max(ownProtectionEnd(kind), AllianceExtInfo::instance().ProtectionEndTime()) : 0;
    case BUFF_TYPE_TROOP_SIZE:
      return GetTroopSizeCalculator().GetExpireTime(now());
    case BUFF_TYPE_ANTI_SCOUT:
      return GameMain::getSeed()
                 ? inSeed(fmt::format("antiscouting.city{}", GameMain::instance().getCurCityId())).toLong()
                 : 0;
    case BUFF_TYPE_COMBAT:
      return combatEnd(itemId, permanent);
    case BUFF_TYPE_RESOURCE:
      // The second resource, food, has index 1 and so timer 1101, read from "bonus.bC1100.bT1101".
      return ItemIds::IsResourceBoost(itemId) ? bonusEnd(1001 + 100 * boostedResource(itemId)) : 0;
    case BUFF_TYPE_COMBAT_DEBUFF:
      return debuffEnd(itemId);
    case BUFF_TYPE_GLORY:
      return GetGloryBoostCalculator().GetExpireTime(now());
    case BUFF_TYPE_CASTAR:
      return inSeed("castar.protectTime").toLong();
    default:
      return 0;
  }
}

std::int64_t BuffAndAlert::getIBuffExpireTimeByType(int kind, int itemId, bool permanent) {
  // For the protections this leaves the alliance's end out, where `getExpireTimeByType` would let
  // it prolong the player's own.
  return isProtection(kind) ? ownProtectionEnd(kind) : getExpireTimeByType(kind, itemId, permanent);
}

std::int64_t BuffAndAlert::getABuffStartTimeByType(int kind) {
  return isProtection(kind) ? AllianceExtInfo::instance().ProtectionStartTime() : 0;
}

TroopSizeCalculator BuffAndAlert::GetTroopSizeCalculator() {
  // Filled by position in the order of the struct's fields, which is not ascending: 4003 is the
  // 200% step and 4004 the 150% one.
  return {bonusEnd(4001), bonusEnd(4002), bonusEnd(4003), bonusEnd(4004), bonusEnd(4005), bonusEnd(4006)};
}

CombatBoostCalculator BuffAndAlert::GetCombatBoostCalculator(bool attack) {
  const std::string_view side = attack ? "atk" : "def";
  // The names must keep the order in which the struct declares them, as C++ demands of designated
  // initializers.
  CombatBoostCalculator boosts{.Boost20 = bonusEnd(attack ? 2601 : 2701),
                               .Boost100 = effect(side, "StackUpExpire").toLong(),
                               .Boost50 = effect(side, "ExpirePer50").toLong(),
                               .Boost200 = effect(side, "StackUpExpirePer200").toLong(),
                               .AddBoost = effect(side, "StackUpPercent").toInt()};
  // Morale raises attack only, so the defence side keeps its morale fields at 0.
  if (!attack) return boosts;
  GetMoraleUpwardBuffData("", boosts.moraleUpExpire, boosts.moraleUpPercent);
  GetMoraleUpwardBuffData("06", boosts.moraleUpExpire06, boosts.moraleUpPercent06);
  return boosts;
}

CombatBoostCalculator BuffAndAlert::GetDebuffCombatBoostCalculator(bool reduceDefense) {
  const std::string_view side = reduceDefense ? "dedef" : "deatk";
  const int lasting = effect(side, "StackUpPercent").toInt();
  const auto end50 = effect(side, "ExpirePer50").toLong(), end100 = effect(side, "StackUpExpirePer100").toLong(),
             end200 = effect(side, "StackUpExpirePer200").toLong();
  // Fills the fields of one side only; those of the other stay 0 and add nothing to its sums or
  // ends.
  if (reduceDefense)
    return {.defenseDebuff = lasting, .DefDebuff50 = end50, .DefDebuff100 = end100, .DefDebuff200 = end200};
  return {.attackDebuff = lasting, .AtkDebuff50 = end50, .AtkDebuff100 = end100, .AtkDebuff200 = end200};
}

GloryBoostCalculator BuffAndAlert::GetGloryBoostCalculator() {
  GloryBoostCalculator boosts{bonusEnd(3201), bonusEnd(3202)};
  // An event counts only with both its end and its percent; one without the other is passed over.
  if (const Hash event = inSeed("buffEvent.flashOfGlory"); event.has("timeExpire") && event.has("percent")) {
    boosts.time_event = event["timeExpire"].toLong();
    boosts.percent_event = event["percent"].toInt();
  }
  const bool eventRuns = boosts.percent_event > 0 && now() < boosts.time_event;
  // On the change from no event to a running one, the marks of having looked are cleared once, so
  // a new event counts as unseen. This makes the method more than a getter: asking for the glory
  // kind's end time does it too.
  if (eventRuns && !g_hasGloryEvent) g_hasClicked = checkedGloryBufDetail = false;
  g_hasGloryEvent = eventRuns;
  return boosts;
}

int BuffAndAlert::GetTroopSizeBoost() const { return GetTroopSizeCalculator().GetTotalBoost(now()); }

float BuffAndAlert::GetCombatBoost(bool attack) const {
  // Glory's share and the items' share are separate sources and are added; the debuffs below work
  // the same way.
  return float(GloryBuff::GetTotalBoostByLegacyBuffId(attack ? kAttack : kDefense, now())) +
         GetCombatBoostCalculator(attack).GetTotalBoost(now());
}

float BuffAndAlert::GetDebuffCombatBoost(bool reduceDefense) const {
  return float(GloryBuff::GetTotalBoostByLegacyBuffId(reduceDefense ? kReduceDefense : kReduceAttack, now())) +
         debuffByItems(reduceDefense);
}

int BuffAndAlert::GetGloryBoost() { return GetGloryBoostCalculator().GetTotalBoost(now()); }

}  // namespace vellgard
