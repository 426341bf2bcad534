// The parts of a refresh that concern the player, the cities, the knights and the offers.
#include "alliance/Alliance.h"
#include "app/CurrentCity.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "city/Building.h"
#include "city/BuildingQueueMgr.h"
#include "city/CityQueue.h"
#include "core/Global.h"
#include "economy/AcademyBuilding.h"
#include "economy/BuffAndAlert.h"
#include "economy/Research.h"
#include "economy/Resource.h"
#include "events/MoonDataPhase1.h"
#include "gear/GearManager.h"
#include "hud/MainChrom.h"
#include "hud/Offers.h"
#include "items/MyItems.h"
#include "knights/General.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "quests/LevelUp.h"
#include "tutorial/feature/NewFteFakeDatasMgr.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

// Both are values of the player's warStatus. In update_player each one selects the single expiry
// that may stay above zero.
constexpr int beginnerProtectionStatus = 2;
constexpr int truceStatus = 3;
constexpr int resourceKinds = 8;
// Stands for no offer, both as notice type and as top offer type, when t4 is absent and none of t1
// to t3 runs.
constexpr int noOfferType = 8;

/// Where a figure of a city's production goes in one of the seed's arrays.
struct Figure {
  // The name in the production record, without the prefix that setFigures may put before it.
  const char* key;
  int index;
};
// These slots and those of happinessFigures lie in the same "pop" array, so the indexes of the two
// tables must stay distinct: 0, 1 and 3 here, 2, 4, 5 and 6 there.
constexpr Figure populationFigures[]{{"population", 0}, {"laborPopulation", 3}, {"populationCap", 1}};
constexpr Figure goldFigures[]{{"gold", 0}, {"taxRate", 1}};
constexpr Figure resourceFigures[]{{"x3600", 0}, {"Productivity", 2}, {"Capx3600", 1}, {"Upkeep", 3}};
constexpr Figure happinessFigures[]{{"happiness", 2}, {"extraHappiness", 4}, {"happiness_1", 5}, {"happiness_2", 6}};

// Effects that update_playerEffects copies one at a time, since none of them waits for a partner
// as the pairs of expiry and strength do.
constexpr std::array singleEffects{"deatkStackUpPercent",    "dedefStackUpPercent",      "atkExpirePer50",
                                   "deatkExpirePer50",       "defExpirePer50",           "dedefExpirePer50",
                                   "atkStackUpExpirePer200", "deatkStackUpExpirePer100", "deatkStackUpExpirePer200",
                                   "defStackUpExpirePer200", "dedefStackUpExpirePer100", "dedefStackUpExpirePer200"};

// Overwrites only slots that the array already has, and only with figures that were sent. A
// missing key therefore leaves the old figure standing, and a missing array is passed over.
void setFigures(const Hash& array, const Hash& production, std::span<const Figure> figures, bool wholeNumbers,
                const std::string& keyPrefix = {}) {
  if (!array) return;
  for (const auto& [key, index] : figures) {
    // With the prefix "resource1" and the entry {"Productivity", 2}, this reads
    // "resource1Productivity", and the figure lands in slot 2 of rec1.
    const Hash source = production[keyPrefix + key];
    if (source && array[index]) array[index].setValue(wholeNumbers ? Value(source.toLong()) : source.value());
  }
}

void applyProduction(const Hash& stats, const Hash& resources, const Hash& production) {
  setFigures(stats.child("pop"), production, populationFigures, true);
  setFigures(stats.child("gold"), production, goldFigures, true);
  // Kinds count from 1, so the arrays run from rec1 to rec8, and the prefixes from resource1 to
  // resource8.
  for (int kind = 1; kind <= resourceKinds; ++kind)
    setFigures(resources.child(fmt::format("rec{}", kind)), production, resourceFigures, true,
               fmt::format("resource{}", kind));
  // Happiness shares the "pop" array but keeps its value as sent, without the conversion to a
  // whole number. That is why it needs a call of its own.
  setFigures(stats.child("pop"), production, happinessFigures, false);
}

