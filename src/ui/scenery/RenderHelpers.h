// Components that fade, order or turn what a scene shows.
#pragma once

#include "engine/Geometry.h"
#include "engine/runtime/Component.h"

namespace engine {
class Camera;
class Material;
class SpriteRenderer;
}  // namespace engine

namespace vellgard {

namespace MaterialExtension {
void SetAlpha(engine::Material& material, std::string_view colorName, float alpha);
float GetAlpha(const engine::Material& material, std::string_view colorName);
}  // namespace MaterialExtension

/// Gives its sprites one alpha. It stops at the first that has it already, so a list at rest costs one comparison.
class SpriteAlphaSetter : public engine::Component {
  VG_CLASS(SpriteAlphaSetter, engine::Component)

  float Alpha = 1;
  std::vector<engine::Ref<engine::SpriteRenderer>> BaseSpriteList;

  void Update() override;
};

/// Gives all materials of its renderer the colour of the first, with this alpha.
class SyncShaderMainColor : public engine::Component {
  VG_CLASS(SyncShaderMainColor, engine::Component)

  float Alpha = 0;

  void Init(float alpha) { Alpha = alpha; }
  void Start() override;
  void Update() override;

 private:
  std::vector<engine::Shared<engine::Material>> m_matList;
  engine::Color curColor;
};

/// Puts the renderers on and below its node, or with `setSelf` only its own, into a render queue.
class RenderQueueSetter : public engine::Component {
  VG_CLASS(RenderQueueSetter, engine::Component)

  int renderQueue = 3000;
  bool setSelf = false;

  void Start() override;
};

/// Puts the particles on and below its node into a render queue.
class SetRenderQueue : public engine::Component {
  VG_CLASS(SetRenderQueue, engine::Component)

  int renderQueue = 3000;

  void Start() override;
};

class LookAtCamera : public engine::Component {
  VG_CLASS(LookAtCamera, engine::Component)

  engine::Ref<engine::Camera> lookAtCamera;  ///< The main camera unless set.
  bool lookOnlyOnAwake = false;

  void LookCam();
  void Start() override;
  void Update() override;
};

/// Spins a node about its forward axis.
class RotateArroundZ : public engine::Component {
  VG_CLASS(RotateArroundZ, engine::Component)

  float speed = 5;  ///< Degrees a second.
  engine::Ref<engine::Node> target;
  bool isRotating = false;

  void StartRotate() { isRotating = true; }
  void StopRotate() { isRotating = false; }
  void Reset();
  void Update() override;
};

/// Keeps its node's back turned to a target, about the chosen axes.
class RotateByLookAt : public engine::Component {
  VG_CLASS(RotateByLookAt, engine::Component)

  engine::Ref<engine::Node> lookTarget;
  std::string lookTargetName;  ///< For a target that lies outside the template.
  bool rotateX = true, rotateY = false;

  void Start() override;
  void Update() override;

 private:
  engine::Quat defaultRotation_{1, 0, 0, 0};
  engine::Vec3 lastTargetPosition_{0};
};

}  // namespace vellgard
