/*
 * Builds a piecewise linear map of heights in which bands that keep their height are compressed,
 * and what they free goes to the bands that take it, or to the rest if none takes. The constructor
 * turns the bands into knots, pairs of a height before and after the map. Mapping and `unfold`
 * read the same knots in opposite directions, and without knots both return their input.
 */
#include "engine/gui/HeightFold.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kSameShape = 1e-4f;

/// Through the knots, from one axis of theirs to the other; beyond them, the last piece's shift holds.
float through(const std::vector<Vec2>& knots, float y, int from) {
  const int to = 1 - from;
  if (knots.empty()) return y;
  if (y <= knots.front()[from]) return y - knots.front()[from] + knots.front()[to];
  if (y >= knots.back()[from]) return y - knots.back()[from] + knots.back()[to];
  // The ends were handled above, so `next` is neither the first knot nor past the last, and `next
  // - 1` exists.
  const auto next = std::ranges::upper_bound(knots, y, {}, [from](Vec2 knot) { return knot[from]; });
  const Vec2 a = *(next - 1), b = *next;
  const float span = b[from] - a[from];
  return span <= 0 ? a[to] : a[to] + (y - a[from]) * (b[to] - a[to]) / span;
}

}  // namespace

HeightFold::HeightFold(std::span<const HeightBand> bands, float height, float tallness) {
  if (tallness <= 1 + kSameShape || height <= 0) return;
  std::vector<float> cuts{0, height};
  for (const HeightBand& band : bands)
    for (const float cut : {band.top, band.bottom}) cuts.push_back(std::clamp(cut, 0.f, height));
  std::ranges::sort(cuts);
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

  // Each piece between two cuts keeps the most that any band over it keeps; else it takes, or is of the rest.
  struct Piece {
    float length, keeps;
    bool takes;
  };
  std::vector<Piece> pieces;
  float freed = 0, taking = 0, rest = 0;
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    Piece piece{cuts[i + 1] - cuts[i], 0, false};
    // Every band edge within the height is a cut, so a band covers a piece wholly or not at all,
    // and the middle decides for the whole piece.
    const float middle = (cuts[i] + cuts[i + 1]) / 2;
    for (const HeightBand& band : bands) {
      if (middle <= band.top || middle >= band.bottom) continue;
      if (band.takes)
        piece.takes = true;
      else
        piece.keeps = std::max(piece.keeps, std::clamp(band.keeps, 0.f, 1.f));
    }
    if (piece.keeps > 0)
      freed += piece.length * piece.keeps * (1 - 1 / tallness);
    else if (piece.takes)
      taking += piece.length;
    else
      rest += piece.length;
    pieces.push_back(piece);
  }
  // With height 100, tallness 2 and one band from 0 to 40 that keeps 1, freed is 20 and rest 60;
  // the slopes are 0.5 and 4/3, the knots (0, 0), (40, 20), (100, 100), so the total height stays.
  const float receiving = taking > 0 ? taking : rest;
  if (freed <= 0 || receiving <= 0) return;

  knots_.push_back({0, 0});
  for (const Piece& piece : pieces) {
    float slope = 1;
    if (piece.keeps > 0)
      slope = 1 - piece.keeps * (1 - 1 / tallness);
    else if (piece.takes || taking <= 0)
      slope = 1 + freed / receiving;
    knots_.push_back(knots_.back() + Vec2(piece.length, piece.length * slope));
  }
}

float HeightFold::operator()(float y) const { return through(knots_, y, 0); }
float HeightFold::unfold(float y) const { return through(knots_, y, 1); }

float HeightFold::slope(float top, float bottom) const {
  if (bottom - top > kSameShape) return ((*this)(bottom) - (*this)(top)) / (bottom - top);
  // A span too thin to divide by is measured over one unit centred on `top`.
  constexpr float kStep = 0.5f;
  return ((*this)(top + kStep) - (*this)(top - kStep)) / (2 * kStep);
}

HeightFold::Span HeightFold::span(float top, float bottom) const {
  const float at = (*this)(top);
  if (bottom - top > kSameShape) return {at, ((*this)(bottom)-at) / (bottom - top)};
  return {at, slope(top, bottom)};
}

}  // namespace engine
