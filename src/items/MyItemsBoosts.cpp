// Items that start a timed effect. The answer's expiry goes where the buff model reads it.
#include "app/CurrentCity.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "economy/BuffAndAlert.h"
#include "items/ItemSupport.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"

namespace vellgard {
namespace {

using namespace items;
using namespace Constant::BuffType;

/// A timer of the seed's "bonus" table: 2601 is "bC2600" / "bT2601".
struct BonusTimer {
  // Both ends belong to the range, which is why a single id is written as {281, 281} further down.
  IdRange ids;
  int number;
};
// The ranges here and in kEffects do not overlap, so writeExpiry finds at most one row for an
// item. Keep it so when adding rows: its loops do not stop at a match, and a second one would
// write the same expiry to a second place.
constexpr BonusTimer kBonusTimers[] = {
    {{101, 103}, 1001},   {{111, 113}, 1101},   {{121, 123}, 1201},   {{131, 133}, 1301},   {{141, 143}, 1401},
    {{261, 262}, 2601},   {{271, 272}, 2701},   {{1511, 1515}, 3201}, {{1521, 1525}, 3202}, {{2011, 2013}, 4001},
    {{2014, 2016}, 4002}, {{2017, 2019}, 4003}, {{2025, 2027}, 4004}, {{2028, 2030}, 4005}, {{2031, 2033}, 4006}};

/// A key of the seed's "playerEffects".
struct Effect {
  IdRange ids;
  const char* key;
  bool comesWithDebuffs;  ///< A debuff's answer may repeat it.
};
// A key marked false is left alone by the debuff handler even when the debuff's answer carries it.
constexpr Effect kEffects[] = {
    {{263, 264}, "atkExpirePer50", true},           {{268, 269}, "deatkExpirePer50", true},
    {{273, 274}, "defExpirePer50", true},           {{278, 279}, "dedefExpirePer50", true},
    {{281, 281}, "atkStackUpExpire", false},        {{282, 282}, "atkStackUpExpirePer200", true},
    {{283, 283}, "deatkStackUpExpirePer100", true}, {{284, 284}, "deatkStackUpExpirePer200", true},
    {{291, 291}, "atkStackUpPercent", false},       {{301, 301}, "defStackUpExpire", false},
    {{302, 302}, "defStackUpExpirePer200", true},   {{303, 303}, "dedefStackUpExpirePer100", true},
    {{304, 304}, "dedefStackUpExpirePer200", true}, {{311, 311}, "defStackUpPercent", false}};
// Items 292 and 312 have no row in kEffects, so writeExpiry would do nothing for them.
// UseBoostCombatDebuff takes their value from the answer's own "playerEffects" and does not read
// the flag here.
constexpr Effect kLastingDebuffs[] = {{{292, 292}, "deatkStackUpPercent", true},
                                      {{312, 312}, "dedefStackUpPercent", true}};

// Turns a plain Action into a UsedOk by dropping the item id. The toast comes before the callback,
// and an empty callback leaves just the toast.
MyItems::UsedOk toastThen(MyItems::Action callback = {}) {
  return [callback = std::move(callback)](int) {
    toastUsed();
    if (callback) callback();
  };
}

std::string expiryText(const Hash& answer) { return std::to_string(answer["expire"].toLong()); }

/// The player's boosts and debuffs changed here: a refresh asked for before would end a boost again until the next.
void noteEffectsChanged() { UpdateSeed::instance().noteChangedHere("playerEffects"); }

}  // namespace

// Item 262 falls in {261, 262}, whose number is 2601; 2601 / 100 is 26, so the expiry lands in
// bonus, bC2600, bT2601. Item 264 matches no timer and sets playerEffects' atkExpirePer50 instead.
// An id in neither table writes no expiry.
void MyItems::writeExpiry(int itemId, Value expire) const {
  const Hash effects = seed_.ensure("playerEffects");
  for (const auto& [ids, number] : kBonusTimers)
    if (ids.has(itemId))
      seed_.ensure("bonus").ensure(fmt::format("bC{}00", number / 100)).setLeaf(fmt::format("bT{}", number), expire);
  for (const Effect& effect : kEffects)
    if (effect.ids.has(itemId)) {
      effects.set(effect.key, expire);
      noteEffectsChanged();
    }
}

// The callers store the new expiry before they come here, so updateBuff runs once both that value
// and the rest of the answer are in the seed. The caller's function runs last and may be empty.
void MyItems::finishBoost(const Hash& answer, int itemId, int count, int buffType, const UsedOk& usedOkFunc) {
  subtractItem(itemId, count);
  applySeedUpdate(answer);
  GameMain::instance().seedUpdate(true);
  BuffAndAlert::instance().updateBuff(buffType, itemId);
  if (usedOkFunc) usedOkFunc(itemId);
}

void MyItems::useTimedBoost(int itemId, int count, int buffType, UsedOk usedOkFunc) {
  const auto start = accepted([=, this](const Hash& answer) {
    // The expiry goes in as text here, while UseBoostProduction stores it as a number.
    writeExpiry(itemId, expiryText(answer));
    finishBoost(answer, itemId, count, buffType, usedOkFunc);
  });
  LoomNet::BoostCombat(itemId, currentCity(), start, {}, count);
}

void MyItems::UseBoostProduction(int itemId, int useNum, Action callback) {
  LoomNet::BoostProduction(itemId, currentCity(), useNum, accepted([=, this](const Hash& answer) {
                             // Production boosts do not go through finishBoost: they have their
                             // own toast and notification and do not call GameMain's seedUpdate.
                             writeExpiry(itemId, answer["expire"].toLong());
                             subtractItem(itemId, useNum);
                             toast("ToastMsg.BoostSuccess");
                             applySeedUpdate(answer);
                             BuffAndAlert::instance().updateBuff(BUFF_TYPE_RESOURCE, itemId);
                             notify("Boost_Resource");
                             if (callback) callback();
                           }));
}

void MyItems::UseBoostCombat(int itemId, bool /*stayOpen*/, int useNum, Action callback) {
  // toastThen returns a UsedOk, which selects the overload below; passing the bare callback on
  // with the bool would call this one again.
  UseBoostCombat(itemId, toastThen(std::move(callback)), useNum);
}

void MyItems::UseBoostCombat(int itemId, UsedOk usedOkFunc, int useNum) {
  useTimedBoost(itemId, useNum, BUFF_TYPE_COMBAT, std::move(usedOkFunc));
}

void MyItems::UseBoostCombatDebuff(int itemId, int useNum, Action callback) {
  UseBoostCombatDebuff(itemId, toastThen(std::move(callback)), useNum);
}

void MyItems::UseBoostCombatDebuff(int itemId, UsedOk usedOkFunc, int useNum) {
  const auto start = accepted([=, this](const Hash& answer) {
    const Hash effects = seed_.ensure("playerEffects"), sent = answer["playerEffects"];
    // The lasting debuffs are picked by the item used. The loop after this one goes by the answer
    // instead: each flagged key it carries is copied, whichever debuff was used, so one use can
    // refresh several effects.
    for (const Effect& effect : kLastingDebuffs)
      if (effect.ids.has(itemId)) effects.set(effect.key, sent.child(effect.key));
    for (const Effect& effect : kEffects)
      if (effect.comesWithDebuffs && sent.has(effect.key)) effects.set(effect.key, sent[effect.key]);
    // Called once after both loops, whereas writeExpiry calls it just for an item that matches a
    // player effect.
    noteEffectsChanged();
    finishBoost(answer, itemId, useNum, BUFF_TYPE_COMBAT_DEBUFF, usedOkFunc);
  });
  LoomNet::BoostCombatDebuff(itemId, start, {}, useNum);
}

void MyItems::UseBoostGlory(int itemId) { UseBoostGlory(itemId, toastThen()); }

void MyItems::UseBoostGlory(int itemId, UsedOk usedOkFunc) {
  // The count is fixed at 1, both for the request and for what leaves the bag.
  useTimedBoost(itemId, 1, BUFF_TYPE_GLORY, std::move(usedOkFunc));
}

void MyItems::UseBoostTroopSizeBuff(int itemId) { UseBoostTroopSizeBuff(itemId, toastThen()); }

void MyItems::UseBoostTroopSizeBuff(int itemId, UsedOk usedOkFunc) {
  useTimedBoost(itemId, 1, BUFF_TYPE_TROOP_SIZE, std::move(usedOkFunc));
}

void MyItems::UseCastarProtectItem(int itemId) {
  LoomNet::BoostCombat(itemId, currentCity(), accepted([this, itemId](const Hash& answer) {
                         // This expiry belongs to the castar node, not to the tables above, so
                         // writeExpiry is not used. Whatever notesChange says, the item is still
                         // subtracted and the buff updated.
                         if (notesChange()) castar().setLeaf("protectTime", expiryText(answer));
                         finishBoost(answer, itemId, 1, BUFF_TYPE_CASTAR, toastThen());
                       }));
}

}  // namespace vellgard
