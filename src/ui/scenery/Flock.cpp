/*
 * Moves a flock by steering forces. `FlockGroup` gives its birds their speeds and times at
 * creation, then once an interval sums five weighted forces into each bird's `force`. The bird
 * applies that force every frame in `move`, and its own timer switches it between flying and
 * gliding. `isFly` links the two: the group brakes a bird while it glides.
 */
#include "ui/scenery/Flock.h"

#include "core/Engine.h"
#include "engine/runtime/Random.h"
#include "engine/world/SpriteAnimator.h"

namespace vellgard {
namespace {

// A glide lasts a seventh of the flight before it: 14 seconds of flight give 2 of gliding.
constexpr float kFlightPerGlide = 7;
constexpr float kGlideClipSpeed = 0.01f;

// Zero is passed through, because normalizing it would divide by zero and spread NaN into
// velocities and positions.
Vec2 directionOf(Vec2 vector) { return vector == Vec2(0) ? vector : glm::normalize(vector); }

}  // namespace

VG_DESCRIBE(FlockBehaviour) {}

void FlockBehaviour::Init(float minSpeed, float maxSpeed, float minFlyTime, float maxFlyTime) {
  _minFlySpeed = minSpeed;
  _maxFlySpeed = maxSpeed;
  _minFlyTime = minFlyTime;
  _maxFlyTime = maxFlyTime;
  NextFlyTime();
}

void FlockBehaviour::NextFlyTime() {
  _flyTime = engine::random::between(_minFlyTime, _maxFlyTime);
  _glideTime = _flyTime / kFlightPerGlide;
}

Vec2 FlockBehaviour::position() const { return node().position(); }

void FlockBehaviour::Start() {
  if (auto* wings = node().getInTree<engine::SpriteAnimator>()) wings->clips["glide"].speed = kGlideClipSpeed;
}

void FlockBehaviour::Update() {
  move(engine::clock::deltaTime());
  _time += engine::clock::deltaTime();
  if (_time <= (isFly ? _flyTime : _glideTime)) return;
  _time = 0;
  isFly = !isFly;
  // The times are drawn anew only when a flight begins, so a glide still uses the length derived
  // from the flight it follows.
  if (isFly) NextFlyTime();
  if (auto* wings = node().getInTree<engine::SpriteAnimator>()) wings->play(isFly ? "fly" : "glide");
}

void FlockBehaviour::move(float seconds) {
  velocity += force * seconds;
  // Speed is clamped while the heading stays: with limits 0.1 and 0.2, a velocity of (0.3, 0)
  // becomes (0.2, 0). A zero velocity has no heading and stays zero.
  velocity = directionOf(velocity) * std::max(std::min(glm::length(velocity), _maxFlySpeed), _minFlySpeed);
  node().setLocalPosition(node().localPosition() + Vec3(velocity, 0) * seconds);
  node().setLocalRotation(engine::fromEuler({0, 0, glm::degrees(std::atan2(velocity.y, velocity.x))}));
}

VG_DESCRIBE(FlockGroup) {
  VG_FIELDS(agentArray, flySpeed, minFlySpeed, initDir, alignmentWeight, cohesionWeight, separationWeight, stopWeight,
            backWeight, separationDistance, minFlyTime, maxFlyTime, bound);
}

void FlockGroup::OnCreate() {
  initDir = directionOf(initDir);
  for (const auto& agent : agentArray) {
    agent->velocity = initDir * flySpeed;
    agent->Init(minFlySpeed, flySpeed, minFlyTime, maxFlyTime);
  }
}

void FlockGroup::Update() {
  updateForceTimer_ += engine::clock::deltaTime();
  if (updateForceTimer_ < UPDATE_FORCE_INTERVAL) return;
  // Subtracting instead of zeroing keeps the remainder, so updates do not drift later: at 1.02 the
  // timer goes on from 0.02.
  updateForceTimer_ -= UPDATE_FORCE_INTERVAL;
  UpdateForce();
}

void FlockGroup::UpdateForce() {
  // The terms read positions, velocities and `isFly` but not `force`, so the order of the birds
  // makes no difference.
  for (const auto& agent : agentArray)
    agent->force = ComputeBackForce(*agent) * backWeight + ComputeAlignmentForce(*agent) * alignmentWeight +
                   ComputeCohesionForce(*agent) * cohesionWeight + ComputeSeparationForce(*agent) * separationWeight +
                   ComputeStopForce(*agent) * stopWeight;
}

Vec2 FlockGroup::meanOverNeighbours(const FlockBehaviour& agent, float radius,
                                    const std::function<Vec2(const FlockBehaviour&)>& term) const {
  Vec2 sum(0);
  float count = 0;
  for (const auto& other : agentArray) {
    if (other.get() == &agent || agent.DistanceFrom(*other) >= radius) continue;
    sum += term(*other);
    ++count;
  }
  return count > 0 ? sum / count : sum;
}

Vec2 FlockGroup::ComputeBackForce(const FlockBehaviour& agent) const {
  const Vec2 place = agent.position();
  // x is tested first, so past a corner a bird is pushed back along x and only then along y.
  if (place.x < bound.x) return {1, 0};
  if (place.x > bound.xMax()) return {-1, 0};
  if (place.y < bound.y) return {0, 1};
  return {0, place.y > bound.yMax() ? -1 : 0};
}

Vec2 FlockGroup::ComputeAlignmentForce(const FlockBehaviour& agent) const {
  return directionOf(meanOverNeighbours(agent, NEIGHBOR_DISTANCE, [](const auto& other) { return other.velocity; }));
}

Vec2 FlockGroup::ComputeCohesionForce(const FlockBehaviour& agent) const {
  // The mean offset points to the neighbours' centre: offsets (1, 0) and (1, 2) give (1, 1).
  return meanOverNeighbours(agent, NEIGHBOR_DISTANCE,
                            [&](const auto& other) { return other.position() - agent.position(); });
}

Vec2 FlockGroup::ComputeSeparationForce(const FlockBehaviour& agent) const {
  return meanOverNeighbours(agent, separationDistance, [&](const auto& other) {
    const Vec2 away = agent.position() - other.position();
    const float squared = glm::dot(away, away);
    // The push follows the inverse square: 4 at distance 0.5, 16 at 0.25. Birds on the same spot
    // have no direction apart and add nothing.
    return squared > 0 ? directionOf(away) / squared : Vec2(0);
  });
}

Vec2 FlockGroup::ComputeStopForce(const FlockBehaviour& agent) const { return agent.isFly ? Vec2(0) : -agent.velocity; }

Vec2 FlockGroup::ComputeWallForce(const FlockBehaviour& agent) const {
  constexpr float kCeiling = 10.24f, kPush = 10;
  return {0, agent.position().y > kCeiling ? kPush : 0};
}

}  // namespace vellgard
