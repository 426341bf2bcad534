/*
 * Moves a streak of light over a widget, waits, and starts again. The two widgets share sweep and
 * drawStreak: Update adds to a travelled distance or counts a pause down, and Draw paints while
 * that distance is above zero, so zero also means that nothing shows. The pane variant shifts its
 * own node instead and rests at its start position.
 */
#include "ui/animation/GemsAnimation.h"

namespace vellgard {

using engine::clock::deltaTime;

namespace {

/// The streak is as wide as `area`. It enters from the left, and has left again after twice that distance.
void drawStreak(const Rect& area, float travelled) {
  if (!Gui::isRepaint()) return;
  const GuiGroup window(area);
  // Positions here are relative to the group. For a width of 120 the picture goes from x -120
  // through 0, where it fills the area, to 120.
  Gui::picture({travelled - area.width, 0, area.width, area.height},
               Picture::load("Textures/UI/animation/get_more/GetMore_bright_flash"));
}

/// Moves the streak on, and back to its start once it is through, which it reports.
bool sweep(float& travelled, float speed, const Rect& area) {
  travelled += speed * deltaTime();
  if (travelled < 2 * area.width) return false;
  travelled = 0;
  return true;
}

}  // namespace

VG_DESCRIBE(FlashSqare) { VG_FIELDS(changeBase); }

void FlashSqare::Init() {
  Super::Init();
  m_showTexture = {};
  Stop();
}

void FlashSqare::Play(Picture pulse, float flushSpeed) {
  m_showTexture = std::move(pulse);
  m_flushSpeed = flushSpeed;
  // Phase 0 gives a strength of -1, so each pulse starts unseen and fades in.
  m_alphaValue = 0;
  Play();
}

void FlashSqare::Stop() {
  running = false;
  travelled = 0;
}

void FlashSqare::Update() {
  constexpr float kPauseSeconds = 2;
  if (!running) return;
  // The wrap keeps the phase small, so that float steps stay precise. It comes before the pause
  // check, because the pulse goes on while the streak waits.
  m_alphaValue = std::fmod(m_alphaValue + deltaTime() * m_flushSpeed, glm::two_pi<float>());
  if (gapTimer > 0)
    gapTimer -= deltaTime();
  else if (sweep(travelled, changeBase, rect))
    gapTimer = kPauseSeconds;
}

void FlashSqare::Draw() {
  if (visible && running && travelled > 0) drawStreak(rect, travelled);
}

// It shows for a third of each cycle.
void FlashSqare::Draw(const Rect& texRect) const {
  // Positive from 30 to 150 degrees of phase, with a peak of 1 at 90.
  const float strength = 2 * std::sin(m_alphaValue) - 1;
  if (strength <= 0) return;
  const GuiScope restore;
  Gui::setColor(Color::white().withAlpha(strength));
  Gui::picture(texRect, m_showTexture);
}

VG_DESCRIBE(GemsAnimation) {}

void GemsAnimation::Update() {
  constexpr float kSpeed = 500;
  constexpr float kPauseSeconds = 60;
  if (gemsAnimationWaitingTime > 0)
    gemsAnimationWaitingTime -= deltaTime();
  else if (sweep(travelled, kSpeed, rect))
    gemsAnimationWaitingTime = kPauseSeconds;
}

void GemsAnimation::Draw() {
  if (visible && travelled > 0) drawStreak(rect, travelled);
}

VG_DESCRIBE(GemsAnimationVista) { VG_FIELDS(fromPos, toPos, speed, delayTime, interval); }

void GemsAnimationVista::Update() {
  if (mStopTime > 0) {
    mStopTime -= deltaTime();
    return;
  }
  node().setLocalPosition(node().localPosition() + Vec3(speed * deltaTime(), 0, 0));
  // Only x is compared, so the path has to run to the right with a positive speed.
  if (node().localPosition().x > toPos.x) rest(interval);
}

void GemsAnimationVista::rest(float seconds) {
  mStopTime = seconds;
  node().setLocalPosition(fromPos);
}

}  // namespace vellgard
