/*
 * Plays eight pictures in a loop, loaded by Init, stepped by Update and painted by Draw.
 */
#include "app/LoadingLabel.h"

namespace vellgard {
namespace {

constexpr int aniFramCnt = 8;
constexpr float secondsPerFrame = 0.1f;

}  // namespace

VG_DESCRIBE(LoadingLabel) {}

void LoadingLabel::Init() {
  imgs.clear();
  for (int frame = 1; frame <= aniFramCnt; ++frame)
    imgs.push_back(Picture::load(fmt::format("Textures/UI/animation/loading/load_{}", frame)));
  aniIdx = 0;
}

void LoadingLabel::Update() {
  if (!visible) return;
  frameTimeCtrl -= engine::clock::deltaTime();
  if (frameTimeCtrl >= 0) return;
  aniIdx = (aniIdx + 1) % aniFramCnt;
  // Adding to the remainder carries a late frame's overshoot into the next wait: at -0.03 the next
  // picture is due in 0.07 s.
  frameTimeCtrl += secondsPerFrame;
}

void LoadingLabel::Draw() {
  if (visible && !imgs.empty()) Gui::picture(rect, imgs[aniIdx]);
}

}  // namespace vellgard
