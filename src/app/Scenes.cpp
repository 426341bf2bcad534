/*
 * Turns a scene number into its resource path and hands that path to the engine to load or unload.
 */
#include "app/Scenes.h"

#include "engine/runtime/Scene.h"

namespace vellgard {
namespace {

const char* pathOf(SceneId scene) {
  // The order must follow SceneId: number 4, RaceCity, gives "Scenes/Reedmere". A number past the
  // last makes at() throw.
  static constexpr std::array paths{"Scenes/Prelude",  "Scenes/Loading", "Scenes/Game",    "Scenes/City",
                                    "Scenes/Reedmere", "Scenes/World3D", "Scenes/World2D", "Scenes/Hollowpeaks"};
  return paths.at(std::size_t(scene));
}

}  // namespace

void loadScene(SceneId scene) {
  using engine::scene::Mode;
  engine::scene::load(pathOf(scene), scene == SceneId::Prelude ? Mode::Replace : Mode::Additive);
}

void unloadScene(SceneId scene) { engine::scene::unload(pathOf(scene)); }

}  // namespace vellgard
