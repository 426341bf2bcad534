// The living picture behind the loading bar: painted layers that drift, and sparks rising in front of them.
#pragma once

#include <vector>

#include "core/Engine.h"
#include "engine/render/Picture.h"

namespace vellgard {

struct SceneryLayer : engine::Described {
  VG_CLASS(SceneryLayer, engine::Described)

  engine::Picture picture;
  Rect rect;
  /// Design units a second; a drifting layer wraps round.
  float drift = 0;
};

class LoadingScenery : public Component {
  VG_CLASS(LoadingScenery, Component)

 public:
  void Draw() const;

  int sparks = 0;

 private:
  void drawSparks(float time) const;

  std::vector<SceneryLayer> layers;
  engine::Picture spark;
  Color sparkColor;
};

}  // namespace vellgard
