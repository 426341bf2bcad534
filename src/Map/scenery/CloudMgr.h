// Three large clouds that drift with the wind across a range of the world. None shows until it is given a range.
#pragma once

#include <array>

#include "core/Engine.h"

namespace vellgard {

class CloudMgr : public engine::Component {
  VG_CLASS(CloudMgr, engine::Component)

  static constexpr int MAX_CLOUD_CNT = 3;
  static constexpr float MIN_SPEED = 0.005f, MAX_SPEED = 0.013f;  ///< World units a frame.

  void init();
  /// Draws a new wind.
  void reset();
  void setEnable(bool enable);
  bool isEnabled() const { return active; }
  /// In world x and z.
  void setRange(const Rect& newWorldRange);

  void Update() override;

 private:
  struct Cloud {
    Ref<Node> node;
    float activeTime = 0;  ///< Seconds until a hidden cloud shows.
  };

  void resetCloud(Cloud& cloud) const;
  Vec3 randPos() const;
  bool isInRange(Vec3 place) const;

  Ref<Node> cloudPrefab;
  std::array<Cloud, MAX_CLOUD_CNT> clouds;
  Rect range;
  Vec2 cloudSpeed{0};
  bool active = false;
};

}  // namespace vellgard
