// The time-period chapter: its weekly window, its progress that each window starts afresh, its maps that open one
// after the other with their chests, and the limited drops of its boss levels.
#include <algorithm>

#include "realm/Speech.h"
#include "realm/features/Campaign.h"

namespace realm::campaign {
namespace {

/// The notice that tells of the time-period chapter while it runs.
constexpr int kPeriodNotice = 1001;

}  // namespace

/// A map of the time-period chapter opens once the map before it is won, and pays out that map's chest.
Json unlockPeriodMap(Player& player, int previous) {
  // Comes first because it refuses outside the window and clears an earlier window's progress,
  // which the checks below would otherwise read.
  Json& progress = periodProgress(player);
  require(isMapOpen(player, Period, previous), "that map is not open", kMapLocked);
  require(mapPassed(player, Period, previous), "that map is not won yet", kMapNotPassed);
  const int next = nextMap(player, Period, previous);
  // A map's id divided by 1000 is its chapter, so the last map of a chapter opens nothing in the
  // next. Refusing a map that is already open is also what lets each chest be paid only once per
  // window.
  require(next != 0 && next / 1000 == previous / 1000 && !isMapOpen(player, Period, next), "there is no map to open");
  make(progress, keyOf("maps.", next) + ".open") = 1;
  const Json* map = mapNode(player, Period, previous);
  const int item = static_cast<int>(integer(*map, "attributes.map_reward_id"));
  const Amount count = integer(*map, "attributes.map_reward_count");
  Json reward = Json::object();
  // A map without a chest still opens the next one and answers with an empty reward.
  if (item > 0 && count > 0) {
    player.addItems(item, count);
    reward[std::to_string(item)] = count;
  }
  return {{"map_id", next}, {"chapterId", next / 1000}, {"reward", reward}, {"updateSeed", player.updateSeed()}};
}

void announcePeriod(Player& player, Json& seed) {
  if (periodSummary(player).is_null()) return;
  seed["chatSales"]["harvestRaid"] = {
      {"saleId", kPeriodNotice},
      {"sort", 3},
      {"title", spoken(player, "The Harvest Raid has begun")},
      {"detail", spoken(player, "Raiders are at the granaries. Drive them off before the frost.")},
      {"destination", "TimePeriod"},
      {"imgFile", "button_icon_PVE"},
      {"rollSeconds", 10},
      {"endTime", periodWindow(player.now()).end}};
}

// Gives the window that now lies in, or the next one once this week's three days are over. On day
// 9 the week began on day 4 and its window ended on day 7, so the answer is days 11 to 14.
PeriodWindow periodWindow(Time now) {
  constexpr Time kWeek = 7 * kDay, kFirstMonday = 4 * kDay, kOpenFor = 3 * kDay;
  const Time sinceMonday = now - kFirstMonday;
  // Division rounds toward zero, so a time before the first Monday needs one week less. On day 2
  // the difference is minus 2 days: the quotient is 0, the remainder negative, and weeks becomes
  // -1.
  const Time weeks = sinceMonday / kWeek - (sinceMonday % kWeek < 0 ? 1 : 0);
  PeriodWindow window{kFirstMonday + weeks * kWeek, kFirstMonday + weeks * kWeek + kOpenFor};
  if (now >= window.end) window = {window.start + kWeek, window.end + kWeek};
  return window;
}

Json periodSummary(Player& player) {
  constexpr int kTitle = 1, kDescription = 1;
  const PeriodWindow window = periodWindow(player.now());
  // periodWindow also returns windows still to come, so having one does not mean that the chapter
  // runs now.
  if (!window.open(player.now())) return nullptr;
  const Json& chapters = treeOf(player, Period)["chapters"];
  if (chapters.empty()) return nullptr;
  return {{"id", std::stoi(chapters.begin().key())},
          {"endTime", window.end},
          {"titleStringId", kTitle},
          {"descStringId", kDescription},
          {"icon", "pve_foe_raider"}};
}

// The way to the chapter's progress that has to be taken before reading any of it: it refuses
// while the chapter is closed and starts afresh when the stored window is not the present one.
Json& periodProgress(Player& player) {
  const PeriodWindow window = periodWindow(player.now());
  require(window.open(player.now()), "the time-period chapter is closed", kPeriodClosed);
  Json& progress = progressOf(player, Period);
  if (integer(progress, "window") == window.start) return progress;
  // Replaces the whole object, so won levels, open maps and drop counts go together, and drop
  // limits thereby hold per window. Only the first map is opened again; unlockPeriodMap opens the
  // rest.
  progress = {{"window", window.start}};
  if (const std::vector<int> order = mapOrder(player, Period); !order.empty())
    make(progress, keyOf("maps.", order.front()) + ".open") = 1;
  return progress;
}

Json periodChapterAnswer(Player& player, int chapterId) {
  // Called for its effect alone: the history and open maps read below must belong to the present
  // window.
  periodProgress(player);
  const Json* chapter = child(treeOf(player, Period)["chapters"], std::to_string(chapterId));
  require(chapter != nullptr, "no such time-period chapter", kPeriodClosed);
  Json history = chapterHistory(player, Period, chapterId);
  history.erase("map_keys");
  Json maps = Json::object();
  for (const auto& item : (*chapter)["maps"].items()) {
    const int mapId = static_cast<int>(integer(item.value(), "attributes.id"));
    // Maps here open by winning the one before and not by keys, so the key fields are constant
    // zeros.
    maps[std::to_string(mapId)] = {
        {"collected_keys", 0}, {"unlocked_me", isMapOpen(player, Period, mapId) ? 1 : 0}, {"activated", 0}};
  }
  return {{"chapterInfo", *chapter}, {"history", history}, {"mapOpen", maps}};
}

Json periodDropLimits(Player& player, Amount levelId) {
  Json& progress = periodProgress(player);
  const Json* level = levelNode(player, Period, levelId);
  require(level != nullptr, "no such level");
  Json limits = Json::object();
  const Json& drops = at(*level, "showDropItem");
  // Only levels whose showDropItem is an object have limited drops; the others answer with an
  // empty list.
  if (!drops.is_object()) return limits;
  int slot = 0;
  for (const auto& entry : drops.items()) {
    const Amount item = integer(entry.value(), "itemId"), limit = integer(entry.value(), "limit");
    const Amount dropped = integer(progress, keyOf("drops.", levelId) + "." + std::to_string(item));
    // The limit counts drops and not pieces, since takePeriodDrops adds one whatever the count.
    // With limit 3 and one drop taken, dropLeft is 2, even if that drop brought five pieces.
    limits[keyOf("a", slot++)] = {
        {"itemId", item}, {"limit", limit}, {"dropLeft", std::max<Amount>(0, limit - dropped)}};
  }
  return limits;
}

// Leaves nothing to chance: a call grants each listed item that is still under its limit. It does
// not check for a victory, so the caller must call it once for each boss won.
Json takePeriodDrops(Player& player, Amount levelId) {
  Json& progress = periodProgress(player);
  const Json* level = levelNode(player, Period, levelId);
  Json items = Json::object();
  if (!level || !at(*level, "showDropItem").is_object()) return items;
  for (const auto& entry : (*level)["showDropItem"].items()) {
    const int item = static_cast<int>(integer(entry.value(), "itemId"));
    const Amount count = integer(entry.value(), "count");
    Json& dropped = make(progress, keyOf("drops.", levelId) + "." + std::to_string(item));
    // An item at its limit is passed over without stopping the rest, so a boss may still yield its
    // other items.
    if (item <= 0 || count <= 0 || integer(dropped) >= integer(entry.value(), "limit")) continue;
    add(dropped, 1);
    player.addItems(item, count);
    items[std::to_string(item)] = count;
  }
  return items;
}

}  // namespace realm::campaign
