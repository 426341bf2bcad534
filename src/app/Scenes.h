// The game's scenes, by the numbers that the level configuration uses.
#pragma once

namespace vellgard {

enum class SceneId { Prelude, Loading, Game, City, RaceCity, World3D, World2D, Hollowpeaks };

/// At the start of the next frame. The prelude replaces everything; any other scene joins those already there.
void loadScene(SceneId scene);
void unloadScene(SceneId scene);

}  // namespace vellgard
