/*
 * Paints the scene from the clock alone: positions, sizes and opacity are computed afresh on each
 * draw, so nothing is carried between frames. Layers are painted in list order, and the sparks
 * after them.
 */
#include "app/LoadingScenery.h"

#include <numbers>

#include "core/Global.h"
#include "engine/gui/Codecs.h"
#include "engine/gui/Gui.h"

namespace vellgard {

using engine::Gui;

VG_DESCRIBE(SceneryLayer) { VG_FIELDS(picture, rect, drift); }

VG_DESCRIBE(LoadingScenery) { VG_FIELDS(layers, sparks, spark, sparkColor); }

void LoadingScenery::Draw() const {
  const engine::GuiScope scope;
  const auto time = float(engine::clock::time());
  for (const SceneryLayer& layer : layers) {
    // With a drift of 20 and a width of 1000, the shift after 60 s is 200; the second copy, at
    // -800, fills the strip left open.
    const float shift = std::fmod(layer.drift * time, layer.rect.width);
    Gui::picture(layer.rect.moved({shift, 0}), layer.picture);
    if (layer.drift != 0) Gui::picture(layer.rect.moved({shift - layer.rect.width, 0}), layer.picture);
  }
  drawSparks(time);
}

void LoadingScenery::drawSparks(float time) const {
  constexpr float floorY = 860, rise = 420, sway = 18, lifeSeconds = 9;
  for (int index = 0; index < sparks; ++index) {
    // Steps of an irrational length spread the sparks evenly, with no state to keep.
    const float across = glm::fract(float(index) * std::numbers::phi_v<float>);
    const float age = glm::fract(float(index) * std::numbers::sqrt2_v<float> + time / lifeSeconds);
    const float size = 8 + float(index % 4) * 3;
    // The sine is 0 at both ends of the age, which hides the spark's jump from the top back to the
    // floor.
    Gui::setColor(sparkColor.withAlpha(std::sin(age * std::numbers::pi_v<float>)));
    Gui::picture(
        {across * Global::kDesignWidth + sway * std::sin(time + float(index)), floorY - rise * age, size, size}, spark);
  }
}

}  // namespace vellgard
