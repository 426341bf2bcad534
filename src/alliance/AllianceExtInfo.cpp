/*
 * Keeps what the alliance's point records say: points and level, donation rules, and buffs. Init
 * takes a whole record, passing the totals to SerializeExtInfo, the exchange rules and limits to
 * readRules, and the buffs to SyncAllianceBuffs. Until Init has run, SerializeExtInfo and
 * AddPurchasePoints do nothing. Buffs are shared objects in one list, updated in place, so the
 * groupings and the lookups by key see the same state. TellEffects compares the current effects
 * with those last told and notifies the menus when they differ.
 */
#include "alliance/AllianceExtInfo.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "chat/ChatData.h"
#include "chat/SocketConnect.h"
#include "core/Global.h"
#include "core/Text.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

namespace {

constexpr std::array<const char*, 6> kResourceRules{"gems", "gold", "r1", "r2", "r3", "r4"};

// A missing node counts as 0, so a field that a record leaves out resets its figure wherever this
// is assigned unconditionally.
std::int64_t number(const Hash& node) { return node ? Global::INT64(node) : 0; }
bool truth(const Hash& node) { return node && node.hasValue() && Global::ToBool(node); }

/// One or two values, "12,3"; fewer give the figure itself and an empty text.
std::array<std::string, 2> twoTexts(const Hash& node, int figure) {
  // The text is used only when it holds a comma: "12,3" gives "12" and "3", but "12" alone gives
  // the figure passed in.
  const std::string text = node ? node.toText() : std::string();
  if (const auto comma = text.find(','); comma != std::string::npos)
    return {text.substr(0, comma), text.substr(comma + 1)};
  return {std::to_string(figure), ""};
}

}  // namespace

// Multiplies before dividing, and drops the remainder: at 3 points for 1000 units, 2500 units give
// 7500 / 1000 = 7 points.
std::int64_t AlliancePointExchangeRuleInfo::CalculatePoint(std::int64_t amount) const {
  return resource == 0 ? 0 : point * amount / resource;
}

std::int64_t AlliancePointExchangeRuleInfo::CalculateResource(std::int64_t points) const {
  if (point == 0) return 0;
  return Global::CeilToInt64(static_cast<float>(resource * points / point));
}

// The first letter of the key picks the measure: item keys such as "i205" are limited by Times,
// resource keys by Number.
std::int64_t LimitedRule::Limited() const {
  const std::int64_t limit = key.starts_with('i') || key.starts_with('I') ? Times : Number;
  return limit < 0 ? std::numeric_limits<std::int64_t>::max() : limit;
}

// Name and IsTemp must be set before the body runs, since hasTimes() reads both. Sort and Category
// are read here and left alone by Upgrade, so an upgraded buff keeps its place in the groups.
AllianceBuffInfo::AllianceBuffInfo(const Hash& record, const std::string& key, bool temporary)
    : Name(key), Icon(key), IsTemp(temporary) {
  if (hasTimes()) {
    StartTime = number(record.child("bTS"));
    ActiveCost = number(record.child("enableCost"));
  }
  EndTime = number(record.child("eTS"));
  Sort = static_cast<int>(number(record.child("sort")));
  Category = static_cast<int>(number(record.child("cate")));
  readLevels(record);
}

// The plain effects must be read before the texts, because twoTexts falls back on them.
void AllianceBuffInfo::readLevels(const Hash& record) {
  effect = static_cast<int>(number(record.child("cEffect")));
  NextEffect = static_cast<int>(number(record.child("nEffect")));
  FullLvl = static_cast<int>(number(record.child("tLevel")));
  Lvl = static_cast<int>(number(record.child("cLevel")));
  NextLvlCost = number(record.child("upgradeCost"));
  Type = static_cast<int>(number(record.child("type")));
  EffectTips = twoTexts(record.child("cEffects"), effect);
  NextEffects = twoTexts(record.child("nEffects"), NextEffect);
  if (const Hash deps = record.child("deps")) {
    UpReqAlLvl = static_cast<int>(number(deps.child("aLevel")));
    if (const Hash needs = deps.child("bTypes")) {
      // Starts an empty map, so requirements from an earlier record don't linger. Without "bTypes"
      // the optional is left as it was.
      UpReqBuffs.emplace();
      for (const auto& [other, level] : needs) (*UpReqBuffs)[other] = static_cast<int>(number(level));
    }
  }
}

