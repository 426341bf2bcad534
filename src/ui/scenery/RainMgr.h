// Rain over the city, with lightning now and then. The game root owns it; "Prefabs/Rain" holds its settings.
#pragma once

#include "engine/Geometry.h"
#include "engine/runtime/Component.h"

namespace engine {
class AudioSource;
class Mesh;
class Renderer;
}  // namespace engine

namespace vellgard {

/// One falling sheet of rain.
class RainBox : public engine::Component {
  VG_CLASS(RainBox, engine::Component)

  void Init(engine::Shared<const engine::Mesh> mesh, int speed);
  int Speed() const { return speed_; }

 private:
  int speed_ = 0;
};

/// Flickers when its node is activated, lets the thunder roll out, and deactivates the node again.
class Lightning : public engine::Component {
  VG_CLASS(Lightning, engine::Component)

  engine::Ref<engine::Renderer> flash;
  engine::Ref<engine::AudioSource> Thunder;

  void OnEnable() override { elapsed_ = 0; }
  void Update() override;

 private:
  float elapsed_ = 0;
};

class RainMgr : public engine::Component {
  VG_CLASS(RainMgr, engine::Component)

  int boxHorizontalXNum = 0, boxHorizontalYNum = 0, boxVerticalNum = 0;
  int areaHeight = 0, cachedMinY = 0, fallingSpeed = 0;
  int internalLighting = 30;  ///< The fewest seconds between two lightnings.
  std::vector<engine::Shared<const engine::Mesh>> rainMeshes;
  engine::Ref<RainBox> rainBox;
  engine::Ref<engine::Node> rain;
  engine::Ref<Lightning> lighting;

  void Init();
  void SetDisable(bool disabled);
  void setPosition(int sceneLevel);
  void Update() override;

  const std::vector<engine::Ref<RainBox>>& boxes() const { return rainsBox_; }

 private:
  void createRainBoxArr();
  void addBox(int column, int row, int level);
  void scheduleLightning();
  void strike();

  std::vector<engine::Ref<RainBox>> rainsBox_;
  std::size_t index_ = 0;
  bool disable_ = true;
  float lightingTime_ = 0;
};

}  // namespace vellgard