/// Adds the slots that the seed lacks, such as all of a new city's. Those it holds take the realm's, with what another
/// device of the ruler's ordered or cancelled, unless the answer may be older than this device's own last write.
bool mergeSlots(const Hash& held, const Hash& slots, bool replaceHeld) {
  bool changed = false;
  for (const auto& [cityKey, citySlots] : slots) {
    const Hash city = held.ensure(cityKey);
    for (const auto& [slotKey, slot] : citySlots) {
      const Hash known = city[slotKey];
      // Comparing the JSON texts keeps an identical slot from counting as a change, so the result
      // is true only when a slot was added or really differs.
      if (known && (!replaceHeld || known.toJson() == slot.toJson())) continue;
      city.set(slotKey, slot);
      changed = true;
    }
  }
  return changed;
}

// Leaves the seed's shape alone: a field that it lacks is not added.
void setExisting(const Hash& node, const Value& value) {
  if (node) node.setValue(value);
}

/// Copies a buff's expiry and strength when both were sent. Returns whether the buff's expiry moved.
bool copyBuff(const Hash& held, const Hash& sent, const char* expiry, const char* strength) {
  // An expiry without its strength, or the reverse, is ignored, so the held pair never mixes two
  // answers.
  if (!sent[expiry] || !sent[strength]) return false;
  // Must be worked out before the lines below overwrite the held expiry. A new strength with the
  // same expiry is stored, yet the result is false.
  const bool changed = !held[expiry] || held[expiry].toLong() != sent[expiry].toLong();
  held.set(expiry, sent[expiry]);
  held.set(strength, sent[strength]);
  return changed;
}

/// Whether the realm's figures of a knight are ahead of the seed's. A knight never unlearns: figures behind them come
/// from a refresh that the realm answered before a book that the knight read here.
bool learnt(const Hash& knight, const Hash& change) {
  // Pairs compare the level first and the experience only on a tie. Level 5 with 100 is ahead of
  // level 4 with 900, while equal figures are not ahead, so a repeated answer changes nothing.
  return std::pair(change["lv"].toLong(), change["exp"].toLong()) >
         std::pair(knight["knightLevel"].toLong(), knight["experience"].toLong());
}

}  // namespace

// Returns false only when there is nothing to apply. Production, experience and leaders are
// handled independently, so an answer may bring any of them alone.
bool UpdateSeed::update_seed(const Hash& updateSeed) {
  if (!updateSeed) return false;
  const Hash cities = updateSeed["city"];
  bool produced = false;
  // Looks for production first, so that an answer without any neither takes a snapshot nor
  // notifies the menus.
  for (const auto& [cityId, city] : cities) produced = produced || city.child("production");
  if (produced) {
    // The figures are written inside the callback, which lets takeSnapshot tie them to the moment
    // of the answer. The menus are notified only afterwards, when the counts are in place.
    Resource::instance().takeSnapshot(LoomNet::answerMoment(), [&] {
      for (const auto& [cityId, city] : cities)
        if (const Hash production = city.child("production"))
          applyProduction(seed["citystats"].child("city" + cityId), seed["resources"].child("city" + cityId),
                          production);
    });
    // Goods spent on the ruler's other device may leave a screen offering what can no longer be paid for.
    if (MenuMgr::exists()) MenuMgr::Instance().sendNotification(Resource::kCountsTaken);
  }

  // The experience comes whole in many answers: one posted before the answer that brought it last would take it back.
  if (!changedSinceAnswer("xp") && store(updateSeed, "xp")) {
    noteChangedHere("xp");
    if (const auto hud = GameMain::hud()) hud->UpdateData();
    if (GameMain::instance().curSceneLev() >= GameMain::CITY_SCENCE_LEVEL) LevelUp::instance().check();
  }
  update_leaders(updateSeed["leaders"]);
  return true;
}

// The keys are item ids written as text. Unlike update_items, this applies the quantities without
// asking whether the answer knows this device's own changes.
void UpdateSeed::update_inventory(const Hash& changes) {
  for (const auto& [itemId, quantity] : changes) MyItems::instance().AddItem(Global::INT32(itemId), quantity.toInt());
}

// Returns false without touching the items when the answer may not know of this device's own
// changes to them.
bool UpdateSeed::update_items(const Hash& items) {
  if (!answerKnowsOwnItems) return false;
  const std::int64_t answered = LoomNet::answerMoment();
  // Without a positive answer moment the present time stands in for it. The callback lets
  // takeRealms ask which items the tutorial has lent.
  return MyItems::instance().takeRealms(items, answered > 0 ? answered : GameMain::unixtime(),
                                        [](int itemId) { return NewFteFakeDatasMgr::Instance().lent(itemId); });
}

