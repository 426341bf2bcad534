// The clouds and birds over the part of the 3D map that is in view.
#pragma once

#include <deque>

#include "core/Engine.h"

namespace vellgard {

class MapEffectManager : public engine::Component {
  VG_CLASS(MapEffectManager, engine::Component)

  static constexpr std::size_t MAX_CLOUD_NUM = 9, MAX_BIRD_NUM = 3, MAX_BIRDPOS_NUM = 10;

  void StartEffect();
  void EndEffect();
  /// From the top left tile of the map's window.
  void SetCloudRect(int startX, int startY);
  void UpdateCloud();

  void AddBirdPos(Vec3 woodPos);
  void GenerateBirds();
  void UpdateBirds();

 private:
  void GenerateCloud();

  std::vector<engine::templates::Held> cloudTemplates;
  engine::templates::Held birdTemplate;
  Rect m_CloudRect;  ///< In world x and -z.
  float m_elapsTime = 0;
  std::deque<Ref<Node>> m_CloudList;  ///< Oldest first.
  std::deque<float> cloudDrift;       ///< Of each cloud, how far it has drifted since it was last moved.
  std::deque<Vec3> m_birdPos;
  std::vector<Ref<Node>> m_birdList;
};

}  // namespace vellgard
