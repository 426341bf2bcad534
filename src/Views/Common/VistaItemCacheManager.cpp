/*
 * Pools inactive items by type, so that a refilled list need not clone its rows anew. Recycled
 * items wait below the manager's own node, and GetItem moves the latest one under the new parent,
 * or creates one from the type's template when the pool has none.
 */
#include "Views/Common/VistaItemCacheManager.h"

namespace vellgard::Views::Common {

namespace {

// Indexed by the value of CacheType, so the entries must stay in the order of that enum.
constexpr auto mCacheType2ResPath = std::to_array<std::string_view>({
    "",
    "Prefabs/Vista/AllianceWar/WarInfo/WarInfoPane/Siege/ItemAllianceSiege",
    "Prefabs/Vista/AllianceWar/WarInfo/Siege/ItemSiegeTroopSlot",
    "Prefabs/Vista/AllianceWar/WarInfo/WarInfoPane/BaseStatus/ComingAttack/ItemResearch",
    "Prefabs/Vista/AllianceWar/WarInfo/WarInfoPane/BaseStatus/ComingAttack/ItemTroop",
    "Prefabs/Vista/AllianceWar/WarInfo/WarInfoPane/BaseStatus/ComingAttack/ItemAllianceAttacker",
    "Prefabs/Vista/KnightSkillLib/ItemKnightSkillLib",
    "Prefabs/Vista/KnightSkillLib/ItemUnlockCondition",
    "Prefabs/Vista/Mount/ItemTroopConvertSoul",
});

}  // namespace

Ref<VistaItem> VistaItemCacheManager::GetItem(CacheType type, Node* parentTf) {
  for (auto& cached = mCacheType2Objs[type]; !cached.empty();) {
    const Ref<VistaItem> item = cached.back();
    cached.pop_back();
    // An empty reference is dropped and the next older one is tried.
    if (!item) continue;
    placeUnder(item->node(), parentTf);
    return item;
  }
  const std::string_view path = mCacheType2ResPath.at(std::size_t(type));
  return path.empty() ? nullptr : VistaItem::CreateVistaItem(parentTf, path);
}

void VistaItemCacheManager::RecycleItem(CacheType type, VistaItem* item) {
  if (!item) return;
  item->node().setActive(false);
  mCacheType2Objs[type].emplace_back(item);
  placeUnder(item->node(), &node());
}

void VistaItemCacheManager::ClearCache(CacheType type) {
  for (const auto& item : std::exchange(mCacheType2Objs[type], {})) engine::destroyNodeOf(item);
}

void VistaItemCacheManager::ClearCacheAll() {
  // Clearing empties a type's list but keeps its map entry, so the loop's iterator stays valid.
  for (const auto& entry : mCacheType2Objs) ClearCache(entry.first);
}

}  // namespace vellgard::Views::Common
