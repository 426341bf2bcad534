// A text that stands in the world. It faces the camera and lies over everything else that the camera shows, so that
// names and countdowns stay legible.
#pragma once

#include "engine/gui/Style.h"
#include "engine/world/Renderer.h"

namespace engine {

class TextRenderer : public Renderer {
  VG_CLASS(TextRenderer, Renderer)

  std::string text;
  Style style;
  Color color;        ///< Multiplies the style's colours.
  Vec2 box{240, 40};  ///< In design units, centred on the node; the style's background fills it.
  float unitsPerPixel = 0.01f;

  void show(Shot& shot) const override;
};

}  // namespace engine
