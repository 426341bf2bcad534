// The trail of arrows between a march and its target on the flat map.
#pragma once

#include "core/Constant.h"
#include "core/Engine.h"

namespace engine {
class MeshRenderer;
}

namespace vellgard {

class MapMoveLineAnim : public engine::Component {
  VG_CLASS(MapMoveLineAnim, engine::Component)

  using State = Constant::MoveState::Type;

  State getMoveState() const { return m_State; }
  void setMoveState(State state) { m_State = state; }
  void setMarchid(int mid) { MarchId = mid; }
  void setAttackFlag(bool state) { isAttack = state; }
  /// Lays the trail between two points of the ground. The arrows point at the target, or away from it on the way home.
  void stretch(Vec2 march, Vec2 target);

  void AfterUpdate() override;

  int MarchId = 0;
  bool isactive = true;

 private:
  Ref<engine::MeshRenderer> trail;
  State m_State = State::Moving;
  bool isAttack = false;
};

}  // namespace vellgard
