/*
 * Stores two display choices as 1 or 0 in the preferences and applies them to the scene. A
 * GfxSwitch component enters its node in a registry and turns it off if effects are disabled;
 * DayNightSwitch stops the running cycles when its choice is off.
 */
#include "account/DayNightSwitch.h"
#include "account/GfxSwitch.h"
#include "city/view/MapDayNightAlternation.h"
#include "engine/device/Preferences.h"
#include "engine/runtime/Scene.h"

namespace vellgard {

namespace prefs = engine::preferences;

void GfxSwitch::Init() {
  playerPrefSetted = prefs::has(kPreference);
  // With nothing stored, enabledByPref keeps the value it had.
  if (playerPrefSetted) enabledByPref = prefs::getInt(kPreference) == 1;
}

void GfxSwitch::SetPlayerPref(bool enabled) {
  prefs::setInt(kPreference, enabled ? 1 : 0);
  Init();
}

VG_DESCRIBE(GfxSwitch) {}

bool GfxSwitch::IsDisabled(const engine::Node& target) {
  if (IsEnabled()) return false;
  // Climbs through the parents, so a node anywhere beneath a registered one counts as disabled
  // too.
  for (const engine::Node* node = &target; node; node = node->parent())
    if (registry.contains(node)) return true;
  return false;
}

void GfxSwitch::OnCreate() {
  registry.insert(&node());
  if (!IsEnabled()) node().setActive(false);
}

void GfxSwitch::OnDestroy() { registry.erase(&node()); }

void DayNightSwitch::Init() {
  playerPrefSetted = prefs::has(kPreference);
  if (playerPrefSetted) enabledByPref = prefs::getInt(kPreference) == 1;
}

void DayNightSwitch::SetPlayerPref(bool enabled) {
  prefs::setInt(kPreference, enabled ? 1 : 0);
  Init();
  if (enabled) return;
  for (Map::MapDayNightAlternation* cycle : engine::scene::findAll<Map::MapDayNightAlternation>())
    cycle->setEnabled(false);
}

}  // namespace vellgard
