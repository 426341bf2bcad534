// Birds that fly together over the city, in the world's x-y plane.
#pragma once

#include "engine/Geometry.h"
#include "engine/runtime/Component.h"

namespace vellgard {

/// One bird. It flies and glides in turn, playing the clips "fly" and "glide".
class FlockBehaviour : public engine::Component {
  VG_CLASS(FlockBehaviour, engine::Component)

  engine::Vec2 velocity{0}, force{0};
  bool isFly = true;

  void Init(float minSpeed, float maxSpeed, float minFlyTime, float maxFlyTime);
  engine::Vec2 position() const;
  float DistanceFrom(const FlockBehaviour& other) const { return glm::distance(position(), other.position()); }

  void Start() override;
  void Update() override;

 private:
  void NextFlyTime();
  void move(float seconds);

  float _minFlySpeed = 0, _maxFlySpeed = 0;
  float _minFlyTime = 8, _maxFlyTime = 20;
  float _flyTime = 0, _glideTime = 0, _time = 0;
};

/// Steers its birds, once a second.
class FlockGroup : public engine::Component {
  VG_CLASS(FlockGroup, engine::Component)

  static constexpr float NEIGHBOR_DISTANCE = 3, UPDATE_FORCE_INTERVAL = 1;

  std::vector<engine::Ref<FlockBehaviour>> agentArray;
  float flySpeed = 0.2f, minFlySpeed = 0.1f;
  engine::Vec2 initDir{1, 0};
  float alignmentWeight = 0.1f, cohesionWeight = 0.1f, separationWeight = 0.1f, stopWeight = 1, backWeight = 0.5f;
  float separationDistance = 0.5f;
  float minFlyTime = 10, maxFlyTime = 20;
  engine::Rect bound;  ///< Birds outside it are pushed back.

  void UpdateForce();
  engine::Vec2 ComputeBackForce(const FlockBehaviour& agent) const;
  engine::Vec2 ComputeAlignmentForce(const FlockBehaviour& agent) const;
  engine::Vec2 ComputeCohesionForce(const FlockBehaviour& agent) const;
  engine::Vec2 ComputeSeparationForce(const FlockBehaviour& agent) const;
  engine::Vec2 ComputeStopForce(const FlockBehaviour& agent) const;
  /// Not part of the steering.
  engine::Vec2 ComputeWallForce(const FlockBehaviour& agent) const;

  void OnCreate() override;
  void Update() override;

 private:
  /// Over the other birds within `radius`; zero when there is none.
  engine::Vec2 meanOverNeighbours(const FlockBehaviour& agent, float radius,
                                  const std::function<engine::Vec2(const FlockBehaviour&)>& term) const;

  float updateForceTimer_ = 0;
};

}  // namespace vellgard
