/*
 * Holds the glory buffs in one static list, which UpdateData replaces as a whole, and answers
 * questions about them by legacy id. The table below ties each type to its legacy id and icon, and
 * 0 stands for a type it does not know. The totals and end times are worked out from the filtered
 * copy that GetBuffList returns.
 */
#include "economy/GloryBuff.h"

#include <limits>

#include "app/GameMain.h"
#include "core/Constant.h"

namespace vellgard {
namespace {

using namespace LegacyBuffId;

constexpr struct {
  GloryBuffType type;
  int legacyBuffId;
  const char* icon;
} typeToBuffId[] = {{GloryBuffType::Atk, kAttack, "glory_buff_attack"},
                    {GloryBuffType::Life, kDefense, "glory_buff_life"},
                    {GloryBuffType::FoeAtk, kReduceAttack, "glory_buff_deattack"},
                    {GloryBuffType::FoeLife, kReduceDefense, "glory_buff_delife"}};

}  // namespace

void GloryBuff::UpdateData(const Hash& data) {
  // Clearing first makes the data a full replacement: a buff that is no longer sent disappears,
  // and empty data leaves none.
  Reset();
  for (const Hash& record : data.values()) {
    const GloryBuffType type{record["type"].toInt()};
    if (const int legacyBuffId = GetRelatedBuffId(type))
      buffs.push_back({record["endTime"].toLong(), type, legacyBuffId, record["buffId"].toInt(),
                       record["value"].toInt(), record["isTemp"].toInt() == 1});
  }
}

std::vector<GloryBuffItem> GloryBuff::GetBuffList(int legacyBuffId) {
  std::vector<GloryBuffItem> found = buffs;
  std::erase_if(found, [=](const GloryBuffItem& buff) { return buff.legacyBuffId != legacyBuffId; });
  return found;
}

bool GloryBuff::HasTempBuff(int legacyBuffId) { return !GetBuffList(legacyBuffId).empty(); }

// A temporary buff counts whatever its end; others count only while their end is after now. At
// 1000, a temporary 10, a 5 ending at 2000 and a 20 ending at 900 give 15. The sum is kept in 64
// bits and capped, so it cannot overflow the int.
int GloryBuff::GetTotalBoostByLegacyBuffId(int legacyBuffId, std::int64_t now) {
  std::int64_t total = 0;
  for (const GloryBuffItem& buff : GetBuffList(legacyBuffId))
    if (buff.isTemp || buff.endTime > now) total += buff.boostPercent;
  return int(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

std::int64_t GloryBuff::GetExpireTimeByLegacyBuffId(int legacyBuffId) {
  std::int64_t earliest = 0;
  for (const GloryBuffItem& buff : GetBuffList(legacyBuffId))
    if (buff.endTime > 0 && (earliest == 0 || buff.endTime < earliest)) earliest = buff.endTime;
  // Ends of 0 were skipped above, so ends of 0, 500 and 300 give 300. A past end makes the
  // difference negative and is returned as it is.
  return earliest - GameMain::unixtime() > MaxGloryBuffShowTime ? 0 : earliest;
}

int GloryBuff::GetRelatedBuffId(GloryBuffType gloryBuffType) {
  for (const auto& kind : typeToBuffId)
    if (kind.type == gloryBuffType) return kind.legacyBuffId;
  return 0;
}

std::string GloryBuff::GetIconName(int legacyBuffId) {
  for (const auto& kind : typeToBuffId)
    if (kind.legacyBuffId == legacyBuffId) return kind.icon;
  return {};
}

int GloryBuff::GetTypeInAllBuffs(int legacyBuffId) {
  if (legacyBuffId == kAttack || legacyBuffId == kDefense) return Constant::BuffType::BUFF_TYPE_COMBAT;
  return legacyBuffId == kReduceAttack ? Constant::BuffType::BUFF_TYPE_COMBAT_DEBUFF : 0;
}

}  // namespace vellgard
