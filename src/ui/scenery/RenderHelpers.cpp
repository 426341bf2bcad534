/*
 * Holds small components that do not depend on one another, and two helpers for a colour's alpha.
 * Those that set render queues do their work once in `Start`. The others mainly work in `Update`,
 * some of them from a state captured in `Start`.
 */
#include "ui/scenery/RenderHelpers.h"

#include "core/Engine.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleEmitter.h"

namespace vellgard {

using engine::Material;
using engine::Renderer;

void MaterialExtension::SetAlpha(Material& material, std::string_view colorName, float alpha) {
  material.setColor(colorName, material.color(colorName).withAlpha(alpha));
}

float MaterialExtension::GetAlpha(const Material& material, std::string_view colorName) {
  return material.color(colorName).a;
}

VG_DESCRIBE(SpriteAlphaSetter) { VG_FIELDS(Alpha, BaseSpriteList); }

void SpriteAlphaSetter::Update() {
  for (const auto& sprite : BaseSpriteList) {
    if (sprite->color.a == Alpha) return;
    sprite->color.a = Alpha;
  }
}

VG_DESCRIBE(SyncShaderMainColor) { VG_FIELDS(Alpha); }

void SyncShaderMainColor::Start() {
  if (auto* renderer = node().get<Renderer>()) {
    m_matList = renderer->materials();
    // The colour is read once; from then on `Update` overwrites whatever else changes it on these
    // materials. Without a renderer the list stays empty and `Update` does nothing.
    curColor = renderer->material().color();
  }
}

void SyncShaderMainColor::Update() {
  for (const auto& material : m_matList) material->setColor(Material::kColor, curColor.withAlpha(Alpha));
}

VG_DESCRIBE(RenderQueueSetter) { VG_FIELDS(renderQueue, setSelf); }

void RenderQueueSetter::Start() {
  for (Renderer* renderer : node().getAllInTree<Renderer>(false)) {
    if (setSelf && &renderer->node() != &node()) continue;
    for (const auto& material : renderer->materials()) material->renderQueue = renderQueue;
  }
}

VG_DESCRIBE(SetRenderQueue) { VG_FIELDS(renderQueue); }

void SetRenderQueue::Start() {
  for (auto* emitter : node().getAllInTree<engine::ParticleEmitter>(false))
    emitter->material().renderQueue = renderQueue;
}

VG_DESCRIBE(LookAtCamera) { VG_FIELDS(lookAtCamera, lookOnlyOnAwake); }

void LookAtCamera::LookCam() {
  if (lookAtCamera) node().lookAt(lookAtCamera->node().position());
}

void LookAtCamera::Start() {
  if (!lookAtCamera) lookAtCamera = engine::Camera::main();
  if (lookOnlyOnAwake) LookCam();
}

void LookAtCamera::Update() {
  if (!lookOnlyOnAwake) LookCam();
}

VG_DESCRIBE(RotateArroundZ) {
  VG_FIELDS(speed, target, isRotating);
  VG_MESSAGES(StartRotate, StopRotate, Reset);
}

// Unlike `StopRotate`, which leaves the angle as it is, this also turns the target back to zero.
void RotateArroundZ::Reset() {
  isRotating = false;
  if (target) target->setLocalRotation(engine::fromEuler(Vec3(0)));
}

void RotateArroundZ::Update() {
  if (!isRotating || !target) return;
  const engine::Quat turn = engine::fromEuler({0, 0, speed * engine::clock::deltaTime()});
  // Multiplying on the right turns the target about its own axis, and normalizing keeps rounding
  // errors from piling up over many frames. At speed 5, a frame of 0.02 seconds adds 0.1 degrees.
  target->setLocalRotation(glm::normalize(target->localRotation() * turn));
}

VG_DESCRIBE(RotateByLookAt) { VG_FIELDS(lookTarget, lookTargetName, rotateX, rotateY); }

void RotateByLookAt::Start() {
  if (!lookTarget) lookTarget = engine::scene::find(lookTargetName);
  defaultRotation_ = node().rotation();
}

void RotateByLookAt::Update() {
  // Only a move of the target triggers a new rotation; a move of this node alone does not.
  if ((!rotateX && !rotateY) || !lookTarget || lookTarget->position() == lastTargetPosition_) return;
  lastTargetPosition_ = lookTarget->position();
  const Vec3 away = node().position() - lastTargetPosition_;
  // For `away` of (1, 0, 1), yaw is 45 degrees and pitch 0, which turns the z axis away from the
  // target.
  const float pitch = -std::atan2(away.y, std::hypot(away.x, away.z)), yaw = std::atan2(away.x, away.z);
  // The angles are applied to the rotation from `Start`, not to the current one, so they do not
  // accumulate.
  node().setRotation(engine::fromEuler(glm::degrees(Vec3(rotateX ? pitch : 0, rotateY ? yaw : 0, 0))) *
                     defaultRotation_);
}

}  // namespace vellgard
