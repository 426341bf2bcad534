#include "ui/painters/PercentPainters.h"

namespace vellgard {
namespace {

void drawLayer(const Picture& picture, const Rect& rect, float rate, Color color) {
  if (rate <= 0) return;
  const GuiGroup shown({rect.x, rect.y, rect.width * rate, rect.height});
  Gui::picture({0, 0, rect.width, rect.height}, picture, {.color = color});
}

/// Where a hand at this share of a turn meets the edge of the unit square.
Vec2 edgePoint(float turn) {
  const Vec2 hand(std::sin(turn * glm::two_pi<float>()), -std::cos(turn * glm::two_pi<float>()));
  return 0.5f + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

void FillRate::set(float rate) {
  constexpr float kSmallestChange = 0.001f;
  if (std::abs(rate - value_) >= kSmallestChange) value_ = std::min(rate, 1.f);
}

void TwoPercentPainter::DrawTexture(const Rect& rect) const {
  drawLayer(Tex, rect, second_.value(), secondColor_);
  drawLayer(Tex, rect, first_.value(), firstColor_);
}

void RingPercentPainter::DrawTexture(const Rect& rect) const {
  constexpr float kWedge = 0.125f;  // from the middle of a side to a corner
  std::vector<engine::Vertex> wedges;
  for (float turn = 0; turn < rate_.value(); turn += kWedge)
    for (const Vec2 uv : {Vec2(0.5f), edgePoint(turn), edgePoint(std::min(turn + kWedge, rate_.value()))})
      wedges.push_back({rect.position() + uv * rect.size(), uv});
  if (!wedges.empty()) Gui::triangles(Tex, wedges);
}

}  // namespace vellgard
