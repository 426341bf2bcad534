// The combat buffs that glory grants, as the server last sent them. Each is filed under the id of the boost item of
// its kind, its "legacy" id, so that both show and count as one buff.
#pragma once

#include <vector>

#include "core/HashObject.h"

namespace vellgard {

enum class GloryBuffType { Atk = 1, Life, FoeAtk, FoeLife };

/// The items that stand for the four combat buffs.
namespace LegacyBuffId {
inline constexpr int kAttack = 261, kDefense = 271, kReduceAttack = 292, kReduceDefense = 312;
}

struct GloryBuffItem {
  std::int64_t endTime = 0;  ///< 0 without a fixed end.
  GloryBuffType type{};
  int legacyBuffId = 0;
  int buffId = 0;
  int boostPercent = 0;
  bool isTemp = false;  ///< Runs whatever its end, for as long as the server lists it.
};

class GloryBuff {
 public:
  /// An end further away than this counts as none.
  static constexpr std::int64_t MaxGloryBuffShowTime = 365 * 24 * 3600;

  /// Records of an unknown type are left out.
  static void UpdateData(const Hash& data);
  static void Reset() { buffs.clear(); }

  static std::vector<GloryBuffItem> GetBuffList(int legacyBuffId);
  /// Whether any buff of that id is listed, temporary or not.
  static bool HasTempBuff(int legacyBuffId);
  static int GetTotalBoostByLegacyBuffId(int legacyBuffId, std::int64_t now);
  /// The earliest end, even a past one; or 0.
  static std::int64_t GetExpireTimeByLegacyBuffId(int legacyBuffId);

  static int GetRelatedBuffId(GloryBuffType gloryBuffType);
  static std::string GetIconName(int legacyBuffId);
  static int GetTypeInAllBuffs(int legacyBuffId);

 private:
  static inline std::vector<GloryBuffItem> buffs;
};

}  // namespace vellgard
