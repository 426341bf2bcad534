// The player's running buffs, worked out from the seed, and the count of attacks on their way to the current city.
// A "kind" is a `Constant::BuffType`; times are Unix seconds, 0 for what is not running.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/Engine.h"
#include "core/Singleton.h"
#include "economy/BoostCalculators.h"

namespace vellgard {

struct BuffDetail;
struct BuffRow;

class BuffAndAlert : public engine::Tracked {
 public:
  static BuffAndAlert& instance() { return PerSession<BuffAndAlert>::get(); }
  BuffAndAlert() { resetBuffAndAlert(); }

  void resetBuffAndAlert();
  /// After the seed has changed for one buff. It may start that buff; ending it is left to `update`.
  void updateBuff(int kind, int itemId);
  /// Drops the buffs that have ended. It may be called every frame, and works once a second.
  void update();
  void updateAlert();

  /// With `permanent`, a combat boost that never ends reads as running.
  std::int64_t getExpireTimeByType(int kind, int itemId, bool permanent = false);
  /// The player's own end, without the alliance's protection.
  std::int64_t getIBuffExpireTimeByType(int kind, int itemId, bool permanent = false);
  /// When the alliance's protection starts.
  static std::int64_t getABuffStartTimeByType(int kind);

  // These read the seed afresh; the totals are percents and include the glory buffs.
  static TroopSizeCalculator GetTroopSizeCalculator();
  static CombatBoostCalculator GetCombatBoostCalculator(bool attack);
  static CombatBoostCalculator GetDebuffCombatBoostCalculator(bool reduceDefense);
  /// Also notices that a glory event has begun or ended.
  GloryBoostCalculator GetGloryBoostCalculator();
  int GetTroopSizeBoost() const;
  float GetCombatBoost(bool attack) const;
  float GetDebuffCombatBoost(bool reduceDefense) const;
  int GetGloryBoost();

  // For the buff menu; see BuffRecords.h.
  /// Running buffs first.
  std::vector<BuffRow> getArrayForScrollList();
  /// Nothing for a kind that this world does not have.
  std::optional<BuffDetail> getSubMenuInfor(int kind, int id);
  /// Called at the end of every `updateBuff`.
  std::function<void()> handleBuffUpdate;
  /// The glory page has been seen since the glory event began.
  bool checkedGloryBufDetail = false;

  // For the HUD, which clears the two flags when it has caught up.
  const std::vector<int>& buffIconForMainChrome() const { return g_buffIconForMainChrome; }
  bool isUpdateBuff() const { return g_isUpdateBuff; }
  void setBuffFalse() { g_isUpdateBuff = false; }
  int attackNum() const { return g_lastAttackNum; }
  bool isUpdateAlert() const { return g_isUpdateAlert; }
  void setAlertFalse() { g_isUpdateAlert = false; }
  bool hasGloryEvent() const { return g_hasGloryEvent; }
  /// The HUD's icons have been tapped since the glory event began.
  bool hasClicked() const { return g_hasClicked; }
  void setClicked() { g_hasClicked = true; }

 private:
  struct Entry {
    int kind = 0;
    int id = -1;    ///< The item that stands for it.
    int level = 0;  ///< Its place among the entries of its kind.
    std::int64_t endTime = 0;
    bool running = false;
  };

  void InitAllBuffs();
  Entry* findEntry(int kind, int itemId);
  /// Takes the end from the seed, and starts the entry if it has time left or never ends.
  void refresh(Entry& entry);
  bool isLasting(const Entry& entry) const;
  static std::int64_t getTimeRemaining(const Entry& entry);
  void addBuffIcon(int kind);
  void deleteBuffIcon(int kind);

  BuffRow createItemData(const Entry& entry);
  std::string describe(const Entry& entry);
  std::int64_t shownEnd(const Entry& entry);

  std::vector<Entry> g_allBuffItems;
  std::vector<int> g_buffIconForMainChrome;
  std::int64_t g_lastCheckAlertTime = 0;
  int g_lastAttackNum = 0;
  bool g_isUpdateBuff = true, g_isUpdateAlert = false;
  bool g_hasGloryEvent = false, g_hasClicked = false;
};

}  // namespace vellgard
