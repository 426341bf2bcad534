/*
 * Moves a figure along its route by a timer that switches between two states, walking and resting.
 * `Update` runs the current state, then counts `timeLeft` down and begins the other state when it
 * is used up. `resting` is the state itself: null means walking, otherwise it points to the idle
 * config in use. The facing follows the current segment, except that a resting figure turns at
 * random, and each change of state lines it up again. `Start` must have accepted the route before
 * any of this runs, because the segment arithmetic needs two points.
 */
#include "city/racemap/RQActor.h"

#include "city/racemap/RQMapData.h"
#include "engine/runtime/Random.h"
#include "engine/world/SpriteAnimator.h"

namespace vellgard {
namespace {

namespace random = engine::random;

constexpr float SLOPE_DEGREE = 26.565f, ANGLE_START = 45;
constexpr int kFacings = 4;

// The letters follow the enum from Left = 1, so Right, which is 3, gives 'r'.
char FormatDirAniString(RQActorDir facing) { return "lurd"[int(facing) - 1]; }

// Turns a quarter to one side or the other, never right round. From Left (1), a step of 1 gives Up
// (2) and a step of 3 gives Down (4).
RQActorDir ChangeToRandomDir(RQActorDir facing) {
  const int step = random::range(0, 2) == 1 ? kFacings - 1 : 1;
  return RQActorDir((int(facing) - 1 + step) % kFacings + 1);
}

}  // namespace

VG_DESCRIBE(RQPolyLine) { VG_FIELDS(positions, isLoop); }
VG_DESCRIBE(RQIdleConfig) { VG_FIELDS(aniName, weight, minTime, maxTime, minChangeDirTime, maxChangeDirTime); }
VG_DESCRIBE(RQActor) { VG_FIELDS(walkingSpeed, route, minWalkTime, maxWalkTime, idleConfigs); }

RQActorDir RQActor::CalcDirEnum(Vec2 direction) {
  using enum RQActorDir;
  constexpr std::array quarters{Right, Up, Left, Down};
  // The shift puts each slanted street inside a quarter, and 360 keeps the number positive. The
  // direction (2, 1) has 26.565 degrees, which becomes 405; divided by 90 that is 4.5, cut to 4,
  // and 4 % 4 picks Right. (-2, 1) becomes about 531.9 and picks Up.
  const float degrees = glm::degrees(std::atan2(direction.y, direction.x)) - SLOPE_DEGREE + ANGLE_START + 360;
  return quarters[engine::saturate<int>(degrees / 90) % kFacings];
}

void RQActor::Start() {
  // A single point has no segment, and `points - 2` in `advanceSegment` would wrap below zero.
  if (route.positions.size() < 2) return setEnabled(false);
  originPosition = node().position();
  node().setPosition({originPosition, RQMapDepth::GetBuildingDepth(originPosition.y)});
  // Collected before `beginRest`, which already sets the first clip.
  for (auto* animator : node().getAllInTree<engine::SpriteAnimator>()) spriteAnimator.emplace_back(animator);
  beginRest();
}

void RQActor::Update() {
  if (resting)
    lookAround();
  else
    UpdateWalk();
  timeLeft -= engine::clock::deltaTime();
  if (timeLeft > 0) return;
  if (resting)
    beginWalk();
  else
    beginRest();
}

const RQIdleConfig* RQActor::RandomIdleConfig() const {
  int total = 0;
  for (const RQIdleConfig& config : idleConfigs) total += config.weight;
  // Weights are subtracted until the draw is used up. With weights 2 and 3, a draw of 4 leaves 2
  // after the first and -1 after the second, so the second is chosen. Without configs the result
  // is null.
  int drawn = random::range(0, total + 1);
  for (const RQIdleConfig& config : idleConfigs)
    if ((drawn -= config.weight) <= 0) return &config;
  return nullptr;
}

void RQActor::beginRest() {
  // Points into `idleConfigs`, so that list must not be changed while the figure rests.
  resting = RandomIdleConfig();
  if (!resting) return beginWalk();
  timeLeft = random::between(resting->minTime, resting->maxTime);
  timeToTurn = random::between(resting->minChangeDirTime, resting->maxChangeDirTime);
  UpdateDir();
  SetAnimation(resting->aniName);
}

void RQActor::beginWalk() {
  resting = nullptr;
  timeLeft = random::between(minWalkTime, maxWalkTime);
  UpdateDir();
  SetAnimation("move");
}

void RQActor::lookAround() {
  timeToTurn -= engine::clock::deltaTime();
  if (timeToTurn >= 0) return;
  timeToTurn = random::between(resting->minChangeDirTime, resting->maxChangeDirTime);
  dirEnum = ChangeToRandomDir(dirEnum);
  SetAnimation(resting->aniName);
}

void RQActor::UpdateWalk() {
  const auto [from, to] = segmentEnds();
  const float segmentLength = glm::distance(from, to);
  segmentProgress += engine::clock::deltaTime() * walkingSpeed;
  // Any distance beyond the end is dropped, and the next segment starts from zero. The test also
  // keeps a segment of length zero away from the division below.
  if (segmentProgress >= segmentLength) {
    advanceSegment();
    UpdateDir();
    SetAnimation("move");
    return;
  }
  const Vec2 place = originPosition + glm::mix(from, to, segmentProgress / segmentLength);
  node().setPosition({place, RQMapDepth::GetBuildingDepth(place.y)});
}

void RQActor::advanceSegment() {
  const std::size_t points = route.positions.size();
  segmentProgress = 0;
  // On a loop of 4 points, segment 3 joins the last point to the first. On an open route of 4
  // points the segments run 0, 1, 2, then 2, 1, 0: at either end only the direction flips, and the
  // same segment is walked back.
  if (route.isLoop)
    segmentIndex = (segmentIndex + 1) % points;
  else if (segmentIndex == (isBackward ? 0 : points - 2))
    isBackward = !isBackward;
  else
    segmentIndex = isBackward ? segmentIndex - 1 : segmentIndex + 1;
}

std::pair<Vec2, Vec2> RQActor::segmentEnds() const {
  const Vec2 first = route.positions[segmentIndex];
  const Vec2 second = route.positions[(segmentIndex + 1) % route.positions.size()];
  return isBackward ? std::pair(second, first) : std::pair(first, second);
}

void RQActor::UpdateDir() {
  const auto [from, to] = segmentEnds();
  dirEnum = CalcDirEnum(to - from);
}

void RQActor::SetAnimation(const std::string& activity) {
  const std::string clip = fmt::format("{}_{}", activity, FormatDirAniString(dirEnum));
  for (const auto& animator : spriteAnimator)
    if (!animator->play(clip)) return engine::log::warning("{} has no clip {}", node().name, clip);
}

}  // namespace vellgard