void UpdateSeed::updateCityComingTime() {
  CityQueue& queue = CityQueue::instance();
  // Bounded by both the list and the release limit, so the loop cannot run past the cities that
  // exist. It starts at 1, which leaves the first city out.
  const int count = std::min(int(queue.Cities.size()), queue.MaxReleasedCityCnt);
  for (int index = 1; index < count; ++index) {
    City& city = *queue.Cities[index];
    const Hash release = seed["cityReleaseTime"][keyOfCity(city.citySequence)];
    // A city with no release entry gets a time one second in the past, so it reads as already
    // unblocked instead of waiting.
    city.UnblockedTime = release ? release.toLong() : GameMain::unixtime() - 1;
    // Stores whether an entry exists now and hands back what held before. Only the step from
    // present to absent gets past the next line: the list is sent again once when the entry goes,
    // and not on later refreshes.
    const bool wasOpened = std::exchange(city.isOpenedByServer, bool(release));
    if (release || !wasOpened) continue;
    if (const auto menu = MenuMgr::Instance().getMenu("NewCities"))
      menu->SendMenuMessage("SetCityList", Value::box(queue.Cities));
  }
}

// Does nothing until the seed has a player. The war status with its expiries is one part, the
// alliance another, and either may come without the other.
void UpdateSeed::update_player(const Hash& player) {
  const Hash held = seed["player"];
  if (!held) return;
  if (const Hash warStatus = player["warStatus"]) {
    const int status = warStatus.toInt();
    held.set("warStatus", warStatus);
    if (const Hash name = player["displayName"]) held.set("name", name);
    // Status 2 takes the sent protection expiry and sets the truce's to 0, status 3 does the
    // reverse, and any other status sets both to 0. Thus an expiry left from an earlier status
    // cannot linger.
    setExisting(held["beginnerProtectionExpireUnixTime"],
                status == beginnerProtectionStatus ? player["beginproExpireUnixTime"].toLong() : 0);
    setExisting(held["truceExpireUnixTime"], status == truceStatus ? player["truceExpireUnixTime"].toLong() : 0);
    setExisting(held["officerType"], player["officerType"].value());
    BuffAndAlert::instance().updateBuff(1, -1);
    BuffAndAlert::instance().updateBuff(0, -1);
  }

  // Compared before the new id is written to the seed below; afterwards the two would be equal and
  // the change would go unnoticed.
  const bool changedAlliance = player["allianceId"].toInt() != held["allianceId"].toInt();
  Alliance::getInstance().UpdateMyAllianceDataFromUpdateSeed(player);
  if (player.has("allianceId")) held.set("allianceId", player["allianceId"]);
  if (player.has("officerType")) held.set("officerType", player["officerType"]);
  // A member whom an officer removed hears it only here; the standings of the alliance that he left are no longer his.
  if (changedAlliance && player.has("allianceId") && player["allianceId"].toInt() == 0)
    seed.remove("allianceDiplomacies");
  // Comes last, so that whoever reacts to the change finds the new alliance id and rank in the
  // seed.
  if (changedAlliance && GameMain::exists()) GameMain::instance().AllianceChanged(held["allianceId"].toInt());
}

// When the answer may be older than this device's last write, slots already held stay as they are,
// but missing ones are still added. The two methods below follow the same rule for their own
// queues.
bool UpdateSeed::update_trainslots(const Hash& slots) {
  return mergeSlots(seed.ensure("training_queue"), slots, answerKnowsOwnWrites);
}

bool UpdateSeed::update_treatslots(const Hash& slots) {
  return mergeSlots(seed.ensure("treating_queue"), slots, answerKnowsOwnWrites);
}

bool UpdateSeed::update_wallTrainSlots(const Hash& slots) {
  return mergeSlots(seed.ensure("fortify_queue"), slots, answerKnowsOwnWrites);
}

