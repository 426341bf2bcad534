// How scrolled content moves: it follows the finger, stretches beyond its ends, flies on, springs back or settles on a
// page. The offset is 0 at the start of the content and falls to minus the maximum at its end.
#pragma once

#include "core/Engine.h"

namespace vellgard {

class ScrollMotion {
 public:
  enum Panel_State { PANEL_IDL, PANEL_DRAG, PANEL_SLIDE, PANEL_REBOUND, PANEL_STATE_NUM };
  enum ORIENTATION { HORIZONTAL, VERTICAL };

  /// What one frame's step goes by.
  struct Frame {
    bool held = false;
    Vec2 pointer{};  ///< On the virtual screen.
    float seconds = 0;
    float pageSize = 0;
    bool mayPassStart = true, mayPassEnd = true;
    /// How far before the start the finger can pull, if there is a limit.
    std::optional<float> pullLimit{};
    /// Pages lie at multiples of the page size; otherwise a page move starts from wherever the finger let go.
    bool wholePages = true;
    /// A touch stops a slide.
    bool catchable = true;
  };

  ORIENTATION orientation = VERTICAL;
  float m_nOffSet = 0;
  /// How far a touch must move before it drags.
  int moveThreshold = 5;
  /// A release settles on a page.
  bool autoArrange = false;

  float getOffset() const { return m_nOffSet; }
  float maxOffset() const { return m_nMaxOffset; }
  void SetMaxOffset(float offset) { m_nMaxOffset = offset > 0 ? offset : 1; }
  void MoveToTop() { m_nOffSet = 0; }
  void MoveToBottom() { m_nOffSet = -m_nMaxOffset; }
  Panel_State scrollState() const { return m_state; }
  void SetScrollState(Panel_State state) { m_state = state; }
  /// A vertical drag must be steeper than this many degrees.
  void SetResposeAngle(float angle) { responseAngle = angle; }
  /// Switched off, free slides ease onto their destination.
  void SePingpongEnable(bool enable) { m_enablePingpong = enable; }

  void stepMotion(const Frame& frame);
  /// Starts a slide that stops exactly there, or at the nearer end if that is beyond the content.
  void slideTo(float destination);

 protected:
  bool isVertical() const { return orientation == VERTICAL; }
  float along(Vec2 point) const { return isVertical() ? point.y : point.x; }

 private:
  enum class Slide { Flick, Rebound, Page };

  void UpdateIdl(const Frame& frame);
  void UpdateDrag(const Frame& frame);
  void UpdateSlide(const Frame& frame);
  bool startsDrag(const Frame& frame) const;
  void follow(const Frame& frame);
  void release(const Frame& frame);
  float pageDestination(const Frame& frame) const;
  bool reboundIfOutside();
  void easeToDestination(float seconds);

  Panel_State m_state = PANEL_IDL;
  Slide slide_ = Slide::Flick;
  float m_nMaxOffset = 1;
  float m_nSlideDest = 0;
  float m_fSpeed = 0;
  float accDamp = 0;
  float responseAngle = 0;
  bool m_enablePingpong = true;
  bool towardStart_ = false;
  /// Where the touch that is being judged began.
  std::optional<Vec2> touchStart_;
  float m_nLastTouch = 0;
};

inline std::vector<std::pair<std::string_view, ScrollMotion::ORIENTATION>> enumNames(ScrollMotion::ORIENTATION) {
  return {{"HORIZONTAL", ScrollMotion::HORIZONTAL}, {"VERTICAL", ScrollMotion::VERTICAL}};
}

}  // namespace vellgard
