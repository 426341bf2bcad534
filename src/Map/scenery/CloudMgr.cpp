/*
 * Drifts a fixed set of clouds over a rectangle of the world and uses them again and again. A
 * cloud waits hidden on its timer, shows, moves with the shared wind every frame until it is out
 * of range, and is then hidden and placed anew on an upwind edge. Disabling stops hidden clouds
 * from showing, while those already out drift on undrawn.
 */
#include "Map/scenery/CloudMgr.h"

#include "engine/runtime/Random.h"
#include "engine/world/Renderer.h"
#include "gamedata/assets/TextureMgr.h"

namespace vellgard {
namespace {

using engine::random::between;

constexpr float kMargin = 2, kHeight = 1;

float gust() {
  // The sign is drawn apart from the strength, so the wind can blow either way on each axis.
  return between(CloudMgr::MIN_SPEED, CloudMgr::MAX_SPEED) * (engine::random::range(1, 100) % 2 ? -1 : 1);
}

}  // namespace

VG_DESCRIBE(CloudMgr) { VG_FIELDS(cloudPrefab); }

void CloudMgr::init() {
  reset();
  for (Cloud& cloud : clouds) {
    engine::destroy(cloud.node);
    cloud.node = engine::clone(*cloudPrefab, &node());
    cloud.node->get<engine::Renderer>()->material().setPicture(
        TextureMgr::instance().LoadTexture("Textures/UI/effect/cloud"));
    resetCloud(cloud);
  }
}

void CloudMgr::reset() { cloudSpeed = {gust(), gust()}; }

void CloudMgr::setEnable(bool enable) {
  active = enable;
  for (const Cloud& cloud : clouds)
    if (cloud.node) cloud.node->get<engine::Renderer>()->setEnabled(enable);
}

void CloudMgr::setRange(const Rect& newWorldRange) {
  // The margin lies on both sides: x 10 with width 20 becomes x 8 with width 24.
  range = {newWorldRange.x - kMargin, newWorldRange.y - kMargin, newWorldRange.width + 2 * kMargin,
           newWorldRange.height + 2 * kMargin};
  // Only hidden clouds move to the new range, as a shown one would jump. Update resets a shown
  // cloud that is now outside.
  for (const Cloud& cloud : clouds)
    if (cloud.node && !cloud.node->active()) cloud.node->setPosition(randPos());
}

void CloudMgr::resetCloud(Cloud& cloud) const {
  cloud.activeTime = between(5, 30);
  cloud.node->setActive(false);
  cloud.node->setLocalScale({between(250, 300), 1, between(250, 300)});
  cloud.node->setRotation(engine::fromEuler({between(-30, 30), between(0, 359), between(-30, 30)}));
  cloud.node->setPosition(randPos());
}

/// On a side that the wind blows from.
Vec3 CloudMgr::randPos() const {
  // One frame in three gives a side in x, the others a side in z. With a positive x speed the
  // cloud starts at the low x edge.
  if (engine::clock::frameCount() % 3 == 0)
    return {cloudSpeed.x > 0 ? range.x : range.xMax(), kHeight, between(range.y, range.yMax())};
  return {between(range.x, range.xMax()), kHeight, cloudSpeed.y > 0 ? range.y : range.yMax()};
}

bool CloudMgr::isInRange(Vec3 place) const {
  return place.x >= range.x && place.x <= range.xMax() && place.z >= range.y && place.z <= range.yMax();
}

void CloudMgr::Update() {
  if (range.width == 0) return;
  for (Cloud& cloud : clouds) {
    if (!cloud.node) continue;
    if (cloud.node->active()) {
      cloud.node->translate({cloudSpeed.x, 0, cloudSpeed.y});
      if (!isInRange(cloud.node->position())) resetCloud(cloud);
    } else if (active) {
      cloud.activeTime -= engine::clock::deltaTime();
      cloud.node->setActive(cloud.activeTime <= 0);
    }
  }
}

}  // namespace vellgard
