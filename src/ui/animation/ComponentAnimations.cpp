#include "ui/animation/ComponentAnimations.h"

#include "gamedata/assets/TextureMgr.h"
#include "ui/widgets/SimpleUIObj.h"

namespace vellgard {

using engine::clock::deltaTime;

VG_DESCRIBE(AlphaFlareAnim) { VG_FIELDS(mulSpeed, upperLimit); }

Ref<AlphaFlareAnim> AlphaFlareAnim::StartAnim(UIObject* obj, float stayTime, Finish endDel) {
  auto& flare = playOn(obj, stayTime < 0, std::move(endDel));
  flare.timeLeft = stayTime;
  obj->alphaEnable = true;
  return flare;
}

void AlphaFlareAnim::step(UIObject& widget) {
  const auto phase = static_cast<float>(std::fmod(mulSpeed * engine::clock::time(), 2 * upperLimit));
  widget.alpha = upperLimit > 0 ? upperLimit - std::abs(phase - upperLimit) : 0;
  timeLeft -= deltaTime();
  if (!isLoop && timeLeft <= 0) StopAnim(true);
}

VG_DESCRIBE(TimeStayAnimation) {}

Ref<TimeStayAnimation> TimeStayAnimation::StartAnim(UIObject* obj, float stayTime, Finish endDel) {
  auto& timer = playOn(obj, false, std::move(endDel));
  timer.timeLeft = stayTime;
  return timer;
}

void TimeStayAnimation::step(UIObject&) {
  timeLeft -= deltaTime();
  if (timeLeft <= 0) StopAnim(true);
}

namespace {

constexpr float kRaisedAngle = 20;
constexpr float kStruckAngle = 320;
constexpr int kStrokes = 3;
constexpr float kStrokeAngle = (kRaisedAngle + 360 - kStruckAngle) / kStrokes;
constexpr float kFirstStrokeSpeed = 50;
constexpr float kStrokeSpeedUp = 1.4f;

}  // namespace

VG_DESCRIBE(HammerProceduralAnim) {}

Ref<HammerProceduralAnim> HammerProceduralAnim::StartAnim(UIObject* obj, bool isLoop, Finish endDel) {
  auto& hammer = playOn(obj, isLoop, std::move(endDel));
  hammer.rotate.init(obj, Rotate::RotateType::ROTATE_ANGLE, Rotate::RotateDirection::ANTI_CLOCKWISE, kRaisedAngle,
                     kStrokeAngle);
  hammer.rotate.createPivotPoint(Rotate::PivotPosition::BottomCenter);
  hammer.beginSwing(true);
  return hammer;
}

void HammerProceduralAnim::step(UIObject&) {
  if (std::abs(rotate.currentAngle() - phaseTargetAngle) < 1) {
    if (phaseIndex + 1 < kStrokes) {
      ++phaseIndex;
      rotate.rotateMultiple *= kStrokeSpeedUp;
      beginStroke(rotate.currentAngle());
    } else if (isLoop) {
      beginSwing(!isForward);
    } else {
      return;
    }
  }
  rotate.updateEffect();
}

void HammerProceduralAnim::beginSwing(bool forward) {
  isForward = forward;
  phaseIndex = 0;
  rotate.rotateMultiple = kFirstStrokeSpeed;
  rotate.setRotateDirection(forward ? Rotate::RotateDirection::ANTI_CLOCKWISE : Rotate::RotateDirection::CLOCKWISE);
  beginStroke(forward ? kRaisedAngle : kStruckAngle);
}

void HammerProceduralAnim::beginStroke(float from) {
  phaseTargetAngle = from + (isForward ? -kStrokeAngle : kStrokeAngle);
  rotate.setBeginAndRotateAngle(from, kStrokeAngle);
  rotate.resetEffectState(Rotate::EffectState::START_STATE);
  rotate.playEffect();
}

VG_DESCRIBE(PositionAnimation) { VG_FIELDS(moveSpeed, isCenter); }

Ref<PositionAnimation> PositionAnimation::StartAnim(UIObject* obj, Vec2 startPos, Vec2 endPos, Finish endDel) {
  auto& move = playOn(obj, true, std::move(endDel));
  move.startPos = startPos;
  move.endPos = endPos;
  move.progress = 0;
  return move;
}

void PositionAnimation::step(UIObject& widget) {
  const Vec2 way = glm::abs(endPos - startPos);
  const float length = std::max(way.x, way.y);
  const bool arrived = length == 0 || progress >= 1;
  if (!arrived) progress = std::min(progress + moveSpeed * deltaTime() / length, 1.0f);
  const Vec2 point = arrived ? endPos : glm::mix(startPos, endPos, progress);
  const Vec2 corner = isCenter ? point - widget.rect.size() / 2.0f : point;
  widget.setXY(corner.x, corner.y);
  if (arrived) progress = 0;
}

VG_DESCRIBE(TextureAnimation) { VG_FIELDS(timePerFrame); }

Ref<TextureAnimation> TextureAnimation::StartAnim(UIObject* obj, bool isLoop, const std::string& prefixName,
                                                  TextureType type, int frameCnt, Finish endDel) {
  auto& frames = Ref(obj)->node().getOrAdd<TextureAnimation>().textures;
  frames.clear();
  for (int frame = 1; frame <= frameCnt; ++frame)
    frames.push_back(TextureMgr::instance().LoadTexture(fmt::format("{}_{}", prefixName, frame), type));
  return StartAnim(obj, isLoop, std::move(endDel));
}

Ref<TextureAnimation> TextureAnimation::StartAnim(UIObject* obj, bool isLoop, Finish endDel) {
  if (!Ref(obj)->node().get<TextureAnimation>()) {
    engine::log::info("a texture animation cannot be restarted before it has been given its pictures");
    return {};
  }
  auto& cycle = playOn(obj, isLoop, std::move(endDel));
  cycle.currIndex = 0;
  cycle.elapsed = 0;
  return cycle;
}

void TextureAnimation::step(UIObject& widget) {
  auto* label = dynamic_cast<SimpleUIObj*>(&widget);
  elapsed += deltaTime();
  if (!label || textures.empty() || elapsed < timePerFrame) return;
  elapsed = 0;
  currIndex = (currIndex + 1) % textures.size();
  const bool over = currIndex == 0 && !isLoop;
  label->SetBackground(over ? Picture() : textures[currIndex]);
  if (over) StopAnim(false);
}

VG_DESCRIBE(AdvancedValueAnim) { VG_FIELDS(mulSpeed); }

Ref<AdvancedValueAnim> AdvancedValueAnim::StartAnim(UIObject* obj, float startVal, float endVal,
                                                    std::function<void(float)> updateDel, Finish endDel) {
  auto& ease = playOn(obj, false, std::move(endDel));
  ease.currVal = startVal;
  ease.endVal = endVal;
  ease.OnUpdateDel = std::move(updateDel);
  return ease;
}

void AdvancedValueAnim::step(UIObject&) {
  constexpr double kCloseEnough = 0.001;
  currVal = std::lerp(currVal, endVal, std::min<double>(mulSpeed * deltaTime(), 1));
  // Close enough, the number is shown at its target, so that a counter never rests a fraction short of it.
  const bool arrived = std::abs(endVal - currVal) < kCloseEnough;
  if (arrived) currVal = endVal;
  if (const auto update = OnUpdateDel) update(static_cast<float>(currVal));
  if (arrived) StopAnim(true);
}

}  // namespace vellgard
