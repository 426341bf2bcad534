/*
 * Keeps clouds drifting over the map's window and puts birds over remembered spots. StartEffect
 * has to come first, as it loads the templates that clouds and birds are cloned from. UpdateCloud
 * moves the clouds and adds a batch when none is over the window, while GenerateBirds replaces the
 * whole flock. The cloud list and the drift list match index by index, so they must grow and
 * shrink together.
 */
#include "Map/scenery/MapEffectManager.h"

#include "engine/runtime/Random.h"
#include "engine/world/Camera.h"

namespace vellgard {
namespace {

constexpr float kTileSide = 5, kAreaInset = 10;
constexpr Vec2 kArea{20, 40};
constexpr float kBatchPause = 0.8f;

/// In world units a second.
float speedAt(float height) {
  // The match is exact, and the height is the one the cloud's template came with. A cloud at any
  // other height, say 12, gets speed 0 and stands still.
  constexpr std::pair<float, float> kWinds[]{{10, 0.1f}, {15, 0.12f}, {20, 0.15f}};
  for (const auto& [layer, speed] : kWinds)
    if (height == layer) return speed;
  return 0;
}

}  // namespace

VG_DESCRIBE(MapEffectManager) {}

void MapEffectManager::StartEffect() {
  m_elapsTime = 0;
  cloudTemplates.clear();
  for (const char* path : {"Prefabs/Modle/yun1", "Prefabs/Modle/yun2", "Prefabs/Modle/yun3"})
    cloudTemplates.push_back(engine::templates::hold(path));
  birdTemplate = engine::templates::hold("Prefabs/Modle/S-niao");
}

void MapEffectManager::EndEffect() {
  for (const auto& cloud : std::exchange(m_CloudList, {})) engine::destroy(cloud);
  cloudDrift.clear();
}

void MapEffectManager::SetCloudRect(int startX, int startY) {
  // Start tile (3, 4) gives x 25 to 45 and y 30 to 70.
  m_CloudRect = {float(startX) * kTileSide + kAreaInset, float(startY) * kTileSide + kAreaInset, kArea.x, kArea.y};
}

void MapEffectManager::UpdateCloud() {
  const float seconds = engine::clock::deltaTime();
  m_elapsTime += seconds;
  bool isOvercast = false;
  const engine::Camera* camera = engine::Camera::main();
  for (std::size_t index = 0; index < m_CloudList.size(); ++index) {
    Node& cloud = *m_CloudList[index];
    const Vec3 place = cloud.position();
    // The rectangle counts -z as its y, so a cloud at z -50 is tested as 50.
    isOvercast |= m_CloudRect.contains({place.x, -place.z});
    float& drift = cloudDrift[index];
    drift += seconds * speedAt(place.y);
    // A cloud drifts a few pixels a second, and every move draws the map under all of it again, so it moves only once
    // it has drifted a whole pixel on the screen.
    const Vec3 moved = place + Vec3(drift, 0, 0);
    if (camera && glm::distance(Vec2(camera->worldToScreen(place)), Vec2(camera->worldToScreen(moved))) < 1) continue;
    cloud.setPosition(moved);
    drift = 0;
  }
  // The time runs on while clouds cover the window, so a new batch can come in the very frame that
  // finds it empty.
  if (isOvercast || m_elapsTime < kBatchPause) return;
  GenerateCloud();
  m_elapsTime = 0;
}

void MapEffectManager::GenerateCloud() {
  using engine::random::between;
  for (const auto& original : cloudTemplates) {
    Node& cloud = engine::clone(*original, &node());
    // The depth comes from the half with the larger y: for y 30 to 70, z lies between -70 and -50.
    // The height stays the template's, which speedAt depends on.
    cloud.setPosition({between(m_CloudRect.x, m_CloudRect.xMax()), cloud.position().y,
                       -between(m_CloudRect.center().y, m_CloudRect.yMax())});
    m_CloudList.emplace_back(cloud);
    cloudDrift.push_back(0);
  }
  // With nine clouds out, a batch of three makes twelve, and the three oldest go.
  for (; m_CloudList.size() > MAX_CLOUD_NUM; m_CloudList.pop_front(), cloudDrift.pop_front())
    engine::destroy(m_CloudList.front());
}

void MapEffectManager::AddBirdPos(Vec3 woodPos) {
  if (m_birdPos.size() == MAX_BIRDPOS_NUM) m_birdPos.pop_front();
  m_birdPos.push_back(woodPos);
}

void MapEffectManager::GenerateBirds() {
  for (const auto& bird : std::exchange(m_birdList, {})) engine::destroy(bird);
  for (const Vec3 spot : m_birdPos) {
    if (m_birdList.size() == MAX_BIRD_NUM) return;
    // Spots are skipped by chance, so fewer than MAX_BIRD_NUM birds may appear even when there are
    // spots enough.
    if (engine::random::range(0, 2) == 0) continue;
    Node& bird = engine::clone(*birdTemplate, &node());
    bird.setPosition({spot.x, bird.position().y, spot.z});
    m_birdList.emplace_back(bird);
  }
}

void MapEffectManager::UpdateBirds() {
  for (const auto& bird : m_birdList) bird->translate({0, engine::clock::deltaTime(), 0});
}

}  // namespace vellgard