// Overwrites the times too where the buff has them; a record without "eTS" then sets EndTime to 0,
// which ends a temporary buff.
void AllianceBuffInfo::Upgrade(const Hash& record) {
  if (hasTimes()) {
    StartTime = number(record.child("bTS"));
    EndTime = number(record.child("eTS"));
    ActiveCost = number(record.child("enableCost"));
  }
  readLevels(record);
}

// Changes times and cost but not levels, and ignores permanent buffs, even "t7", which does have
// times.
void AllianceBuffInfo::Active(const Hash& record) {
  if (!IsTemp) return;
  StartTime = number(record.child("bTS"));
  EndTime = number(record.child("eTS"));
  ActiveCost = number(record.child("enableCost"));
}

// The end is exclusive: at EndTime itself the buff is over.
bool AllianceBuffInfo::Enable() const { return GameMain::unixtime() < EndTime; }

// IsTemp is tested first because a permanent buff may have an EndTime of 0 and would otherwise
// count as expired. A temporary buff drops to 0 by the clock alone, without a new record.
int AllianceBuffInfo::Effect() const { return IsTemp && !Enable() ? 0 : effect; }

std::int64_t AllianceBuffInfo::Seconds() const {
  if (!IsTemp) throw std::logic_error("Only for temporary buff");
  return std::max<std::int64_t>(EndTime - GameMain::unixtime(), 0);
}

AllianceExtInfo& AllianceExtInfo::Init(const Hash& record) {
  // Must come before SerializeExtInfo, which returns at once while this is false. It is set even
  // for a null record.
  initialised_ = true;
  SerializeExtInfo(record);
  if (record) {
    if (record.has("isDonateEnable")) DonateEnable = truth(record.child("isDonateEnable"));
    if (record.has("isDonateItemEnable")) DonateItemEnable = truth(record.child("isDonateItemEnable"));
    if (record.has("isGetMoreAPEnable")) PaymentAPEnable = truth(record.child("isGetMoreAPEnable"));
    // These two switches count as on when the record lacks them, while the three above keep their
    // former value.
    enable_ = !record.has("isAPEnable") || truth(record.child("isAPEnable"));
    RankEnable = !record.has("isRankEnable") || truth(record.child("isRankEnable"));
    if (record.has("dr")) readRules(record);
    SyncAllianceBuffs(record.child("allianceBuff"));
  }
  return *this;
}

void AllianceExtInfo::readRules(const Hash& record) {
  // Both maps are rebuilt from nothing, so a rule that the new record no longer yields disappears.
  LimitedRules.clear();
  FormalRules.clear();
  const Hash rules = record.child("dr");
  std::vector<std::string> keys(kResourceRules.begin(), kResourceRules.end());
  if (const Hash items = record.child("di")) {
    DummyItemIds.clear();
    // Reads the array from index 0 up to the first gap. Each id also becomes a rule key, 205
    // giving "i205", and so passes through the loop below.
    for (int index = 0; items.has(Hash::arrayKey(index)); ++index) {
      DummyItemIds.push_back(items[Hash::arrayKey(index)].toInt());
      keys.push_back("i" + std::to_string(DummyItemIds.back()));
    }
  }
  for (const std::string& key : keys) {
    const Hash formula = rules.at("formual").child(key);
    AlliancePointExchangeRuleInfo rule{key, static_cast<int>(number(formula.child("t"))), number(formula.child("f")),
                                       static_cast<int>(number(formula.child("b")))};
    FormalRules.insert_or_assign(key, rule);
    const Hash limit = rules.at("limited").child(key);
    // An item's limit counts donations, so it skips the conversion from points to units; -1 marks
    // the figures that don't apply.
    if (key.starts_with('i') || key.starts_with('I')) {
      const std::int64_t left = number(limit.child("nr")), done = number(limit.child("nd"));
      LimitedRules.insert_or_assign(key, LimitedRule(key, -1, left + done, -1, -1, done, -1));
      continue;
    }
    const std::int64_t points = number(limit.child("ar"));
    const std::int64_t t = rule.point, f = rule.resource;
    // A rule without points allows nothing, rather than dividing by zero.
    std::int64_t units = 0;
    // Converts the points still allowed into units. With t = 1 and f = 1000, 50 points allow 50000
    // units. With t = 3 and f = 1000, 10 points allow 10000 / 3 + 1 = 3334, which CalculatePoint
    // turns back into 10.
    if (t != 0) units = f % t == 0 ? points * (f / t) : points * f / t + 1;
    LimitedRules.insert_or_assign(key, LimitedRule(key, points, -1, units, points, -1, -1));
  }
}

