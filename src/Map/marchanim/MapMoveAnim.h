// The marker of one march on the world map: a pin with the knight's portrait, over the march's skin if it has one. On
// the 3D map it flies along an arch by itself; on the flat map its manager places it.
#pragma once

#include "Map/marchanim/Bezier.h"
#include "Map/marchanim/MarchPath.h"
#include "core/Constant.h"

namespace engine {
class SpriteRenderer;
}

namespace vellgard {

class MapMoveAnim : public engine::Component {
  VG_CLASS(MapMoveAnim, engine::Component)

  using State = Constant::MoveState::Type;

  void InitObj();
  void SetMarchType(int type) { m_marchType = type; }
  /// Below 1 is none. A skin whose bundle has yet to arrive is tried again every frame.
  void SetMarchSkinType(int marchSkinType);
  /// A boss march's picture is named as it is, without the picture settings.
  void SetIsDragonBoss(bool isDragonBoss) { m_isDragonBoss = isDragonBoss; }
  void SetIsRallyBoss(bool isRallyBoss) { m_isRallyBoss = isRallyBoss; }
  void CreateAnimation(const std::string& animName);
  void SetStartPos(float x, float y) { path.start = {x, y}; }
  void SetToCoor(int x, int y) { path.target = {x, y}; }
  void setTileWH(float width, float height) { path.tileSize = {width, height}; }
  /// Mirrors the skin to face the way that it goes.
  void SetMarchSkinDir();
  void ChangeDir();
  void InitMoveLine(float length);
  void InitMoveLine(float length, int fx_id);

  State getMoveState() const { return m_State; }
  void setMoveState(State state);
  void EnableRender(bool enable);
  void EnableRenderMarchSkin(bool enable);
  /// On the road its pictures keep the sprite's own layer, and the scenery hides them as it hides the map's other
  /// objects. At its target they take `standingLayer`, which the 3D map draws over the models, so that a knight who
  /// works a mine or guards a city is not lost inside the tile's model.
  void ShowOverModels(bool over);
  /// The step of the 3D map: the seconds that are left of the leg, and those that it takes.
  void UpdateAnim(double moveTime, float speed);
  /// Of the flight, at a distance from where the present leg began.
  float GetCurHeight(float xPos) const;
  engine::Quat GetRotation() const;

  void Update() override;
  void OnDestroy() override { DesTroyPatical(); }

 private:
  void SetMoveTroopScaleAndPosition(float scale, bool isChangePosition);
  void Move(double moveTime, float speed);
  void MoveOn(engine::Vec2 toCoor);
  void faceCamera();
  void UpdateAlpha();
  void CreatePartical();
  void DesTroyPatical();

  Ref<engine::SpriteRenderer> arrow, general, march_img;
  int standingLayer = 0;

  State m_State = State::Moving;
  int m_marchType = 0;
  int m_marchSkinType = 0;
  bool m_isDragonBoss = false, m_isRallyBoss = false;
  MarchPath path;
  float m_length = 0;
  bool hasTurned = false;
  bool m_bFadeOut = false;
  float m_curAlpha = 1;
  Ref<engine::Node> m_LookTarget, m_partical;
};

}  // namespace vellgard
