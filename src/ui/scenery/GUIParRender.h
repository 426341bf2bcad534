// Shows particle effects over the immediate GUI, through a camera of its own that maps one unit to one GUI unit.
#pragma once

#include <map>

#include "core/Singleton.h"

namespace engine {
class Camera;
}

namespace vellgard {

/// Effects go by the id that `InstantiatePar` gave; other ids are ignored.
class GUIParRender : public SingletonComponent<GUIParRender> {
 public:
  static constexpr int kNoParticle = -1;

  int InstantiatePar(const std::string& resPath, const engine::Rect& rect);
  /// Onto the middle of a rectangle of the GUI.
  void SetPosition(int id, const engine::Rect& rect);
  /// From the middle of the screen, y up.
  void SetPosition(int id, engine::Vec3 localPosition);
  void StartParPlay(int id) { setActive(id, true); }
  void StopParPlay(int id) { setActive(id, false); }
  /// With the last effect the renderer goes too.
  void DeletePar(int id);
  void Free() { OnRestart(); }

  /// A screen calls it while it draws, after what is to lie under the particles.
  static void Render();

 private:
  void Init() override { InitRender(); }
  void InitRender();
  engine::Node* find(int id) const;
  void setActive(int id, bool active);

  engine::Ref<engine::Camera> mCamera;
  engine::Ref<engine::Node> mRenderGo;
  std::map<int, engine::Ref<engine::Node>> mId2ParGo;
  int mMaxParId = 1;
};

}  // namespace vellgard