// Numbers and flags missing from the record become 0 or false; lbk_ and lbs_ alone keep their old
// text.
void AllianceExtInfo::SerializeExtInfo(const Hash& record) {
  if (!initialised_ || !record) return;
  const Hash ali = record.child("ali");
  AccumulatePoint = number(ali.child("acp"));
  CurrentLevelPoint = number(ali.child("clPoint"));
  ExpendPoint = number(ali.child("aep"));
  FullPoint = number(ali.child("fullPoint"));
  IsTopLevel = truth(ali.child("isTopLevel"));
  Level = static_cast<int>(number(ali.child("cLevel")));
  MyAccmulatePoint = number(ali.child("pcp"));
  MyExpendPoint = number(ali.child("pep"));
  OverPoint = number(ali.child("overPoint"));
  MyAccumulatePaymentPoint = number(record.child("apPoint"));
  MyClaimedAlliancePoint = number(record.child("mbpay_ap"));
  MyOwnPaymentPoint = number(record.child("ownpay_ap"));
  MyUnclaimedAlliancePoint = number(record.child("paymentPoint"));
  if (ali && ali.has("lbk")) lbk_ = ali.child("lbk").toText();
  if (ali && ali.has("lbs")) lbs_ = ali.child("lbs").toText();
}

void AllianceExtInfo::AnnounceLevel(const std::string& message) {
  if (SocketConnect::isActive())
    SocketConnect::getInstance().sendAllianceMessage(message);
  else
    ChatData::getInstance().sendAllianceMessage(message);
}

// The points are added but the level is replaced. The next record read by SerializeExtInfo
// overwrites these sums with its own.
void AllianceExtInfo::AddPurchasePoints(std::int64_t alliancePoints, std::int64_t ownPoints, int level) {
  if (!initialised_) return;
  ExpendPoint += alliancePoints;
  MyExpendPoint += ownPoints;
  Level = level;
}

void AllianceExtInfo::InitAllianceBuffs(const Hash& bonus) {
  hasBuffTable_ = true;
  SyncAllianceBuffs(bonus);
}

void AllianceExtInfo::SyncAllianceBuffs(const Hash& bonus) {
  if (!bonus) return;
  hasBuffTable_ = true;
  for (const auto& [half, temporary] : {std::pair{"permanent", false}, {"temporary", true}}) {
    for (const auto& [key, record] : bonus.child(half)) {
      if (!record) continue;
      // A known buff is updated in place, so anyone holding its pointer sees the new values. Buffs
      // absent from the record stay until Clear.
      if (const Buff* known = buff(key))
        (*known)->Upgrade(record);
      else
        buffs_.emplace_back(key, std::make_shared<AllianceBuffInfo>(record, key, temporary));
    }
  }
  TellEffects();
}

void AllianceExtInfo::Clear() {
  // The grouping holds shared pointers of its own and would go on showing the removed buffs if it
  // were kept.
  categorized_.reset();
  buffs_.clear();
  TellEffects();
}

