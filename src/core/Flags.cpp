/*
 * Keeps one process-wide set of loading flags, a bit mask of restart reasons and a map of named
 * values. The flags and the mask are atomic and need no lock, while the map is reached only under
 * the mutex. A reset gives all of them their defaults, and Init must follow it to apply the PVE
 * setting.
 */
#include "core/Flags.h"

#include "app/Datas.h"

namespace vellgard {
namespace {

// Offset 3 gives 8. An offset outside 0 to 31 gives 0, so setting or clearing it changes nothing,
// and the shift stays within the width of the type.
std::uint32_t bitAt(int offset) { return offset >= 0 && offset <= 31 ? 1u << offset : 0; }

}  // namespace

Flags& Flags::instance() {
  static Flags flags;
  return flags;
}

void Flags::RestartCallback() { instance().reset(); }

void Flags::reset() {
  for (auto* flag : {&D_ALL_RELOAD,
                     &D_DATA_LOADED,
                     &D_RESTART_GAME,
                     &D_STR_LOADED,
                     &D_GDS_BUILDING_RELOADED,
                     &D_GDS_TROOP_RELOADED,
                     &D_GDS_GEAR_RELOADED,
                     &D_GDS_GEARLEVELUP_RELOADED,
                     &D_GDS_GEARSKILL_RELOADED,
                     &D_GDS_GEAR_ITEM_CHESTLIST_RELOADED,
                     &D_GDS_GEAR_SYS_UNLOCK_RELOADED,
                     &GM_DATA_LOADED,
                     &GM_STR_LOADED,
                     &GM_PVE_DATA_LOADED,
                     &GM_PVE_STR_LOADED,
                     &GM_GDS_BUILDING_LOADED,
                     &GM_GDS_TROOP_LOADED,
                     &GM_GDS_MYSTER_LOADED,
                     &MYSTRY_CHEST_CONFIG,
                     &SIGNUP_CHEST_CONFIG})
    *flag = false;
  // Unlike the flags above, these count as loaded until someone clears them.
  for (auto* flag : {&GM_GDS_GEAR_LOADED, &GM_GDS_GEARLEVELUP_LOADED, &GM_GDS_GEARSKILL_LOADED,
                     &GM_GDS_GEAR_ITEM_CHESTLIST_LOADED, &GM_GDS_GEAR_SYS_UNLOCK_LOADED})
    *flag = true;
  restartMask_ = 0;
  const std::lock_guard lock(mutex_);
  values_.clear();
}

void Flags::Init() {
  // With PVE off there is nothing to wait for, so both count as loaded at once.
  GM_PVE_DATA_LOADED = !Datas::EnablePVE;
  GM_PVE_STR_LOADED = !Datas::EnablePVE;
}

void Flags::SetRestartGameFlag(int offset) { restartMask_ |= bitAt(offset); }
void Flags::ResetRestartGameFlag(int offset) { restartMask_ &= ~bitAt(offset); }

engine::Value Flags::GetValue(const std::string& key) const {
  const std::lock_guard lock(mutex_);
  const auto found = values_.find(key);
  return found == values_.end() ? engine::Value() : found->second;
}

engine::Value Flags::PopValue(const std::string& key) {
  const std::lock_guard lock(mutex_);
  // Finding and removing happen under one lock, so two threads cannot both take the same value.
  const auto entry = values_.extract(key);
  return entry ? entry.mapped() : engine::Value();
}

bool Flags::SetValue(const std::string& key, engine::Value value, bool force) {
  const std::lock_guard lock(mutex_);
  engine::Value& stored = values_[key];
  // A stored null counts as no value and is replaced even without force.
  if (!force && !stored.isNull()) return false;
  stored = std::move(value);
  return true;
}

}  // namespace vellgard
