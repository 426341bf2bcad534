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
  void ClearCache(CacheType type);
  void ClearCacheAll();

 private:
  std::map<CacheType, std::vector<Ref<VistaItem>>> mCacheType2Objs;
};

}  // namespace vellgard::Views::Common
