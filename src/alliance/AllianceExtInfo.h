// The alliance's level, its points and the player's, the rules that turn donations into points, and its buffs.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"

namespace vellgard {

/// So many points for so many units of a resource, or, for an item, per bundle of `group` items.
struct AlliancePointExchangeRuleInfo {
  std::string key;
  int point = 0;
  std::int64_t resource = 0;
  int group = 0;

  /// 0 when the rule has no resource.
  std::int64_t CalculatePoint(std::int64_t amount) const;
  std::int64_t CalculateResource(std::int64_t points) const;
};

/// How much more of one resource or item may be donated. A negative figure means no limit.
struct LimitedRule {
  LimitedRule(std::string ruleKey, std::int64_t points, std::int64_t times, std::int64_t number,
              std::int64_t pointsDone, std::int64_t timesDone, std::int64_t numberDone)
      : key(std::move(ruleKey)),
        AlliancePoint(points),
        AlliancePointDone(pointsDone),
        Times(times),
        TimesDone(timesDone),
        Number(number),
        NumberDone(numberDone) {}

  /// Donations of an item, units of a resource; the largest number for no limit.
  std::int64_t Limited() const;

  std::string key;
  std::int64_t AlliancePoint, AlliancePointDone, Times, TimesDone, Number, NumberDone;
};

class AllianceBuffInfo {
 public:
  AllianceBuffInfo(const Hash& record, const std::string& key, bool temporary);
  void Upgrade(const Hash& record);
  void Active(const Hash& record);

  bool Enable() const;
  int Effect() const;
  /// What is left of a temporary buff. Throws for a permanent one.
  std::int64_t Seconds() const;

  std::string Name, Icon;
  int FullLvl = 0, Lvl = 0, Sort = 0;
  int effect = 0;
  std::array<std::string, 2> EffectTips;
  int NextEffect = 0;
  std::array<std::string, 2> NextEffects;
  bool IsTemp = false;
  int UpReqAlLvl = 0;
  std::optional<std::map<std::string, int>> UpReqBuffs;
  std::int64_t NextLvlCost = 0, ActiveCost = 0;
  int Category = 0, Type = 0;
  std::int64_t StartTime = 0, EndTime = 0;

 private:
  void readLevels(const Hash& record);
  bool hasTimes() const { return IsTemp || Name == "t7"; }
};

class AllianceExtInfo : public engine::Tracked {
 public:
  using Buff = std::shared_ptr<AllianceBuffInfo>;
  using Groups = std::vector<std::pair<std::string, std::vector<Buff>>>;

  /// Sent to the open screens when what the buffs give has changed, such as how long a construction takes.
  static constexpr char kEffectsChanged[] = "AllianceBuffEffectsChanged";

  static AllianceExtInfo& instance() { return PerSession<AllianceExtInfo>::get(); }

  /// Fills the points, switches and rules from an alliance point record; what it lacks keeps its value.
  AllianceExtInfo& Init(const Hash& record);
  void SerializeExtInfo(const Hash& record);
  void SyncFromUpdateSeed(const Hash& record) { SerializeExtInfo(record); }
  void InitAllianceBuffs(const Hash& bonus);
  void SyncAllianceBuffs(const Hash& bonus);
  void Clear();
  /// Tells the open screens if what the buffs give is not what it was when they were last told, as after a buff
  /// raised or begun on its page.
  void TellEffects();
  /// Whether an alliance point record has been read since the session began.
  bool initialised() const { return initialised_; }

  std::int64_t ProtectionStartTime() const;
  std::int64_t ProtectionEndTime() const;
  /// The buff's effect as a share: 10 % gives 0.1.
  float BuffEffect(std::string_view key) const;
  bool EnableShop() const;
  std::string GetFormalRulesTip() const;
  /// The most that the donation rule of that key still allows; negative without a rule.
  std::int64_t LimitedBy(std::string_view ruleKey) const;

  const std::vector<std::pair<std::string, Buff>>& AllianceBuffs() const { return buffs_; }
  const Buff* buff(std::string_view key) const;
  const Groups& CategorizedBuffs();
  Groups CategorizedBuffsTemp() const;

  const std::string& LBK() const { return lbk_; }
  const std::string& LBS() const { return lbs_; }
  bool Enable() const { return enable_; }

  /// A member's purchase earned the alliance and the member points; the alliance may have risen to `level`.
  void AddPurchasePoints(std::int64_t alliancePoints, std::int64_t ownPoints, int level);
  /// Tells the alliance's chat that it rose a level.
  void AnnounceLevel(const std::string& message);

  bool RankEnable = true, DonateEnable = false, DonateItemEnable = false, PaymentAPEnable = false;
  std::int64_t AccumulatePoint = 0, ExpendPoint = 0, MyUnclaimedAlliancePoint = 0, MyClaimedAlliancePoint = 0,
               MyAccumulatePaymentPoint = 0, MyOwnPaymentPoint = 0, CurrentLevelPoint = 0, FullPoint = 0;
  bool IsTopLevel = false;
  std::int64_t OverPoint = 0, MyAccmulatePoint = 0, MyExpendPoint = 0;
  int Level = 0;
  std::map<std::string, LimitedRule> LimitedRules;
  std::map<std::string, AlliancePointExchangeRuleInfo> FormalRules;
  std::vector<int> DummyItemIds;

 private:
  void readRules(const Hash& record);

  bool initialised_ = false;
  bool enable_ = true;
  std::string lbk_, lbs_;
  bool hasBuffTable_ = false;
  std::vector<std::pair<std::string, Buff>> buffs_;
  std::optional<Groups> categorized_;
  std::vector<std::pair<std::string, int>> toldEffects_;
};

}  // namespace vellgard
