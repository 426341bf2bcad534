/*
 * Stretches one strip of arrows between a march and its target, and decides at each update whether
 * it shows. The setters only store values: a new state or attack flag changes the trail's
 * direction and colour at the next call of stretch, while AfterUpdate takes up the visibility by
 * itself.
 */
#include "Map/marchanim/MapMoveLineAnim.h"

#include "app/GameMain.h"
#include "engine/world/Renderer.h"

namespace vellgard {

VG_DESCRIBE(MapMoveLineAnim) { VG_FIELDS(trail); }

void MapMoveLineAnim::stretch(Vec2 march, Vec2 target) {
  constexpr float kHeight = 3.02f, kWidth = 0.3f, kArrowLength = 0.46f;
  constexpr engine::Color kOutToFight{1, 0.38f, 0.28f, 1}, kOutInPeace{0.5f, 0.8f, 1, 1}, kHome{1, 0.95f, 0.8f, 1};
  const bool returns = m_State == State::Returning;
  const Vec2 way = returns ? march - target : target - march, middle = (march + target) / 2.f;
  node().setPosition({middle.x, kHeight, middle.y});
  node().setRotation(engine::fromEuler({0, -glm::degrees(std::atan2(way.y, way.x)), 0}));
  node().setLocalScale({glm::length(way), 1, kWidth});

  // The arrows lie still on the ground: they are counted from the target's end.
  const float arrows = glm::length(way) / kArrowLength;
  engine::Material& material = trail->material();
  material.setScale({arrows, 1});
  // A way of 2.3 units holds 5 arrows. Outbound the picture runs from -5 to 0 and homeward from 0
  // to 5, so its zero lies at the target either way.
  material.setOffset({returns ? 0 : -arrows, 0});
  material.setColor(engine::Material::kColor, returns ? kHome : isAttack ? kOutToFight : kOutInPeace);
}

void MapMoveLineAnim::AfterUpdate() {
  const bool isOnMap = GameMain::exists() && GameMain::IsWorldLevel(GameMain::instance().getScenceLevel());
  const bool isUnderWay =
      m_State == State::Moving || m_State == State::Returning || m_State == State::Fighting || m_State == State::Rally;
  trail->node().setActive(isactive && isOnMap && isUnderWay);
}

}  // namespace vellgard
