// Small components that templates put on their nodes.
#pragma once

#include "core/Engine.h"

namespace vellgard {

/// Plays an effect when something happens to the pane widget on its node.
class VistaPlaySound : public Component {
  VG_CLASS(VistaPlaySound, Component)
  enum class Trigger { Click, Enter, Leave, Press, Release, Custom, Enable, Disable };

  std::string audioClip;
  Trigger trigger = Trigger::Click;

  void Play() { PlayEffect(audioClip, false); }
  static void PlayEffect(const std::string& name, bool loop);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void playOn(Trigger happened);
  void playOnEdge(bool rising, Trigger rise, Trigger fall);
  void OnClick() { playOn(Trigger::Click); }
  void OnHover(bool over) { playOnEdge(over, Trigger::Enter, Trigger::Leave); }
  void OnPress(bool pressed) { playOnEdge(pressed, Trigger::Press, Trigger::Release); }

  bool mIsOver = false;
};

VG_ENUM(VistaPlaySound::Trigger, Click, Enter, Leave, Press, Release, Custom, Enable, Disable);

/// Fades the materials of its node's renderer in or out. The two other kinds leave them invisible.
class FadeSpriteAction : public Component {
  VG_CLASS(FadeSpriteAction, Component)
  enum class Direction { fadein, fadeout, fadeinout, fadeoutin };

  Direction MyDirection = Direction::fadein;
  float InTime = 0, OutTime = 0;

  void Start() override;
  void Update() override;

 private:
  float curAlpha = 0, m_speed = 0;
};

VG_ENUM(FadeSpriteAction::Direction, fadein, fadeout, fadeinout, fadeoutin);

/// Numbers for a scene's animations to drive.
class ParamExtendsComponent : public Component {
  VG_CLASS(ParamExtendsComponent, Component)
  float vectorX = 0, vectorY = 0, vectorZ = 0, alpha = 0, hilightRate = 0;
  float labelAlpha1 = 0, labelAlpha2 = 0, labelAlpha3 = 0, labelAlpha4 = 0, labelAlpha5 = 0;
};

class L1_AutoDestroy : public Component {
  VG_CLASS(L1_AutoDestroy, Component)
  float destroyTime = 2;
  void Start() override;
};

}  // namespace vellgard
