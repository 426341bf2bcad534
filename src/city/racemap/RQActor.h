// A townsman who walks a route, stops now and then, and looks around.
#pragma once

#include "core/Engine.h"

namespace engine {
class SpriteAnimator;
}

namespace vellgard {

/// Along the town's slanted streets: Right goes up and to the right, Up goes up and to the left.
enum class RQActorDir { Left = 1, Up, Right, Down };

struct RQPolyLine : engine::Described {
  VG_CLASS(RQPolyLine, engine::Described)
  std::vector<Vec2> positions;
  bool isLoop = false;
};

/// One way of standing about. Times are seconds.
struct RQIdleConfig : engine::Described {
  VG_CLASS(RQIdleConfig, engine::Described)
  std::string aniName = "stand";
  int weight = 1;
  float minTime = 1, maxTime = 1;
  float minChangeDirTime = 1, maxChangeDirTime = 1;
};

class RQActor : public Component {
  VG_CLASS(RQActor, Component)

  static RQActorDir CalcDirEnum(Vec2 direction);
  RQActorDir GetDir() const { return dirEnum; }

  void Start() override;
  void Update() override;

  float walkingSpeed = 1;  ///< World units a second.
  RQPolyLine route;        ///< From where the figure starts.
  float minWalkTime = 10, maxWalkTime = 15;
  std::vector<RQIdleConfig> idleConfigs;

 private:
  const RQIdleConfig* RandomIdleConfig() const;
  /// Walks on, for a figure that never rests.
  void beginRest();
  void beginWalk();
  void lookAround();
  void UpdateWalk();
  void advanceSegment();
  /// In the order in which they are walked.
  std::pair<Vec2, Vec2> segmentEnds() const;
  void UpdateDir();
  void SetAnimation(const std::string& activity);

  std::vector<Ref<engine::SpriteAnimator>> spriteAnimator;
  Vec2 originPosition{0};
  std::size_t segmentIndex = 0;
  float segmentProgress = 0;
  bool isBackward = false;
  RQActorDir dirEnum = RQActorDir::Right;
  const RQIdleConfig* resting = nullptr;  ///< Null while walking.
  float timeLeft = 0, timeToTurn = 0;
};

}  // namespace vellgard
