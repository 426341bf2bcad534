// Keeps the rows of often refilled lists for reuse.
#pragma once

#include "Views/Common/VistaItem.h"
#include "core/Singleton.h"

namespace vellgard::Views::Common {

class VistaItemCacheManager : public SingletonComponent<VistaItemCacheManager> {
 public:
  enum class CacheType {
    ItemTroops,
    ItemAllianceSiege,
    ItemSiegeTroopSlot,
    ItemResearch,
    ItemTroop,
    ItemAllianceAttacker,
    ItemKnightSkillLib,
    ItemKNSkillUnlockCondition,
    ItemMountTroopConvertSoul,
  };

  /// The row recycled last, or a new one; inactive either way. Empty for a type that has no template.
  Ref<VistaItem> GetItem(CacheType type, Node* parentTf);
  void RecycleItem(CacheType type, VistaItem* item);
  /// A row of kind `Row` from `GetItem`, shown; null when none could be had.
  template <class Row>
  Row* TakeRow(CacheType type, Node* parentTf) {
    const Ref<VistaItem> item = GetItem(type, parentTf);
    Row* row = item ? item->node().template get<Row>() : nullptr;
    if (row) row->node().setActive(true);
    return row;
  }
  /// Gives back every row of kind `Row` below `grid`, the last first, so that the pool hands them out again in their
  /// order.
  template <class Row>
  void RecycleRowsUnder(CacheType type, const Node* grid) {
    const std::vector<Row*> rows = rowsUnder<Row>(grid);
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) RecycleItem(type, *it);
  }
  void ClearCache(CacheType type);
  void ClearCacheAll();

 private:
  std::map<CacheType, std::vector<Ref<VistaItem>>> mCacheType2Objs;
};

}  // namespace vellgard::Views::Common
