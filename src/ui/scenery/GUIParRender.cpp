/*
 * Draws particle effects with a separate camera that sees a single layer. `InitRender` copies the
 * prefab that holds the camera, `InstantiatePar` hangs effects below that copy and keeps them by
 * id, and the camera draws when a screen calls `Render`.
 */
#include "ui/scenery/GUIParRender.h"

#include "engine/world/Camera.h"
#include "ui/widgets/Widget.h"

namespace vellgard {
namespace {

constexpr int kGuiParticleLayer = 30;
constexpr Vec2 kScreen{UIConstants::SCREEN_WIDTH, UIConstants::SCREEN_HEIGHT};

Node& addChild(Node& parent, const Node& original) {
  return engine::clone(original, &parent, [](Node& copy) {
    copy.setLocalPosition(Vec3(0));
    copy.setLocalRotation({1, 0, 0, 0});
    copy.setLocalScale(Vec3(1));
    // Every part needs the layer, as the camera's mask leaves out all others.
    copy.forEachInTree([](Node& part) { part.layer = kGuiParticleLayer; });
  });
}

}  // namespace

void GUIParRender::InitRender() {
  const engine::templates::Held original =
      mCamera ? engine::templates::Held() : engine::templates::hold("Prefabs/menu/GUIParticle/GUIParRender");
  if (!original) return;
  node().layer = kGuiParticleLayer;
  mRenderGo = addChild(node(), *original);
  mCamera = mRenderGo->getInTree<engine::Camera>();
  if (!mCamera) return;
  // Disabled, the camera does not draw by itself each frame; `Render` triggers it by hand.
  mCamera->setEnabled(false);
  mCamera->fixedAspect = kScreen.x / kScreen.y;
  mCamera->cullingMask = engine::maskOf(kGuiParticleLayer);
}

int GUIParRender::InstantiatePar(const std::string& resPath, const Rect& rect) {
  const engine::templates::Held original = engine::templates::hold(resPath);
  if (!original) return kNoParticle;
  const int id = mMaxParId++;
  mId2ParGo[id] = addChild(*mRenderGo, *original);
  SetPosition(id, rect);
  return id;
}

Node* GUIParRender::find(int id) const {
  const auto found = mId2ParGo.find(id);
  return found == mId2ParGo.end() ? nullptr : found->second.get();
}

void GUIParRender::SetPosition(int id, const Rect& rect) {
  // GUI y runs down from the top left corner, while here it runs up from the middle: on a screen
  // of 960 by 640, a centre of (100, 50) would become (-380, 270).
  SetPosition(id, Vec3(rect.center().x - kScreen.x / 2, kScreen.y / 2 - rect.center().y, 0));
}

void GUIParRender::SetPosition(int id, Vec3 localPosition) {
  if (Node* effect = find(id)) effect->setLocalPosition(localPosition);
}

void GUIParRender::setActive(int id, bool active) {
  if (Node* effect = find(id)) effect->setActive(active);
}

void GUIParRender::DeletePar(int id) {
  if (Node* effect = find(id)) engine::destroy(effect);
  mId2ParGo.erase(id);
  if (mId2ParGo.empty()) Free();
}

void GUIParRender::Render() {
  // An immediate GUI runs its drawing code for layout and input events too, so the camera is
  // triggered on repaint alone.
  if (HaveInstance() && Instance().mCamera && Gui::isRepaint()) Instance().mCamera->render();
}

}  // namespace vellgard
