// Whether the costly visual effects are on: the player's stored choice, once made, outranks the server's switch. A
// node that carries a GfxSwitch is such an effect: it starts switched off while the effects are off. A change of the
// choice reaches only what is made after it; what is already on the screen stays as it is.
#pragma once

#include <set>

#include "core/Engine.h"
#include "engine/runtime/Component.h"

namespace vellgard {

class GfxSwitch : public engine::Component {
  VG_CLASS(GfxSwitch, engine::Component)

  static constexpr char kPreference[] = "GfxSettings";

  /// Reads the stored choice.
  static void Init();
  static void UpdateByServer(bool enabled) { enabledByServer = enabled; }
  static bool IsEnabled() { return playerPrefSetted ? enabledByPref : enabledByServer; }
  /// Takes effect for what is made from then on.
  static void SetPlayerPref(bool enabled);
  /// While the effects are off: whether the node or one above it carries a switch.
  static bool IsDisabled(const engine::Node& target);
  /// Forgets every node that carries a switch.
  static void Clear() { registry.clear(); }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  static inline bool playerPrefSetted = false;
  static inline bool enabledByPref = true;
  static inline bool enabledByServer = true;
  static inline std::set<const engine::Node*> registry;
};

}  // namespace vellgard