// Each entry pairs a city with the key of one slot, so a call removes at most one slot per city.
// Unknown cities and slots are skipped and do not count as changes.
bool UpdateSeed::delete_trainslots(const Hash& slots) {
  bool changed = false;
  for (const auto& [cityKey, slotKey] : slots)
    if (const Hash city = seed["training_queue"].child(cityKey); city && city.child(slotKey.toText())) {
      city.remove(slotKey.toText());
      changed = true;
    }
  return changed;
}

bool UpdateSeed::update_constructions(const Hash& queues, const Hash& buildings) {
  // An answer that may predate this device's own orders is refused whole, unlike the slots above,
  // where new entries still get in.
  if (!answerKnowsOwnWrites) return false;
  bool changed = false;
  for (const auto& [cityKey, jobs] : queues) {
    // The |= evaluates its right side every time, so each city is applied even after an earlier
    // one has reported a change. A short-circuiting || would skip the rest.
    changed |= BuildingQueueMgr::instance().takeRealms(cityOfKey(cityKey), jobs, buildings.child(cityKey));
    seed.ensure("queue_con").set(cityKey, jobs);
  }
  // Walks the building records on their own, since a city may have records without an entry among
  // the queues.
  for (const auto& [cityKey, records] : buildings)
    changed |= Building::instance().takeRealms(cityOfKey(cityKey), records);
  return changed;
}

// Works as update_constructions does: a possibly outdated answer is refused, and each city's queue
// goes both to the running manager and to the seed.
bool UpdateSeed::update_research(const Hash& queues) {
  if (!answerKnowsOwnWrites) return false;
  bool changed = false;
  for (const auto& [cityKey, queue] : queues) {
    changed |= Research::instance().takeRealms(cityOfKey(cityKey), queue);
    seed.ensure("queue_tch").set(cityKey, queue);
  }
  return changed;
}

void UpdateSeed::update_playerEffects(const Hash& answer) {
  const Hash sent = answer["playerEffects"];
  if (!sent || changedSinceAnswer("playerEffects")) return;
  const Hash held = seed.ensure("playerEffects");
  // The alerts are rebuilt only when the expiry moved. The stack-up pairs further down are copied
  // without a rebuild.
  if (copyBuff(held, sent, "atkSkillExpire", "atkSkillLv")) BuffAndAlert::instance().resetBuffAndAlert();
  if (copyBuff(held, sent, "atkSkillExpire06", "atkSkillLv06")) BuffAndAlert::instance().resetBuffAndAlert();
  copyBuff(held, sent, "atkStackUpExpire", "atkStackUpPercent");
  copyBuff(held, sent, "defStackUpExpire", "defStackUpPercent");
  for (const char* key : singleEffects)
    if (const Hash effect = sent[key]) held.set(key, effect);
}

void UpdateSeed::update_buffEvent(const Hash& answer) {
  if (!answer["buffEvent"]) return;
  const Hash held = seed.ensure("buffEvent");
  const Hash sent = answer.at("buffEvent.flashOfGlory");
  // An event sent without a complete flash of glory ends the held one: an empty record replaces it
  // and the alerts are rebuilt. An answer with no buffEvent at all has already left above and
  // changes nothing.
  if (!sent.child("timeExpire") || !sent["percent"])
    held.set("flashOfGlory", Hash::make());
  else if (!copyBuff(held.ensure("flashOfGlory"), sent, "timeExpire", "percent"))
    return;
  BuffAndAlert::instance().resetBuffAndAlert();
}

void UpdateSeed::addKnights(const Hash& knights) {
  const Hash held = seed["knights"];
  if (!held) return;
  for (const auto& [cityKey, cityKnights] : knights) {
    const Hash city = held.ensure(cityKey);
    for (const auto& [knightKey, knight] : cityKnights) {
      // The realm writes a record that holds nothing as an empty list: that tells nothing of the knight, who stays.
      if (!knight || knight.size() == 0) continue;
      // The answer to an earlier request may come after a later one's: what his gear gives him stays the later's.
      const Hash before = city[knightKey];
      // If the held stamp is 500 and the sent one 400, the sent record takes over the three held
      // gear values, the stamp included, so that a later comparison still sees 500. All its other
      // fields count as sent.
      if (before && knight && before["gearStamp"].toLong() > knight["gearStamp"].toLong())
        for (const char* key : {"gearAttack", "gearLife", "gearStamp"}) knight.set(key, before[key]);
      city.set(knightKey, knight);
    }
  }
  // Parses the seed, so it has to follow the merge; before it, the gear screens would work from
  // the former knights.
  GearManager::Instance().GearKnights().Parse(seed);
  // A knight hired, raised or unlocked on another device of the ruler's shows in an open hall at once.
  if (MenuMgr::exists()) MenuMgr::Instance().sendNotification(General::kChanged);
}

