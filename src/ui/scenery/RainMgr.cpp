/*
 * Fills a grid with falling sheets of rain and times the lightning. After `Init` the rain is off;
 * `SetDisable(false)` builds the boxes, and `Update` then lowers them, wraps them back up and
 * counts down to the next strike. A strike activates the lightning's node, whose own `Update`
 * flickers and switches it off again.
 */
#include "ui/scenery/RainMgr.h"

#include "core/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Random.h"
#include "engine/world/Codecs.h"
#include "engine/world/Renderer.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard {
namespace {
constexpr float kLongestCalm = 60;
constexpr int kCityLevel = 3, kFieldLevel = 4;
}  // namespace

VG_DESCRIBE(RainBox) {}

void RainBox::Init(Shared<const engine::Mesh> mesh, int speed) {
  node().getOrAdd<engine::MeshRenderer>().mesh = std::move(mesh);
  speed_ = speed;
}

VG_DESCRIBE(Lightning) { VG_FIELDS(flash, Thunder); }

void Lightning::Update() {
  constexpr float kFlickerSeconds = 0.45f, kBlinkSeconds = 0.15f;
  elapsed_ += engine::clock::deltaTime();
  const bool flickers = elapsed_ < kFlickerSeconds;
  // The flash is on until 0.15 seconds, off until 0.30, on until 0.45, then off while the thunder
  // plays on.
  if (flash) flash->setEnabled(flickers && int(elapsed_ / kBlinkSeconds) % 2 == 0);
  if (!flickers && !(Thunder && Thunder->isPlaying())) node().setActive(false);
}

VG_DESCRIBE(RainMgr) {
  VG_FIELDS(boxHorizontalXNum, boxHorizontalYNum, boxVerticalNum, areaHeight, cachedMinY, fallingSpeed,
            internalLighting, rainMeshes, rainBox, rain, lighting);
}

void RainMgr::Init() {
  if (lighting) lighting->node().setActive(false);
  rainsBox_.clear();
  disable_ = true;
  scheduleLightning();
}

void RainMgr::SetDisable(bool disabled) {
  disable_ = disabled;
  if (disabled) {
    // The list is emptied before the boxes are destroyed, so it holds none of them while they go.
    for (const Ref<RainBox>& box : std::exchange(rainsBox_, {})) engine::destroyNodeOf(box);
    return;
  }
  if (rainsBox_.empty()) createRainBoxArr();
  scheduleLightning();
}

void RainMgr::setPosition(int sceneLevel) {
  if (rain && (sceneLevel == kCityLevel || sceneLevel == kFieldLevel))
    rain->setPosition({sceneLevel == kCityLevel ? -5 : -10, 0, 5});
}

void RainMgr::createRainBoxArr() {
  if (!rainBox || rainMeshes.empty()) return;
  for (int column = 0; column < boxHorizontalXNum; ++column)
    for (int row = 0; row < boxHorizontalYNum; ++row)
      for (int level = 0; level < boxVerticalNum; ++level) addBox(column, row, level);
}

/// Farther rows are smaller and fall more slowly.
void RainMgr::addBox(int column, int row, int level) {
  RainBox& box = engine::clone(*rainBox);
  // Meshes are dealt out in turn. The division is between integers: a `fallingSpeed` of 20 gives
  // 20, 10 and 6 for the first three rows.
  box.Init(rainMeshes[index_++ % rainMeshes.size()], fallingSpeed / (row + 1));
  Node& node = box.node();
  node.setActive(true);
  node.setLocalScale({boxHorizontalYNum - row, boxHorizontalYNum - row, 1});
  node.setPosition({10 * column - 10, 10 * row + 30, 15 * level});
  node.setRotation(engine::fromEuler({90, 0, 0}) * node.rotation());
  node.setParent(rain, true);
  rainsBox_.emplace_back(box);
}

void RainMgr::Update() {
  if (disable_) return;
  const float step = engine::clock::deltaTime();
  for (const Ref<RainBox>& box : rainsBox_) {
    Vec3 place = box->node().position();
    place.z -= step * float(box->Speed());
    // Adding the height, instead of setting a fixed top, keeps the overshoot and with it the
    // spacing of the boxes: with a minimum of -15 and a height of 45, -15.5 becomes 29.5.
    if (place.z < float(cachedMinY)) place.z += float(areaHeight);
    box->node().setPosition(place);
  }
  lightingTime_ -= step;
  if (lightingTime_ < 0) strike();
}

void RainMgr::strike() {
  // The timer is set again before the check below; otherwise, without `lighting`, it would stay
  // below zero and strike every frame.
  scheduleLightning();
  if (!lighting) return;
  if (const auto& thunder = lighting->Thunder) {
    thunder->setMuted(!SoundMgr::IsEffectEnabled());
    thunder->setVolume(engine::random::between(0.3f, 0.7f));
  }
  lighting->node().setActive(true);
}

void RainMgr::scheduleLightning() { lightingTime_ = engine::random::between(float(internalLighting), kLongestCalm); }

}  // namespace vellgard
