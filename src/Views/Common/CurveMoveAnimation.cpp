/*
 * Moves a node along a curve, a little further at each Update(), and hides it after a wait. Play()
 * resets the share of the path covered and the time waited, so a new call replaces a run in
 * progress. Update() adds to the share until it reaches 1, and from then on counts the wait
 * instead.
 */
#include "Views/Common/CurveMoveAnimation.h"

#include "engine/runtime/Clock.h"
#include "engine/runtime/Codecs.h"
#include "engine/runtime/Node.h"

namespace vellgard {

VG_DESCRIBE(CurveMoveAnimation) { VG_FIELDS(mWayPoints, mPercentsPerSec, mCurPathPercent, mHaveWaitDis, mDispearWait); }

void CurveMoveAnimation::Play(std::vector<engine::Vec3> wayPoints, float duration, float dispearWait) {
  mWayPoints = std::move(wayPoints);
  // A duration of 2 covers 0.5 of the path a second. With none, the rate is so high that an
  // ordinary frame passes the end at once.
  mPercentsPerSec = duration > 0 ? 1 / duration : 1e6f;
  mCurPathPercent = 0;
  mHaveWaitDis = 0;
  mDispearWait = dispearWait;
  moving_ = true;
  if (!mWayPoints.empty()) node().setPosition(mWayPoints.front());
  node().setActive(true);
}

void CurveMoveAnimation::Play(engine::Node& object, std::vector<engine::Vec3> wayPoints, float duration,
                              float dispearWait) {
  // An existing component is reused, so that two of them do not move one node.
  auto* mover = object.get<CurveMoveAnimation>();
  if (!mover) mover = &object.add<CurveMoveAnimation>();
  mover->Play(std::move(wayPoints), duration, dispearWait);
}

// A curve through every point: each stretch between two points bends toward the points on either side, and the ends
// lean on points mirrored beyond them. The share runs evenly over the stretches.
engine::Vec3 CurveMoveAnimation::PointOnPath(const std::vector<engine::Vec3>& points, float percent) {
  if (points.empty()) return engine::Vec3(0);
  if (points.size() == 1) return points.front();
  std::vector<engine::Vec3> path;
  path.reserve(points.size() + 2);
  path.push_back(points[0] + (points[0] - points[1]));
  path.insert(path.end(), points.begin(), points.end());
  path.push_back(points.back() + (points.back() - points[points.size() - 2]));
  const int stretches = int(points.size()) - 1;
  const float along = std::clamp(percent, 0.f, 1.f) * float(stretches);
  // At the very end the share would name a stretch too many: with 4 points, 1 gives along = 3,
  // which is held to stretch 2 with u = 1. Half way gives along = 1.5, so stretch 1 and u = 0.5.
  const int at = std::min(int(along), stretches - 1);
  const float u = along - float(at);
  const engine::Vec3 &a = path[at], &b = path[at + 1], &c = path[at + 2], &d = path[at + 3];
  // A Catmull-Rom curve: u = 0 gives exactly b and u = 1 exactly c, so neighbouring stretches meet
  // at the way points.
  return 0.5f * ((-a + 3.f * b - 3.f * c + d) * (u * u * u) + (2.f * a - 5.f * b + 4.f * c - d) * (u * u) +
                 (-a + c) * u + 2.f * b);
}

void CurveMoveAnimation::Update() {
  if (!moving_) return;
  const float step = engine::clock::deltaTime();
  mCurPathPercent += mPercentsPerSec * step;
  if (mCurPathPercent < 1) {
    node().setPosition(PointOnPath(mWayPoints, mCurPathPercent));
    return;
  }
  // The frame that passes the end already counts toward the wait.
  mHaveWaitDis += step;
  if (mHaveWaitDis <= mDispearWait) return;
  moving_ = false;
  node().setActive(false);
}

}  // namespace vellgard
