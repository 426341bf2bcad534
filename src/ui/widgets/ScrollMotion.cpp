/*
 * Carries one offset through three states, idle, drag and slide, one step a frame. Idle watches a
 * touch until it has gone far enough to drag; letting go leads to a rebound, a page slide, a free
 * flick or rest, and a finished slide falls back to idle. Speed and direction pass from state to
 * state, so the last step of a drag decides how a flick begins.
 */
#include "ui/widgets/ScrollMotion.h"

#include <numbers>

namespace vellgard {
namespace {

/// Beyond an end, the content moves this share of the finger's way.
constexpr float kRubberBand = 0.6f;
// Speeds are in units a second, decelerations in units a second squared.
constexpr float kTopSpeed = 3000;
constexpr float kSlowestRebound = 200;
constexpr float kPageTurnSpeed = 200;
constexpr float kReboundSpeedPerUnit = 10;
constexpr float kDeceleration = 1000;
constexpr float kReboundDeceleration = 2 * kDeceleration;
// How far a flick may fly beyond the ends.
constexpr float kOvershootAtStart = 100;
constexpr float kOvershootAtEnd = 200;
// An eased flick goes this far, and an eased slide aims a little beyond its goal so that it gets there.
constexpr float kEasedFlickDistance = 200;
constexpr float kEaseAimBeyond = 5;
constexpr float kEaseSeconds = 0.08f;

}  // namespace

void ScrollMotion::stepMotion(const Frame& frame) {
  // The finger's speed is its way divided by this time, which must not be 0.
  if (frame.seconds <= 0) return;
  if (m_state == PANEL_IDL)
    UpdateIdl(frame);
  else if (m_state == PANEL_DRAG)
    UpdateDrag(frame);
  else if (m_state == PANEL_SLIDE)
    UpdateSlide(frame);
}

void ScrollMotion::UpdateIdl(const Frame& frame) {
  if (!frame.held) return touchStart_.reset();
  if (!touchStart_) touchStart_ = frame.pointer;
  const float moved = std::abs(along(frame.pointer) - m_nLastTouch);
  if (startsDrag(frame)) {
    m_state = PANEL_DRAG;
    // Back to where the touch began, so that the content makes up the way spent on the threshold:
    // pressed at 100 and now at 108, it moves 8 at once.
    m_nLastTouch = along(*std::exchange(touchStart_, std::nullopt));
    follow(frame);
    m_fSpeed = std::min(kTopSpeed, moved / frame.seconds);
  }
  m_nLastTouch = along(frame.pointer);
}

bool ScrollMotion::startsDrag(const Frame& frame) const {
  const Vec2 way = frame.pointer - *touchStart_;
  if (std::abs(along(way)) <= float(moveThreshold)) return false;
  if (!isVertical()) return way.x > 0 ? frame.mayPassStart : frame.mayPassEnd;
  // The angle is measured from the horizontal: with a limit of 30 degrees, a way of (20, 10) is
  // 26.6 degrees steep and starts no drag.
  return std::atan2(std::abs(way.y), std::abs(way.x)) > responseAngle * std::numbers::pi_v<float> / 180;
}

void ScrollMotion::UpdateDrag(const Frame& frame) {
  if (!frame.held) return release(frame);
  follow(frame);
  m_fSpeed = std::min(kTopSpeed, std::abs(along(frame.pointer) - m_nLastTouch) / frame.seconds);
  m_nLastTouch = along(frame.pointer);
}

void ScrollMotion::follow(const Frame& frame) {
  const float way = along(frame.pointer) - m_nLastTouch;
  const float end = -m_nMaxOffset;
  if (way != 0) towardStart_ = way > 0;

  // Beyond an end the content is stretched; once the finger has undone the stretch, the rest of its way moves the
  // content one for one, so that nothing jumps as it comes back inside.
  const auto comeBack = [&](float edge) {
    const float stretched = m_nOffSet + kRubberBand * way;
    if ((m_nOffSet > edge) == (stretched > edge)) return stretched;
    // Stretched 30 past the start, a way of -80 uses 50 to undo the stretch (30 / 0.6), and the
    // other 30 bring the offset to -30.
    return edge + way - (edge - m_nOffSet) / kRubberBand;
  };
  if (m_nOffSet > 0) {
    if (frame.pullLimit) m_nOffSet = std::min(m_nOffSet, *frame.pullLimit);
    if (frame.mayPassStart) m_nOffSet = comeBack(0);
  } else if (m_nOffSet < end) {
    if (frame.mayPassEnd) m_nOffSet = comeBack(end);
  } else {
    const float wanted = m_nOffSet + way;
    const float inside = std::clamp(wanted, end, 0.f);
    m_nOffSet = inside + kRubberBand * (wanted - inside);
  }
}

void ScrollMotion::release(const Frame& frame) {
  if (reboundIfOutside()) return;
  if (autoArrange) return slideTo(pageDestination(frame));
  m_state = m_fSpeed > 0 ? PANEL_SLIDE : PANEL_IDL;
  slide_ = Slide::Flick;
  // Read only with ping-pong off; otherwise a flick runs until its speed is spent.
  m_nSlideDest =
      std::clamp(m_nOffSet + (towardStart_ ? kEasedFlickDistance : -kEasedFlickDistance), -m_nMaxOffset, 0.f);
}

float ScrollMotion::pageDestination(const Frame& frame) const {
  const float size = std::max(frame.pageSize, 1.f);
  const bool turns = m_fSpeed > kPageTurnSpeed;
  if (!frame.wholePages) {
    if (!turns) return m_nOffSet - size / 2;
    return m_nOffSet + (towardStart_ ? size : -size);
  }
  const float position = -m_nOffSet / size;
  if (!turns) return -size * std::round(position);
  // With pages of 100 and an offset of -240, the position is 2.4: a fast release toward the start
  // gives -200, one toward the end -300. A slow one rounds to -200.
  return -size * std::trunc(towardStart_ ? position : position + 1);
}

void ScrollMotion::slideTo(float destination) {
  m_state = PANEL_SLIDE;
  slide_ = Slide::Page;
  m_nSlideDest = std::clamp(destination, -m_nMaxOffset, 0.f);
  towardStart_ = m_nSlideDest > m_nOffSet;
  m_fSpeed = kTopSpeed;
  accDamp = 0;
}

bool ScrollMotion::reboundIfOutside() {
  const float inside = std::clamp(m_nOffSet, -m_nMaxOffset, 0.f);
  if (inside == m_nOffSet) return false;
  slideTo(inside);
  // Must follow `slideTo`, which marks the slide as a page move at top speed. 50 outside gives a
  // speed of 500; 10 outside is raised to 200.
  slide_ = Slide::Rebound;
  m_fSpeed = std::clamp(kReboundSpeedPerUnit * std::abs(inside - m_nOffSet), kSlowestRebound, kTopSpeed);
  return true;
}

void ScrollMotion::UpdateSlide(const Frame& frame) {
  // Stretched content cannot be caught, so it finishes its way back even under a finger.
  if (frame.held && frame.catchable && m_nOffSet > -m_nMaxOffset && m_nOffSet < 0) {
    m_state = PANEL_IDL;
    return;
  }
  const float deceleration = slide_ == Slide::Rebound ? kReboundDeceleration : kDeceleration;
  if (m_enablePingpong || slide_ == Slide::Rebound) {
    // Cut off where the speed reaches 0, or a long frame would carry the content backwards.
    const float seconds = std::min(frame.seconds, m_fSpeed / deceleration);
    const float travel = (m_fSpeed - deceleration * seconds / 2) * seconds;
    m_nOffSet += towardStart_ ? travel : -travel;
  } else if (slide_ == Slide::Page && !isVertical()) {
    m_nOffSet = m_nSlideDest;
  } else {
    easeToDestination(frame.seconds);
  }
  m_fSpeed -= deceleration * frame.seconds;

  if (slide_ == Slide::Flick) {
    const bool overshot = m_nOffSet > kOvershootAtStart || m_nOffSet < -m_nMaxOffset - kOvershootAtEnd;
    if ((m_fSpeed <= 0 || overshot) && !reboundIfOutside()) m_state = PANEL_IDL;
  } else if (towardStart_ ? m_nOffSet >= m_nSlideDest : m_nOffSet <= m_nSlideDest) {
    m_nOffSet = m_nSlideDest;
    m_state = PANEL_IDL;
  } else {
    // A rebound of 30 starts at 300 and would brake to a halt after 22.5; this floor brings it
    // home.
    m_fSpeed = std::max(m_fSpeed, kSlowestRebound);
  }
}

/// A critically damped spring.
void ScrollMotion::easeToDestination(float seconds) {
  constexpr float kStiffness = 2 / kEaseSeconds;
  // A spring only creeps up to its aim. Aimed 5 further, it crosses the real goal, and
  // `UpdateSlide` can end the slide there.
  const float aim = m_nSlideDest + (towardStart_ ? kEaseAimBeyond : -kEaseAimBeyond);
  const float gap = m_nOffSet - aim;
  const float drift = (accDamp + kStiffness * gap) * seconds;
  const float decay = std::exp(-kStiffness * seconds);
  m_nOffSet = aim + (gap + drift) * decay;
  accDamp = (accDamp - kStiffness * drift) * decay;
}

}  // namespace vellgard
