#include "ui/components/SmallComponents.h"

#include "engine/panes/PaneControls.h"
#include "engine/world/Renderer.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard {

VG_DESCRIBE(VistaPlaySound) {
  VG_FIELDS(audioClip, trigger);
  VG_MESSAGES(Play, OnClick, OnHover, OnPress);
}
VG_DESCRIBE(FadeSpriteAction) { VG_FIELDS(MyDirection, InTime, OutTime); }
VG_DESCRIBE(ParamExtendsComponent) {
  VG_FIELDS(vectorX, vectorY, vectorZ, alpha, hilightRate, labelAlpha1, labelAlpha2, labelAlpha3, labelAlpha4,
            labelAlpha5);
}
VG_DESCRIBE(L1_AutoDestroy) { VG_FIELDS(destroyTime); }

void VistaPlaySound::PlayEffect(const std::string& name, bool loop) { SoundMgr::instance().PlayEffect(name, loop); }

void VistaPlaySound::OnEnable() {
  if (trigger == Trigger::Enable) Play();
}

void VistaPlaySound::OnDisable() {
  if (trigger == Trigger::Disable) Play();
}

void VistaPlaySound::playOn(Trigger happened) {
  const auto* button = node().get<engine::PaneButton>();
  if (trigger == happened && enabled() && (!button || button->isEnabled())) Play();
}

void VistaPlaySound::playOnEdge(bool rising, Trigger rise, Trigger fall) {
  if (trigger != rise || std::exchange(mIsOver, rising) != rising) playOn(rising ? rise : fall);
}

void FadeSpriteAction::Start() {
  curAlpha = MyDirection == Direction::fadeout ? 1 : 0;
  if (MyDirection == Direction::fadein && InTime > 0) m_speed = 1 / InTime;
  if (MyDirection == Direction::fadeout && OutTime > 0) m_speed = -1 / OutTime;
}

void FadeSpriteAction::Update() {
  curAlpha += engine::clock::deltaTime() * m_speed;
  for (const auto& material : Ref(node().get<engine::Renderer>())->materials())
    material->setColor("_Color", Color::white().withAlpha(curAlpha));
}

void L1_AutoDestroy::Start() {
  callAfter("destroy", destroyTime, [this] { engine::destroyNodeOf(this); });
}

}  // namespace vellgard
