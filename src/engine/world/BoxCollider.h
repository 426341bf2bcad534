// A box that rays hit. A trigger also tells both nodes, by the messages "OnTriggerEnter" and "OnTriggerExit" with the
// other's `Ref<BoxCollider>`, when another box enters and leaves it.
#pragma once

#include "engine/runtime/Component.h"
#include "engine/world/Bounds.h"

namespace engine {

class BoxCollider : public Component {
  VG_CLASS(BoxCollider, Component)

  Vec3 center{0}, size{1};
  bool isTrigger = false;

  /// In the world.
  Bounds bounds() const;

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  std::vector<Ref<BoxCollider>> inside_;
};

struct RayHit {
  Ref<BoxCollider> collider;
  Vec3 point{0};
  float distance = 0;
};

/// The boxes on the ray, nearest first. Triggers let rays through.
std::vector<RayHit> raycastAll(const Ray& ray, float reach = 1e9f, LayerMask layers = kAllLayers);
std::optional<RayHit> raycast(const Ray& ray, float reach = 1e9f, LayerMask layers = kAllLayers);

}  // namespace engine