void UpdateSeed::update_knights(const Hash& updateKnight) {
  const Hash held = seed["knights"];
  if (!held) return;
  bool changed = false;
  for (const auto& [cityKey, changes] : updateKnight) {
    const Hash city = held.ensure(cityKey);
    for (const auto& [key, change] : changes) {
      const int knightId = idInKey(key);
      const Hash knight = city[fmt::format("knt{}", knightId)];
      // Knights that the seed does not hold are skipped here, since this answer carries only level
      // and experience; whole records come through addKnights.
      if (!knight || !learnt(knight, change)) continue;
      knight.set("experience", change["exp"]);
      knight.set("knightLevel", change["lv"]);
      General::instance().setGeneralStatus(knight["cityId"].toInt(), knightId, knight["knightStatus"].toInt());
      changed = true;
    }
  }
  // Spares the parsing and the notice when no knight moved ahead.
  if (!changed) return;
  GearManager::Instance().GearKnights().Parse(seed);
  // The hall and the knights' screens show the new levels at once.
  General::instance().NotifyLeadersChange();
}

void UpdateSeed::update_leaders(const Hash& leaders) {
  for (const auto& [cityKey, posts] : leaders) {
    const Hash held = seed["leaders"].child(cityKey);
    if (!held) continue;
    bool changed = false;
    for (const auto& [post, knightId] : posts) {
      // Compared as text, so that the number 7 and the text "7" count as the same knight and raise
      // no notice.
      if (held[post] && held[post].toText() == knightId.toText()) continue;
      if (held[post])
        held[post].setValue(knightId.toText());
      else
        held.set(post, knightId);
      changed = true;
    }
    // Only a change in the city now shown needs a notice; the others are simply stored in the
    // seed.
    if (changed && cityKey == keyOfCity(GameMain::instance().getCurCityId())) General::instance().NotifyLeadersChange();
  }
}

void UpdateSeed::updateOfferParams() {
  const auto hud = GameMain::hud();
  if (!hud) return;
  const Hash activity = seed["activity"];
  bool running = false;
  // The first running slot of t1 and t2 wins, and the break keeps t2 from replacing the offer of
  // t1.
  for (const int number : {1, 2}) {
    const Hash slot = activity.child(fmt::format("t{}", number));
    if (!offers::isRunning(slot)) continue;
    if (slot["offer"]) hud->offer1 = offers::chestOffer(slot["offer"]);
    if (offers::isTop(slot)) hud->topOfferType = number;
    running = true;
    break;
  }
  // Comes after t1 and t2, so when both are marked as top, t3 decides the top offer type.
  if (const Hash slot = activity.child("t3"); offers::isRunning(slot)) {
    if (slot["offer"]) hud->offer2 = offers::universalOffer(slot);
    if (offers::isTop(slot)) hud->topOfferType = 3;
    running = true;
  }
  // For t4 it is enough to be present; it is not tested for running. Its presence also keeps the
  // branch below from clearing the notice and the top offer.
  if (const Hash slot = activity.child("t4")) {
    hud->offer4 = Hash{{"t4", slot}};
  } else if (!running) {
    Payment::instance().setCurNoticeType(noOfferType);
    hud->topOfferType = noOfferType;
  }
}

void UpdateSeed::UpdateMoonRune(const Hash& data) {
  if (const Hash phase = data["m1"]) MoonDataPhase1::instance().SyncData(phase);
  if (const Hash phase = data["m2"]) {
    MyItems::instance().moonItemData.SyncData(phase);
    // Only an academy that is the current menu is redrawn, and only after the data it shows has
    // been synced.
    if (const auto academy = MenuMgr::Instance().GetCurMenu().as<AcademyBuilding>()) academy->UpdateMoonUI();
  }
}

}  // namespace vellgard
