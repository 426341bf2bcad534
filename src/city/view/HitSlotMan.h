// A tapped building flashes, and only then does the tap count.
#pragma once

#include <functional>

#include "core/Engine.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace vellgard::Map {

class SlotBuilding;

/// Brightens all that a node shows, and lets it fade back.
class FadeInAndOut {
 public:
  static constexpr float fadeInDuration = 0.1f, fadeOutDuration = 0.2f;

  /// Does nothing while a flash runs.
  void StartEffect(Node& target);
  /// True in the frame in which the flash ends.
  bool Update();
  bool finished() const { return !isRunning; }

 private:
  struct Flashing {
    Ref<engine::Renderer> renderer;
    std::vector<Shared<engine::Material>> oldMaterials;
  };

  void setFactor(float factor);
  void OnFinish();

  std::vector<Flashing> curRendererList;
  float time = 0;
  bool isRunning = false, isFadeOut = false;
};

class HitSlotMan {
 public:
  /// A tap during a flash takes that flash over. Null is no tap.
  void HitSlot(const SlotBuilding* slot);
  void Update();
  bool isFlashing() const { return !hitEffect.finished(); }

  std::function<void(int slotId)> OnHitSlot;

 private:
  FadeInAndOut hitEffect;
  int hitSlotId = 0;
};

}  // namespace vellgard::Map
