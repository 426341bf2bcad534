// Moves a node along a smooth path through its way points in a given time, waits, and then hides it: the light that
// flies from a found pair of cards to its counter.
#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/runtime/Component.h"

namespace vellgard {

class CurveMoveAnimation : public engine::Component {
  VG_CLASS(CurveMoveAnimation, engine::Component)

 public:
  /// The path, in the world.
  std::vector<engine::Vec3> mWayPoints;
  float mPercentsPerSec = 0.02f;
  float mCurPathPercent = 0;
  float mHaveWaitDis = 0;
  /// Seconds at the end before the node is hidden.
  float mDispearWait = 0;

  /// Starts again from the first way point, and shows the node there.
  void Play(std::vector<engine::Vec3> wayPoints, float duration, float dispearWait);
  /// On the node's own component, which it gains if it has none.
  static void Play(engine::Node& object, std::vector<engine::Vec3> wayPoints, float duration, float dispearWait);
  /// The point at a share of the smooth path through the points: a curve that passes through every one.
  static engine::Vec3 PointOnPath(const std::vector<engine::Vec3>& points, float percent);

  void Update() override;

 private:
  bool moving_ = false;
};

}  // namespace vellgard
