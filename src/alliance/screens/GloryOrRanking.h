#pragma once

#include <string>

#include "engine/render/Picture.h"

namespace vellgard {

class AllianceVO;

/// What an alliance's details show on the line of its rank: where the realm runs glory, the glory title that the
/// alliance holds (or that it holds none) and the badge that goes before it; elsewhere its place in the ranking.
struct GloryOrRanking {
  std::string caption;  ///< with its colon
  std::string value;
  engine::Picture badge;  ///< empty where glory is off, the alliance holds no title or its badge has no art
};

GloryOrRanking gloryOrRanking(const AllianceVO& alliance);

}  // namespace vellgard
