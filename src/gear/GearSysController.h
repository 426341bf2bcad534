// Which parts of the gear system the server has opened, and which the player's buildings have unlocked.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"

namespace vellgard {

/// One unlock condition, its three values kept as the table gives them.
class SystemCfgCondition {
 public:
  static constexpr int kBuildingLevel = 1, kBuildingLevelAnyCity = 3;

  static SystemCfgCondition Parse(const Hash& condition);
  virtual ~SystemCfgCondition() = default;
  virtual bool IsReached() const;
  std::string ToNotReachedString() const;

  int Type() const;
  int Key() const;
  int Val() const;

  std::string type, key, val;
};

class GearSysController : public engine::Tracked {
 public:
  using Condition = SystemCfgCondition;
  using Conditions = std::vector<SystemCfgCondition>;
  using YesFunc = std::function<void()>;
  using NoFunc = std::function<void(const Conditions&)>;

  /// The strengthen feature has two keys: the question asks of "enchantRequire", the check with callbacks, which the
  /// screens make, of "upgradeRequire".
  static constexpr char kDress[] = "dressRequire", kMount[] = "mountRequire", kSwallow[] = "enhanceRequire",
                        kStrengthen[] = "upgradeRequire", kEnchant[] = "enchantRequire", kEmbed[] = "embedRequire";

  void UpdateFromSettingSeed(const Hash& setting);
  void InitGearData();

  bool IsOpenGearSys() const { return !isInControling || openGearSys; }
  bool IsOpenReport() const { return !isInControling || openReport; }
  bool IsCanArmOperate() const { return !isInControling || canArmOperate; }
  bool IsOpenMount() const { return !isInControling || openMount; }
  bool IsOpenSwallow() const { return !isInControling || openSwallow; }
  bool IsOpenStrengthen() const { return !isInControling || openStrengthen; }
  bool IsOpenEmbed() const { return !isInControling || openEmbed; }
  bool IsOpenSaveWhenClose() const { return !isInControling || openSaveWhenClose; }
  bool IsInControling() const { return isInControling; }
  /// The player has been through the gear introduction.
  bool IsShowGeneralMenuIcon() const { return isShowGeneralMenuIcon; }
  void IsShowGeneralMenuIcon(bool shown) { isShowGeneralMenuIcon = shown; }

  bool IsGearSysUnlocked() const { return IsUnlocked(kDress); }
  bool IsMountUnlocked() const { return IsUnlocked(kMount); }
  bool IsSwallowUnlocked() const { return IsUnlocked(kSwallow); }
  bool IsStrengthenUnlocked() const { return IsUnlocked(kEnchant); }

  bool CheckIsGearSysUnlocked(const YesFunc& yesFunc, const NoFunc& noFunc) const {
    return CheckUnlocked(kDress, yesFunc, noFunc);
  }
  bool CheckIsMountUnlocked(const YesFunc& yesFunc, const NoFunc& noFunc) const {
    return CheckUnlocked(kMount, yesFunc, noFunc);
  }
  bool CheckIsSwallowUnlocked(const YesFunc& yesFunc, const NoFunc& noFunc) const {
    return CheckUnlocked(kSwallow, yesFunc, noFunc);
  }
  bool CheckIsStrengthenUnlocked(const YesFunc& yesFunc, const NoFunc& noFunc) const {
    return CheckUnlocked(kStrengthen, yesFunc, noFunc);
  }
  bool CheckIsJewelUnlocked(const YesFunc& yesFunc, const NoFunc& noFunc) const {
    return CheckUnlocked(kEmbed, yesFunc, noFunc);
  }
  bool CheckUnlocked(std::string_view conditionKey, const YesFunc& yesFunc, const NoFunc& noFunc) const;
  /// Every condition of a feature, in table order; none when the table has nothing to say.
  std::optional<Conditions> ConditionsOf(std::string_view conditionKey) const;

 private:
  bool IsUnlocked(std::string_view conditionKey) const;

  bool isInControling = true;
  bool isShowGeneralMenuIcon = false;
  bool openGearSys = true, openReport = true, canArmOperate = true, openMount = true, openSwallow = true,
       openStrengthen = true, openSaveWhenClose = true, openEmbed = true;
};

}  // namespace vellgard
