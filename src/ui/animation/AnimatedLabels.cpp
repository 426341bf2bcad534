#include "ui/animation/AnimatedLabels.h"

#include "ui/animation/GUIAnimationManager.h"
#include "ui/animation/Screenplays.h"

namespace vellgard {

VG_DESCRIBE(FlashLabel) { VG_FIELDS(from, to); }

void FlashLabel::Init() {
  Super::Init();
  screenplays.Clear();
  accelerate = glm::pi<float>();
  alphaEnable = true;
}

void FlashLabel::Update() {
  screenplays.Update();
  alpha = from + screenplays.data->S * (to - from);
}

void FlashLabel::SetTimes(int times) {
  const auto flash = std::make_shared<FlashScreenplay>();
  screenplays.Clear();
  for (int i = 0; i < times; ++i) screenplays.Add(flash);
}

void FlashLabel::Begin() {
  if (std::min(from, to) >= 0 && std::max(from, to) <= 1) screenplays.Begin(0, 0, accelerate);
}

void FlashLabel::Begin(float fromAlpha, float toAlpha, int times) {
  from = fromAlpha;
  to = toAlpha;
  SetTimes(times);
  Begin();
}

VG_DESCRIBE(FloatingLabel) { VG_FIELDS(backRect); }

void FloatingLabel::Init() {
  Super::Init();
  SetVisible(false);
}

void FloatingLabel::Begin() {
  constexpr float kRise = 100;
  constexpr float kVelocity = 1.8f;
  constexpr float kAcceleration = -1.35f;
  Reset();
  SetVisible(true);
  ++runningAnimations;
  const auto arrived = guard([this] {
    if (--runningAnimations > 0) return;
    SetVisible(false);
    if (const auto finished = OnFinish) finished(*this);
  });
  GUIAnimationManager::Instance().CreateLineAnimation(arrived, this, backRect, backRect.moved({0, -kRise}), 0,
                                                      kVelocity, kAcceleration);
}

void FloatingLabel::Reset() {
  alpha = 1;
  rect = backRect;
}

VG_DESCRIBE(RotateUI) {}

void RotateUI::InitSpeed(float speed, int dir) {
  m_speed = speed;
  m_direction = dir;
  isPeriod = false;
  alpha = 1;
  SetVisible(true);
}

void RotateUI::SetPeriod() {
  isPeriod = alphaEnable = true;
  timer = 0;
}

void RotateUI::Update() {
  const float seconds = ambientPace ? engine::clock::ambientDeltaTime() : engine::clock::deltaTime();
  if (isPeriod) updatePeriod(seconds);
  if (isBegin && std::abs(m_direction) == 1)
    targetrotation = std::fmod(targetrotation + m_speed * float(m_direction) * seconds, 360.0f);
}

void RotateUI::updatePeriod(float seconds) {
  constexpr float kHidden = 12, kFade = 2, kShown = 3;
  constexpr float kPeriod = kHidden + kFade + kShown + kFade;
  timer += seconds;
  if (timer > kPeriod) timer = 0;
  alpha = std::clamp(std::min(timer - kHidden, kPeriod - timer) / kFade, 0.0f, 1.0f);
  SetVisible(timer > kHidden);
}

void RotateUI::Draw() {
  if (!visible || !IsPaint()) return;
  const GuiScope restore;
  Gui::transformAround(rect.center(), targetrotation, scale);
  Super::Draw();
}

}  // namespace vellgard
