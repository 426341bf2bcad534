// The rows and pages that the buff model hands to the buff menu.
#include "alliance/AllianceExtInfo.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/Building.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "economy/BuffAndAlert.h"
#include "economy/BuffRecords.h"
#include "items/ItemIds.h"
#include "items/MyItems.h"
#include "items/Shop.h"

namespace vellgard {
namespace {

using namespace Constant::BuffType;
using namespace LegacyBuffId;

// The menu's order of kinds, which is also a filter: getArrayForScrollList walks this array, so an
// entry whose kind is missing from it gets no row.
constexpr std::array sortBuffConfig{BUFF_TYPE_GLORY,  BUFF_TYPE_FRESHMAN,      BUFF_TYPE_PEASE,
                                    BUFF_TYPE_CASTAR, BUFF_TYPE_TROOP_SIZE,    BUFF_TYPE_ANTI_SCOUT,
                                    BUFF_TYPE_COMBAT, BUFF_TYPE_COMBAT_DEBUFF, BUFF_TYPE_RESOURCE};
constexpr std::array kDoves{901, 902, 903, 904};

// One of the four combat buffs as the menu shows it, keyed by the id of its entry. The strings are
// the stem of its text key and its picture; the items are those that its page may offer.
struct CombatSide {
  int id;
  const char *text, *picture;
  std::span<const int> items;
  std::array<int, 4> stepIcons;
};
// The id of each combat entry has to match a row here, because sideOf dereferences the result of
// its search. The four step icons stand in the order icon20, icon50, icon100, icon200, and the two
// reducing sides have 0 for the first.
constexpr CombatSide kCombatSides[] = {
    {kAttack, "IncreaseAttack", "buff_icon_attack", ItemIds::AttackBoosts, {261, 263, 281, 282}},
    {kDefense, "IncreaseDefense", "buff_icon_defend", ItemIds::DefenseBoosts, {271, 273, 301, 302}},
    {kReduceAttack, "ReduceAttack", "buff_292", ItemIds::ReduceAttackBoosts, {0, 268, 283, 284}},
    {kReduceDefense, "ReduceDefense", "buff_312", ItemIds::ReduceDefenseBoosts, {0, 278, 303, 304}}};

/// Only for the entries of the two combat kinds.
const CombatSide& sideOf(int entryId) { return *std::ranges::find(kCombatSides, entryId, &CombatSide::id); }

std::string textOf(std::string_view name) { return Datas::getArString(fmt::format("BuffDescription.{}", name)); }

// A total of 0 takes the plain text, since the other one names a number. For IncreaseAttack at 20
// percent the key becomes BuffDescription.IncreaseAttackBy, with the shortened number as its
// argument.
std::string textWithPercent(std::string_view name, float percent) {
  if (percent == 0) return textOf(name);
  return Datas::getArString(fmt::format("BuffDescription.{}By", name), {Global::NumShortest(percent, 4)});
}

// Only the combat kinds depend on the id and only the resource kind on the level. The two
// protection kinds, for beginners and for peace, share the default picture.
std::string pictureOf(int kind, int id, int level) {
  switch (kind) {
    case BUFF_TYPE_TROOP_SIZE:
      return "buff_icon_troop_size";
    case BUFF_TYPE_ANTI_SCOUT:
      return "buff_2_icon";
    case BUFF_TYPE_COMBAT:
    case BUFF_TYPE_COMBAT_DEBUFF:
      return sideOf(id).picture;
    case BUFF_TYPE_RESOURCE:
      return fmt::format("icon_rec{}", level);
    case BUFF_TYPE_GLORY:
      return "buff_icon_glory";
    case BUFF_TYPE_CASTAR:
      return "buff_icon_castar_protection";
    default:
      return "i565";
  }
}

// Adds the ids without looking at the bag or the shop. It copies detail.type into each item, so
// the type must be set first.
void offerAll(BuffDetail& detail, std::span<const int> ids) {
  for (const int id : ids) detail.items.push_back({id, detail.type});
}

// Keeps an item that the player owns or that the shop sells, so one that can be neither used nor
// bought is left off the page.
void offerAvailable(BuffDetail& detail, std::span<const int> ids) {
  for (const int id : ids)
    if (MyItems::instance().countForItem(id) != 0 || Shop::instance().IsItemExistInShop(id))
      detail.items.push_back({id, detail.type});
}

// Fills the part of a page that only combat buffs have. The kind picks the boost or debuff
// calculator, and the side's id then picks the direction, such as attack rather than defense.
void addCombatSide(BuffDetail& detail, const CombatSide& side) {
  detail.CombatBoost = detail.type == BUFF_TYPE_COMBAT
                           ? BuffAndAlert::GetCombatBoostCalculator(side.id == kAttack)
                           : BuffAndAlert::GetDebuffCombatBoostCalculator(side.id == kReduceDefense);
  // tuple_cat turns the array into a tuple of four ints so that it can be assigned to the tie; the
  // order of the names must therefore follow stepIcons.
  std::tie(detail.icon20, detail.icon50, detail.icon100, detail.icon200) = std::tuple_cat(side.stepIcons);
  detail.GloryBoost = GloryBuff::GetBuffList(side.id);
  offerAvailable(detail, side.items);
}

}  // namespace

// The percentages are worked out on each call rather than taken from the entry, so a text built
// again shows the boost of that moment. The default branch is for the castar kind, whose wording
// depends on whether its end is still ahead.
std::string BuffAndAlert::describe(const Entry& entry) {
  switch (entry.kind) {
    case BUFF_TYPE_FRESHMAN:
      return textOf("FreshMan");
    case BUFF_TYPE_PEASE:
      return textOf("Pease");
    case BUFF_TYPE_TROOP_SIZE:
      return textWithPercent("IncreaseTL", float(GetTroopSizeBoost()));
    case BUFF_TYPE_ANTI_SCOUT:
      return textOf("AntiScout");
    case BUFF_TYPE_COMBAT:
      return textWithPercent(sideOf(entry.id).text, GetCombatBoost(entry.id == kAttack));
    case BUFF_TYPE_COMBAT_DEBUFF:
      return textWithPercent(sideOf(entry.id).text, GetDebuffCombatBoost(entry.id == kReduceDefense));
    case BUFF_TYPE_RESOURCE:
      return textOf(fmt::format("Resource{}", entry.level));
    case BUFF_TYPE_GLORY:
      return textWithPercent("IncreaseGlory", float(GetGloryBoost()));
    default:
      return textOf(shownEnd(entry) > GameMain::unixtime() ? "CastarProtectionLast" : "CastarProtection");
  }
}

// A combat debuff shows whichever comes first, its own end or the earliest glory end: with 5000
// and 3000 it shows 3000. A glory end of 0 means there is none and must not enter the minimum,
// where it would always win.
std::int64_t BuffAndAlert::shownEnd(const Entry& entry) {
  const std::int64_t end = getExpireTimeByType(entry.kind, entry.id);
  const std::int64_t glory = GloryBuff::GetExpireTimeByLegacyBuffId(entry.id);
  return entry.kind == BUFF_TYPE_COMBAT_DEBUFF && glory != 0 ? std::min(end, glory) : end;
}

// Beginner's and peace protection take turns in the list: while the beginner's end lies ahead the
// peace row is hidden, otherwise the beginner's row is, so the two never show together.
std::vector<BuffRow> BuffAndAlert::getArrayForScrollList() {
  const bool isBeginner = getExpireTimeByType(BUFF_TYPE_FRESHMAN, 0) > GameMain::unixtime();
  const int hiddenKind = isBeginner ? BUFF_TYPE_PEASE : BUFF_TYPE_FRESHMAN;
  std::vector<BuffRow> rows;
  for (const int kind : sortBuffConfig)
    for (const Entry& entry : g_allBuffItems)
      if (entry.kind == kind && kind != hiddenKind) rows.push_back(createItemData(entry));
  // The partition has to be stable, so that running and idle rows each keep the order of
  // sortBuffConfig.
  std::ranges::stable_partition(rows, &BuffRow::running);
  return rows;
}

BuffRow BuffAndAlert::createItemData(const Entry& entry) {
  BuffRow row;
  row.type = entry.kind;
  row.itemId = entry.id;
  row.path = pictureOf(entry.kind, entry.id, entry.level);
  row.description = describe(entry);
  row.endTime = shownEnd(entry);
  row.running = entry.running;
  // The test relies on the numbering of the kinds: each kind numbered up to BUFF_TYPE_PEASE gets
  // the alliance's end.
  if (entry.kind <= BUFF_TYPE_PEASE) row.aliBuffTime = AllianceExtInfo::instance().ProtectionEndTime();
  if (entry.kind == BUFF_TYPE_ANTI_SCOUT) {
    const bool hasTower =
        Building::instance().hasBuildingbyType(GameMain::instance().getCurCityId(), Constant::Building::WATCH_TOWER);
    // Anti-scouting needs a watch tower in the current city and cannot be picked again while it
    // has a second or more left. Rows of other kinds keep the default and stay clickable.
    row.canClick = hasTower && getTimeRemaining(entry) < 1;
    if (!hasTower) row.alert = textOf("NoWatchTower");
  }
  return row;
}

// Builds the page in two steps: the fields that each kind shares, then a switch that adds the
// offers and calculators and may overwrite what the first step set. The id asked for is kept in
// detail.id, while picture and text come from the entry that was found.
std::optional<BuffDetail> BuffAndAlert::getSubMenuInfor(int kind, int id) {
  const Entry* entry = findEntry(kind, id);
  if (!entry) return {};
  BuffDetail detail;
  detail.type = kind;
  detail.id = id;
  detail.icon = pictureOf(kind, entry->id, entry->level);
  detail.des = describe(*entry);
  // Both ends start out equal; only the protection kinds below replace ibuffTime, because only
  // they set the alliance's end beside the player's own.
  detail.endTime = detail.ibuffTime = shownEnd(*entry);
  switch (kind) {
    case BUFF_TYPE_FRESHMAN:
    case BUFF_TYPE_PEASE:
      // The text follows the player's own beginner's protection and not the kind asked for, so
      // either kind opens a page with the same wording.
      detail.des =
          textOf(getIBuffExpireTimeByType(BUFF_TYPE_FRESHMAN, 0) > GameMain::unixtime() ? "FreshMan" : "Pease");
      detail.ibuffTime = getIBuffExpireTimeByType(kind, entry->id);
      detail.aliBuffTime = AllianceExtInfo::instance().ProtectionEndTime();
      offerAll(detail, kDoves);
      break;
    case BUFF_TYPE_TROOP_SIZE:
      detail.troopSizeBoost = GetTroopSizeCalculator();
      offerAvailable(detail, ItemIds::TroopSizeBoosts);
      break;
    case BUFF_TYPE_ANTI_SCOUT:
      offerAll(detail, std::array{0});
      break;
    case BUFF_TYPE_RESOURCE:
      // A resource buff offers its own item and the one with the next id, so an entry with id 7
      // would offer 7 and 8.
      offerAll(detail, std::array{entry->id, entry->id + 1});
      break;
    case BUFF_TYPE_GLORY:
      detail.GloryBuffBoost = GetGloryBoostCalculator();
      offerAvailable(detail, ItemIds::GloryBoosts);
      break;
    case BUFF_TYPE_CASTAR:
      offerAvailable(detail, ItemIds::CastarBoosts);
      break;
    default:
      // The two combat kinds end up here; their entry's id, not the kind alone, tells which of the
      // four sides the page is for.
      addCombatSide(detail, sideOf(entry->id));
  }
  return detail;
}

}  // namespace vellgard
