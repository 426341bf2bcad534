/*
 * Moves one march's marker and decides what of it is visible. The state drives everything:
 * travelling markers are placed along their path by the time left, while the others stand at the
 * target, stay put or are hidden. Path, length and state have to be set before a 3D step, which
 * reads them all. That step only flags the fade at the end of the way home; the frame update then
 * changes the alpha bit by bit.
 */
#include "Map/marchanim/MapMoveAnim.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "engine/world/Renderer.h"
#include "gamedata/assets/TextureMgr.h"
#include "gamedata/assets/TextureType.h"
#include "ui/scenery/ParticleMgr.h"

namespace vellgard {

engine::Picture marchLinePicture(const std::string& name, int fxId) {
  const auto picture = engine::Picture::find(fmt::format("{}_{}", name, fxId));
  return picture ? picture : TextureMgr::instance().LoadLocalTexture(name + "_0", TextureType::ICON_MARCH_LINE);
}

VG_DESCRIBE(MapMoveAnim) { VG_FIELDS(arrow, general, march_img, standingLayer); }

void MapMoveAnim::InitObj() {
  m_State = State::Moving;
  path = {};
  hasTurned = m_bFadeOut = false;
  // The flat map's marker keeps its initial alpha of 1, so Update has nothing to fade there. The
  // 3D marker starts at 0 and takes its first step of 0.1 at once.
  if (!Datas::b3D) return;
  m_curAlpha = 0;
  UpdateAlpha();
}

void MapMoveAnim::SetMarchSkinType(int marchSkinType) {
  m_marchSkinType = marchSkinType;
  march_img->picture = marchSkinType < 1 ? engine::Picture()
                                         : TextureMgr::instance().LoadTextureWithImageNameByOTA(
                                               "march_skin", fmt::format("MS_{}", marchSkinType), {});
  EnableRenderMarchSkin(true);
}

void MapMoveAnim::EnableRenderMarchSkin(bool enable) {
  constexpr float kScaleOverSkin = 0.6f;
  // Without a loaded picture the pin keeps full size on the ground, as if the march had no skin.
  // With one it shrinks to 0.6 and rises by 4.7 to make room for the skin.
  const bool shown = enable && march_img->picture;
  march_img->node().setActive(shown && general->node().active());
  SetMoveTroopScaleAndPosition(shown ? kScaleOverSkin : 1, shown);
}

void MapMoveAnim::SetMoveTroopScaleAndPosition(float scale, bool isChangePosition) {
  constexpr float kLift = 4.7f;
  for (const auto& part : {arrow, general}) {
    part->node().setLocalScale(Vec3(scale));
    part->node().setLocalPosition({0, isChangePosition ? kLift : 0, 0});
  }
}

void MapMoveAnim::CreateAnimation(const std::string& animName) {
  const bool isNamedAsItIs = m_isDragonBoss || m_isRallyBoss || animName.starts_with("gi_");
  const std::string name =
      isNamedAsItIs ? animName : TextureMgr::instance().LoadTileNameFromSetting(animName, TextureType::ICON_GENERAL);
  const auto picture = engine::Picture::find(name);
  general->picture = picture ? picture : engine::Picture::find("gi_banner");
  // Vehicles lie on another sheet than knights; an order of their own keeps each kind in one draw call.
  general->sortingOrder = arrow->sortingOrder + (picture && !isNamedAsItIs ? 2 : 1);
}

void MapMoveAnim::SetMarchSkinDir() { march_img->flipX = path.start.x > path.target.x; }

void MapMoveAnim::ChangeDir() {
  path.reverse();
  SetMarchSkinDir();
}

void MapMoveAnim::InitMoveLine(float length) { m_length = length; }

void MapMoveAnim::InitMoveLine(float length, int fx_id) {
  InitMoveLine(length);
  arrow->picture = marchLinePicture("tou_k", fx_id);
}

void MapMoveAnim::setMoveState(State state) {
  m_State = state;
  // The manager sets the state every frame, so the path may be reversed only on the first
  // Returning; otherwise start and target would swap on each frame.
  if (state == State::Returning && !std::exchange(hasTurned, true)) ChangeDir();
}

void MapMoveAnim::ShowOverModels(bool over) {
  const int layer = over ? standingLayer : node().layer;
  for (const auto& part : {arrow, general, march_img}) part->node().layer = layer;
}

void MapMoveAnim::EnableRender(bool enable) {
  if (!enable) DesTroyPatical();
  if (general->node().active() == enable) return;
  for (const auto& part : {arrow, general}) part->node().setActive(enable);
  // Has to follow the loop above, because the skin shows only while the portrait's node is active.
  EnableRenderMarchSkin(enable);
}

void MapMoveAnim::UpdateAnim(double moveTime, float speed) {
  if (!GameMain::exists() || !GameMain::IsWorldLevel(GameMain::instance().getScenceLevel())) return EnableRender(false);

  const bool travels = m_State == State::Moving || m_State == State::Returning;
  // A reinforcement that has reached a castle does not count as encamped, so it is hidden along
  // with fighting marches.
  const bool encamps = m_State == State::Mining ||
                       (m_State == State::Defending && m_marchType != Constant::MarchType::GUILD_REINFORCE_CASTLE);
  EnableRender(travels || encamps || m_State == State::Surveying || m_State == State::Rally);
  // EnableRender touches the skin only when visibility changes, so a march that goes from moving
  // to defending would keep its skin without this call.
  EnableRenderMarchSkin(m_State != State::Defending);
  ShowOverModels(!travels);
  if (travels)
    Move(moveTime, speed);
  else if (m_State != State::Surveying)
    MoveOn(path.target);
  // Comes after the move, since the angle depends on the new position, and before the particle,
  // which copies the rotation.
  faceCamera();
  encamps ? CreatePartical() : DesTroyPatical();
}

void MapMoveAnim::Move(double moveTime, float speed) {
  constexpr float kFadeDistance = 0.6f;
  const Vec2 point = path.pointAt(moveTime, speed);
  const float travelled = path.distanceTo(point);
  node().setPosition(path.placeOf(point, GetCurHeight(travelled)));
  // On a way home of length 10 the fade begins at 9.4. The outbound leg never fades, as its marker
  // stays at the target.
  if (m_State == State::Returning && travelled >= m_length - kFadeDistance) m_bFadeOut = true;
}

void MapMoveAnim::MoveOn(Vec2 toCoor) {
  constexpr float kAboveGround = 0.1f;
  node().setPosition(path.placeOf(toCoor, kAboveGround) - Vec3(0, 0, m_State == State::Mining ? kAboveGround : 0));
}

/// The arch is as high from either end, so the direction does not matter.
float MapMoveAnim::GetCurHeight(float xPos) const {
  constexpr float kAboveLine = 0.5f;
  // The whole part of the length serves as the span, and a path shorter than 1 skips the arch,
  // which avoids dividing by zero. Halfway along, the arch is 3.1 high and the marker flies at
  // 3.6; at either end it is at 0.6.
  const float span = std::floor(m_length);
  return kAboveLine + (span > 0 ? Bezier::arch(m_length).GetMidHeight(std::clamp(xPos / span, 0.f, 1.f)) : 0);
}

void MapMoveAnim::faceCamera() {
  if (!m_LookTarget) m_LookTarget = engine::scene::find("mapCamera");
  if (!m_LookTarget) return;
  const Vec3 sight = node().position() - m_LookTarget->position();
  // Only the pitch follows the camera; a sideways offset is ignored. A camera 10 above the marker
  // and 10 behind it on z gives a sight of (0, -10, 10) and a tilt of 45 degrees.
  node().setRotation(engine::fromEuler({glm::degrees(std::atan2(-sight.y, sight.z)), 0, 0}));
}

engine::Quat MapMoveAnim::GetRotation() const { return node().rotation() * engine::fromEuler({0, 180, 0}); }

void MapMoveAnim::Update() {
  if (m_marchSkinType >= 1 && !march_img->picture) SetMarchSkinType(m_marchSkinType);
  if (m_curAlpha != (m_bFadeOut ? 0 : 1)) UpdateAlpha();
}

void MapMoveAnim::UpdateAlpha() {
  constexpr float kStep = 0.1f;
  // The clamp makes the sum of inexact steps land on exactly 0 or 1, which Update compares with to
  // know that the fade is done.
  m_curAlpha = std::clamp(m_curAlpha + (m_bFadeOut ? -kStep : kStep), 0.f, 1.f);
  for (const auto& part : {arrow, general, march_img}) part->color.a = m_curAlpha;
}

void MapMoveAnim::CreatePartical() {
  // Called on every step while encamped, so the effect is made once, and only its rotation is
  // renewed afterwards.
  if (!m_partical) m_partical = &ParticleMgr::GetInstance().CreateParticle("AE_Hero", node().position());
  m_partical->setRotation(node().rotation());
}

// The reference is emptied in the same step, so the next encampment makes a new effect instead of
// turning a destroyed one.
void MapMoveAnim::DesTroyPatical() { engine::destroy(std::exchange(m_partical, nullptr).get()); }

}  // namespace vellgard