// An expired temporary buff counts as a change too, but is noticed only when something calls this.
void AllianceExtInfo::TellEffects() {
  std::vector<std::pair<std::string, int>> effects;
  for (const auto& [key, buff] : buffs_) effects.emplace_back(key, buff->Effect());
  if (effects == toldEffects_) return;
  // Stored before the notification goes out, so a listener that calls back in finds nothing new to
  // tell.
  toldEffects_ = std::move(effects);
  if (MenuMgr::exists()) MenuMgr::Instance().sendNotification(kEffectsChanged);
}

// The pointer leads into buffs_, so it must not be kept across a sync that adds a buff or across
// Clear.
const AllianceExtInfo::Buff* AllianceExtInfo::buff(std::string_view key) const {
  const auto found = std::ranges::find(buffs_, key, &std::pair<std::string, Buff>::first);
  return found == buffs_.end() ? nullptr : &found->second;
}

// An unknown key and an expired temporary buff both give 0.
float AllianceExtInfo::BuffEffect(std::string_view key) const {
  const Buff* found = buff(key);
  return found ? static_cast<float>((*found)->Effect()) / 100.0f : 0.0f;
}

std::int64_t AllianceExtInfo::ProtectionStartTime() const {
  const Buff* found = buff("t7");
  return found ? (*found)->StartTime : 0;
}

std::int64_t AllianceExtInfo::ProtectionEndTime() const {
  const Buff* found = buff("t7");
  return found ? (*found)->EndTime : 0;
}

// A buff that is listed but still at level 0 does not open the shop.
bool AllianceExtInfo::EnableShop() const {
  const Buff* found = buff("t2");
  return found && (*found)->Lvl > 0;
}

// Here -1 means that no rule exists; a rule without a limit gives the largest number instead, so
// callers must tell the two apart.
std::int64_t AllianceExtInfo::LimitedBy(std::string_view ruleKey) const {
  const auto found = LimitedRules.find(std::string(ruleKey));
  return found == LimitedRules.end() ? -1 : found->second.Limited();
}

std::string AllianceExtInfo::GetFormalRulesTip() const {
  std::string tip;
  int resource = 0;
  // The order must match the numbering of the names, gold being ResourceName.a0 and r4
  // ResourceName.a4. A missing rule still takes its place, with amount 0.
  for (const char* key : {"gold", "r1", "r2", "r3", "r4"}) {
    const auto found = FormalRules.find(key);
    const std::int64_t amount = found == FormalRules.end() ? 0 : found->second.CalculateResource(1);
    if (resource > 0) tip += ",";
    // The tip runs on within a sentence, where a resource's name is a common noun.
    tip += " " + Global::NumSimlify(amount) + " " +
           Text::lowerFirst(Datas::getArString("ResourceName.a" + std::to_string(resource)));
    ++resource;
  }
  return tip;
}

// The map orders categories as text, so "10" comes before "2". Within a group, buffs go by Sort,
// and equal ones keep their order in buffs_.
const AllianceExtInfo::Groups& AllianceExtInfo::CategorizedBuffs() {
  if (categorized_) return *categorized_;
  std::map<std::string, std::vector<Buff>> groups;
  for (const auto& [key, entry] : buffs_) {
    if (entry->IsTemp) continue;
    auto& group = groups[std::to_string(entry->Category)];
    group.push_back(entry);
    std::ranges::stable_sort(group, {}, &AllianceBuffInfo::Sort);
  }
  return categorized_.emplace(groups.begin(), groups.end());
}

// Built anew on each call, with categories in order of first appearance and no sorting by Sort.
// Expired buffs are included.
AllianceExtInfo::Groups AllianceExtInfo::CategorizedBuffsTemp() const {
  Groups groups;
  for (const auto& [key, entry] : buffs_) {
    if (!entry->IsTemp) continue;
    const std::string category = std::to_string(entry->Category);
    auto found = std::ranges::find(groups, category, &Groups::value_type::first);
    // The insertion may move the vector's storage, so the iterator must be taken from its result.
    if (found == groups.end()) found = groups.insert(groups.end(), {category, {}});
    found->second.push_back(entry);
  }
  return groups;
}

}  // namespace vellgard
